/*
 * Declares the finish screen for ordinary pictures, which extends the shared finish view with a
 * recommendation list and a skip hint. The overrides follow the window's life: the load is
 * requested before showing, the list is considered after showing, and the handler is dropped
 * before hiding.
 */
#pragma once

#include <string>
#include <vector>

#include "framework/windows/ui_res_path.h"
#include "ui/paint/finish/panel_finish_view.h"

namespace Tessary {
struct FinishLoadRecommendPictureArgs;
}

namespace Tessary::UI {

class PiantFinishSkipTip;
class RecommendPanel;

/// The finish screen of an ordinary picture: a skip hint while the replay plays, and below it the panel of pictures
/// to paint next.
class Panel_PaintFinish final : public Panel_FinishView {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Finish/Panel_PaintFinish");

  engine::Ref<RecommendPanel> Recommendations() const { return recommendPanel; }
  // Public so that code outside the window can ask for the check again; it has no effect before
  // the load has finished.
  void CheckToShowRecommendPanel();
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  void OnReadyReplay() override;
  void OnReplayFailOrFinish() override;
  void OnVideoCreateUIActiceChange(bool isShow) override;

 private:
  void OnFinishLoadRecommendPicture(const std::shared_ptr<FinishLoadRecommendPictureArgs>& args);
  void RecommendPicItemClick();
  void OnRecommendExitBtnClick();

  engine::Ref<RecommendPanel> recommendPanel;
  engine::Ref<PiantFinishSkipTip> skipTip;
  // Cleared on each show and set when the load event arrives; the list can't open while it is
  // false.
  bool m_isFinishLoadRecommendPicture = false;
  bool m_isNeedLoadRecommendPicture = false;
};

}  // namespace Tessary::UI
