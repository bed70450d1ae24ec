#include "ui/popups/account/facebook_login_gate_window.h"

#include "data/facade/data_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_tween_helper.h"
#include "ui/popups/account/login_sdk_ui_manger.h"

namespace Tessary::UI {

ENGINE_COMPONENT(FacebookLoginGateWindow);

void FacebookLoginGateWindow::Bind(engine::Fields& fields) {
  fields("m_rect", m_rect)("m_loginBtn", m_loginBtn)("m_closeBtn", m_closeBtn);
}

void FacebookLoginGateWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup2;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void FacebookLoginGateWindow::OnInit() {
  m_loginBtn->on_click.Add(this, &FacebookLoginGateWindow::OnLoginClick);
  m_closeBtn->on_click.Add(this, [this] { Hide(); });
}

void FacebookLoginGateWindow::OnLoginClick() {
  if (DataHelper::IsPlayerLogined()) {
    Hide();
    return;
  }
  // The gate signs in with Google whatever its name says.
  const engine::Ref<FacebookLoginGateWindow> self(this);
  LoginSDKUIManger::Instance()->LoginSdk(LoginType::Google, [self](LoginResultType result) {
    if (self) self->OnPlayerLogin(result);
  });
}

void FacebookLoginGateWindow::OnPlayerLogin(LoginResultType resultType) {
  if (resultType != LoginResultType::Cancel) Hide();
}

void FacebookLoginGateWindow::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupOpen2(m_rect, BgMask(), std::move(onComplete));
}

void FacebookLoginGateWindow::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupClose2(m_rect, BgMask(), std::move(onComplete));
}

}  // namespace Tessary::UI
