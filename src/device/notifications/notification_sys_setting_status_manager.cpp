/*
 * Keeps the last known answer to whether notifications are allowed and tells the screens when a
 * new one comes in. The first question waits for two things in turn: the end of the data load,
 * then the push manager's own answer. Later ones come from returns to the front and do not wait
 * for the push manager. Every answer arrives in `OnStatusResult`, which stores it, raises the
 * event and reports it to analytics; the `Can...` methods combine it with the push manager's
 * state.
 */
#include "device/notifications/notification_sys_setting_status_manager.h"

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/system/game_system.h"
#include "data/analytics/analytics_reports.h"
#include "device/notifications/push_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/routines/coroutine_controller.h"
#include "net/config/server_config_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

const char* PlatformName(engine::RuntimePlatform platform) {
  switch (platform) {
    case engine::RuntimePlatform::Android:
      return "Android";
    case engine::RuntimePlatform::IPhonePlayer:
      return "IPhonePlayer";
    case engine::RuntimePlatform::Other:
      break;
  }
  return "LinuxPlayer";
}

bool PushManagerHasAnswer() {
  // Without a push manager there is no answer either, so the routine below goes on waiting until
  // one exists and has heard from the SDK.
  const PushManager* push = PushManager::InstanceNotAutoCreate();
  return push && push->GetCheckIsAllowNotificationState() != CheckIsAllowNotificationState::WaitResult;
}

}  // namespace

void NotificationSysSettingStatusManager::OnInit() {
  GameResponse::Common::onDataInitFinish.Add(this, &NotificationSysSettingStatusManager::OnDataInitFinish);
  Game::GameSystem::onApplicationPauseCallbackEngine.Add(this,
                                                         &NotificationSysSettingStatusManager::OnApplicationPause);
}

void NotificationSysSettingStatusManager::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  // Set before the routine starts, since `UpdateNotificationStatus` does nothing while it is
  // false.
  m_isDataInitFinish = true;
  Game::CoroutineController::DoCoroutine(WaitForPushManager());
}

engine::Routine NotificationSysSettingStatusManager::WaitForPushManager() {
  // The push manager asks the SDK at its own start; its answer comes first.
  while (!PushManagerHasAnswer()) co_await engine::NextFrame{};
  // The routine is static and has no `this`, so it fetches the singleton when the wait is over.
  Instance()->UpdateNotificationStatus();
}

void NotificationSysSettingStatusManager::OnApplicationPause(bool paused) {
  engine::LogInfo("<--NotificationSysSetting-->  OnApplicationPause:{}", paused);
  if (paused) return;
  const float now = static_cast<float>(engine::Time::RealtimeSinceStartup());
  // The gap is measured from the last accepted return: after one at 10.0 s, one at 10.1 s is
  // ignored and one at 10.3 s asks again.
  if (now - lastPauseTime <= kResumeGapSeconds) return;
  lastPauseTime = now;
  UpdateNotificationStatus();
}

void NotificationSysSettingStatusManager::UpdateNotificationStatus() {
  if (!m_isDataInitFinish) return;
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  if (!sdk) return;
  engine::LogInfo("<--NotificationSysSetting-->  请求推送开关状态 RuntimePlatform.{}",
                  PlatformName(engine::Device::Platform()));
  sdk->CheckIsAllowNotification(SDK::Callback<bool>(this, &NotificationSysSettingStatusManager::OnStatusResult));
}

void NotificationSysSettingStatusManager::OnStatusResult(bool isAllow) {
  engine::LogInfo("<--NotificationSysSetting-->  收到推送开关状态 isAllow:{}", isAllow);
  // Stored before the event is raised, so that handlers calling back into this class read the new
  // value.
  allowNotification = isAllow;
  if (GameResponse::Data::onNotificationSysSettingStatusChanged.HasHandlers()) {
    GameResponse::Data::onNotificationSysSettingStatusChanged(
        std::make_shared<NotificationSysSettingStatusChangeArgs>());
  }
  // Event and report follow every answer, including one equal to the last.
  AnalyticsReports::Current().PushStateChanged(isAllow ? "on" : "off");
}

bool NotificationSysSettingStatusManager::CanGetPushPermission() const {
  if (!ServerConfigHelper::CanNotificationPopup()) return false;
  const PushManager* push = PushManager::InstanceNotAutoCreate();
  // With no push manager there is no request to wait for, and the server's switch alone decides.
  if (!push) return true;
  return PushManager::IsAlreadyRequestPushPermission() &&
         push->GetCheckIsAllowNotificationState() != CheckIsAllowNotificationState::WaitResult;
}

bool NotificationSysSettingStatusManager::CanShowNotificationUI() const {
  // The flag starts as true, so the invitation stays hidden until an answer says that
  // notifications are off.
  return CanGetPushPermission() && !allowNotification;
}

bool NotificationSysSettingStatusManager::CanShowNotificationPopView() const {
  const PushManager* push = PushManager::InstanceNotAutoCreate();
  // Looser than `CanGetPushPermission`: neither the server's switch nor an earlier request matters
  // here, only that no answer is still pending.
  if (push && push->GetCheckIsAllowNotificationState() == CheckIsAllowNotificationState::WaitResult) return false;
  return !allowNotification;
}

}  // namespace Tessary
