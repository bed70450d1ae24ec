/*
 * Adapts the shared paint detail page to wallpapers. Its lifecycle overrides call the base step
 * and then keep the full-view button and overlay in line with the page. From a square cell, the
 * entrance scales the picture up while MorphIn crops the texture, and a second tween then opens
 * the crop to the whole image; the exit crops through MorphOut. OnBeforeShow works out whether the
 * cell is square, so it has to run before PlayEnterAnimation.
 */
#include "ui/paint/detail/panel_wallpaper_detail.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "framework/ui/scale_button.h"
#include "ui/paint/detail/detail_btn_comp.h"
#include "ui/paint/detail/detail_picture_panel.h"
#include "ui/paint/finish/finish_picture_panel.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_WallpaperDetail);

namespace {

constexpr float kUnmorphSeconds = 0.4f;

}  // namespace

void Panel_WallpaperDetail::OnInitEnd() {
  Panel_PaintDetail::OnInitEnd();
  if (btn_fullView) btn_fullView->on_click.Add(this, &Panel_WallpaperDetail::OnFullViewClick);
  // The size is read once at init, and CalPictureSizeAndPos reuses it, so the frame keeps its
  // designed shape whatever the panel's height.
  if (rect_picRoot) m_picDesignSize = rect_picRoot->Size();
  if (WallpaperFullViewPanel* full = fullViewPanel.Get()) full->Init();
}

void Panel_WallpaperDetail::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  Panel_PaintDetail::OnBeforeShow(showData);
  if (btn_fullView) btn_fullView->GetNode().SetActive(false);
  if (WallpaperFullViewPanel* full = fullViewPanel.Get()) full->Hide(false);
  if (engine::Node* cell = CellRect().Get()) {
    // Flooring ignores fractions of a unit: a cell of 300.2 by 300.7 counts as square, one of 300
    // by 450 does not.
    m_isUseWallpaperAnimation = std::floor(cell->Size().x) == std::floor(cell->Size().y);
  }
}

void Panel_WallpaperDetail::CalPictureSizeAndPos() {
  const float height = panel ? panel->Size().y : 0;
  const float top = topBtnPanel ? topBtnPanel->Size().y : 0;
  const float bottom = rect_bottomPanel ? rect_bottomPanel->Size().y : 0;
  m_size_normalPic = m_picDesignSize;
  // Centres the frame in the band between the top and bottom bars, measured from the panel's
  // middle: height 2000, top 200 and bottom 400 give 1000 - 200 - 700 = 100.
  m_originPos_normalPic = {0, height / 2 - top - (height - top - bottom) / 2};
}

void Panel_WallpaperDetail::ReleasePicture() {
  // The picture panel is cleared too, so the next wallpaper never opens on this one's images.
  Panel_PaintDetail::ReleasePicture();
  if (WallpaperFullViewPanel* full = fullViewPanel.Get()) full->ReleasePicture();
}

void Panel_WallpaperDetail::OnReadyReplay() {
  Panel_PaintDetail::OnReadyReplay();
  if (btn_fullView) btn_fullView->GetNode().SetActive(false);
}

void Panel_WallpaperDetail::OnReplayFailOrFinish() {
  Panel_PaintDetail::OnReplayFailOrFinish();
  if (btn_fullView) btn_fullView->GetNode().SetActive(m_isFinish);
}

void Panel_WallpaperDetail::OnFullViewClick() {
  WallpaperFullViewPanel* full = fullViewPanel.Get();
  if (!full) return;
  full->Show(false);
  full->LoadPicture(m_picName);
}

void Panel_WallpaperDetail::OnAndroidBackDown() {
  // Back closes the full view first; the page itself closes on a press made while that view is
  // hidden.
  if (WallpaperFullViewPanel* full = fullViewPanel.Get(); full && full->isShown()) {
    full->Hide(false);
    return;
  }
  OnCloseClick();
}

void Panel_WallpaperDetail::OnBeforeHide(const Game::UI::UIWindowContextData& hideData) {
  Panel_PaintDetail::OnBeforeHide(hideData);
  if (btn_fullView) btn_fullView->GetNode().SetActive(false);
}

void Panel_WallpaperDetail::MorphIn() {
  DetailPicturePanel* picture = picturePanel.Get();
  if (!picture) return;
  const glm::vec3 scale = picture->GetNode().LocalScale();
  const float s0 = m_startScaleX_picPanel;
  // Progress from the start scale to 1. A start scale of 1 would divide by zero, so it counts as
  // no progress. With s0 = 0.5 and scale.x = 0.75, t is 0.5, k is 0.833 and the side offset is
  // 0.0835.
  const float t = s0 == 1 ? 0.f : std::clamp((scale.x - s0) / (1 - s0), 0.f, 1.f);
  const float k = 1 - kMorphShare * t;
  // The crop's height follows the node's own y-to-x scale ratio, which keeps the image from being
  // squashed while the two scales differ.
  const float ky = scale.x != 0 ? k * scale.y / scale.x : k;
  picture->SetActiveTexSampleST({k, ky, (1 - k) / 2, (1 - ky) / 2});
  picture->MarkImageDirty();
}

void Panel_WallpaperDetail::MorphOut() {
  DetailPicturePanel* picture = picturePanel.Get();
  if (!picture) return;
  const glm::vec3 scale = picture->GetNode().LocalScale();
  // A node scaled 0.4 by 0.2 gives r = 0.5 and offset 0.25, the middle half of the texture's
  // height. An even scale gives r = 1 and no crop.
  const float r = scale.x != 0 ? scale.y / scale.x : 1;
  picture->SetActiveTexSampleST({1, r, 0, (1 - r) / 2});
  picture->MarkImageDirty();
}

void Panel_WallpaperDetail::PlayEnterAnimation(Game::UI::Action onComplete) {
  DetailPicturePanel* picture = picturePanel.Get();
  if (!m_isUseWallpaperAnimation || !picture) {
    if (picture) picture->ResetTexSampleST();
    Panel_PaintDetail::PlayEnterAnimation(std::move(onComplete));
    return;
  }
  engine::Ref<engine::Node> cell = CellRect();
  PrepareEnter(cell);
  engine::Ref<engine::Node> node(&picture->GetNode());
  engine::Ref<Panel_WallpaperDetail> self(this);
  BeginEnterSequence(cell, node);
  m_seq_enterAnimation.Insert(0, engine::Tween::Scale(node, 1.f, kFlySeconds).OnUpdate([self] {
    if (self) self->MorphIn();
  }));
  m_seq_enterAnimation.InsertCallback(kFlySeconds, [self] {
    if (!self || !self->picturePanel) return;
    DetailPicturePanel* panel = self->picturePanel.Get();
    // The flight ends with about two thirds of the texture showing, so this tween starts from the
    // current crop to avoid a jump.
    panel->DoPicTexScale(panel->GetActiveTexSampleST(), {1, 1, 0, 0}, kUnmorphSeconds);
  });
  AddButtonsIn(m_seq_enterAnimation, kButtonsAt);
  m_seq_enterAnimation.AppendInterval(kUnmorphSeconds);
  EndEnterSequence(cell, std::move(onComplete));
}

void Panel_WallpaperDetail::PlayExitAnimation(Game::UI::Action onComplete) {
  DetailPicturePanel* picture = picturePanel.Get();
  if (!picture) {
    Panel_PaintDetail::PlayExitAnimation(std::move(onComplete));
    return;
  }
  engine::Ref<engine::Node> cell = CellRect();
  PrepareExit(cell);
  engine::Ref<engine::Node> node(&picture->GetNode());
  engine::Ref<Panel_WallpaperDetail> self(this);
  auto morph = [self] {
    if (self) self->MorphOut();
  };
  BeginExitSequence(cell, node);
  // The morph also runs on completion, so the last crop matches the final cell scale.
  m_seq_exitAnimation.Insert(0, engine::Tween::Scale(node, kOvershoot, kSettleSeconds).OnUpdate(morph))
      .Insert(kSettleSeconds,
              engine::Tween::Scale(node, CellScale(cell), kFlySeconds).OnUpdate(morph).OnComplete(morph));
  AddButtonsOut(m_seq_exitAnimation, kButtonsOutAt);
  EndExitSequence(cell, std::move(onComplete));
}

void Panel_WallpaperDetail::Bind(engine::Fields& fields) {
  Panel_PaintDetail::Bind(fields);
  fields("btn_fullView", btn_fullView)("fullViewPanel", fullViewPanel);
}

}  // namespace Tessary::UI
