#pragma once

#include "engine/core/routine.h"
#include "framework/windows/ui_res_path.h"
#include "ui/paint/loading/paint_loading_window.h"

namespace Tessary::UI {

/// The screen between a tap on a picture and the painting screen: the pipeline's watch of PaintLoadingWindow, with
/// tips that change every 4 seconds, the last one staying.
class Panel_Loading final : public PaintLoadingWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Loading/Panel_Loading");

  static constexpr float kTipSeconds = 4;

  Panel_Loading() : PaintLoadingWindow("Panel_Loading") {}

 protected:
  void OnInitEnd() override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;

 private:
  engine::Routine ShowTips();

  engine::RoutineHandle m_tipRoutine;
};

}  // namespace Tessary::UI
