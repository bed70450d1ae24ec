#pragma once

#include <glm/vec2.hpp>

#include "framework/windows/ui_res_path.h"
#include "ui/paint/finish/panel_finish_view.h"

namespace Tessary::UI {

class PiantFinishSkipTip;
class WallpaperFullViewPanel;

/// The finish screen of a wallpaper: the tall picture at its designed size, a full-screen view of it, a button that
/// sets it as the wallpaper, and never a watermark or the flight back to the list.
class Panel_WallpaperFinish final : public Panel_FinishView {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Finish/Panel_WallpaperFinish");

  static constexpr float kPaddingTop = 180;

  bool isWallpaperPic() const override { return true; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  void Adapt() override;
  void CalPictureSizeAndPos() override;
  void AdjustTitlePosition() override {}
  void OnReadyReplay() override;
  void OnReplayFailOrFinish() override;

 private:
  void OnFullViewClick();
  void OnWallPaperClick();

  engine::Ref<Game::UI::ScaleButton> btn_fullView;
  engine::Ref<Game::UI::ScaleButton> btn_wallPaper;
  engine::Ref<WallpaperFullViewPanel> fullViewPanel;
  engine::Ref<PiantFinishSkipTip> skipTip;
  glm::vec2 m_picDesignSize{0, 0};
};

}  // namespace Tessary::UI
