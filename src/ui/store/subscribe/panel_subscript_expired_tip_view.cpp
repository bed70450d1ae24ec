/*
 * Shows a notice that fits its panel to its texts and can lead on to the membership store. The
 * panel's starting height is taken once in OnInit, and each show works out a new height from it.
 * Confirming hides the notice and may open the store, while the other two buttons just hide it.
 */
#include "ui/store/subscribe/panel_subscript_expired_tip_view.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/ui/ui_tween_helper.h"
#include "ui/store/subscribe/panel_subscribe_store.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_SubscriptExpiredTipView);

void Panel_SubscriptExpiredTipView::Bind(engine::Fields& fields) {
  fields("content", content)("text_content", text_content)("text_title", text_title)("bgn2_root", bgn2_root)(
      "btn2_ok", btn2_ok)("btn2_no", btn2_no)("btn_close", btn_close);
}

void Panel_SubscriptExpiredTipView::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

// Must be read before the first adjustment. Later ones start from this value, not from the current
// height, so repeated shows do not add up.
void Panel_SubscriptExpiredTipView::OnInit() { orgin_content_height = content->Size().y; }

float Panel_SubscriptExpiredTipView::GetTextCurrentHeight(engine::Label& text) {
  return text.Text().empty() ? 0 : text.PreferredHeight();
}

// Adds to the starting height what each text needs beyond its label's box. From 400, a title
// needing 60 in a box of 50 and a message needing 90 in one of 120 give 400 + 10 - 30 = 380.
void Panel_SubscriptExpiredTipView::SetTxtAndAdjustContentHeigth() {
  const float title = GetTextCurrentHeight(*text_title) - text_title->GetNode().Size().y;
  const float message = GetTextCurrentHeight(*text_content) - text_content->GetNode().Size().y;
  content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, orgin_content_height + title + message);
}

void Panel_SubscriptExpiredTipView::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  SetTxtAndAdjustContentHeigth();
}

void Panel_SubscriptExpiredTipView::OnOkClick() {
  Hide();
  // Membership is checked at the click, so a player who has become a member since the notice
  // appeared is not sent to the store.
  if (!DataHelper::IsVipOrSuperVip()) {
    Panel_SubscribeStore::ShowView({}, "expiredTipView", Panel_SubscribeStore::Source_Act_Purchase::other);
  }
}

void Panel_SubscriptExpiredTipView::OnCloseClick() { Hide(); }

void Panel_SubscriptExpiredTipView::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn2_ok) {
    OnOkClick();
  } else if (button == btn2_no || button == btn_close) {
    OnCloseClick();
  }
}

void Panel_SubscriptExpiredTipView::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupOpen(content, BgMask(), WindowProperty().bgMaskAlpha, std::move(onComplete));
}

void Panel_SubscriptExpiredTipView::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupClose(content, BgMask(), std::move(onComplete));
}

}  // namespace Tessary::UI
