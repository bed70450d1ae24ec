#pragma once

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"
#include "progress/login/login_types.h"

namespace engine {
class Node;
}

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

/// The sign-in gate after a finished picture: one sign-in button, which signs in with Google, and a close button.
class FacebookLoginGateWindow final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/FacebookLoginGateWindow");

  void OnPlayerLogin(LoginResultType resultType);

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnAndroidBackDown() override { Hide(); }

 private:
  void OnLoginClick();

  engine::Ref<engine::Node> m_rect;
  engine::Ref<Game::UI::ScaleButton> m_loginBtn;
  engine::Ref<Game::UI::ScaleButton> m_closeBtn;
};

}  // namespace Tessary::UI
