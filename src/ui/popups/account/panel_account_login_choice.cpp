/*
 * Offers the sign-in providers and sends the chosen one through LoginSDKUIManger, whose result
 * decides whether the panel closes. The panel's height is fitted once to the tip and to the
 * buttons that are active.
 */
#include "ui/popups/account/panel_account_login_choice.h"

#include "common/prefs/game_prefs.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "ui/popups/account/account_info_component.h"
#include "ui/popups/account/login_sdk_ui_manger.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_AccountLoginChoice);

void Panel_AccountLoginChoice::Bind(engine::Fields& fields) {
  fields("content", content)("closeBtn", closeBtn)("btnsRect", btnsRect)("fbBtn", fbBtn)("gpBtn", gpBtn)(
      "iosBtn", iosBtn)("tip", tip);
}

void Panel_AccountLoginChoice::OnInit() {
  closeBtn->on_click.Add(this, [this] { Hide(); });
  fbBtn->on_click.Add(this, [this] { Login(LoginType::Facebook); });
  gpBtn->on_click.Add(this, [this] { Login(LoginType::Google); });
  iosBtn->on_click.Add(this, [this] { Login(LoginType::Apple); });
  // Must be settled before ButtonsHeight runs, which counts active buttons only.
  iosBtn->GetNode().SetActive(DataHelper::CanPlayerUseAppleLogin());
}

// Each active child adds its height and one spacing, so one spacing too many comes off at the end.
// Two buttons of 100 with spacing 20 and padding of 15 above and below give 240, then 240 + 30 -
// 20 = 250. With no active child the result is 0, without padding; with no layout group it is the
// present height.
float Panel_AccountLoginChoice::ButtonsHeight() const {
  auto* layout = btnsRect->GetComponent<engine::VerticalLayoutGroup>().Get();
  if (!layout) return btnsRect->Size().y;
  float height = 0;
  for (size_t i = 0; i < btnsRect->ChildCount(); ++i) {
    const engine::Node& child = btnsRect->ChildAt(i);
    if (child.ActiveSelf()) height += child.Size().y + layout->Spacing();
  }
  if (height > 0) {
    height += static_cast<float>(layout->GetPadding().top + layout->GetPadding().bottom) - layout->Spacing();
  }
  return height;
}

// Adds the differences to the content's current height, so a second run could add them again; the
// flag prevents that. A difference may be negative, as when a button is hidden, and then shrinks
// the panel.
void Panel_AccountLoginChoice::OnInitEnd() {
  if (m_heightAdjusted) return;
  m_heightAdjusted = true;
  const float tipExtra = tip->PreferredHeight() - tip->GetNode().Size().y;
  const float buttonsExtra = ButtonsHeight() - btnsRect->Size().y;
  content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, content->Size().y + tipExtra + buttonsExtra);
}

void Panel_AccountLoginChoice::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // Read at each show, as the hints may have been granted since the last one.
  const bool rewarded = Game::GamePrefs::GetBool(AccountInfoComponent::kHasGetLoginSDKAwardKey, false);
  tip->SetText(DataHelper::GetLocalizationText(rewarded ? "Sign in to sync your progress"
                                                        : "Sign in to sync your progress and get 2 free hints!"));
}

void Panel_AccountLoginChoice::Login(LoginType type) {
  // The shared click cooldown keeps a quick second tap, on this or another provider, from starting
  // a second sign-in.
  if (!DataHelper::CheckAndSetClickGolalCD()) return;
  const engine::Ref<Panel_AccountLoginChoice> self(this);
  LoginSDKUIManger::Instance()->LoginSdk(type, [self](LoginResultType result) {
    if (result != LoginResultType::Cancel && self) self->Hide();
  });
}

}  // namespace Tessary::UI
