#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace Tessary {

class AdControl;
class AdCooldownControl;

/// Tracks whether an ad kind is available and tells its listeners when that changes.
class ADStateChecker {
 public:
  struct CheckCallbackInfo {
    engine::Event<bool> onStateChanged;
    bool lastCheckState = false;
  };

  CheckCallbackInfo m_VideoStateChangedCallback;
  CheckCallbackInfo m_InterstitialADChangedCallbackDic;
  CheckCallbackInfo m_BannerADChangedCallbackDic;
};

/// The one entry through which every screen asks for an ad: whether a rewarded video or an interstitial can show,
/// playing them with a finish callback, the bottom banner, whether the app has just come back from an ad, and the
/// availability listeners (polled every 3 s). One ad at a time; interstitials respect the cool-downs.
///
///   if (AdManager::CanWatchVideoAD()) {
///     AdManager::WatchVideoAD(false, [ref = engine::Ref(this)](bool rewarded) { if (ref && rewarded) ref->Reward();
///     });
///   }
///   AdManager::AddVideoStateChangedListener(this, &HintButton::OnVideoStateChanged);
///
/// Main thread only. A finish callback may run after its window has gone: capture a `Ref`, never a bare `this`.
class AdManager final : public Game::EngineSingleton<AdManager> {
 public:
  enum class ReturnType { None = 0, Video = 1, InterstitialAD = 2 };
  using FinishCallback = std::function<void(bool)>;

  static constexpr float CheckInterval = 3;
  /// The placement text of every video and interstitial request.
  static constexpr const char* kPlacement = "null";
  static constexpr double kElapseRewardSeconds = 25;
  static constexpr double kBackFromAdSeconds = 2;
  static constexpr float kVideoFlagResetSeconds = 0.5f;
  static constexpr float kInterstitialWatchdogSeconds = 3;
  static constexpr float kSystemWindowCooldown = 30;

  AdManager();
  ~AdManager() override;

  /// Starts the SDK's ad logic, once a run.
  static void StartAdLogic();

  // Rewarded video.
  static bool CanWatchVideoAD();
  /// Plays a rewarded video; `onFinish(true)` when the reward is earned. With `isOpenElapse`, a failure reported more
  /// than 25 s after the request counts as watched. Refused (no callback) while a video is requested.
  static void WatchVideoAD(bool isOpenElapse, FinishCallback onFinish);
  /// Evaluates the video's availability now and tells the listeners even when nothing changed.
  static bool CheckVideoStateNow();
  static bool CheckCurrentReadyVideoIsTheBest() { return true; }

  // Interstitial.
  static bool CanShowInterstitialAD() { return CanShowInterstitialAD(false); }
  static bool CanShowInterstitialAD(bool isIgnoreCooldown);
  /// Shows an interstitial; refused (no callback) while one is on screen.
  static void ShowInterstitialAD(FinishCallback onFinish = {});
  static void StartCooldown_InterstitialAD();
  static void StartAdditionalCooldown_InterstitialAD(float seconds);

  // Banner.
  static bool CanShowBannerAD();
  static void ShowOrHideBannerAD(bool active);

  // Return into the app.
  static bool IsBackFromVideoAD();
  static bool IsBackFromInterstitialAD();
  static ReturnType LastReturnType() { return lastReturnType; }

  // Availability listeners. Adding makes the ad manager when it does not exist; removing never does.
  template <typename T>
  static void AddVideoStateChangedListener(T* target, void (T::*method)(bool)) {
    if (auto checker = Checker(true)) checker->m_VideoStateChangedCallback.onStateChanged.Add(target, method);
  }
  template <typename T>
  static void RemoveVideoStateChangedListener(T* target, void (T::*method)(bool)) {
    if (auto checker = Checker(false)) checker->m_VideoStateChangedCallback.onStateChanged.Remove(target, method);
  }
  template <typename T>
  static void AddInterstitialADChangedListener(T* target, void (T::*method)(bool)) {
    if (auto checker = Checker(true)) checker->m_InterstitialADChangedCallbackDic.onStateChanged.Add(target, method);
  }
  template <typename T>
  static void RemoveInterstitialADChangedListener(T* target, void (T::*method)(bool)) {
    if (auto checker = Checker(false))
      checker->m_InterstitialADChangedCallbackDic.onStateChanged.Remove(target, method);
  }
  template <typename T>
  static void AddBannerADChangedListener(T* target, void (T::*method)(bool)) {
    if (auto checker = Checker(true)) checker->m_BannerADChangedCallbackDic.onStateChanged.Add(target, method);
  }
  template <typename T>
  static void RemoveBannerADChangedListener(T* target, void (T::*method)(bool)) {
    if (auto checker = Checker(false)) checker->m_BannerADChangedCallbackDic.onStateChanged.Remove(target, method);
  }

  static engine::Ref<AdControl> m_AdControl;
  static engine::Ref<AdCooldownControl> m_AdCooldownControl;

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void OnInit() override;
  static ADStateChecker* Checker(bool create);
  engine::Routine PollAvailability();
  engine::Routine ResetVideoFlagLater();
  /// Evaluates one kind; notifies on change only unless `always`.
  static bool CheckVideo(bool always);
  static bool CheckInterstitial(bool always);
  static bool CheckBanner(bool always);
  static void ProcessFromVideoBackToGame();
  static void OnVideoComplete(const FinishCallback& onFinish);
  static void OnVideoFailed(const FinishCallback& onFinish, bool isOpenElapse);
  static void ClearVideoCallbacks();
  void OnApplicationPauseCallback(bool pause);
  void ProcessBackToGame();
  void OnWillShowSystemWindow();

  static inline bool m_IsIn_AdvertisementVideo = false;
  static inline bool m_IsIn_InterstitialAD = false;
  static inline double m_LastBackTime_FromInterstitialAD = 0;
  static inline double m_LastBackTime_FromVideoAD = 0;
  static inline FinishCallback m_OnInterstitialADFinish;
  static inline bool m_isStartAdLogic = false;
  static inline ReturnType lastReturnType = ReturnType::None;
  static inline bool m_StartCheck_InterstitialADShow = false;
  static inline float m_Timer_CheckInterstitialADShow = 0;
  static inline double m_VideoADShow_StartTime = 0;

  /// The poll's reusable wait of `CheckInterval` seconds of game time.
  engine::Seconds m_YieldWait_CheckInterval{CheckInterval};
  ADStateChecker m_ADStateChecker;
};

}  // namespace Tessary
