#pragma once

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class InputField;
}

namespace Game::UI {
class ScaleButton;
}

namespace Tessary {

/// A developer form that fires an activity reward by its id, as if the social link had brought it.
class Panel_ActivityTest final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/_Test/Panel_ActivityTest");

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;

 private:
  void __OkBtnClick();
  void __CancelBtnClick() { Hide(); }

  engine::Ref<engine::InputField> inputField_eventId;
  engine::Ref<engine::InputField> inputField_eventType;
  engine::Ref<Game::UI::ScaleButton> okBtn;
  engine::Ref<Game::UI::ScaleButton> cancelBtn;
};

}  // namespace Tessary
