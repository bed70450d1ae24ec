#pragma once

#include "data/records/login_types.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

/// The choice of sign-in provider. It closes on a success or a failure and stays after a cancel, so that another
/// provider can be tried.
class Panel_AccountLoginChoice final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Account/Panel_AccountLoginChoice");
  Panel_AccountLoginChoice() : PopupWindow(Game::UI::UIWindowType::Top) {}

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnClickBgMask() override { Hide(); }
  engine::Ref<engine::Node> PopupPanel() const override { return content; }

 private:
  void Login(LoginType type);
  float ButtonsHeight() const;

  engine::Ref<engine::Node> content;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<engine::Node> btnsRect;
  engine::Ref<Game::UI::ScaleButton> fbBtn;
  engine::Ref<Game::UI::ScaleButton> gpBtn;
  engine::Ref<Game::UI::ScaleButton> iosBtn;
  engine::Ref<engine::Label> tip;
  bool m_heightAdjusted = false;
};

}  // namespace Tessary::UI
