#pragma once

#include <glm/vec2.hpp>

#include "ui/paint/detail/panel_paint_detail.h"

namespace Tessary::UI {

class WallpaperFullViewPanel;

/// The detail page of a wallpaper: the tall frame, a full-screen view, no watermark, and from a square cell an
/// entrance and exit that morph the square into the tall frame by changing the part of the texture that shows.
class Panel_WallpaperDetail final : public Panel_PaintDetail {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Detail/Panel_WallpaperDetail");

  /// How much narrower the square cell's picture is than the whole wallpaper.
  static constexpr float kMorphShare = 0.334f;

  bool isWallpaperPic() const override { return true; }
  bool IsUseWallpaperAnimation() const { return m_isUseWallpaperAnimation; }
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAndroidBackDown() override;
  void CalPictureSizeAndPos() override;
  void ReleasePicture() override;
  void OnReadyReplay() override;
  void OnReplayFailOrFinish() override;
  void PlayEnterAnimation(Game::UI::Action onComplete) override;
  void PlayExitAnimation(Game::UI::Action onComplete) override;

 private:
  void OnFullViewClick();
  void MorphIn();
  void MorphOut();

  engine::Ref<Game::UI::ScaleButton> btn_fullView;
  engine::Ref<WallpaperFullViewPanel> fullViewPanel;
  glm::vec2 m_picDesignSize{0, 0};
  bool m_isUseWallpaperAnimation = false;
};

}  // namespace Tessary::UI
