#pragma once

#include <string>

namespace Tessary::FD {

/// A stored record with a layout version of its own and stepwise upgrades to the layout the code expects.
/// A record is made at its target version, so a new record never needs upgrading, and a stored text without
/// "version" keeps that value when it is read back.
class BaseSaveData {
 public:
  virtual ~BaseSaveData() = default;

  /// The record layout that the code expects.
  virtual int targetVersion() const { return 1; }
  /// Upgrades the record by one step; the base changes nothing.
  virtual bool DoPatch(int oldVersion, int newVersion);

  /// Runs the steps from `version` up to `targetVersion`, stopping at the first that fails. The new version reaches
  /// storage only when the owner next writes the record.
  void CheckVersion();

  int version = 1;

 protected:
  explicit BaseSaveData(int target_version = 1) : version(target_version) {}
  BaseSaveData(const BaseSaveData&) = default;
  BaseSaveData& operator=(const BaseSaveData&) = default;

  /// The class name that the log lines show.
  virtual std::string ShortName() const;
};

}  // namespace Tessary::FD
