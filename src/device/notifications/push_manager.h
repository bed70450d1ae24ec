#pragma once

#include <optional>
#include <vector>

#include "device/notifications/notif_info.h"
#include "framework/singleton/singleton.h"
#include "framework/time/date_time.h"

namespace Tessary {

enum class CheckIsAllowNotificationState : int { WaitResult = 0, Allow = 1, NotAllow = 2 };

/// Whether the system lets the app notify and whether the player was asked, and the registration of the local
/// reminders on iOS, which waits until the player has been asked. Main thread.
class PushManager final : public Game::Singleton<PushManager> {
 public:
  static constexpr const char* kAlreadyRequestKey = "_IsAlreadyRequestPushPermission";

  /// Asks the SDK whether notifications are allowed and records the answer.
  void CheckNotification();
  /// When the player was asked before, whether the system may ask again; otherwise whether notifications are off.
  bool ShouldRequestPushPermission() const;
  /// Marks the player as asked; registers a waiting schedule, or has the SDK ask the system for permission.
  void RequestPushPermissionAndRegisterPush();
  /// Registers at once when the player was asked before, else keeps the list for that moment.
  void RegisterPush(const std::vector<NotifInfo>& list);

  CheckIsAllowNotificationState GetCheckIsAllowNotificationState() const { return m_CheckIsAllowNotificationState; }
  static bool IsAlreadyRequestPushPermission();
  static void SetIsAlreadyRequestPushPermission(bool value);
  const std::optional<std::vector<NotifInfo>>& WaitingSchedule() const { return m_NotifInfo; }

  /// Hours from `now` to each entry's local time; entries already past are left out. Pairs of entry index and
  /// delay, in list order.
  static std::vector<std::pair<size_t, float>> DelaysInHours(const std::vector<NotifInfo>& list, YTime::DateTime now);

 private:
  friend class Game::Singleton<PushManager>;
  PushManager() = default;
  void OnInit() override;
  void OnCheckResult(bool allowed);
  void RegisterNotifications(const std::vector<NotifInfo>& list);

  std::optional<std::vector<NotifInfo>> m_NotifInfo;
  CheckIsAllowNotificationState m_CheckIsAllowNotificationState = CheckIsAllowNotificationState::WaitResult;
};

}  // namespace Tessary
