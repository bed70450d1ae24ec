#pragma once

#include "framework/windows/ui_res_path.h"
#include "ui/paint/finish/panel_finish_view.h"

namespace Tessary::UI {

class PiantFinishSkipTip;

/// The finish screen of an ordinary picture, with a skip hint while the replay plays.
class Panel_PaintFinish final : public Panel_FinishView {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Finish/Panel_PaintFinish");

  void Bind(engine::Fields& fields) override;

 protected:
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  void OnReadyReplay() override;
  void OnReplayFailOrFinish() override;

 private:
  engine::Ref<PiantFinishSkipTip> skipTip;
};

}  // namespace Tessary::UI
