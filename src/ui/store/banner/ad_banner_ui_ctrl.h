#pragma once

#include <memory>

#include "framework/singleton/engine_singleton.h"

namespace Tessary {

struct DataInitFinishArgs;
struct UnlockUnlimitedhintsAbilityArgs;
struct VipLevelChangedArgs;

namespace UI {

/// Decides when the bottom banner ad shows: banners not removed for the player, a banner reported ready, and a screen
/// that asks for it. The wanted state goes to the SDK at most once a frame; while it is hidden, the hide is sent again
/// every 10 s so that a banner the SDK brings up on its own goes away.
class AdBannerUICtrl final : public Game::EngineSingleton<AdBannerUICtrl> {
 public:
  static constexpr float AutoHideBannerInterval = 10;

  void TryToShowOrHideAdBanner();
  void SetPaintViewCondition(bool canShow);
  void SetJigsawGameViewCondition(bool canShow);
  void SetSpecialJigsawGameViewCondition(bool canShow);

  bool CurrentBannerAdStatus() const { return m_currentBannerAdStatus; }
  bool CanShowAdBanner() const { return m_canShowAdBanner; }
  bool IsAdBannerReady() const { return m_isAdBannerReady; }

 protected:
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void OnInit() override;
  void OnAdBannerChanged(bool ready);
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  void OnUnlockUnlimitedhintsAbility(const std::shared_ptr<UnlockUnlimitedhintsAbilityArgs>& args);
  /// Whether banners are left to the player, read again after anything that may remove them.
  void ReadRemovedAds();

  bool m_isAdBannerReady = false;
  bool m_canShowAdBanner = false;
  bool m_canShowCondition_PaintView = false;
  bool m_canShowCondition_JigsawGameView = false;
  bool m_canShowCondition_SpecialJigsawGameView = false;
  bool m_currentBannerAdStatus = false;
  bool IsDirty = false;
  float m_lastTime_SetBanner = 0;
};

}  // namespace UI
}  // namespace Tessary
