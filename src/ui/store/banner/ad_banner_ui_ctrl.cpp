/*
 * Reduces several flags to one wanted banner state and passes it to AdManager. Event handlers and
 * the screen setters change a flag and recompute through TryToShowOrHideAdBanner, which marks the
 * object dirty when the result differs; LateUpdate then makes the actual AdManager call. No banner
 * can be wanted before ReadRemovedAds has run once, because m_canShowAdBanner starts false.
 */
#include "ui/store/banner/ad_banner_ui_ctrl.h"

#include "commerce/ads/ad_manager.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "engine/core/time.h"
#include "facades/player/data_helper.h"

namespace Tessary::UI {

void AdBannerUICtrl::OnInit() {
  AdManager::AddBannerADChangedListener(this, &AdBannerUICtrl::OnAdBannerChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &AdBannerUICtrl::OnAfterVipLevelChanged);
  GameResponse::Common::onDataInitFinish.Add(this, &AdBannerUICtrl::OnDataInitFinish);
  GameResponse::Data::onUnlockUnlimitedhintsAbility.Add(this, &AdBannerUICtrl::OnUnlockUnlimitedhintsAbility);
}

void AdBannerUICtrl::OnDestroy() {
  // Each removal mirrors an Add in OnInit with the same object and method, so a new subscription
  // needs a line in both places.
  AdManager::RemoveBannerADChangedListener(this, &AdBannerUICtrl::OnAdBannerChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &AdBannerUICtrl::OnAfterVipLevelChanged);
  GameResponse::Common::onDataInitFinish.Remove(this, &AdBannerUICtrl::OnDataInitFinish);
  GameResponse::Data::onUnlockUnlimitedhintsAbility.Remove(this, &AdBannerUICtrl::OnUnlockUnlimitedhintsAbility);
  EngineSingleton::OnDestroy();
}

void AdBannerUICtrl::TryToShowOrHideAdBanner() {
  // The screen flags are joined by "or", so one screen withdrawing its request does not hide a
  // banner another still asks for.
  const bool wanted =
      m_canShowAdBanner && m_isAdBannerReady &&
      (m_canShowCondition_PaintView || m_canShowCondition_JigsawGameView || m_canShowCondition_SpecialJigsawGameView);
  // A flip and a flip back within one frame leave IsDirty set, and LateUpdate sends just the final
  // value.
  if (wanted == m_currentBannerAdStatus) return;
  m_currentBannerAdStatus = wanted;
  IsDirty = true;
}

void AdBannerUICtrl::SetPaintViewCondition(bool canShow) {
  m_canShowCondition_PaintView = canShow;
  TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::SetJigsawGameViewCondition(bool canShow) {
  m_canShowCondition_JigsawGameView = canShow;
  TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::SetSpecialJigsawGameViewCondition(bool canShow) {
  m_canShowCondition_SpecialJigsawGameView = canShow;
  TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::ReadRemovedAds() {
  m_canShowAdBanner = !DataHelper::HasRemoveAds(RemoveAdType::Banner);
  TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  m_isAdBannerReady = AdManager::CanShowBannerAD();
  // This also recomputes the wanted state, so the readiness read above takes effect here.
  ReadRemovedAds();
}

void AdBannerUICtrl::OnAdBannerChanged(bool ready) {
  // Once a banner was reported, it is treated as ready for the rest of the run.
  if (m_isAdBannerReady) return;
  m_isAdBannerReady = ready;
  TryToShowOrHideAdBanner();
}

void AdBannerUICtrl::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) { ReadRemovedAds(); }

// Unlimited hints remove banners too; reading the flag again keeps them away at the next picture.
void AdBannerUICtrl::OnUnlockUnlimitedhintsAbility(const std::shared_ptr<UnlockUnlimitedhintsAbilityArgs>&) {
  ReadRemovedAds();
}

void AdBannerUICtrl::LateUpdate() {
  if (IsDirty) {
    // Cleared before the call, so a change made during it is kept for the next frame.
    IsDirty = false;
    AdManager::ShowOrHideBannerAD(m_currentBannerAdStatus);
    m_lastTime_SetBanner = 0;
  }
  // The timer counts only while the banner is hidden, and it restarts from zero after each hide.
  if (m_currentBannerAdStatus) return;
  m_lastTime_SetBanner += engine::Time::DeltaTime();
  if (m_lastTime_SetBanner >= AutoHideBannerInterval) {
    AdManager::ShowOrHideBannerAD(false);
    m_lastTime_SetBanner = 0;
  }
}

}  // namespace Tessary::UI
