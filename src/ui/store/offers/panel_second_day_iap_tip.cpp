#include "ui/store/offers/panel_second_day_iap_tip.h"

#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/purchases/product_types.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/util/game_util.h"
#include "data/facade/data_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/text/text_format.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/popups/prompts/panel_privacy_policy_tip_view.h"
#include "ui/store/subscribe/sub_store_items.h"
#include "ui/store/unlock/unlock_tip_rows.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_SecondDayIapTip);

namespace {

using Guide = StatisticsHelper_New::Action_Purchase_Guide;

void SendGuide(Guide action) {
  StatisticsHelper_New::Send_Purchase_Guide(StatisticsHelper_New::Type_Purchase_Guide::second_guide, action);
}

}  // namespace

void Panel_SecondDayIapTip::ShowView(Action watchVideoAction) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.AddAction("watchVideoAction", std::move(watchVideoAction));
  manager->ShowWindow<Panel_SecondDayIapTip>(std::move(data));
}

void Panel_SecondDayIapTip::SetHasShowThisTipView() {
  Game::GamePrefs::SetBool(kShownKey, true);
  Game::GamePrefs::SetInt(kActiveDayKey, GlobalData::activeDayCount.Get());
}

int Panel_SecondDayIapTip::GetShowThisTipActiveDay() { return Game::GamePrefs::GetInt(kActiveDayKey, 0); }

void Panel_SecondDayIapTip::SetThirdDayIapTipActiveDay() {
  Game::GamePrefs::SetInt(kThirdDayKey, GlobalData::activeDayCount.Get());
}

int Panel_SecondDayIapTip::GetThirdDayIapTipActiveDay() { return Game::GamePrefs::GetInt(kThirdDayKey, 0); }

void Panel_SecondDayIapTip::HideView() {
  if (auto manager = Game::UI::UIManager::InstanceNotAutoCreate()) manager->HideWindow<Panel_SecondDayIapTip>();
}

void Panel_SecondDayIapTip::Bind(engine::Fields& fields) {
  fields("content", content)("closeBtn", closeBtn)("videoBtn", videoBtn)("payBtn", payBtn)("title", title)(
      "noticeTxt", noticeTxt)("hasAdPanel", hasAdPanel)("noAdPanel", noAdPanel)("priceTxt", priceTxt)(
      "oldpriceTxt", oldpriceTxt)("desTxt", desTxt)("privacyPolicyBtn", privacyPolicyBtn)("termsOfUseBtn",
                                                                                          termsOfUseBtn);
}

void Panel_SecondDayIapTip::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_SecondDayIapTip::OnInitEnd() {
  LayoutRowCentred(hasAdPanel, kRowGap, true);
  priceTxt->SetText(DataHelper::GetProductShowPrice(ProductName::CheapSubscribe_Weekly).value_or(""));
  oldpriceTxt->SetText(DataHelper::GetProductShowPrice(ProductName::weekly_premium).value_or(""));
  desTxt->SetText(std::string(SubscriptionTermsKey()));
}

void Panel_SecondDayIapTip::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  watchVideoHandle = showData.GetAction("watchVideoAction");
  SendGuide(Guide::show);
}

void Panel_SecondDayIapTip::OnShow(const Game::UI::UIWindowContextData&) {
  countdown.Stop();
  countdown = StartRoutine(CountDown());
}

void Panel_SecondDayIapTip::OnHide(const Game::UI::UIWindowContextData&) {
  countdown.Stop();
  countdown = {};
}

engine::Routine Panel_SecondDayIapTip::CountDown() {
  for (int left = kCountdownSeconds; left >= 0; --left) {
    RefreshAdStatus(left);
    if (left > 0) co_await engine::Seconds(1.0);
  }
}

void Panel_SecondDayIapTip::RefreshAdStatus(int secondsLeft) {
  const bool waiting = secondsLeft > 0;
  title->SetText(waiting ? "Oops!" : "Woo hoo!");
  if (waiting) {
    noticeTxt->SetText(
        Game::FormatText(DataHelper::GetLocalizationText("The video will be ready in {0}s..."), secondsLeft));
  } else {
    noticeTxt->SetText(DataHelper::GetLocalizationText("The video is ready!"));
  }
  hasAdPanel->SetActive(!waiting);
  noAdPanel->SetActive(waiting);
  SetButtonInteractable(videoBtn, !waiting);
}

void Panel_SecondDayIapTip::OnAndroidBackDown() {
  if (IsLock()) return;
  SendGuide(Guide::close);
  Hide();
}

void Panel_SecondDayIapTip::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == closeBtn) {
    SendGuide(Guide::close);
    Hide();
  } else if (button == videoBtn) {
    SendGuide(Guide::click_watch_video);
    if (watchVideoHandle) watchVideoHandle();
    Hide();
  } else if (button == payBtn) {
    SendGuide(Guide::click_subscription);
    if (!UIBridge::onRequestPurchaseProduct.HasHandlers()) return;
    auto args = std::make_shared<RequestPurchaseProductArgs>();
    args->productName = ProductName::CheapSubscribe_Weekly;
    args->purchaseSource = Source_Act_Purchase::other;
    engine::Ref<Panel_SecondDayIapTip> self(this);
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

void Panel_SecondDayIapTip::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupOpen2(content, BgMask(), std::move(onComplete));
}

void Panel_SecondDayIapTip::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupClose2(content, BgMask(), std::move(onComplete));
}

}  // namespace Tessary::UI
