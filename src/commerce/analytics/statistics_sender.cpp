/*
 * Builds an event of the older form as an ordered key and value list, turns it into one JSON
 * object and passes it to the SDK manager. InitBaseData has to run before the first Send, or the
 * two day counts go out as -1. The list is a static member that is cleared and refilled by each
 * Send, so calls share it and must not overlap.
 */
#include "commerce/analytics/statistics_sender.h"

#include "common/global/global_data.h"
#include "engine/core/log.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary::Statistics {

namespace {

bool IsPresent(const StatisticsValue& value) { return !std::holds_alternative<std::monostate>(value); }

std::string KeyText(const std::variant<StatisticsBaseEvent, std::string>& key) {
  // The key has just two alternatives, so once the catalogue key is ruled out the std::get below
  // finds a string.
  if (const auto* base = std::get_if<StatisticsBaseEvent>(&key)) return std::string(WireName(*base));
  return std::get<std::string>(key);
}

Game::JsonValue ToObject(const TextParameters& parameters) {
  Game::JsonValue object = Game::JsonValue::MakeObject();
  for (const auto& [key, value] : parameters) object.Add(key, ToWire(value));
  return object;
}

}  // namespace

void SendToSdk(const std::string& eventName, const TextParameters& parameters) {
  // With no SDK manager the event is dropped; nothing is queued for later.
  if (auto sdk = SDK::SDKManager::Instance()) sdk->SendFlurryEvent(eventName, ToObject(parameters));
}

void StatisticsSender::InitBaseData() {
  // The value -1 means not read yet, so a later call keeps the counts already cached even if the
  // global ones have moved on. Only the play days are raised to 0: a stored -3 is cached as 0.
  if (mRetentionDays == -1) mRetentionDays = GlobalData::retentionDayCount.Get();
  if (mPlayDays == -1) mPlayDays = std::max(0, GlobalData::activeDayCount.Get());
}

void StatisticsSender::Send(const std::string& eventName, const std::optional<std::string>& eActionValue,
                            const std::optional<std::string>& eObjectValue,
                            const std::optional<std::string>& eSecenesValue,
                            const std::vector<StatisticsPair>& otherEventInfo) {
  mSenderDict.clear();
  // A nullopt leaves its key out of the event, while an empty string is sent as an empty text.
  if (eActionValue) mSenderDict.emplace_back("e_action", *eActionValue);
  if (eObjectValue) mSenderDict.emplace_back("e_object", *eObjectValue);
  if (eSecenesValue) mSenderDict.emplace_back("e_scenes", *eSecenesValue);
  mSenderDict.emplace_back("e_group_number", GlobalData::UserGroupId.Get());
  mSenderDict.emplace_back("e_retention_days", mRetentionDays);
  mSenderDict.emplace_back("e_play_days", mPlayDays);
  for (const StatisticsPair& pair : otherEventInfo) {
    const std::string key = KeyText(pair.key);
    // An extra pair is skipped when its key text is empty or its value is absent. Zero and empty
    // text count as present.
    if (!key.empty() && IsPresent(pair.value)) mSenderDict.emplace_back(key, pair.value);
  }
  SendToSdk(eventName, mSenderDict);
  engine::LogInfo("<color=#b236b7>新版打点, Id = {0}\n{1}</color>", eventName, ToObject(mSenderDict).Dump());
}

}  // namespace Tessary::Statistics
