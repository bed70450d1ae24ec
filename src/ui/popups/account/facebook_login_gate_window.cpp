/*
 * Passes the click on its one sign-in button to LoginSDKUIManger and takes the result back in
 * OnPlayerLogin, which decides whether the window closes.
 */
#include "ui/popups/account/facebook_login_gate_window.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "ui/popups/account/login_sdk_ui_manger.h"

namespace Tessary::UI {

ENGINE_COMPONENT(FacebookLoginGateWindow);

void FacebookLoginGateWindow::Bind(engine::Fields& fields) {
  fields("m_rect", m_rect)("m_loginBtn", m_loginBtn)("m_closeBtn", m_closeBtn);
}

void FacebookLoginGateWindow::OnInit() {
  m_loginBtn->on_click.Add(this, &FacebookLoginGateWindow::OnLoginClick);
  m_closeBtn->on_click.Add(this, [this] { Hide(); });
}

void FacebookLoginGateWindow::OnLoginClick() {
  // A player who is already signed in needs no provider, so the gate just closes.
  if (DataHelper::IsPlayerLogined()) {
    Hide();
    return;
  }
  // The gate signs in with Google whatever its name says.
  const engine::Ref<FacebookLoginGateWindow> self(this);
  // The provider may answer after the window is gone, so the callback tests the Ref first.
  LoginSDKUIManger::Instance()->LoginSdk(LoginType::Google, [self](LoginResultType result) {
    if (self) self->OnPlayerLogin(result);
  });
}

void FacebookLoginGateWindow::OnPlayerLogin(LoginResultType resultType) {
  // A failure closes the gate just as a success does; only a cancel leaves it open for another
  // try.
  if (resultType != LoginResultType::Cancel) Hide();
}

}  // namespace Tessary::UI
