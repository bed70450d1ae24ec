#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/json/json_record.h"
#include "framework/json/json_value.h"

namespace Tessary::Account {

/// The member names of the account document.
struct AccountDocumentKeys {
  static constexpr std::string_view ProjectTimeStampKey = "time";
  static constexpr std::string_view PicListNameKey = "cList";
  static constexpr std::string_view ActivityDayKey = "activityDay";
  static constexpr std::string_view RegisterTimestampKey = "registerTimestamp";
  static constexpr std::string_view PicListPicTimeStampKey = "time";
  static constexpr std::string_view ServerTimeKey = "time";
  static constexpr std::string_view UserLevelInfoKey = "lvInfo";
};

/// A finished picture of the document and its finish time (whole local seconds as text).
struct AccountPicInfo {
  std::string PicName;
  std::string TimeStamp;
};

/// The account document as the app reads it.
class AccountGameInfo {
 public:
  std::vector<AccountPicInfo> PicList;
  int ActivityDay = -1;
  std::optional<std::string> RegisterTimeStamp;
  /// The store's time of the last change, in whole local seconds as text.
  std::optional<std::string> ServerTimeStamp;
  std::optional<std::string> LvInfo;
};

struct AccountBaseInfo {
  std::string UserName;
  std::string UserPhotoUrl;
};

/// One member of a batch write: a member name or dotted path and its value; with `valueIsJsonStr` the value is JSON
/// text that the store keeps as structure.
struct AccountBatchDataInfo {
  std::string key;
  Game::JsonValue value;
  bool valueIsJsonStr = false;
  VEYRIN_JSON_FIELDS(AccountBatchDataInfo, key, value, valueIsJsonStr)
};

/// The members of one batch write, in order.
class AccountDataBatchCache {
 public:
  void AddRegisterTimestamp(const std::string& timeStamp);
  void AddActivityTimestamp(int activityDay);
  void AddPicInfo(const std::vector<AccountPicInfo>& accountPicInfos);
  void AddLvInfo(const std::string& lvInfo);
  void Clear() { m_BatchInfoList.clear(); }
  bool HasData() const { return !m_BatchInfoList.empty(); }
  const std::vector<AccountBatchDataInfo>& GetData() const { return m_BatchInfoList; }
  /// The batch text: a JSON array of {"key", "value", "valueIsJsonStr"}.
  std::string ToBatchText() const;

 private:
  std::vector<AccountBatchDataInfo> m_BatchInfoList;
};

/// The dotted key of a picture's member: "cList." followed by the name.
std::string PicInfoKey(std::string_view picName);
/// The JSON text of a picture's member value: {"time":"<timestamp>"}.
std::string PicInfoValue(std::string_view timeStamp);

}  // namespace Tessary::Account
