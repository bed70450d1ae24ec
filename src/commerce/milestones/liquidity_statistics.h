#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "commerce/analytics/wire_enum.h"
#include "framework/singleton/singleton.h"
#include "framework/time/date_time.h"

namespace Tessary {

struct DataInitFinishArgs;
struct RefreshNetGlobalConfigArgs;

/// The kinds of lifetime totals; the names are the configuration keys and begin every event name.
VEYRIN_WIRE_ENUM(LiguidityType, u_c, u_s, u_b, u_t, u_l, u_cr, u_ai, u_ar)

/// Reports when the player's lifetime totals reach the thresholds of each kind's conditions: within n hours of
/// activation (t, once), on the n-th day after it (r, once) or every multiple within n hours (e, each time).
class LiquidityStatistics final : public Game::Singleton<LiquidityStatistics> {
  friend class Game::Singleton<LiquidityStatistics>;

 public:
  static constexpr const char* kRecordKey = "LiquidityStatusticsRecordKey";
  static constexpr int kKindCount = 8;

  VEYRIN_WIRE_ENUM_MEMBER(LiguidityConditionType, t, r, e)
  struct LiguidityConditionKey {
    LiguidityConditionType conditionType = LiguidityConditionType::t;
    int conditionKey1 = 0;
  };
  struct LiguidityCondition {
    std::string orgin_condition_str;
    std::vector<LiguidityConditionKey> conditionKeys;
    std::vector<int> conditionValues;
  };

  void CheckFinishPicture(int finishedCount) { CheckTotalCount(LiguidityType::u_c, finishedCount); }
  void CheckStartPictureCount(int startCount) { CheckTotalCount(LiguidityType::u_s, startCount); }
  void CheckShowPictureCount(int showCount) { CheckTotalCount(LiguidityType::u_b, showCount); }
  void CheckPaintTime(int paintTime) { CheckTotalCount(LiguidityType::u_t, paintTime); }
  void CheckAppLaunch(int launchCount) { CheckTotalCount(LiguidityType::u_l, launchCount); }
  void CheckConvertPicture(int convertCount) { CheckTotalCount(LiguidityType::u_cr, convertCount); }
  void CheckInnerCount(int innerCount) { CheckTotalCount(LiguidityType::u_ai, innerCount); }
  void CheckWatchVideo(int watchedCount) { CheckTotalCount(LiguidityType::u_ar, watchedCount); }
  void CheckTotalCount(LiguidityType kind, int total);

  void UpdateAllLocalConfig();
  /// Copies the server's text of the kind into the record; an absent or empty value keeps the stored one.
  static void UpdateLocalConfig(LiguidityType kind);
  void UpdataAllConditionData();
  /// Stores the kind's conditions in `map` when its text yields any.
  void UpdateCondition(std::map<LiguidityType, std::vector<LiguidityCondition>>& map, LiguidityType kind) const;
  /// The stored server text of the kind when there is one, else the built-in text; none for a kind without either.
  std::optional<std::string> GetConfig(LiguidityType kind) const;
  static std::optional<std::vector<LiguidityCondition>> ParseToConditions(const std::string& text);
  static std::optional<LiguidityCondition> ParseToOneCondition(const std::string& text);
  static std::optional<LiguidityConditionKey> ParseToConditionKey(const std::string& text);
  /// "t", "r" or "e", exactly.
  static std::optional<LiguidityConditionType> TryParseConditionType(const std::string& text);
  static std::optional<std::string> BuiltInConfig(LiguidityType kind);
  bool CheckConditionKey(const LiguidityConditionKey& key) const;
  /// Hours since activation, fractional; -1 when now lies before it.
  double GetHourFromActivatedGame() const;

  void SetActivateDateTime(YTime::DateTime time) { mActivateDateTime = time; }
  bool HasConditions(LiguidityType kind) const { return mLiquidityConditionDict.count(kind) != 0; }

 private:
  LiquidityStatistics() = default;
  void OnInit() override;
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>& args);
  void CheckSendStatistics(LiguidityType kind, const LiguidityCondition& condition, int total);
  static bool IsContainLiquidityRecord(const std::string& valueStr);
  static void AddLiquidityRecord(const std::string& valueStr);
  static void Send2SDK(const std::string& eventName);

  std::map<LiguidityType, std::vector<LiguidityCondition>> mLiquidityConditionDict;
  YTime::DateTime mActivateDateTime;
};

}  // namespace Tessary
