#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "device/notifications/notif_info.h"

namespace Tessary {

struct FinishLoadGroupConfigArgs;

/// The reminders of the days after a launch: takes the schedule from the group configuration ("notification") once a
/// run, reads it into localised `NotifInfo` entries and hands them to the platform, the whole list to the Android SDK
/// or one registration per entry on iOS. Main thread.
///
/// The schedule text holds day groups split by "|", the n-th for day n; each group holds triples "hour,title
/// key,body key" split by ",". A group whose field count is no positive multiple of three is left out whole.
class NotificationCenter {
 public:
  static constexpr const char* kConfigKey = "notification";

  static void Init();
  /// The entries of a schedule text; none for an empty text or one that does not read.
  static std::optional<std::vector<NotifInfo>> ParseNotifConfig(std::string_view config);
  /// Hands a non-empty list to the platform.
  static void CreateNotif(const std::optional<std::vector<NotifInfo>>& list);
  /// The schedule text taken in this run; empty until one is.
  static const std::string& Config() { return config; }

 private:
  static void OnFinishLoadGroupConfig(const std::shared_ptr<FinishLoadGroupConfigArgs>& args);
  static inline std::string config;
  static inline bool listening = false;
};

}  // namespace Tessary
