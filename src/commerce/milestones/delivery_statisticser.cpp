/*
 * Compares running totals with configured milestones and reports each condition once when it is
 * met. Each singleton owns a DeliveryMilestones: OnInit parses the configuration into
 * mDeliveryDict, a configuration refresh parses it again, and the data-init event sets the
 * activation time from which hours are counted. CheckCounter sends the plain counter event and
 * then lets CheckConditions test the conditions, while paint time and purchases have checks of
 * their own. Records of what was reported sit in the preferences under the event key, so they
 * outlast a rebuild of the dictionary.
 */
#include "commerce/milestones/delivery_statisticser.h"

#include <cmath>
#include <exception>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_center.h"
#include "common/time/time_manager.h"
#include "engine/core/log.h"
#include "framework/text/parse_helper.h"
#include "net/config/server_config_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

using Counter = DeliveryMilestones::Counter;

// One row serves both generations: the same configType number is cast to either configuration
// enum, so a counter needs the same number in both.
struct CounterRow {
  Counter counter;
  const char* key;        ///< The first generation's event key.
  const char* keyNew;     ///< The second generation's event key.
  int configType;         ///< The member of `DeliberConfigType` (and `_New`) that names its configuration.
  const char* errorText;  ///< The log line when its check fails.
};

using First = DeliveryStatisticser;
using Second = DeliveryStatisticser_New;

// In the order the conditions are built: finish, video, hint, bucket, paint time, purchase, start, interstitial.
constexpr CounterRow kCounters[] = {
    {Counter::Finish, First::DeliveryKeyOfFinishPicture, Second::DeliveryKeyOfFinishPicture, 0,
     "Delivery check finish picture error"},
    {Counter::Video, First::DeliveryKeyOfWatchVideo, Second::DeliveryKeyOfWatchVideo, 1, "Delivery watch video error"},
    {Counter::Hint, First::DeliveryKeyOfUseHint, Second::DeliveryKeyOfUseHint, 3, "Delivery used hint error "},
    {Counter::Bucket, First::DeliveryKeyOfUseBucket, Second::DeliveryKeyOfUseBucket, 4, "Delivery used bucket error"},
    {Counter::ColorTime, First::DeliveryKeyOfColorTime, Second::DeliveryKeyOfColorTime, 5, "Delivery color time error"},
    {Counter::Purchase, First::DeliveryKeyOfPurchase, Second::DeliveryKeyOfPurchase, 6, "Delivery purchase error: "},
    {Counter::Start, First::DeliveryKeyOfStartPaint, Second::DeliveryKeyOfStartPaint, 7,
     "Delivery enter picture count error"},
    {Counter::Inner, First::DeliveryKeyOfInner, Second::DeliveryKeyOfInner, 2, "Delivery inner count error"},
};

// A counter without a row falls back to the finish row and would report under the finish keys, so
// a new counter needs a row in the table.
const CounterRow& RowOf(Counter counter) {
  for (const CounterRow& row : kCounters) {
    if (row.counter == counter) return row;
  }
  return kCounters[0];
}

using Game::ParseHelper;

// Passes a missing text through as no number, which the condition loops then skip.
std::optional<int> ParseInt(const std::optional<std::string>& text) {
  return text ? ParseHelper::ParseInt(*text) : std::nullopt;
}

}  // namespace

std::string DeliveryMilestones::EventKey(Counter counter) const {
  const CounterRow& row = RowOf(counter);
  return generation.second ? row.keyNew : row.key;
}

std::optional<std::string> DeliveryMilestones::ConfigText(Counter counter) const {
  const int type = RowOf(counter).configType;
  if (generation.second) return ServerConfigHelper::GetDeliverConfig_New(static_cast<DeliberConfigType_New>(type));
  return ServerConfigHelper::GetDeliverConfig(static_cast<DeliberConfigType>(type));
}

void DeliveryMilestones::SetConditionData() {
  // Cleared first so that purchase conditions taken out of the configuration do not live on from
  // the previous parse.
  mDeliveryDict.clear();
  for (const CounterRow& row : kCounters) {
    const std::optional<std::string> text = ConfigText(row.counter);
    if (row.counter != Counter::Purchase) {
      // The key is stored even when nothing parses, with an empty optional as its value. Readers
      // must therefore test both the lookup and the optional.
      mDeliveryDict[EventKey(row.counter)] = ParseData(text.value_or(""));
      continue;
    }
    if (!text || text->empty()) continue;  // No purchase conditions: the key is left out altogether.
    std::vector<DeliveryCondition> conditions;
    // A purchase piece is an hour limit alone, used as record text and limit alike: "24|72" gives
    // two conditions with the limits 24 and 72 and no count.
    for (const std::string& piece : ParseHelper::SplitText(*text, '|'))
      conditions.push_back({piece, piece, std::nullopt});
    mDeliveryDict[EventKey(row.counter)] = std::move(conditions);
  }
}

std::optional<std::vector<DeliveryMilestones::DeliveryCondition>> DeliveryMilestones::ParseData(
    const std::string& data) const {
  if (data.empty()) return std::nullopt;
  std::vector<DeliveryCondition> conditions;
  for (const std::string& piece : ParseHelper::SplitText(data, '|')) {
    const std::vector<std::string> parts = ParseHelper::SplitText(piece, ',');
    // Pieces without exactly two parts are dropped: "24,3|48" yields one condition, limit 24 and
    // count 3. The positions that the first generation records count only the conditions kept
    // here.
    if (parts.size() == 2) conditions.push_back({piece, parts[0], parts[1]});
  }
  if (conditions.empty()) {
    engine::LogError("Delivery config error: {}", data);
    return std::nullopt;
  }
  return conditions;
}

double DeliveryMilestones::GetHourFromActivatedGame() const {
  const YTime::DateTime now = Game::TimeManager::Now();
  if (now < mActivateDateTime) return -1;
  const double hours = (now - mActivateDateTime).TotalHours();
  // At 24.9 hours the first generation sees 24 and still meets a limit of 24, while the second
  // sees 24.9 and does not.
  return generation.second ? hours : std::trunc(hours);
}

std::string DeliveryMilestones::RecordValue(const DeliveryCondition& condition, size_t position) const {
  // A recorded position refers to the list as parsed now, so reordering the first generation's
  // configuration changes which condition an old record stands for.
  return generation.second ? condition.recordStr : std::to_string(position);
}

bool DeliveryMilestones::IsContainDeliveryRecord(const std::string& key, const std::string& value) const {
  const std::string record = Game::GamePrefs::GetString(key, "");
  if (record.empty()) return false;
  // Whole entries are compared, so looking for "1" does not match a stored "10". The separator
  // must be the one AddDeliveryRecord writes.
  for (const std::string& entry : ParseHelper::SplitText(record, generation.second ? '|' : ',')) {
    if (entry == value) return true;
  }
  return false;
}

void DeliveryMilestones::AddDeliveryRecord(const std::string& key, const std::string& value) const {
  const std::string record = Game::GamePrefs::GetString(key, "");
  // The separator closes each entry, so the next one can simply be appended: "0," and then
  // position 2 give "0,2,". The second generation needs "|" because its condition texts contain
  // commas themselves.
  Game::GamePrefs::SetString(key, record + value + (generation.second ? "|" : ","));
}

void DeliveryMilestones::Send2SDK(const std::string& eventName) const {
  if (eventName.empty()) return;
  if (generation.second) {
    StatisticsHelper_New::Send_New_DeliveryStatisticser(eventName);
  } else if (auto sdk = SDK::SDKManager::Instance()) {
    sdk->SendLaunchEvent(eventName, nullptr, eventName);
  }
}

void DeliveryMilestones::CheckConditions(Counter counter, int value) {
  const std::string key = EventKey(counter);
  const double hours = GetHourFromActivatedGame();
  // Negative hours mean that now lies before the activation time, when no limit can be judged.
  if (hours < 0 || mDeliveryDict.empty()) return;
  auto found = mDeliveryDict.find(key);
  if (found == mDeliveryDict.end() || !found->second) return;
  const std::vector<DeliveryCondition>& conditions = *found->second;
  for (size_t i = 0; i < conditions.size(); ++i) {
    const std::optional<int> limit = ParseInt(conditions[i].ConditionOne);
    const std::optional<int> count = ParseInt(conditions[i].conditionTwo);
    if (!limit || !count) continue;
    // Both bounds are inclusive: with limit 24 and count 3, a total of 3 at exactly 24 hours
    // qualifies.
    if (hours > *limit || value < *count) continue;
    const std::string record = RecordValue(conditions[i], i);
    if (IsContainDeliveryRecord(key, record)) continue;
    // Recorded before sending, so a send that throws is not repeated by the next check.
    AddDeliveryRecord(key, record);
    // Limit 24 and count 3 of the first generation's finish counter give "u_finish_count_24_3".
    Send2SDK(key + "_" + std::to_string(*limit) + "_" + std::to_string(*count));
  }
}

void DeliveryMilestones::CheckCounter(Counter counter, int value) {
  // The plain event goes out on every call, whatever the time or the conditions, and lies outside
  // the try block, so an exception from it reaches the caller.
  Send2SDK(EventKey(counter));
  try {
    CheckConditions(counter, value);
  } catch (const std::exception& failure) {
    engine::LogError("{}{}", RowOf(counter).errorText, counter == Counter::Hint ? failure.what() : "");
  }
}

void DeliveryMilestones::CheckInnerCount(int innerCount) {
  auto found = mDeliveryDict.find(EventKey(Counter::Inner));
  // Without conditions even the plain event is held back, which a direct CheckCounter call would
  // send.
  if (found == mDeliveryDict.end() || !found->second || found->second->empty()) return;
  CheckCounter(Counter::Inner, innerCount);
}

void DeliveryMilestones::CheckPaintTime(float paintTime) {
  try {
    auto found = mDeliveryDict.find(EventKey(Counter::ColorTime));
    if (GetHourFromActivatedGame() < 0 || found == mDeliveryDict.end() || !found->second || found->second->empty()) {
      return;
    }
    // Rounded down so that a threshold counts only once its full second is reached: 59.9 becomes
    // 59 and does not meet 60. No plain event is sent for paint time.
    const int seconds = static_cast<int>(std::floor(paintTime));
    engine::LogInfo("当前累计填色时长: {}", seconds);
    CheckConditions(Counter::ColorTime, seconds);
  } catch (const std::exception&) {
    engine::LogError("{}", RowOf(Counter::ColorTime).errorText);
  }
}

void DeliveryMilestones::CheckPurchase(const std::string& productId) {
  const std::string key = EventKey(Counter::Purchase);
  Send2SDK(key);
  try {
    const double hours = GetHourFromActivatedGame();
    auto found = mDeliveryDict.find(key);
    if (hours < 0 || found == mDeliveryDict.end() || !found->second) return;
    for (const DeliveryCondition& condition : *found->second) {
      const std::optional<int> limit = ParseInt(condition.ConditionOne);
      if (!limit || hours > *limit) continue;
      // The reference points into the vector's own storage, so the pointer difference is the
      // condition's position.
      const std::string record = RecordValue(condition, &condition - found->second->data());
      if (IsContainDeliveryRecord(key, record)) continue;
      AddDeliveryRecord(key, record);
      // The product id takes the place of the count, as in "u_purchase_24_" followed by the id.
      // The record does not hold the product, so a condition is reported for one purchase only,
      // whichever product comes first.
      Send2SDK(key + "_" + std::to_string(*limit) + "_" + productId);
    }
  } catch (const std::exception& failure) {
    engine::LogError("Delivery purchase error: {}, ", failure.what());
  }
}

namespace {

// With the last fallback the hour count starts at zero, since GetHourFromActivatedGame reads the
// same clock.
YTime::DateTime ActivationTime() {
  YTime::DateTime registered;
  if (GlobalData::TryGetRegisterDateTime(registered)) return registered;
  if (auto center = Game::TimeCenter::Instance()) return center->TimeValue();
  return Game::TimeManager::Now();
}

}  // namespace

template <typename Self, bool kSecondGeneration>
void DeliveryStatisticserOf<Self, kSecondGeneration>::OnInit() {
  // Parsed right away so that conditions can be in place before the first refresh event.
  rules.SetConditionData();
  GameResponse::Common::onDataInitFinish.Add(this, &DeliveryStatisticserOf::OnDataInitFinish);
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &DeliveryStatisticserOf::OnRefreshNetGlobalConfig);
  if (auto sdk = SDK::SDKManager::Instance()) sdk->PayCallBack.Add(this, &DeliveryStatisticserOf::OnPayCallBack);
}

template <typename Self, bool kSecondGeneration>
void DeliveryStatisticserOf<Self, kSecondGeneration>::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  rules.SetActivateDateTime(ActivationTime());
}

template <typename Self, bool kSecondGeneration>
void DeliveryStatisticserOf<Self, kSecondGeneration>::OnRefreshNetGlobalConfig(
    const std::shared_ptr<RefreshNetGlobalConfigArgs>&) {
  rules.SetConditionData();
}

template <typename Self, bool kSecondGeneration>
void DeliveryStatisticserOf<Self, kSecondGeneration>::OnPayCallBack(const SDK::PayResultInfo& result) {
  // The result's data serves as the product id; an empty one would leave the event name ending in
  // an underscore.
  if (result.success && !result.data.empty()) CheckPurchase(result.data);
}

// The member templates are defined in this source file and the header declares these
// instantiations extern, so another generation needs a line in both places.
template class DeliveryStatisticserOf<DeliveryStatisticser, false>;
template class DeliveryStatisticserOf<DeliveryStatisticser_New, true>;

}  // namespace Tessary
