/*
 * Holds back local reminders until the permission has been requested, then registers them with the
 * SDK. Creating the manager asks the SDK for the current state, and the answer lands in
 * `OnCheckResult`. A list passed to `RegisterPush` before the request waits in `m_NotifInfo`, and
 * `RequestPushPermissionAndRegisterPush` releases it. The request flag lives in the preferences,
 * while the state and the waiting list last only as long as the object.
 */
#include "device/notifications/push_manager.h"

#include "common/prefs/game_prefs.h"
#include "engine/core/log.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

constexpr int kHoursPerDay = 24;

}  // namespace

void PushManager::OnInit() { CheckNotification(); }

bool PushManager::IsAlreadyRequestPushPermission() { return Game::GamePrefs::GetBool(kAlreadyRequestKey, false); }

void PushManager::SetIsAlreadyRequestPushPermission(bool value) { Game::GamePrefs::SetBool(kAlreadyRequestKey, value); }

void PushManager::CheckNotification() {
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  if (!sdk) return;
  sdk->CheckIsAllowNotification(SDK::Callback<bool>(this, &PushManager::OnCheckResult));
}

void PushManager::OnCheckResult(bool allowed) {
  if (allowed) {
    m_CheckIsAllowNotificationState = CheckIsAllowNotificationState::Allow;
    // A system that already allows counts as asked.
    if (!IsAlreadyRequestPushPermission()) SetIsAlreadyRequestPushPermission(true);
  } else {
    // The remembered request flag stays as it is: a refusal does not undo an earlier request.
    m_CheckIsAllowNotificationState = CheckIsAllowNotificationState::NotAllow;
  }
}

bool PushManager::ShouldRequestPushPermission() const {
  if (IsAlreadyRequestPushPermission()) {
    engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
    // After a request the SDK decides whether another is possible; before the first one, a refusal
    // must have been reported, so a pending answer gives false below.
    return sdk && sdk->CanApplyPushPermission();
  }
  return m_CheckIsAllowNotificationState == CheckIsAllowNotificationState::NotAllow;
}

void PushManager::RequestPushPermissionAndRegisterPush() {
  // Set first, so that lists arriving from now on are registered directly instead of being held.
  SetIsAlreadyRequestPushPermission(true);
  if (m_NotifInfo) {
    // The list is moved out and the member reset, so that a second request does not register it
    // again.
    const std::vector<NotifInfo> list = std::move(*m_NotifInfo);
    m_NotifInfo.reset();
    RegisterNotifications(list);
    return;
  }
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->RegisterPush();
}

void PushManager::RegisterPush(const std::vector<NotifInfo>& list) {
  if (IsAlreadyRequestPushPermission()) {
    RegisterNotifications(list);
  } else {
    // Only the latest list is kept; a newer one replaces it.
    m_NotifInfo = list;
  }
}

std::vector<std::pair<size_t, float>> PushManager::DelaysInHours(const std::vector<NotifInfo>& list,
                                                                 YTime::DateTime now) {
  std::vector<std::pair<size_t, float>> delays;
  for (size_t i = 0; i < list.size(); ++i) {
    const NotifInfo& info = list[i];
    // An hour outside the day is no time at all; it must not keep the others from being registered.
    if (info.Hour < 0 || info.Hour >= kHoursPerDay) continue;
    // `Date()` cuts back to midnight before the hour is added. At 20:00, day 1 with hour 9 gives
    // 13 hours, while day 0 with hour 9 gives -11 and is dropped below.
    const YTime::DateTime at = now.AddDays(info.Day).Date().AddHours(info.Hour);
    const double hours = (at - now).TotalHours();
    // The index goes along with the delay because skipped entries make the positions in the two
    // lists differ.
    if (hours > 0) delays.emplace_back(i, static_cast<float>(hours));
  }
  return delays;
}

void PushManager::RegisterNotifications(const std::vector<NotifInfo>& list) {
  if (list.empty()) return;
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  if (!sdk) return;
  // Called once, ahead of the loop, and also when no entry has a delay left; an empty list returns
  // before it.
  sdk->ClearPush();
  for (const auto& [index, hours] : DelaysInHours(list, YTime::DateTime::Now())) {
    sdk->RegisterPush(list[index].Title, list[index].Content, hours);
  }
}

}  // namespace Tessary
