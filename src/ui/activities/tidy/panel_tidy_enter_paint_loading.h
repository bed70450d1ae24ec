#pragma once

#include "framework/windows/ui_res_path.h"
#include "ui/paint/loading/paint_loading_window.h"

namespace Tessary::UI {

/// The screen between a tidy-up room's picture and the painting screen: the kitten of the apartment, one tip of
/// the activity a showing, the bar that fills with the download, and a way back when loading takes long.
class Panel_TidyEnterPaintLoading final : public PaintLoadingWindow {
 public:
  UI_RES_PATH("UI/Prefabs/TidyActivity/Panel_TidyEnterPaintLoading");

  Panel_TidyEnterPaintLoading() : PaintLoadingWindow("Panel_TidyEnterPaintLoading") {}

 protected:
  void OnInitEnd() override;
  void OnPictureShown() override;

 private:
  void ShowNextTip();

  /// Runs on across showings, so that each shows the next tip.
  static inline int tip_Index = 0;
};

}  // namespace Tessary::UI
