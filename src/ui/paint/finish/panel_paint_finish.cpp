/*
 * Adds to the common finish screen what ordinary pictures and wallpapers each need. For an
 * ordinary picture, showing the window starts a load of recommended pictures, and the list opens
 * once the load is done and neither the entrance nor the video panel is in the way. For a
 * wallpaper, the layout is replaced and a full-screen view and a set-as-wallpaper button are wired
 * in. Both classes toggle their skip hint around the replay and undo their per-show state in the
 * hide callbacks, because the same window can be shown again.
 */
#include "ui/paint/finish/panel_paint_finish.h"

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_enums.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "net/api/net_config_data_load_helper.h"
#include "net/config/server_config_helper.h"
#include "ui/paint/finish/finish_picture_panel.h"
#include "ui/paint/finish/panel_wallpaper_finish.h"
#include "ui/paint/recommend/recommend_panel.h"
#include "ui/widgets/progress/pic_loading_comp.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_PaintFinish);
ENGINE_COMPONENT(Panel_WallpaperFinish);

namespace {

using ExitReason = PaintFinishViewExitArgs::ExitReason;

}  // namespace

// The paint finish.

void Panel_PaintFinish::OnInitEnd() {
  Panel_FinishView::OnInitEnd();
  RecommendPanel* recommend = recommendPanel.Get();
  if (!recommend) return;
  recommend->Init();
  // The handlers capture a Ref and test it on each call, so a click does nothing once the Ref is
  // empty.
  engine::Ref<Panel_PaintFinish> self(this);
  recommend->picItemBtnHandler = [self] {
    if (self) self->RecommendPicItemClick();
  };
  recommend->endItemBtnHandler = [self] {
    if (self) self->OnRecommendExitBtnClick();
  };
}

void Panel_PaintFinish::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  Panel_FinishView::OnBeforeShow(showData);
  // The list starts hidden on each show; CheckToShowRecommendPanel is the one place here that
  // opens it.
  if (RecommendPanel* recommend = recommendPanel.Get()) recommend->Hide(false);
  m_isFinishLoadRecommendPicture = false;
  // Jigsaw pictures never request recommendations here, whatever the server's test setting says.
  m_isNeedLoadRecommendPicture = ServerConfigHelper::GetRecommendABTest() && !DataHelper::IsJigsawPic(m_picName);
  // Removing before adding keeps one registration even if the window is shown again without a hide
  // in between. Both the cleared flag and the registration come before the load request, so an
  // answer that arrives at once is neither missed nor wiped out.
  GameResponse::NetLoad::onAfterFinishLoadRecommendPicture.Remove(this,
                                                                  &Panel_PaintFinish::OnFinishLoadRecommendPicture);
  GameResponse::NetLoad::onAfterFinishLoadRecommendPicture.Add(this, &Panel_PaintFinish::OnFinishLoadRecommendPicture);
  if (m_isNeedLoadRecommendPicture) NetConfigDataLoadHelper::LoadRecommendPicture(m_picName, {});
  if (skipTip) skipTip->Hide(false);
}

void Panel_PaintFinish::OnAfterShow(const Game::UI::UIWindowContextData& showData) {
  Panel_FinishView::OnAfterShow(showData);
  // Picks up a load that finished during the entrance, when the handler below left the list
  // closed.
  CheckToShowRecommendPanel();
}

void Panel_PaintFinish::OnFinishLoadRecommendPicture(const std::shared_ptr<FinishLoadRecommendPictureArgs>& args) {
  if (!args) return;
  m_isFinishLoadRecommendPicture = true;
  // Marked even when the list can't open yet, so that the new data is taken into account at the
  // later check.
  if (RecommendPanel* recommend = recommendPanel.Get()) recommend->MarkDirty();
  // During the entrance the window is locked, and the check waits for its end.
  if (!IsLock() && !IsVideoShown()) CheckToShowRecommendPanel();
}

// Can be called at any time and repeatedly: it does nothing until the load has finished, and the
// isShown test keeps a list that is already open from being shown twice. It runs after the
// entrance, when the load ends and when the video panel closes, so whichever comes last opens the
// list.
void Panel_PaintFinish::CheckToShowRecommendPanel() {
  RecommendPanel* recommend = recommendPanel.Get();
  if (!m_isFinishLoadRecommendPicture || !recommend) return;
  recommend->SetPicName(m_picName);
  recommend->Refresh();
  if (recommend->IsCanShow() && !recommend->isShown()) recommend->Show(Game::UI::Action());
}

void Panel_PaintFinish::OnVideoCreateUIActiceChange(bool isShow) {
  Panel_FinishView::OnVideoCreateUIActiceChange(isShow);
  if (isShow) {
    if (RecommendPanel* recommend = recommendPanel.Get()) recommend->Hide(false);
  } else {
    CheckToShowRecommendPanel();
  }
}

void Panel_PaintFinish::OnRecommendExitBtnClick() {
  if (!IsShown() || IsLock()) return;
  // The close message goes out before Exit, while the window is still up. A jigsaw picture leaves
  // with its own reason instead of the recommendation one.
  SendCloseMsg();
  Exit(static_cast<int>(DataHelper::IsJigsawPic(m_picName) ? ExitReason::JigsawContinClick
                                                           : ExitReason::ClickRecommendExit));
}

// Picking a picture goes straight to Exit with its own reason and sends no close message from
// here.
void Panel_PaintFinish::RecommendPicItemClick() { Exit(static_cast<int>(ExitReason::ClickRecommendPic)); }

void Panel_PaintFinish::OnBeforeHide(const Game::UI::UIWindowContextData& hideData) {
  Panel_FinishView::OnBeforeHide(hideData);
  GameResponse::NetLoad::onAfterFinishLoadRecommendPicture.Remove(this,
                                                                  &Panel_PaintFinish::OnFinishLoadRecommendPicture);
}

void Panel_PaintFinish::OnAfterHide(const Game::UI::UIWindowContextData& hideData) {
  Panel_FinishView::OnAfterHide(hideData);
  // OnAndroidBackDown judges by this position whether the list is open. Without the reset the next
  // show would begin with the panel still moved away.
  if (finishPanel) finishPanel->SetAnchoredPosition({0, 0});
  if (RecommendPanel* recommend = recommendPanel.Get()) recommend->OnWindowAfterHide();
}

void Panel_PaintFinish::OnAndroidBackDown() {
  if (!CanLeave()) return;
  // The list counts as open once the finish panel has moved up by more than its own height. With a
  // height of 1920, a y of 2000 gives ClickRecommendExit, while 1920 or less gives ClickExit.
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
  // The skip hint may be absent from a layout, which is why each use of skipTip tests it first.
  fields("recommendPanel", recommendPanel).Optional("skipTip", skipTip);
}

// The wallpaper finish.

void Panel_WallpaperFinish::OnInitEnd() {
  Panel_FinishView::OnInitEnd();
  if (btn_fullView) btn_fullView->on_click.Add(this, &Panel_WallpaperFinish::OnFullViewClick);
  if (btn_wallPaper) btn_wallPaper->on_click.Add(this, &Panel_WallpaperFinish::OnWallPaperClick);
  // The designed size is taken once at init and reused for each layout, so later resizing of the
  // node doesn't change what the picture returns to.
  if (rect_picRoot) m_picDesignSize = rect_picRoot->Size();
  if (WallpaperFullViewPanel* full = fullViewPanel.Get()) full->Init();
}

// Replaces the base step and fills both paddings itself. On a notched phone a bottom panel 300
// high gives a bottom padding of 388, and the panel is stretched to match so that it still reaches
// the screen's edge.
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
  // Centres the picture in the band between the top padding and the bottom padding plus gap. With
  // a height of 1920, paddings of 180 and 300 and a gap of 60, the band is 1380 high and y is 960
  // - 180 - 690 = 90. The height cancels out, so y depends just on the paddings and the gap.
  m_originPos_normalPic = {
      0, height / 2 - m_paddingTop - (height - m_paddingTop - (m_paddingBottom + spaceY_PicRoot_BottomPanel)) / 2};
}

void Panel_WallpaperFinish::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  Panel_FinishView::OnBeforeShow(showData);
  // The full-view button stays hidden until the replay has finished or failed, when
  // OnReplayFailOrFinish brings it back.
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
  // The picture is loaded on each opening and released after the window has hidden, not when the
  // full view closes.
  full->LoadPicture(m_picName);
}

void Panel_WallpaperFinish::OnWallPaperClick() {
  // Without a listener there is nobody to act on the click, so no arguments are built.
  if (!UIBridge::onDetailViewBtnClick.HasHandlers()) return;
  auto args = std::make_shared<DetailViewBtnClickArgs>();
  args->btnType = DetailBtnType::WallPaper;
  args->viewType = DetailViewType::Finish;
  args->picName = m_picName;
  args->m_waterType = m_currentWaterMarkType;
  UIBridge::onDetailViewBtnClick(args);
}

void Panel_WallpaperFinish::OnAndroidBackDown() {
  // Back first closes the full view and stays on the screen; the next press reaches the base class
  // and its leaving logic.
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
