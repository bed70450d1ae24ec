#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "data/proxies/data_proxy.h"
#include "framework/json/json_helper.h"
#include "framework/singleton/type_name.h"

namespace Tessary::FD {

/// A proxy whose data version is stored per class (under "__" + class name + "Version") and upgraded step by step to
/// the version the class defines. It also reads and writes a record as JSON text, optionally encrypted with the
/// record key, in a preference and a file.
class VitalDataProxy : public DataProxy {
 public:
  /// The data version that the class's code expects.
  virtual int DefineVersion() const { return 1; }
  /// The stored data version; 1 when none is stored.
  virtual int GetDataVersion() const;
  virtual void SetDataVersion(int version);
  virtual std::string GetDataVersionPrefKey() const;

  /// Runs the upgrades from the stored version to `DefineVersion`. A failed step stops the chain and is tried again
  /// at the next launch; a stored version above the defined one stays as it is.
  void CheckVersion();

  /// The record from the preference, or from the file when the preference is empty or does not read; none when
  /// neither reads. A readable preference wins over the file.
  template <typename T>
  static std::optional<T> LoadObjFromArchiveData(std::string_view prefKey, const std::string& filePath,
                                                 bool isDecrypt) {
    if (!prefKey.empty()) {
      if (auto text = PrefText(prefKey, isDecrypt)) {
        if (auto obj = Parse<T>(*text)) return obj;
      }
    }
    if (auto text = FileText(filePath, isDecrypt)) return Parse<T>(*text);
    return std::nullopt;
  }

  /// Writes the record to the file only.
  template <typename T>
  static void SaveObjToArchiveData(const T& obj, const std::string& path, bool isEncrypt) {
    WriteArchiveText(Game::JsonHelper::ToJson(obj), {}, path, isEncrypt, false);
  }
  /// Writes the record to the preference, then to the file.
  template <typename T>
  static void SaveObjToArchiveData(const T& obj, std::string_view prefKey, const std::string& path, bool isEncrypt,
                                   bool immediately) {
    WriteArchiveText(Game::JsonHelper::ToJson(obj), prefKey, path, isEncrypt, immediately);
  }

 protected:
  /// The record of a proxy's own file, read from the preference first while `oldForm` (the stored data predate the
  /// file, and were kept encrypted), and upgraded by its own steps. None, with the data version set to the current
  /// one, when no record reads: the proxy starts afresh.
  template <typename T>
  std::optional<T> LoadRecord(std::string_view oldPrefKey, const std::string& filePath, bool oldForm) {
    std::optional<T> record = LoadObjFromArchiveData<T>(oldForm ? oldPrefKey : std::string_view(), filePath, oldForm);
    if (record) {
      record->CheckVersion();
    } else {
      SetDataVersion(DefineVersion());
    }
    return record;
  }

  /// Upgrades the data by one step; the base changes nothing.
  virtual bool DoPatch(int oldVersion, int newVersion, std::string& error);

  /// The decrypted text of a non-empty preference; none when it is empty or does not decrypt.
  static std::optional<std::string> PrefText(std::string_view prefKey, bool isDecrypt);
  static std::optional<std::string> FileText(const std::string& filePath, bool isDecrypt);
  static void WriteArchiveText(const std::string& json, std::string_view prefKey, const std::string& path,
                               bool isEncrypt, bool immediately);
  static void LogParseFailure(const std::string& type, const std::string& message);
  /// Deletes a copy kept under a preference key, from whichever store of texts holds it.
  static void DeleteArchivePref(std::string_view prefKey);

  template <typename T>
  static std::optional<T> Parse(const std::string& text) {
    auto parsed = Game::JsonHelper::ToObject<T>(text);
    if (!parsed) {
      LogParseFailure(Game::ShortTypeName(typeid(T)), parsed.message());
      return std::nullopt;
    }
    return std::move(*parsed);
  }
};

}  // namespace Tessary::FD
