#pragma once

#include <optional>
#include <string>
#include <vector>

#include "commerce/analytics/statistics_value.h"

namespace Tessary::Statistics {

/// One key or value of the older form's pair list: a catalogue key, a text key or a value.
struct StatisticsPair {
  std::variant<StatisticsBaseEvent, std::string> key;
  StatisticsValue value;
};

/// The older event form: the action, object and scene texts, then the group and the day counts cached at start-up,
/// then any extra pairs.
///
///   StatisticsSender::Send("LoginFailed", "Google", message, std::nullopt, {});
class StatisticsSender {
 public:
  using StatisticsBaseEvent = Statistics::StatisticsBaseEvent;

  /// Caches the day counts, once (the statistics controller's start-up calls it).
  static void InitBaseData();
  static void Send(const std::string& eventName, const std::optional<std::string>& eActionValue,
                   const std::optional<std::string>& eObjectValue, const std::optional<std::string>& eSecenesValue,
                   const std::vector<StatisticsPair>& otherEventInfo);
  static int RetentionDays() { return mRetentionDays; }
  static int PlayDays() { return mPlayDays; }

  StatisticsSender() = delete;

 private:
  static inline int mRetentionDays = -1;
  static inline int mPlayDays = -1;
  static inline TextParameters mSenderDict;
};

/// Hands one event to the bridge: the name and the parameters as one JSON object.
void SendToSdk(const std::string& eventName, const TextParameters& parameters);

}  // namespace Tessary::Statistics
