#pragma once

#include "engine/anim/tween.h"
#include "engine/core/routine.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"

namespace Tessary::UI {

/// Covers the screen while a store payment is open. A payment that never reports back cannot lock the player out:
/// after a while a close button appears.
class Panel_purchase_loading final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/purchase/Panel_purchase_Loading");
  static constexpr float kShowCloseButtonSeconds = 7.0f;

  bool IsCloseButtonShown() const;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;

 private:
  engine::Routine ShowCloseButtonLater();

  engine::Ref<engine::Node> btn_close;
  engine::Ref<engine::Node> img_spinner;
  engine::RoutineHandle m_showCloseRoutine;
  engine::Tween m_spin;
};

}  // namespace Tessary::UI
