/*
 * Carries the shared flow of the tips: prices and terms are set once at init, the video action is
 * taken from the show data before each show, and presses are reported, then acted on. A derived
 * tip that overrides Bind or OnInitEnd has to call the version here too, or the fields and prices
 * stay unset.
 */
#include "ui/store/offers/weekly_premium_tip.h"

#include "commerce/purchases/product_types.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "ui/popups/prompts/panel_privacy_policy_tip_view.h"
#include "ui/store/subscribe/sub_store_items.h"
#include "ui/store/unlock/unlock_tip_rows.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

void WeeklyPremiumTip::Bind(engine::Fields& fields) {
  fields("content", content)("closeBtn", closeBtn)("videoBtn", videoBtn)("payBtn", payBtn)(
      "privacyPolicyBtn", privacyPolicyBtn)("termsOfUseBtn", termsOfUseBtn)("title", title)("desTxt", desTxt)(
      "hasAdPanel", hasAdPanel)("noAdPanel", noAdPanel)("priceTxt", priceTxt)("oldpriceTxt", oldpriceTxt);
}

void WeeklyPremiumTip::SendGuide(Guide action) const { StatisticsHelper_New::Send_Purchase_Guide(guide_, action); }

void WeeklyPremiumTip::OnInitEnd() {
  LayoutRowCentred(hasAdPanel, kRowGap, true);
  // A product without a known price leaves its label empty.
  priceTxt->SetText(DataHelper::GetProductShowPrice(ProductName::CheapSubscribe_Weekly).value_or(""));
  oldpriceTxt->SetText(DataHelper::GetProductShowPrice(ProductName::weekly_premium).value_or(""));
  desTxt->SetText(std::string(SubscriptionTermsKey()));
}

void WeeklyPremiumTip::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  // Replaced on each show, so a press runs the action of the latest caller.
  watchVideoHandle = showData.GetAction("watchVideoAction");
  SendGuide(Guide::show);
}

void WeeklyPremiumTip::OnAndroidBackDown() {
  if (IsLock()) return;
  SendGuide(Guide::close);
  Hide();
}

void WeeklyPremiumTip::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == closeBtn) {
    SendGuide(Guide::close);
    Hide();
  } else if (button == videoBtn) {
    // Refused before the guide event, so only presses that go on to the video are counted.
    if (!CanWatchVideo()) return;
    SendGuide(Guide::click_watch_video);
    if (watchVideoHandle) watchVideoHandle();
    Hide();
  } else if (button == payBtn) {
    SendGuide(Guide::click_subscription);
    // The press is already counted here, even if nothing handles purchases.
    if (!UIBridge::onRequestPurchaseProduct.HasHandlers()) return;
    auto args = std::make_shared<RequestPurchaseProductArgs>();
    args->productName = ProductName::CheapSubscribe_Weekly;
    args->purchaseSource = source_;
    engine::Ref<WeeklyPremiumTip> self(this);
    // The tip stays open during the payment and hides only on success. The payment may end after
    // the window has gone, hence the check of self.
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

}  // namespace Tessary::UI
