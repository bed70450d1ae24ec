#include "ui/paint/finish/panel_paint_finish.h"

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_enums.h"
#include "common/util/game_util.h"
#include "data/facade/data_helper.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/ui/scale_button.h"
#include "net/config/server_config_helper.h"
#include "ui/paint/finish/finish_picture_panel.h"
#include "ui/paint/finish/panel_wallpaper_finish.h"
#include "ui/widgets/progress/pic_loading_comp.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_PaintFinish);
ENGINE_COMPONENT(Panel_WallpaperFinish);

namespace {

using ExitReason = PaintFinishViewExitArgs::ExitReason;

}  // namespace

// The paint finish.

void Panel_PaintFinish::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  Panel_FinishView::OnBeforeShow(showData);
  // TODO: RecommendPanel: hide it at once, and when ServerConfigHelper::GetRecommendABTest holds for a picture that
  //       is not a jigsaw piece, NetConfigDataLoadHelper::LoadRecommendPicture(picName) and show the list when it
  //       comes.
  if (skipTip) skipTip->Hide(false);
}

void Panel_PaintFinish::OnAfterHide(const Game::UI::UIWindowContextData& hideData) {
  Panel_FinishView::OnAfterHide(hideData);
  if (finishPanel) finishPanel->SetAnchoredPosition({0, 0});
}

void Panel_PaintFinish::OnAndroidBackDown() {
  if (!CanLeave()) return;
  const bool listOpen = finishPanel && finishPanel->AnchoredPosition().y > finishPanel->Size().y;
  Exit(static_cast<int>(listOpen ? ExitReason::ClickRecommendExit : ExitReason::ClickExit));
}

void Panel_PaintFinish::OnReadyReplay() {
  Panel_FinishView::OnReadyReplay();
  if (skipTip) skipTip->Show(true);
}

void Panel_PaintFinish::OnReplayFailOrFinish() {
  Panel_FinishView::OnReplayFailOrFinish();
  if (skipTip) skipTip->Hide(true);
}

void Panel_PaintFinish::Bind(engine::Fields& fields) {
  Panel_FinishView::Bind(fields);
  fields.Optional("skipTip", skipTip);
}

// The wallpaper finish.

void Panel_WallpaperFinish::OnInitEnd() {
  Panel_FinishView::OnInitEnd();
  if (btn_fullView) btn_fullView->on_click.Add(this, &Panel_WallpaperFinish::OnFullViewClick);
  if (btn_wallPaper) btn_wallPaper->on_click.Add(this, &Panel_WallpaperFinish::OnWallPaperClick);
  if (rect_picRoot) m_picDesignSize = rect_picRoot->Size();
  if (WallpaperFullViewPanel* full = fullViewPanel.Get()) full->Init();
}

void Panel_WallpaperFinish::Adapt() {
  m_paddingTop = kPaddingTop;
  m_paddingBottom = bottomPanel ? bottomPanel->Size().y : 0;
  if (GameUtil::IsIPhoneX()) {
    m_paddingTop += Panel_FinishView::kNotchOffset;
    m_paddingBottom += Panel_FinishView::kNotchOffset;
    if (bottomPanel) bottomPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, m_paddingBottom);
    // The title keeps to the band above the picture, below the notch.
    if (topPanel) topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, m_paddingTop);
  }
}

void Panel_WallpaperFinish::CalPictureSizeAndPos() {
  const float height = panel ? panel->Size().y : 0;
  m_size_normalPic = m_picDesignSize;
  m_originPos_normalPic = {
      0, height / 2 - m_paddingTop - (height - m_paddingTop - (m_paddingBottom + spaceY_PicRoot_BottomPanel)) / 2};
}

void Panel_WallpaperFinish::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  Panel_FinishView::OnBeforeShow(showData);
  if (btn_fullView) btn_fullView->GetNode().SetActive(false);
  if (WallpaperFullViewPanel* full = fullViewPanel.Get()) full->Hide(true);
  if (skipTip) skipTip->Hide(false);
}

void Panel_WallpaperFinish::OnReadyReplay() {
  Panel_FinishView::OnReadyReplay();
  if (btn_fullView) btn_fullView->GetNode().SetActive(false);
  if (skipTip) skipTip->Show(true);
}

void Panel_WallpaperFinish::OnReplayFailOrFinish() {
  Panel_FinishView::OnReplayFailOrFinish();
  if (btn_fullView) btn_fullView->GetNode().SetActive(true);
  if (skipTip) skipTip->Hide(true);
}

void Panel_WallpaperFinish::OnFullViewClick() {
  WallpaperFullViewPanel* full = fullViewPanel.Get();
  if (!full) return;
  full->Show(true);
  full->LoadPicture(m_picName);
}

void Panel_WallpaperFinish::OnWallPaperClick() {
  if (!UIBridge::onDetailViewBtnClick.HasHandlers()) return;
  auto args = std::make_shared<DetailViewBtnClickArgs>();
  args->btnType = DetailBtnType::WallPaper;
  args->viewType = DetailViewType::Finish;
  args->picName = m_picName;
  args->m_waterType = m_currentWaterMarkType;
  UIBridge::onDetailViewBtnClick(args);
}

void Panel_WallpaperFinish::OnAndroidBackDown() {
  if (WallpaperFullViewPanel* full = fullViewPanel.Get(); full && full->isShown()) {
    full->Hide(true);
    return;
  }
  Panel_FinishView::OnAndroidBackDown();
}

void Panel_WallpaperFinish::OnBeforeHide(const Game::UI::UIWindowContextData& hideData) {
  Panel_FinishView::OnBeforeHide(hideData);
  if (btn_fullView) btn_fullView->GetNode().SetActive(false);
}

void Panel_WallpaperFinish::OnAfterHide(const Game::UI::UIWindowContextData& hideData) {
  Panel_FinishView::OnAfterHide(hideData);
  if (WallpaperFullViewPanel* full = fullViewPanel.Get()) full->ReleasePicture();
}

void Panel_WallpaperFinish::Bind(engine::Fields& fields) {
  Panel_FinishView::Bind(fields);
  fields("btn_fullView", btn_fullView)("btn_wallPaper", btn_wallPaper)("fullViewPanel", fullViewPanel);
  fields.Optional("skipTip", skipTip);
}

}  // namespace Tessary::UI
