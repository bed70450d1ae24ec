#pragma once

#include <memory>

#include "engine/core/routine.h"
#include "framework/singleton/singleton.h"

namespace Tessary {

struct DataInitFinishArgs;

/// The app's view of whether the system allows its notifications: asked once the data has loaded and again at each
/// return to the front, so that screens know whether to invite the player to switch them on. Main thread.
class NotificationSysSettingStatusManager final : public Game::Singleton<NotificationSysSettingStatusManager> {
 public:
  /// Returns to the front closer together than this ask only once.
  static constexpr float kResumeGapSeconds = 0.2f;

  /// Asks the SDK, once the data has loaded; raises `onNotificationSysSettingStatusChanged` with the answer.
  void UpdateNotificationStatus();
  /// The server lets the app invite the player, and the push manager, if any, asked already and has its answer.
  bool CanGetPushPermission() const;
  bool CanShowNotificationUI() const;
  bool CanShowNotificationPopView() const;
  bool AllowNotification() const { return allowNotification; }

 private:
  friend class Game::Singleton<NotificationSysSettingStatusManager>;
  NotificationSysSettingStatusManager() = default;
  void OnInit() override;
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnApplicationPause(bool paused);
  void OnStatusResult(bool isAllow);
  static engine::Routine WaitForPushManager();

  bool allowNotification = true;
  float lastPauseTime = 0;
  bool m_isDataInitFinish = false;
};

}  // namespace Tessary
