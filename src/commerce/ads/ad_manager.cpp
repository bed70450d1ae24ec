/*
 * Decides when ads may be shown, starts them through the ad control and works out what the player
 * is returning from. A polling routine reports changes of availability, while separate flags mark
 * a running video and a running interstitial. A video ends through its SDK callbacks or the app's
 * return; an interstitial ends through the return alone, with a watchdog for one that never covers
 * the app. The static methods share the two components and these flags, so OnInit has to run
 * before an ad can be shown.
 */
#include "commerce/ads/ad_manager.h"

#include "commerce/ads/ad_control.h"
#include "commerce/ads/ad_cooldown_control.h"
#include "commerce/records/liquidity_statistics_proxy.h"
#include "commerce/records/statistics_proxy.h"
#include "common/system/game_system.h"
#include "data/proxies/running_proxy.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

// Both are null until OnInit adds them to the manager's node, which is why the static methods test
// them before use.
engine::Ref<AdControl> AdManager::m_AdControl;
engine::Ref<AdCooldownControl> AdManager::m_AdCooldownControl;

namespace {

// One clock for every time stamp of shown and finished ads, so that they can be subtracted from
// each other.
double RealNow() { return engine::Time::RealtimeSinceStartup(); }

}  // namespace

AdManager::AdManager() = default;
AdManager::~AdManager() = default;

void AdManager::OnInit() {
  m_AdControl = GetNode().AddComponent<AdControl>();
  m_AdCooldownControl = GetNode().AddComponent<AdCooldownControl>();
  Game::GameSystem::onApplicationPauseCallback.Add(this, &AdManager::OnApplicationPauseCallback);
  SDK::SDKManager::onWillShowSystemWindow.Add(this, &AdManager::OnWillShowSystemWindow);
  // Started last, when the components that the checks read are in place.
  StartRoutine(PollAvailability());
}

void AdManager::OnDestroy() {
  Game::GameSystem::onApplicationPauseCallback.Remove(this, &AdManager::OnApplicationPauseCallback);
  SDK::SDKManager::onWillShowSystemWindow.Remove(this, &AdManager::OnWillShowSystemWindow);
  EngineSingleton::OnDestroy();
}

// With `create` false a mere check does not bring the manager into being; the caller then gets
// null and does without the callbacks.
ADStateChecker* AdManager::Checker(bool create) {
  engine::Ref<AdManager> manager = create ? Instance() : InstanceNotAutoCreate();
  return manager ? &manager->m_ADStateChecker : nullptr;
}

void AdManager::StartAdLogic() {
  if (m_isStartAdLogic) return;
  m_isStartAdLogic = true;
  if (auto sdk = SDK::SDKManager::Instance()) sdk->StartAdLogic();
}

// Availability.

engine::Routine AdManager::PollAvailability() {
  while (true) {
    // The three checks are spread over separate frames, so one round lasts the interval plus three
    // frames.
    co_await m_YieldWait_CheckInterval;
    CheckVideo(false);
    co_await engine::NextFrame{};
    CheckInterstitial(false);
    co_await engine::NextFrame{};
    CheckBanner(false);
    co_await engine::NextFrame{};
  }
}

namespace {

bool Check(ADStateChecker::CheckCallbackInfo* info, bool state, bool always) {
  if (!info) return state;
  if (!always && state == info->lastCheckState) return state;
  // Stored before the handlers run, so a handler that checks again without `always` finds the
  // state unchanged and does not set off another report.
  info->lastCheckState = state;
  if (info->onStateChanged.HasHandlers()) info->onStateChanged(state);
  return state;
}

}  // namespace

bool AdManager::CheckVideo(bool always) {
  ADStateChecker* checker = Checker(false);
  return Check(checker ? &checker->m_VideoStateChangedCallback : nullptr, CanWatchVideoAD(), always);
}

bool AdManager::CheckInterstitial(bool always) {
  ADStateChecker* checker = Checker(false);
  return Check(checker ? &checker->m_InterstitialADChangedCallbackDic : nullptr, CanShowInterstitialAD(), always);
}

bool AdManager::CheckBanner(bool always) {
  ADStateChecker* checker = Checker(false);
  return Check(checker ? &checker->m_BannerADChangedCallbackDic : nullptr, CanShowBannerAD(), always);
}

// Reports the state to the listeners even if it has not changed.
bool AdManager::CheckVideoStateNow() { return CheckVideo(true); }

// Rewarded video.

bool AdManager::CanWatchVideoAD() { return m_AdControl && m_AdControl->IsCanPlayVideo(kPlacement); }

// Registers the two outcomes with the SDK, marks the video as running and then shows it. If a
// video is already running, or the manager or ad control is missing, it returns without running
// onFinish.
void AdManager::WatchVideoAD(bool isOpenElapse, FinishCallback onFinish) {
  if (m_IsIn_AdvertisementVideo) {
    engine::LogInfo("视频广告正在播放中");
    return;
  }
  engine::Ref<AdManager> manager = Instance();
  if (!manager || !m_AdControl) return;
  ClearVideoCallbacks();
  auto complete = [onFinish] { OnVideoComplete(onFinish); };
  auto failed = [onFinish, isOpenElapse] { OnVideoFailed(onFinish, isOpenElapse); };
  // An interstitial does not follow the video at once.
  if (m_AdCooldownControl) m_AdCooldownControl->StartCooldown_InterstitialAD();
  m_AdControl->SetPlayVideoComplete(complete);
  m_AdControl->SetVideoPlayFailed(failed);
  // The flag and the start time are set before the show call, so a report that arrives during that
  // call already finds them.
  m_IsIn_AdvertisementVideo = true;
  m_VideoADShow_StartTime = RealNow();
  m_AdControl->ShowRewardVideo(kPlacement);
  manager->StartRoutine(manager->ResetVideoFlagLater());
}

engine::Routine AdManager::ResetVideoFlagLater() {
  // Lowers the flag after a fixed real time even if no report came, as a raised flag would make
  // WatchVideoAD refuse every further request.
  co_await engine::RealSeconds(kVideoFlagResetSeconds);
  m_IsIn_AdvertisementVideo = false;
}

void AdManager::ClearVideoCallbacks() {
  if (!m_AdControl) return;
  m_AdControl->SetPlayVideoComplete(nullptr);
  m_AdControl->SetVideoPlayFailed(nullptr);
}

void AdManager::OnVideoComplete(const FinishCallback& onFinish) {
  // onFinish refers to the copy held by the registered action, so it has to run before
  // ClearVideoCallbacks drops that action.
  if (onFinish) onFinish(true);
  // The flag is already down if the app's return was handled first; the return time is then not
  // stamped a second time.
  if (m_IsIn_AdvertisementVideo) ProcessFromVideoBackToGame();
  ClearVideoCallbacks();
  if (StatisticsProxy* statistics = FD::RunningProxy<StatisticsProxy>::Get()) statistics->WatchVideoComplete();
  if (LiquidityStatisticsProxy* liquidity = FD::RunningProxy<LiquidityStatisticsProxy>::Get()) {
    liquidity->WatchVideoComplete();
  }
}

void AdManager::OnVideoFailed(const FinishCallback& onFinish, bool isOpenElapse) {
  // With isOpenElapse, a failure reported long enough after the start counts as watched: onFinish
  // gets true and the statistics count it. The limit itself is not enough, the time must exceed
  // it.
  if (isOpenElapse && RealNow() - m_VideoADShow_StartTime > kElapseRewardSeconds) {
    OnVideoComplete(onFinish);
    return;
  }
  if (onFinish) onFinish(false);
  if (m_IsIn_AdvertisementVideo) ProcessFromVideoBackToGame();
  ClearVideoCallbacks();
}

void AdManager::ProcessFromVideoBackToGame() {
  m_IsIn_AdvertisementVideo = false;
  lastReturnType = ReturnType::Video;
  m_LastBackTime_FromVideoAD = RealNow();
}

// Interstitial.

bool AdManager::CanShowInterstitialAD(bool isIgnoreCooldown) {
  // Either cool-down alone blocks the ad. Ignoring them skips only this test; the SDK must still
  // have something to show.
  if (!isIgnoreCooldown && m_AdCooldownControl &&
      (m_AdCooldownControl->IsInterstitialADInCooldown() ||
       m_AdCooldownControl->IsInterstitialADInCooldown_Additional())) {
    engine::LogInfo("AdShowChecker 插屏冷却中");
    return false;
  }
  return m_AdControl && m_AdControl->IsCanShowInterstitialAD(kPlacement);
}

// Does not test the cool-downs itself; that is the part of CanShowInterstitialAD. The cool-down
// restarts with each request that gets past the running check, even one the SDK then turns down.
void AdManager::ShowInterstitialAD(FinishCallback onFinish) {
  if (m_IsIn_InterstitialAD) {
    engine::LogInfo("插屏广告正在播放中");
    return;
  }
  // The watchdog is armed before the SDK is asked, so a pause that arrives during the call can
  // already disarm it.
  m_StartCheck_InterstitialADShow = true;
  m_Timer_CheckInterstitialADShow = 0;
  if (m_AdCooldownControl) m_AdCooldownControl->StartCooldown_InterstitialAD();
  // Counted for every request, whether or not the SDK shows anything.
  if (StatisticsProxy* statistics = FD::RunningProxy<StatisticsProxy>::Get()) statistics->WatchInner();
  if (LiquidityStatisticsProxy* liquidity = FD::RunningProxy<LiquidityStatisticsProxy>::Get()) liquidity->WatchInner();
  if (m_AdControl && m_AdControl->ShowInterstitialAD(kPlacement, 0, 0)) {
    // Kept only when the SDK accepts; after a refusal onFinish is not run and the watchdog is
    // disarmed.
    m_OnInterstitialADFinish = std::move(onFinish);
    m_IsIn_InterstitialAD = true;
  } else {
    m_StartCheck_InterstitialADShow = false;
  }
}

void AdManager::StartCooldown_InterstitialAD() {
  if (m_AdCooldownControl) m_AdCooldownControl->StartCooldown_InterstitialAD();
}

void AdManager::StartAdditionalCooldown_InterstitialAD(float seconds) {
  if (m_AdCooldownControl) m_AdCooldownControl->StartCooldown_InterstitialAD_Additional(seconds);
}

void AdManager::Update() {
  // Runs only between an accepted request and the first pause, which is taken as the sign that the
  // ad covers the app.
  if (!m_StartCheck_InterstitialADShow) return;
  m_Timer_CheckInterstitialADShow += engine::Time::DeltaTime();
  if (m_Timer_CheckInterstitialADShow < kInterstitialWatchdogSeconds) return;
  // The SDK accepted the interstitial but it never covered the app; its finish callback stays unrun.
  m_IsIn_InterstitialAD = false;
  m_StartCheck_InterstitialADShow = false;
  m_Timer_CheckInterstitialADShow = 0;
  engine::LogWarning("插屏广告没有播放出来!");
}

// Banner.

bool AdManager::CanShowBannerAD() { return m_AdControl && m_AdControl->IsCanShowBanner(); }

void AdManager::ShowOrHideBannerAD(bool active) {
  if (m_AdControl) m_AdControl->ShowOrHideBannerAD(active);
  engine::LogInfo("try {0}Banner广告", active ? "显示" : "关闭");
}

// Returning into the app.

bool AdManager::IsBackFromVideoAD() {
  if (m_IsIn_AdvertisementVideo) return true;
  // The return type must still be Video: a later return that follows no ad sets None and ends the
  // answer, even within the time limit.
  return lastReturnType == ReturnType::Video && RealNow() - m_LastBackTime_FromVideoAD < kBackFromAdSeconds;
}

bool AdManager::IsBackFromInterstitialAD() {
  if (m_IsIn_InterstitialAD) return true;
  return lastReturnType == ReturnType::InterstitialAD &&
         RealNow() - m_LastBackTime_FromInterstitialAD < kBackFromAdSeconds;
}

void AdManager::OnApplicationPauseCallback(bool pause) {
  if (pause) {
    // Going into the background stops the watchdog but leaves the running flag up, because the
    // return needs it to recognise the interstitial.
    if (m_StartCheck_InterstitialADShow) {
      m_StartCheck_InterstitialADShow = false;
      m_Timer_CheckInterstitialADShow = 0;
    }
    return;
  }
  ProcessBackToGame();
}

void AdManager::ProcessBackToGame() {
  // The video is looked at first, and its onFinish is not run here: that is left to the SDK's
  // complete or failed report.
  if (m_IsIn_AdvertisementVideo) {
    ProcessFromVideoBackToGame();
    return;
  }
  if (m_IsIn_InterstitialAD) {
    // Moved out before the call, so the stored callback cannot run twice. The running flag is
    // still up meanwhile, so a new interstitial requested from inside onFinish is refused.
    FinishCallback onFinish = std::move(m_OnInterstitialADFinish);
    m_OnInterstitialADFinish = nullptr;
    if (onFinish) onFinish(true);
    m_IsIn_InterstitialAD = false;
    lastReturnType = ReturnType::InterstitialAD;
    m_LastBackTime_FromInterstitialAD = RealNow();
    return;
  }
  // No ad was running, so this return is an ordinary one and cancels the memory of an earlier ad.
  lastReturnType = ReturnType::None;
}

// A system window also takes the player out of the app, so interstitials are held back for a while
// around it.
void AdManager::OnWillShowSystemWindow() { StartAdditionalCooldown_InterstitialAD(kSystemWindowCooldown); }

}  // namespace Tessary
