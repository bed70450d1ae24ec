/*
 * Keeps the node's active state in step with the player's VIP level and the banner's availability.
 * Init subscribes to three events, each handler reruns CheckToshowOrHide, and OnDestroy
 * unsubscribes. Init does not run the check itself, so the node keeps its current state until an
 * event arrives or the owner calls the check.
 */
#include "ui/store/banner/paint_view_ad_banner_replace_comp.h"

#include "commerce/ads/ad_manager.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_iap.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"

namespace Tessary::UI {

ENGINE_COMPONENT(PaintViewAdBannerReplaceComp);

void PaintViewAdBannerReplaceComp::Init() {
  // Lets Init be called repeatedly without subscribing twice.
  if (isInit) return;
  isInit = true;
  AdManager::AddBannerADChangedListener(this, &PaintViewAdBannerReplaceComp::OnAdBannerChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &PaintViewAdBannerReplaceComp::OnAfterVipLevelChanged);
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &PaintViewAdBannerReplaceComp::OnRefreshNetGlobalConfig);
}

void PaintViewAdBannerReplaceComp::OnDestroy() {
  // Without Init there are no subscriptions to remove.
  if (!isInit) return;
  AdManager::RemoveBannerADChangedListener(this, &PaintViewAdBannerReplaceComp::OnAdBannerChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &PaintViewAdBannerReplaceComp::OnAfterVipLevelChanged);
  GameResponse::Common::onRefreshNetGlobalConfig.Remove(this, &PaintViewAdBannerReplaceComp::OnRefreshNetGlobalConfig);
}

void PaintViewAdBannerReplaceComp::UpdateServerConfigValue() {
  config_showAdApp = false;
  config_showStore = false;
}

void PaintViewAdBannerReplaceComp::CheckToshowOrHide() {
  // VIP players never count as lacking a banner, and AdManager is not asked for them.
  const bool noBanner = !DataHelper::IsVipOrSuperVip() && !AdManager::CanShowBannerAD();
  // The log gives noBanner alone, so "True" here does not mean the node is shown.
  engine::LogInfo("占位广告状态：{}", noBanner ? "True" : "False");
  GetNode().SetActive(noBanner && (config_showAdApp || config_showStore));
}

void PaintViewAdBannerReplaceComp::OnAdBannerChanged(bool) { CheckToshowOrHide(); }

void PaintViewAdBannerReplaceComp::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) {
  CheckToshowOrHide();
}

void PaintViewAdBannerReplaceComp::OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>&) {
  CheckToshowOrHide();
}

}  // namespace Tessary::UI
