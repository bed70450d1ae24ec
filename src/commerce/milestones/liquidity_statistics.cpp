/*
 * Parses condition texts into keys and values and sends an event when a lifetime total meets them.
 * OnInit only subscribes: the data-init event parses the texts and sets the activation time, and a
 * configuration refresh passes the server's texts to the proxy before parsing again. The public
 * checks lead to CheckTotalCount, which looks up the kind's conditions in mLiquidityConditionDict
 * and hands each to CheckSendStatistics. Events of types t and r are remembered in one preference
 * and sent once, while those of type e are sent on each matching call.
 */
#include "commerce/milestones/liquidity_statistics.h"

#include <exception>

#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/records/liquidity_statistics_proxy.h"
#include "common/events/game_response_common.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_manager.h"
#include "data/proxies/running_proxy.h"
#include "engine/core/log.h"
#include "framework/text/parse_helper.h"
#include "net/config/server_config_helper.h"

namespace Tessary {

namespace {

using Type = LiquidityStatistics::LiguidityConditionType;

using Game::ParseHelper;

LiquidityStatisticsProxy* Proxy() { return FD::RunningProxy<LiquidityStatisticsProxy>::Get(); }

}  // namespace

void LiquidityStatistics::OnInit() {
  GameResponse::Common::onDataInitFinish.Add(this, &LiquidityStatistics::OnDataInitFinish);
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &LiquidityStatistics::OnRefreshNetGlobalConfig);
}

void LiquidityStatistics::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  // Until this event or a refresh fills the dictionary, CheckTotalCount finds no conditions and
  // sends nothing.
  UpdataAllConditionData();
  YTime::DateTime registered;
  mActivateDateTime = GlobalData::TryGetRegisterDateTime(registered) ? registered : Game::TimeManager::Now();
}

void LiquidityStatistics::OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>&) {
  // The proxy must be updated first, because the parse below reads its texts through GetConfig.
  UpdateAllLocalConfig();
  UpdataAllConditionData();
}

std::optional<std::string> LiquidityStatistics::BuiltInConfig(LiguidityType kind) {
  switch (kind) {
    case LiguidityType::u_c:
      return "t_0:5,10,15,20,25,30|e_0:3,5,10,20,30,40|r_1:1,2,3,4,5";
    case LiguidityType::u_s:
      return "t_0:5,10,15,20,25,30|r_1:1,2,3,4,5";
    case LiguidityType::u_b:
      return "t_0:100,200,300,400|r_1:100,200,300,400";
    case LiguidityType::u_t:
      return "t_0:3600,7200,10800|t_24:1800,3600,5400,7200|r_1:1800,3600,5400,7200";
    case LiguidityType::u_l:
      return "t_0:5,10,15,20,25,30|e_168:5,10|t_24:1,2,3,4,5|r_1:2,3,4,5,6,7";
    case LiguidityType::u_cr:
      return "t_0:5,10,15,20,25,30|e_168:5,10|t_24:1,2,3,4,5|r_1:1,2,3,4,5";
    default:
      // u_ai and u_ar have no built-in text, so they report nothing unless the proxy holds a text
      // for them.
      return std::nullopt;
  }
}

std::optional<std::string> LiquidityStatistics::GetConfig(LiguidityType kind) const {
  if (LiquidityStatisticsProxy* proxy = Proxy()) {
    // An empty stored text counts as none and lets the built-in text apply.
    if (auto stored = proxy->GetLocalConfig(kind); stored && !stored->empty()) return stored;
  }
  return BuiltInConfig(kind);
}

void LiquidityStatistics::UpdataAllConditionData() {
  // Cleared first, since UpdateCondition writes only the kinds whose text yields conditions and
  // would leave old ones standing for the rest.
  mLiquidityConditionDict.clear();
  // The kinds are numbered from 0 without gaps, so the cast reaches each one; kKindCount has to
  // grow with the enumerator list.
  for (int k = 0; k < kKindCount; ++k) UpdateCondition(mLiquidityConditionDict, static_cast<LiguidityType>(k));
}

void LiquidityStatistics::UpdateCondition(std::map<LiguidityType, std::vector<LiguidityCondition>>& map,
                                          LiguidityType kind) const {
  const std::optional<std::string> text = GetConfig(kind);
  if (!text) return;
  if (auto conditions = ParseToConditions(*text); conditions && !conditions->empty()) {
    map[kind] = std::move(*conditions);
  }
}

void LiquidityStatistics::UpdateAllLocalConfig() {
  if (!Proxy()) return;
  for (int k = 0; k < kKindCount; ++k) UpdateLocalConfig(static_cast<LiguidityType>(k));
}

void LiquidityStatistics::UpdateLocalConfig(LiguidityType kind) {
  if (LiquidityStatisticsProxy* proxy = Proxy()) {
    proxy->SetLocalConfig(kind, ServerConfigHelper::GetConfig(Tessary::WireName(kind)).value_or(""));
  }
}

std::optional<std::vector<LiquidityStatistics::LiguidityCondition>> LiquidityStatistics::ParseToConditions(
    const std::string& text) {
  if (text.empty()) return std::nullopt;
  std::vector<LiguidityCondition> conditions;
  for (const std::string& piece : ParseHelper::SplitText(text, '|')) {
    // A malformed piece is skipped and the others still count; the error below is logged only when
    // no piece is left.
    if (auto condition = ParseToOneCondition(piece)) conditions.push_back(std::move(*condition));
  }
  if (conditions.empty()) {
    engine::LogError("Liguidity config error:{0}", text);
    return std::nullopt;
  }
  return conditions;
}

// Reads keys, a colon and values: "t_24:1,2,3" becomes one key of type t with number 24 and the
// values 1, 2 and 3.
std::optional<LiquidityStatistics::LiguidityCondition> LiquidityStatistics::ParseToOneCondition(
    const std::string& text) {
  if (text.empty()) return std::nullopt;
  const std::vector<std::string> parts = ParseHelper::SplitText(text, ':');
  if (parts.size() < 2 || parts[0].empty() || parts[1].empty()) return std::nullopt;
  LiguidityCondition condition;
  // The key text is kept as written because event names and records are built from it.
  condition.orgin_condition_str = parts[0];
  for (const std::string& item : ParseHelper::SplitText(parts[0], ',')) {
    if (item.empty()) continue;
    std::optional<LiguidityConditionKey> key = ParseToConditionKey(item);
    if (!key) {
      engine::LogError("ParseToConditionKey error, key=: {}", item);
      // One bad key rejects the whole condition, since leaving the key out would loosen the
      // condition. A bad value below is merely skipped.
      return std::nullopt;
    }
    condition.conditionKeys.push_back(*key);
  }
  for (const std::string& item : ParseHelper::SplitText(parts[1], ',')) {
    if (std::optional<int> value = ParseHelper::ParseInt(item)) condition.conditionValues.push_back(*value);
  }
  if (condition.conditionKeys.empty() || condition.conditionValues.empty()) return std::nullopt;
  return condition;
}

std::optional<LiquidityStatistics::LiguidityConditionKey> LiquidityStatistics::ParseToConditionKey(
    const std::string& text) {
  // "r_1" gives type r and number 1; parts after the second are ignored.
  const std::vector<std::string> parts = ParseHelper::SplitText(text, '_');
  if (parts.size() < 2) return std::nullopt;
  std::optional<LiguidityConditionType> type = TryParseConditionType(parts[0]);
  if (!type) return std::nullopt;
  LiguidityConditionKey key;
  key.conditionType = *type;
  std::optional<int> n = ParseHelper::ParseInt(parts[1]);
  if (!n) return std::nullopt;
  key.conditionKey1 = *n;
  return key;
}

std::optional<LiquidityStatistics::LiguidityConditionType> LiquidityStatistics::TryParseConditionType(
    const std::string& text) {
  for (Type type : {Type::t, Type::r, Type::e}) {
    if (text == WireName(type)) return type;
  }
  return std::nullopt;
}

double LiquidityStatistics::GetHourFromActivatedGame() const {
  const YTime::DateTime now = Game::TimeManager::Now();
  if (now < mActivateDateTime) return -1;
  return (now - mActivateDateTime).TotalHours();
}

bool LiquidityStatistics::CheckConditionKey(const LiguidityConditionKey& key) const {
  const int n = key.conditionKey1;
  if (n < 0) return false;
  if (key.conditionType == Type::r) {
    // Type r means a calendar day, not a span of 24 hours: after activation at 23:00, r_1 holds
    // from the next midnight, one hour later, until the midnight after that.
    const YTime::DateTime now = Game::TimeManager::Now();
    const YTime::DateTime day = mActivateDateTime.AddDays(n);
    return now.Year() == day.Year() && now.DayOfYear() == day.DayOfYear();
  }
  // Zero means no time limit for types t and e, so "t_0" holds at any age of the install.
  if (n <= 0) return true;
  return GetHourFromActivatedGame() <= n;
}

void LiquidityStatistics::CheckTotalCount(LiguidityType kind, int total) {
  auto found = mLiquidityConditionDict.find(kind);
  if (found == mLiquidityConditionDict.end()) return;
  for (const LiguidityCondition& condition : found->second) {
    try {
      CheckSendStatistics(kind, condition, total);
    } catch (const std::exception& failure) {
      engine::LogError("{}", failure.what());
      // An exception ends the check for the remaining conditions too; events already sent and
      // recorded stay so.
      return;
    }
  }
}

void LiquidityStatistics::CheckSendStatistics(LiguidityType kind, const LiguidityCondition& condition, int total) {
  for (const LiguidityConditionKey& key : condition.conditionKeys) {
    // Every key must hold before any value is looked at, so "t_24,r_1" needs both the hour limit
    // and the day.
    if (!CheckConditionKey(key)) return;
  }
  for (const LiguidityConditionKey& key : condition.conditionKeys) {
    for (int v : condition.conditionValues) {
      if (total < 1 || v < 0) continue;
      if (key.conditionType == Type::e) {
        // Testing v first keeps zero out of the remainder. With value 5, a total of 15 matches and
        // 12 does not.
        if (v < 1 || total % v != 0) continue;
      } else if (total < v) {
        continue;
      }
      // Kind u_c, key text "t_0" and value 5 give "u_c_t_0_5".
      const std::string name =
          std::string(Tessary::WireName(kind)) + "_" + condition.orgin_condition_str + "_" + std::to_string(v);
      if (key.conditionType == Type::e) {
        Send2SDK(name);
        continue;
      }
      // The name holds the whole key text, so a second t or r key of the same condition builds the
      // same name and is stopped here by the first one's record.
      if (IsContainLiquidityRecord(name)) continue;
      AddLiquidityRecord(name);
      Send2SDK(name);
    }
  }
}

bool LiquidityStatistics::IsContainLiquidityRecord(const std::string& valueStr) {
  // All kinds share this one preference; their entries stay apart because each name begins with
  // its kind.
  for (const std::string& entry : ParseHelper::SplitText(Game::GamePrefs::GetString(kRecordKey, ""), '|')) {
    if (entry == valueStr) return true;
  }
  return false;
}

void LiquidityStatistics::AddLiquidityRecord(const std::string& valueStr) {
  Game::GamePrefs::SetString(kRecordKey, Game::GamePrefs::GetString(kRecordKey, "") + valueStr + "|");
}

void LiquidityStatistics::Send2SDK(const std::string& eventName) {
  if (!eventName.empty()) StatisticsHelper_New::Send_New_DeliveryStatisticser(eventName);
}

}  // namespace Tessary
