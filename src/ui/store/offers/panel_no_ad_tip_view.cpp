#include "ui/store/offers/panel_no_ad_tip_view.h"

#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/purchases/product_types.h"
#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "data/facade/data_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/popups/prompts/panel_privacy_policy_tip_view.h"
#include "ui/store/subscribe/sub_store_items.h"
#include "ui/store/unlock/unlock_tip_rows.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_NoAdTipView);

namespace {

using Guide = StatisticsHelper_New::Action_Purchase_Guide;

void SendGuide(Guide action) {
  StatisticsHelper_New::Send_Purchase_Guide(StatisticsHelper_New::Type_Purchase_Guide::no_ads_guide, action);
}

}  // namespace

void Panel_NoAdTipView::ShowView(Action watchVideoAction) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.AddAction("watchVideoAction", std::move(watchVideoAction));
  manager->ShowWindow<Panel_NoAdTipView>(std::move(data));
}

void Panel_NoAdTipView::Bind(engine::Fields& fields) {
  fields("content", content)("closeBtn", closeBtn)("videoBtn", videoBtn)("payBtn", payBtn)(
      "privacyPolicyBtn", privacyPolicyBtn)("termsOfUseBtn", termsOfUseBtn)("title", title)("noticeTxt", noticeTxt)(
      "desTxt", desTxt)("hasAdPanel", hasAdPanel)("noAdPanel", noAdPanel)("priceTxt", priceTxt)("oldpriceTxt",
                                                                                                oldpriceTxt);
}

void Panel_NoAdTipView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_NoAdTipView::OnInitEnd() {
  GameResponse::Common::OnPayFinish.Add(this, &Panel_NoAdTipView::OnPayFinish);
  LayoutRowCentred(hasAdPanel, kRowGap, true);
  priceTxt->SetText(DataHelper::GetProductShowPrice(ProductName::CheapSubscribe_Weekly).value_or(""));
  oldpriceTxt->SetText(DataHelper::GetProductShowPrice(ProductName::weekly_premium).value_or(""));
  desTxt->SetText(std::string(SubscriptionTermsKey()));
}

void Panel_NoAdTipView::OnDestroyWindow() {
  GameResponse::Common::OnPayFinish.Remove(this, &Panel_NoAdTipView::OnPayFinish);
  if (m_listening) AdManager::RemoveVideoStateChangedListener(this, &Panel_NoAdTipView::OnVideoStateChanged);
}

void Panel_NoAdTipView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  watchVideoHandle = showData.GetAction("watchVideoAction");
  SendGuide(Guide::show);
}

void Panel_NoAdTipView::OnShow(const Game::UI::UIWindowContextData&) {
  RefreshAdStatus(true);
  checkAdCoroutine.Stop();
  checkAdCoroutine = StartRoutine(RecheckLater());
  if (!m_listening) AdManager::AddVideoStateChangedListener(this, &Panel_NoAdTipView::OnVideoStateChanged);
  m_listening = true;
}

void Panel_NoAdTipView::OnHide(const Game::UI::UIWindowContextData&) {
  checkAdCoroutine.Stop();
  checkAdCoroutine = {};
  if (m_listening) AdManager::RemoveVideoStateChangedListener(this, &Panel_NoAdTipView::OnVideoStateChanged);
  m_listening = false;
}

engine::Routine Panel_NoAdTipView::RecheckLater() {
  co_await engine::Seconds(kRecheckSeconds);
  RefreshAdStatus(false);
}

void Panel_NoAdTipView::OnVideoStateChanged(bool) { RefreshAdStatus(false); }

void Panel_NoAdTipView::RefreshAdStatus(bool isFirst) {
  const bool ready = AdManager::CanWatchVideoAD();
  title->SetText(ready ? "Woo hoo!" : "Oops!");
  if (ready) {
    noticeTxt->SetText("The video is ready!");
  } else if (isFirst) {
    noticeTxt->SetText("Currently no videos available.");
  } else {
    noticeTxt->SetText("Sorry for the unavailable video. Check the special offer we've prepared for you!");
  }
  hasAdPanel->SetActive(ready);
  noAdPanel->SetActive(!ready);
  SetButtonInteractable(videoBtn, ready);
}

void Panel_NoAdTipView::OnPayFinish(const std::shared_ptr<PayFinishArgs>& args) {
  if (IsShown() && args && args->result == PayFinishArgs::PayResult::Success) Hide();
}

void Panel_NoAdTipView::OnAndroidBackDown() {
  if (IsLock()) return;
  SendGuide(Guide::close);
  Hide();
}

void Panel_NoAdTipView::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == closeBtn) {
    SendGuide(Guide::close);
    Hide();
  } else if (button == videoBtn) {
    if (!AdManager::CanWatchVideoAD()) return;
    SendGuide(Guide::click_watch_video);
    if (watchVideoHandle) watchVideoHandle();
    Hide();
  } else if (button == payBtn) {
    SendGuide(Guide::click_subscription);
    if (!UIBridge::onRequestPurchaseProduct.HasHandlers()) return;
    auto args = std::make_shared<RequestPurchaseProductArgs>();
    args->productName = ProductName::CheapSubscribe_Weekly;
    args->purchaseSource = Source_Act_Purchase::no_video_ads_guide;
    engine::Ref<Panel_NoAdTipView> self(this);
    args->onPaySuccessHandler = [self] {
      if (self) self->Hide();
    };
    UIBridge::onRequestPurchaseProduct(args);
  } else if (button == privacyPolicyBtn) {
    Panel_PrivacyPolicyTipView::OpenUrl_PrivacyPolicy();
  } else if (button == termsOfUseBtn) {
    Panel_PrivacyPolicyTipView::OpenUrl_TermsService();
  }
}

void Panel_NoAdTipView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupOpen2(content, BgMask(), std::move(onComplete));
}

void Panel_NoAdTipView::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupClose2(content, BgMask(), std::move(onComplete));
}

}  // namespace Tessary::UI
