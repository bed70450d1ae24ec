#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/singleton/engine_singleton.h"
#include "framework/time/date_time.h"
#include "platform/sdk/sdk_records.h"

namespace Tessary {

struct DataInitFinishArgs;
struct RefreshNetGlobalConfigArgs;

/// The milestone rules that both generations share: conditions of an hour limit and a count read from the server
/// configuration, each reported once per install and remembered in a preference. The generations differ only in
/// their names, configuration, time measure, record form and sender, which `Generation` holds.
class DeliveryMilestones {
 public:
  enum class Counter { Finish, Video, Hint, Bucket, ColorTime, Purchase, Start, Inner };
  struct Generation {
    bool second = false;  ///< The second generation: "_new" names, fractional hours, condition texts as records.
  };
  struct DeliveryCondition {
    std::string recordStr;  ///< The condition's own configuration text (second generation).
    std::string ConditionOne;
    std::optional<std::string> conditionTwo;
  };

  explicit DeliveryMilestones(Generation generation) : generation(generation) {}

  /// The event key of a counter: "u_finish_count", or "u_finish_count_new" in the second generation.
  std::string EventKey(Counter counter) const;
  void SetConditionData();
  std::optional<std::vector<DeliveryCondition>> ParseData(const std::string& data) const;
  /// Hours since activation, whole in the first generation; -1 when now lies before it.
  double GetHourFromActivatedGame() const;
  void CheckCounter(Counter counter, int value);
  void CheckPaintTime(float paintTime);
  void CheckPurchase(const std::string& productId);
  void CheckInnerCount(int innerCount);
  void SetActivateDateTime(YTime::DateTime time) { mActivateDateTime = time; }
  bool IsContainDeliveryRecord(const std::string& key, const std::string& value) const;
  void AddDeliveryRecord(const std::string& key, const std::string& value) const;
  void Send2SDK(const std::string& eventName) const;

 private:
  std::optional<std::string> ConfigText(Counter counter) const;
  /// The record of the condition at `position`: the position in the first generation, the text in the second.
  std::string RecordValue(const DeliveryCondition& condition, size_t position) const;
  void CheckConditions(Counter counter, int value);

  Generation generation;
  std::map<std::string, std::optional<std::vector<DeliveryCondition>>> mDeliveryDict;
  YTime::DateTime mActivateDateTime;
};

/// The singleton of one generation: it listens for the data, the server configuration and purchases itself and
/// hands the work to its rules. The delivery file instantiates both generations.
template <typename Self, bool kSecondGeneration>
class DeliveryStatisticserOf : public Game::EngineSingleton<Self> {
 public:
  void CheckFinishPicture(int finishedCount) { rules.CheckCounter(DeliveryMilestones::Counter::Finish, finishedCount); }
  void CheckWatchVideo(int watchedCount) { rules.CheckCounter(DeliveryMilestones::Counter::Video, watchedCount); }
  void CheckInnerCount(int innerCount) { rules.CheckInnerCount(innerCount); }
  void CheckUsedHintCount(int usedHintCount) { rules.CheckCounter(DeliveryMilestones::Counter::Hint, usedHintCount); }
  void CheckUsedBucketCount(int usedBucketCount) {
    rules.CheckCounter(DeliveryMilestones::Counter::Bucket, usedBucketCount);
  }
  void CheckPaintTime(float paintTime) { rules.CheckPaintTime(paintTime); }
  void CheckPurchase(const std::string& productId) { rules.CheckPurchase(productId); }
  void CheckStartPictureCount(int startCount) { rules.CheckCounter(DeliveryMilestones::Counter::Start, startCount); }
  DeliveryMilestones& milestones() { return rules; }

 protected:
  void OnInit() override;

 private:
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>& args);
  void OnPayCallBack(const SDK::PayResultInfo& result);

  DeliveryMilestones rules{{kSecondGeneration}};
};

/// The first generation of the delivery milestones.
class DeliveryStatisticser final : public DeliveryStatisticserOf<DeliveryStatisticser, false> {
 public:
  static constexpr const char* DeliveryKeyOfFinishPicture = "u_finish_count";
  static constexpr const char* DeliveryKeyOfInner = "u_watch_inter";
  static constexpr const char* DeliveryKeyOfWatchVideo = "u_watch_video";
  static constexpr const char* DeliveryKeyOfUseHint = "u_use_hint";
  static constexpr const char* DeliveryKeyOfUseBucket = "u_use_bucket";
  static constexpr const char* DeliveryKeyOfColorTime = "u_color_time";
  static constexpr const char* DeliveryKeyOfPurchase = "u_purchase";
  static constexpr const char* DeliveryKeyOfStartPaint = "u_start_count";
};

/// The second generation of the delivery milestones.
class DeliveryStatisticser_New final : public DeliveryStatisticserOf<DeliveryStatisticser_New, true> {
 public:
  static constexpr const char* DeliveryKeyOfFinishPicture = "u_finish_count_new";
  static constexpr const char* DeliveryKeyOfInner = "u_watch_inter_new";
  static constexpr const char* DeliveryKeyOfWatchVideo = "u_watch_video_new";
  static constexpr const char* DeliveryKeyOfUseHint = "u_use_hint_new";
  static constexpr const char* DeliveryKeyOfUseBucket = "u_use_bucket_new";
  static constexpr const char* DeliveryKeyOfColorTime = "u_color_time_new";
  static constexpr const char* DeliveryKeyOfPurchase = "u_purchase_new";
  static constexpr const char* DeliveryKeyOfStartPaint = "u_start_count_new";
};

extern template class DeliveryStatisticserOf<DeliveryStatisticser, false>;
extern template class DeliveryStatisticserOf<DeliveryStatisticser_New, true>;

}  // namespace Tessary
