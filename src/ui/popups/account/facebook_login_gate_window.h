#pragma once

#include "data/records/login_types.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Node;
}

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

/// The sign-in gate after a finished picture: one sign-in button, which signs in with Google, and a close button.
class FacebookLoginGateWindow final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/FacebookLoginGateWindow");
  FacebookLoginGateWindow() : PopupWindow(Game::UI::UIWindowType::Popup2) {}

  void OnPlayerLogin(LoginResultType resultType);

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  engine::Ref<engine::Node> PopupPanel() const override { return m_rect; }

 private:
  void OnLoginClick();

  engine::Ref<engine::Node> m_rect;
  engine::Ref<Game::UI::ScaleButton> m_loginBtn;
  engine::Ref<Game::UI::ScaleButton> m_closeBtn;
};

}  // namespace Tessary::UI
