#pragma once

#include <memory>
#include <optional>
#include <string>

#include "framework/json/json_value.h"
#include "progress/cloud/account_records.h"

namespace Tessary::Account {

/// Reads the account document into an `AccountGameInfo`. Other devices and older versions wrote it, so a picture
/// member may come in three forms: an object with "time", the JSON text of such an object, or an object whose first
/// member holds "time".
class AccountDocument {
 public:
  /// The finish time of one "cList" member; none for a member without a time. `expandText` reads a member given as
  /// JSON text.
  static std::optional<std::string> ReadPicTime(const Game::JsonValue& value, bool expandText);
  /// Reads every member but "cList" into `info`; false when the document is no object or its "activityDay" is no
  /// whole number, which makes the whole read a failed one.
  static bool ReadOtherMembers(const Game::JsonValue& document, AccountGameInfo& info);
  /// The whole document at once, picture members given as JSON text left out; none as for `ReadOtherMembers`.
  static std::shared_ptr<AccountGameInfo> ParseAccountGameInfo(const Game::JsonValue& document);

  AccountDocument() = delete;
};

}  // namespace Tessary::Account
