/*
 * Runs the page that shows one picture, replays its painting and reports button taps.
 * `OnBeforeShow` turns the window's data into the picture's state, from which the layout, the
 * loaded image and the button set follow; `OnAfterShow` then starts either the replay or, for a
 * picture that must be recovered first, the recovery that leads to it. Playback is a shared static
 * service, so the page resets it before a new replay and on leaving. Button taps pass through
 * `SendBtnMsg`. The enter and exit animations need the picture's name and source window, which are
 * therefore cleared only in `OnAfterHide`.
 */
#include "ui/paint/detail/panel_paint_detail.h"

#include <algorithm>

#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "data/records/prop_types.h"
#include "engine/render/render_target.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/widgets/selectable.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "net/config/server_config_helper.h"
#include "painting/playback/paint_playback_helper.h"
#include "picture/recovery/paint_recover_tools.h"
#include "ui/home/shell/i_picture_window_agent.h"
#include "ui/paint/detail/detail_btn_comp.h"
#include "ui/paint/detail/detail_picture_panel.h"
#include "ui/paint/detail/lose_progress_confirm.h"
#include "ui/paint/finish/video_create_comp.h"
#include "ui/paint/finish/water_mark_panel.h"
#include "ui/paint/replay/pic_paint_date_component.h"
#include "ui/widgets/core/set_shown.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/share/panel_share_tip.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_PaintDetail);

namespace {

constexpr float kButtonsSeconds = 0.26f;
// Second of the exit at which the small buttons start to leave. With the default times they are
// gone at 0.23 + 0.18 + 0.3 = 0.71, before the picture lands in its cell at 0.92.
constexpr float kSmallOutAt = 0.23f;
constexpr float kPopScale = 1.3f;

void SetHeight(const engine::Ref<engine::Node>& node, float height) {
  if (engine::Node* n = node.Get()) n->SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
}

// An unset node counts as height 0, so the layout treats a missing bar as taking no room.
float Height(const engine::Ref<engine::Node>& node) { return node ? node->Size().y : 0.f; }

}  // namespace

void Panel_PaintDetail::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
}

// Wires the parts that outlast a single showing. The callbacks hold a `Ref` to the page and test
// it before use, because a part may call back when the page is gone.
void Panel_PaintDetail::OnInitEnd() {
  if (rect_picRoot) m_canvasGroup_picRoot = rect_picRoot->GetComponent<engine::CanvasGroup>();
  if (pictureRT) m_canvasGroup_pictureRT = pictureRT->GetComponent<engine::CanvasGroup>();
  // The bars get their final heights here, before `CalPictureSizeAndPos` measures them on showing.
  Adapt();
  engine::Ref<Panel_PaintDetail> self(this);
  if (VideoCreateComp* video = videoCreateComp.Get()) {
    video->IninData(
        [self](bool shown) {
          if (self) self->OnVideoActiveChange(shown);
        },
        [self] {
          if (self) self->OnVideoPreprocessSuccess();
        });
  }
  // The badge is a copy of the template placed under `rect_waterMarkPanel`; the template itself is
  // then switched off and stays unused.
  if (engine::Node* mark = waterMarkTemplate.Get()) {
    if (engine::Ref<engine::Node> badge = mark->Clone(rect_waterMarkPanel)) {
      badge->SetActive(true);
      m_waterMarkPanel = badge->GetComponent<WaterMarkPanel>();
    }
    mark->SetActive(false);
  }
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) {
    badge->Init(
        [self](WaterMarkType) {
          if (self) self->OnWaterMarkClick();
        },
        true);
  }
  if (DetailPicturePanel* picture = picturePanel.Get()) {
    picture->Init();
    picture->btnHandler = [self] {
      if (self) self->OnPictureClick();
    };
    // The resting place has to be read before an animation moves the picture: `PrepareEnter` and
    // `BeginEnterSequence` take it as the position to return to.
    m_originPos_picturePanel = picture->GetNode().AnchoredPosition();
  }
  if (btn_replay) btn_replay->on_click.Add(this, &Panel_PaintDetail::OnReplayClick);
  // Both button sets are wired, since which of them serves the page is decided anew in
  // `OnBeforeShow`.
  for (DetailBtnBaseComp* buttons :
       {static_cast<DetailBtnBaseComp*>(oldBtnComp.Get()), static_cast<DetailBtnBaseComp*>(newBtnComp.Get())}) {
    if (!buttons) continue;
    buttons->Init();
    buttons->OnLikeAction = [self] {
      if (self) self->OnLikeClick();
    };
    buttons->OnDeleteAction = [self] {
      if (self) self->OnDeleteClick();
    };
    buttons->OnRestartAction = [self] {
      if (self) self->OnRestartClick();
    };
    buttons->OnEnterAction = [self] {
      if (self) self->OnEnterClick();
    };
    buttons->OnCloseAction = [self] {
      if (self) self->OnCloseClick();
    };
    buttons->OnShareAction = [self](glm::vec3 at) {
      if (self) self->OnShareClick(at);
    };
    buttons->OnSaveAction = [self](glm::vec3 at) {
      if (self) self->OnSaveClick(at);
    };
  }
  if (PicPaintDateComponent* date = picDate.Get()) {
    date->Init();
    date->SetActive(ServerConfigHelper::GetCompleteDateABTest(), false);
  }
}

// Adds to the present heights instead of setting them, so a second call would raise both bars by
// another 88.
void Panel_PaintDetail::Adapt() {
  if (!GameUtil::IsIPhoneX()) return;
  SetHeight(rect_bottomPanel, Height(rect_bottomPanel) + kNotchOffset);
  SetHeight(topBtnPanel, Height(topBtnPanel) + kNotchOffset);
}

// Takes over the picture and sets up the page before it is seen. The picture name and view type
// are required: without either the method returns with the old state untouched. The source window
// is optional, and without it the picture fades in instead of flying from a cell. The order
// matters: the name comes before the queries that use it, the recovery flag before `LoadPicture`,
// and the size before `AdjustPictureSize`.
void Panel_PaintDetail::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  const std::string* picName = showData.Find<std::string>(kPicNameKey);
  const PicViewType* viewType = showData.Find<PicViewType>(kViewTypeKey);
  if (!picName || !viewType) return;
  m_currentWaterMarkType = ServerConfigHelper::GetWaterMarkGroupType();
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) badge->Hide(false);
  SetShown(rect_loading, false);
  m_picName = *picName;
  m_picViewType = *viewType;
  const auto* window = showData.Find<engine::Ref<engine::Component>>(kNewComeItemKey);
  m_comePicWindow = window ? *window : engine::Ref<engine::Component>();
  m_isNeedRecoverPic = DataHelper::IsPicShouldRecover(m_picName);
  m_canReplay = PaintPlaybackHelper::HasWholeStepRecord(m_picName);
  m_isFinish = DataHelper::IsPictureHasFinished(m_picName);
  CalPictureSizeAndPos();
  AdjustPictureSize();
  LoadPicture();
  // The new button set is used only if the configuration asks for it and the component is bound;
  // otherwise the old one serves. The other set is hidden, as an earlier showing may have used it.
  const bool useNew = ServerConfigHelper::UseNewDetailBtnUI() && newBtnComp;
  curBtnComp = useNew ? engine::Ref<DetailBtnBaseComp>(newBtnComp) : engine::Ref<DetailBtnBaseComp>(oldBtnComp);
  if (DetailBtnNewComp* fresh = newBtnComp.Get()) {
    if (useNew) {
      fresh->Show(false);
    } else {
      fresh->Hide(false);
    }
  }
  if (DetailBtnOldComp* old = oldBtnComp.Get()) {
    if (useNew) {
      old->Hide(false);
    } else {
      old->Show(false);
    }
  }
  if (DetailBtnBaseComp* buttons = curBtnComp.Get()) buttons->SetData(m_picName, m_isFinish, m_picViewType);
  if (PicPaintDateComponent* date = picDate.Get()) {
    date->SetDateByPicName(m_picName);
    // The date starts invisible and is faded in together with the big buttons by `AddButtonsIn`.
    date->SetAlpha(0);
  }
  SetShown(topBtnPanel, false);
  SetShown(btn_replay, false);
}

// Fits a square into the band between the top and bottom bars, and centres it there. For a panel
// of 1080 by 1920 with bars of 200 and 400, the band is 1320 high, the side is min(1080 - 180,
// 1320) = 900, and the centre lies at 960 - 200 - 660 = 100 above the panel's middle.
void Panel_PaintDetail::CalPictureSizeAndPos() {
  const glm::vec2 size = panel ? panel->Size() : glm::vec2(0);
  const float top = Height(topBtnPanel);
  const float free = size.y - top - Height(rect_bottomPanel);
  const float side = std::min(size.x - kSideMargin, free);
  m_size_normalPic = {side, side};
  m_originPos_normalPic = {0, size.y / 2 - top - free / 2};
}

// The frame is sized first because the content's scale is taken from the frame's width: content
// 500 wide in a frame of 900 gets scale 1.8. Content of zero width keeps its scale, which avoids a
// division by zero.
void Panel_PaintDetail::AdjustPictureSize() {
  if (engine::Node* frame = rect_picRoot.Get()) {
    frame->SetSizeDelta(m_size_normalPic);
    frame->SetAnchoredPosition(m_originPos_normalPic);
  }
  engine::Node* content = pictureRT.Get();
  if (content && rect_picRoot && content->Size().x > 0) {
    const float scale = rect_picRoot->Size().x / content->Size().x;
    content->SetLocalScale({scale, scale, 1});
  }
  if (DetailPicturePanel* picture = picturePanel.Get()) picture->MarkImageDirty();
}

void Panel_PaintDetail::LoadPicture() {
  DetailPicturePanel* picture = picturePanel.Get();
  if (!picture || m_picName.empty()) return;
  // While the picture still waits for recovery its low version stands in; `OnRecovered` clears the
  // flag and calls this again for the full one.
  if (m_isNeedRecoverPic) {
    picture->LoadLowPicture(m_picName);
  } else {
    picture->LoadPicture(m_picName);
  }
}

void Panel_PaintDetail::OnAfterShow(const Game::UI::UIWindowContextData&) {
  // Removing first keeps the handlers from being registered twice if the page is shown again
  // without a hide between.
  RemoveEvents();
  GameResponse::Data::onPicWatermarkRemoved.Add(this, &Panel_PaintDetail::OnPicWatermarkRemoved);
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &Panel_PaintDetail::OnAfterVipLevelChanged);
  SetShown(topBtnPanel, true);
  SetShown(btn_replay, !m_isNeedRecoverPic && m_canReplay);
  // Just one of these two calls goes on: `ReadyPlayback` returns at once while the picture needs
  // recovery, and `StartRecovery` returns at once when it doesn't.
  ReadyPlayback();
  StartRecovery();
}

// Starts the replay from a reset playback, in two asynchronous steps: preprocessing here, playing
// in `OnPreprocessed`. `OnReadyReplay` hides the replay button and the badge for that time, and
// each later outcome on a shown page brings them back through `OnReplayFailOrFinish`.
void Panel_PaintDetail::ReadyPlayback() {
  if (m_isNeedRecoverPic) return;
  // A replay of a lost or partial record would end short of the picture as painted: the saved picture stays.
  if (!m_canReplay) {
    OnReplayFailOrFinish();
    return;
  }
  OnReadyReplay();
  PaintPlaybackHelper::BreakAndResetPlayback();
  engine::Ref<Panel_PaintDetail> self(this);
  PaintPlaybackHelper::Preprocess(m_picName, PaintPlaybackType::Normal, [self](bool success) {
    if (self) self->OnPreprocessed(success);
  });
}

void Panel_PaintDetail::OnPreprocessed(bool success) {
  // Preprocessing may end after the page was hidden; a replay must not start then.
  if (!IsShown()) return;
  if (!success) {
    OnReplayFailOrFinish();
    return;
  }
  // The playback texture takes the place of the still images. On failure this point isn't reached,
  // so the saved picture remains in view.
  if (DetailPicturePanel* picture = picturePanel.Get()) {
    picture->ShowReplayPicture(PaintPlaybackHelper::GetPlaybackTexture());
    picture->SetHighPictureActive(false);
    picture->SetLowPictureActive(false);
  }
  engine::Ref<Panel_PaintDetail> self(this);
  PaintPlaybackHelper::Play(m_picName, [self] {
    if (self && self->IsShown()) self->OnReplayFailOrFinish();
  });
}

void Panel_PaintDetail::OnReadyReplay() {
  SetShown(btn_replay, false);
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) badge->Hide(true);
}

// Common end of a replay, whether it ran through, failed or couldn't start. It shows the badge
// where one is due but doesn't hide it otherwise; that has been done before, by `OnBeforeShow` or
// `OnReadyReplay`.
void Panel_PaintDetail::OnReplayFailOrFinish() {
  SetShown(btn_replay, m_canReplay);
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) {
    if (IsShowWaterMark()) badge->Show(m_currentWaterMarkType, true);
  }
}

void Panel_PaintDetail::StartRecovery() {
  if (!m_isNeedRecoverPic) return;
  SetShown(rect_loading, true);
  engine::Ref<Panel_PaintDetail> self(this);
  // The aspect comes from the virtual `isWallpaperPic`, so a wallpaper page derived from this one
  // recovers its picture without overriding this method.
  PaintRecoverTools::Instance()->RecoverPic(
      m_picName, isWallpaperPic() ? PicAspectType::Wallpaper : PicAspectType::Normal, [self](bool success) {
        if (self) self->OnRecovered(success);
      });
}

void Panel_PaintDetail::OnRecovered(bool success) {
  // A late result is dropped if the page has been hidden or is locked.
  if (!IsShown() || IsLock()) return;
  SetShown(rect_loading, false);
  if (success) {
    // The flag must fall before the two calls below: `LoadPicture` would otherwise load the low
    // version again, and `ReadyPlayback` would return without a replay.
    m_isNeedRecoverPic = false;
    LoadPicture();
    // Asked again because the answer from `OnBeforeShow` dates from before the recovery.
    m_canReplay = PaintPlaybackHelper::HasWholeStepRecord(m_picName);
    SetShown(btn_replay, m_canReplay);
    ReadyPlayback();
    return;
  }
  engine::Ref<Panel_PaintDetail> self(this);
  // Without the picture the page has nothing to offer, so both callbacks of the box close it. The
  // state is tested again since the page may have been hidden while the box was open.
  auto close = [self] {
    if (self && self->IsShown() && !self->IsLock()) self->OnCloseClick();
  };
  MessageBox::ShowWith1Button(DataHelper::GetLocalizationText("Download failed"), close, close, true, false);
}

// The badge belongs to finished pictures that aren't wallpapers, and gives way to a general right
// to no watermark or to one for this picture. Even then just two of the group types show it: the
// one that removes it for an ad and the one that removes it for a purchase.
bool Panel_PaintDetail::IsShowWaterMark() const {
  if (isWallpaperPic() || m_picName.empty() || !m_isFinish) return false;
  if (DataHelper::HasRemoveAds(RemoveAdType::WaterMark) || DataHelper::IsPicRemoveWatermark(m_picName)) return false;
  return m_currentWaterMarkType == WaterMarkType::WatchAdToRemoveWaterMark ||
         m_currentWaterMarkType == WaterMarkType::PurcharseToRemoveWaterMark;
}

// Brings back the still picture that `OnPreprocessed` hid, as the playback texture is no longer
// being painted after the reset.
void Panel_PaintDetail::StopReplay() {
  PaintPlaybackHelper::BreakAndResetPlayback();
  if (DetailPicturePanel* picture = picturePanel.Get()) picture->SetPictureActiveInLowOrHigh(true);
}

// Reports a tap as one event with the picture's name, and starts the video panel for the two video
// types. The event goes out first, and the video starts even if nobody listens to it.
void Panel_PaintDetail::SendBtnMsg(DetailBtnType type) {
  if (UIBridge::onDetailViewBtnClick.HasHandlers()) {
    auto args = std::make_shared<DetailViewBtnClickArgs>();
    args->btnType = type;
    args->viewType = DetailViewType::Detail;
    args->picName = m_picName;
    args->m_waterType = m_currentWaterMarkType;
    // The badge's node travels along only with a tap on the badge itself; for other types the
    // field keeps its default.
    if (type == DetailBtnType::WaterMark && m_waterMarkPanel) {
      args->waterMark = engine::Ref<engine::Node>(&m_waterMarkPanel->GetNode());
    }
    UIBridge::onDetailViewBtnClick(args);
  }
  if ((type == DetailBtnType::ShareVideo || type == DetailBtnType::SaveVideo) && !m_picName.empty()) {
    VideoCreateComp* video = videoCreateComp.Get();
    DetailBtnBaseComp* buttons = curBtnComp.Get();
    if (video) {
      // The video panel is given the place of the small buttons, or the world origin if the
      // current set has none.
      const glm::vec3 at =
          buttons && buttons->SmallBtnPanel() ? buttons->SmallBtnPanel()->WorldPosition() : glm::vec3(0);
      video->DealVideoWithType(m_picName, type, at, PaintPlaybackType::Normal);
    }
  }
}

void Panel_PaintDetail::OnCloseClick() {
  // Android's back key arrives here too, so this test also keeps that key from closing the page
  // under an open video panel.
  if (IsLock() || (videoCreateComp && videoCreateComp->isShown())) return;
  StopReplay();
  Hide(true);
  SendBtnMsg(DetailBtnType::Close);
}

void Panel_PaintDetail::OnEnterClick() {
  StopReplay();
  // The event is sent before `Hide`, because it carries `m_picName`, which `OnAfterHide` clears.
  // Delete and restart keep the same order.
  SendBtnMsg(DetailBtnType::Continue);
  Hide(false);
}

void Panel_PaintDetail::OnDeleteClick() {
  ConfirmLosingProgress("Are you sure you want to delete?", [self = engine::Ref<Panel_PaintDetail>(this)] {
    if (!self) return;
    self->StopReplay();
    self->SendBtnMsg(DetailBtnType::Delete);
    // The cell of a deleted picture is no place to fly back to. With the window forgotten,
    // `CellRect` finds no cell and an exit animation would fade the picture out.
    self->m_comePicWindow = {};
    self->Hide(false);
  });
}

void Panel_PaintDetail::OnRestartClick() {
  ConfirmLosingProgress("Are you sure you want to restart?", [self = engine::Ref<Panel_PaintDetail>(this)] {
    if (!self) return;
    self->StopReplay();
    self->SendBtnMsg(DetailBtnType::Restart);
    self->Hide(false);
  });
}

void Panel_PaintDetail::OnShareClick(glm::vec3 worldPos) {
  SendBtnMsg(DetailBtnType::Share);
  // The tip receives `SendBtnMsg` together with the photo and video types, so the user's choice
  // comes back as a second message after `Share`. `OnSaveClick` works the same way.
  Panel_ShareTip::ShowView(engine::Ref<Panel_PaintDetail>(this), &Panel_PaintDetail::SendBtnMsg,
                           DetailBtnType::SharePhoto, DetailBtnType::ShareVideo, worldPos);
}

void Panel_PaintDetail::OnSaveClick(glm::vec3 worldPos) {
  SendBtnMsg(DetailBtnType::Save);
  Panel_ShareTip::ShowView(engine::Ref<Panel_PaintDetail>(this), &Panel_PaintDetail::SendBtnMsg,
                           DetailBtnType::SavePhoto, DetailBtnType::SaveVideo, worldPos, true);
}

void Panel_PaintDetail::OnLikeClick() { SendBtnMsg(DetailBtnType::Like); }

void Panel_PaintDetail::OnReplayClick() {
  ReadyPlayback();
  SendBtnMsg(DetailBtnType::Replay);
}

void Panel_PaintDetail::OnWaterMarkClick() { SendBtnMsg(DetailBtnType::WaterMark); }

void Panel_PaintDetail::OnPictureClick() {
  // During recovery no replay of this picture is running, so a tap has nothing to bring to its
  // end.
  if (!m_isNeedRecoverPic) PaintPlaybackHelper::PlayToEnd();
}

void Panel_PaintDetail::OnVideoActiveChange(bool shown) {
  SetShown(topBtnPanel, !shown);
  SetShown(otherPanelRT, !shown);
  SetShown(rect_bottomPanel, !shown);
  // The action buttons stand in their layout rather than in the bottom bar, and go with it: the video's card takes
  // their place.
  if (DetailBtnBaseComp* buttons = curBtnComp.Get()) buttons->GetNode().SetActive(!shown);
  // A video that got under way has used the shared playback, so the page's own replay counts as
  // over, and the button and badge return. With status `none` they stay as they are.
  if (!shown && videoCreateComp && videoCreateComp->GetVideoCreatStatus() != VideoCreatStatus::none) {
    OnReplayFailOrFinish();
  }
}

// The video is made from the same playback texture as the replay, so the page shows that texture
// in place of the full picture while it is painted.
void Panel_PaintDetail::OnVideoPreprocessSuccess() {
  if (DetailPicturePanel* picture = picturePanel.Get()) {
    picture->ShowReplayPicture(PaintPlaybackHelper::GetPlaybackTexture());
    picture->SetHighPictureActive(false);
  }
}

void Panel_PaintDetail::OnPicWatermarkRemoved(const std::shared_ptr<PicWatermarkRemovedArgs>& args) {
  // The event concerns any picture; one for another picture must leave this badge alone.
  if (args && args->picNameID == m_picName && m_waterMarkPanel) m_waterMarkPanel->Hide(true);
}

void Panel_PaintDetail::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) {
  // The event's arguments aren't read: the right is asked for afresh, so a change of level that
  // doesn't include it leaves the badge in place.
  if (DataHelper::HasRemoveAds(RemoveAdType::WaterMark) && m_waterMarkPanel) m_waterMarkPanel->Hide(true);
}

// Called before registering, on hiding and on destruction, so it also runs when nothing is
// registered.
void Panel_PaintDetail::RemoveEvents() {
  GameResponse::Data::onPicWatermarkRemoved.Remove(this, &Panel_PaintDetail::OnPicWatermarkRemoved);
  GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &Panel_PaintDetail::OnAfterVipLevelChanged);
}

void Panel_PaintDetail::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  RemoveEvents();
  SetShown(topBtnPanel, false);
  SetShown(btn_replay, false);
  if (WaterMarkPanel* badge = m_waterMarkPanel.Get()) badge->Hide(false);
}

// The name and the window are cleared here and not in `OnBeforeHide`, because `PlayExitAnimation`
// still finds the cell through them.
void Panel_PaintDetail::OnAfterHide(const Game::UI::UIWindowContextData&) {
  m_comePicWindow = {};
  ReleasePicture();
  m_picName.clear();
  m_seq_enterAnimation.Kill();
  m_seq_exitAnimation.Kill();
}

void Panel_PaintDetail::ReleasePicture() {
  if (DetailPicturePanel* picture = picturePanel.Get()) picture->ReleasePicture();
}

void Panel_PaintDetail::OnDestroyWindow() { RemoveEvents(); }

// Animations.

engine::Ref<engine::Node> Panel_PaintDetail::CellRect() const {
  IPictureWindowAgent* agent = IPictureWindowAgent::From(m_comePicWindow);
  return agent ? agent->GetPictureRectTransform(m_picName) : engine::Ref<engine::Node>();
}

// The cell's size is divided by the picture's size as enlarged by the content's scale. A cell of
// 300 and a picture of 500 under a content scale of 1.8 give 300 / 900 = 0.33. A picture without a
// size gets scale 1, which avoids dividing by zero.
glm::vec3 Panel_PaintDetail::CellScale(const engine::Ref<engine::Node>& cell) const {
  const engine::Node* target = cell.Get();
  const engine::Node* picture = picturePanel ? &picturePanel->GetNode() : nullptr;
  if (!target || !picture || !pictureRT) return {kNoCellScale, kNoCellScale, 1};
  const glm::vec2 size = target->Size() * target->LocalScale().z;
  const glm::vec3 content = pictureRT->LocalScale();
  const glm::vec2 own = picture->Size();
  if (own.x <= 0 || own.y <= 0) return {1, 1, 1};
  return {size.x / (own.x * content.x), size.y / (own.y * content.y), 1};
}

// No earlier state is kept: after an animation each button found becomes interactable, including
// one that was disabled before it for another reason.
void Panel_PaintDetail::SetButtonsEnabled(bool enabled) {
  for (engine::Ref<engine::Selectable> button : GetNode().GetComponentsInChildren<engine::Selectable>(true)) {
    if (button) button->SetInteractable(enabled);
  }
}

// Sets the state from which the enter tweens start: backdrop, frame and big buttons transparent,
// input off, and the picture lying over its cell at the cell's size.
void Panel_PaintDetail::PrepareEnter(const engine::Ref<engine::Node>& cell) {
  m_isPlayingAnimation = true;
  SetButtonsEnabled(false);
  if (canvasGroup_bg) canvasGroup_bg->SetAlpha(0);
  if (DetailBtnBaseComp* buttons = curBtnComp.Get()) {
    if (buttons->BigBtnPanelGroup()) buttons->BigBtnPanelGroup()->SetAlpha(0);
  }
  if (m_canvasGroup_picRoot) m_canvasGroup_picRoot->SetAlpha(0);
  engine::Node* picture = picturePanel ? &picturePanel->GetNode() : nullptr;
  if (engine::Node* target = cell.Get()) {
    // The cell is hidden so that the picture seems to leave it rather than to be doubled.
    // `FinishAnimation` shows it again.
    target->SetActive(false);
    if (m_canvasGroup_pictureRT) m_canvasGroup_pictureRT->SetAlpha(1);
    // Corners 0 and 2 lie opposite each other, so their mean is the cell's centre, whatever its
    // pivot.
    const std::array<glm::vec3, 4> corners = target->WorldCorners();
    if (picture) picture->SetWorldPosition((corners[0] + corners[2]) * 0.5f);
  } else {
    // Without a cell the picture waits transparent at its resting place, where
    // `BeginEnterSequence` fades it in.
    if (m_canvasGroup_pictureRT) m_canvasGroup_pictureRT->SetAlpha(0);
    if (picture) picture->SetAnchoredPosition(m_originPos_picturePanel);
  }
  if (picture) {
    picture->SetLocalScale(CellScale(cell));
    m_startScaleX_picPanel = picture->LocalScale().x;
  }
}

// `at` times the big buttons and the date; the small buttons follow the picture's flight instead.
void Panel_PaintDetail::AddButtonsIn(engine::Sequence& sequence, float at) {
  DetailBtnBaseComp* buttons = curBtnComp.Get();
  if (!buttons) return;
  if (engine::Ref<engine::Node> big = buttons->BigBtnPanel()) {
    const glm::vec2 rest = buttons->OriginPosBigBtnPanel();
    big->SetAnchoredPosition(rest + glm::vec2(0, kBigButtonRise));
    sequence.Insert(at, engine::Tween::AnchorMove(big, rest, kButtonsSeconds));
    sequence.Insert(at, engine::Tween::Fade(buttons->BigBtnPanelGroup(), 1, kButtonsSeconds));
  }
  if (PicPaintDateComponent* date = picDate.Get()) sequence.Insert(at, date->DOFade(1, kButtonsSeconds));
  if (engine::Node* small = buttons->SmallBtnPanel().Get()) {
    // The growth is timed to end with the flight: by default it starts at 0.46 - 0.3 = 0.16, peaks
    // at 1.3 at 0.46 and settles at 0.64. `magnifyTime` is a bound field and may exceed the
    // flight, hence the floor of 0.
    const float start = std::max(kFlySeconds - magnifyTime, 0.f);
    for (size_t i = 0; i < small->ChildCount(); ++i) {
      engine::Ref<engine::Node> child = small->Child(i);
      // Inactive children are buttons not offered for this picture; they keep their scale.
      if (!child || !child->ActiveSelf()) continue;
      child->SetLocalScale({0, 0, 1});
      sequence.Insert(start, engine::Tween::Scale(child, kPopScale, magnifyTime));
      sequence.Insert(start + magnifyTime, engine::Tween::Scale(child, 1.f, shrinkTime));
    }
  }
}

// Mirrors `AddButtonsIn`: the big buttons move off their resting place as they fade, and the small
// ones swell to 1.3 before shrinking to nothing. The two durations swap roles, the swelling taking
// `shrinkTime`.
void Panel_PaintDetail::AddButtonsOut(engine::Sequence& sequence, float at) {
  DetailBtnBaseComp* buttons = curBtnComp.Get();
  if (!buttons) return;
  if (engine::Ref<engine::Node> big = buttons->BigBtnPanel()) {
    sequence.Insert(at, engine::Tween::AnchorMove(big, buttons->OriginPosBigBtnPanel() + glm::vec2(0, kBigButtonRise),
                                                  kButtonsSeconds));
    sequence.Insert(at, engine::Tween::Fade(buttons->BigBtnPanelGroup(), 0, kButtonsSeconds));
  }
  if (PicPaintDateComponent* date = picDate.Get()) sequence.Insert(at, date->DOFade(0, kButtonsSeconds));
  if (engine::Node* small = buttons->SmallBtnPanel().Get()) {
    for (size_t i = 0; i < small->ChildCount(); ++i) {
      engine::Ref<engine::Node> child = small->Child(i);
      if (!child || !child->ActiveSelf()) continue;
      sequence.Insert(kSmallOutAt, engine::Tween::Scale(child, kPopScale, shrinkTime));
      sequence.Insert(kSmallOutAt + shrinkTime, engine::Tween::Scale(child, 0.f, magnifyTime));
    }
  }
}

// Undoes what `PrepareEnter` and `PrepareExit` set, then tells the window. `onComplete` comes
// last, so whatever it starts finds the animation flag down and the buttons enabled.
void Panel_PaintDetail::FinishAnimation(const engine::Ref<engine::Node>& cell, Game::UI::Action onComplete) {
  m_isPlayingAnimation = false;
  SetButtonsEnabled(true);
  if (engine::Node* target = cell.Get()) target->SetActive(true);
  if (onComplete) onComplete();
}

void Panel_PaintDetail::PrepareExit(const engine::Ref<engine::Node>& cell) {
  m_isPlayingAnimation = true;
  SetButtonsEnabled(false);
  if (engine::Node* target = cell.Get()) target->SetActive(false);
}

// A former sequence is killed first, so that two never move the same nodes at once.
void Panel_PaintDetail::BeginEnterSequence(const engine::Ref<engine::Node>& cell,
                                           const engine::Ref<engine::Node>& picture) {
  m_seq_enterAnimation.Kill();
  m_seq_enterAnimation = engine::Sequence::Create(engine::Ref<engine::Object>(this))
                             .Insert(0, engine::Tween::Fade(canvasGroup_bg, 1, kFadeSeconds))
                             .Insert(0, engine::Tween::Fade(m_canvasGroup_picRoot, 1, kFadeSeconds));
  if (cell) {
    m_seq_enterAnimation.Insert(0, engine::Tween::AnchorMove(picture, m_originPos_picturePanel, kFlySeconds));
  } else {
    m_seq_enterAnimation.Insert(0, engine::Tween::Fade(m_canvasGroup_pictureRT, 1, kFlySeconds));
  }
}

void Panel_PaintDetail::BeginExitSequence(const engine::Ref<engine::Node>& cell,
                                          const engine::Ref<engine::Node>& picture) {
  m_seq_exitAnimation.Kill();
  m_seq_exitAnimation = engine::Sequence::Create(engine::Ref<engine::Object>(this))
                            .Insert(kFlySeconds, engine::Tween::Fade(canvasGroup_bg, 0, kFadeSeconds))
                            .Insert(kFlySeconds, engine::Tween::Fade(m_canvasGroup_picRoot, 0, kFadeSeconds));
  if (cell) {
    // The target is the cell's centre at the moment the exit is built; the flight doesn't follow a
    // list that scrolls later.
    const std::array<glm::vec3, 4> corners = cell->WorldCorners();
    m_seq_exitAnimation.Insert(kFlySeconds,
                               engine::Tween::Move(picture, (corners[0] + corners[2]) * 0.5f, kFlySeconds));
  } else {
    m_seq_exitAnimation.Insert(kFlySeconds, engine::Tween::Fade(m_canvasGroup_pictureRT, 0, kFlySeconds));
  }
}

void Panel_PaintDetail::EndEnterSequence(const engine::Ref<engine::Node>& cell, Game::UI::Action onComplete) {
  // The ease is set on the sequence as a whole, not on its single tweens; the exit sets none.
  m_seq_enterAnimation.SetEase(ease_enterAnimation)
      .OnComplete([self = engine::Ref<Panel_PaintDetail>(this), cell, onComplete = std::move(onComplete)] {
        if (!self) return;
        // The handle is emptied before `onComplete` runs, so a `Kill` or a new animation started
        // from there doesn't touch the sequence that is just completing. `EndExitSequence` does
        // the same.
        self->m_seq_enterAnimation = {};
        self->FinishAnimation(cell, onComplete);
      });
}

void Panel_PaintDetail::EndExitSequence(const engine::Ref<engine::Node>& cell, Game::UI::Action onComplete) {
  m_seq_exitAnimation.OnComplete(
      [self = engine::Ref<Panel_PaintDetail>(this), cell, onComplete = std::move(onComplete)] {
        if (!self) return;
        self->m_seq_exitAnimation = {};
        self->FinishAnimation(cell, onComplete);
      });
}

void Panel_PaintDetail::PlayEnterAnimation(Game::UI::Action onComplete) {
  engine::Ref<engine::Node> cell = CellRect();
  PrepareEnter(cell);
  engine::Ref<engine::Node> picture = picturePanel ? engine::Ref<engine::Node>(&picturePanel->GetNode()) : nullptr;
  engine::Ref<Panel_PaintDetail> self(this);
  BeginEnterSequence(cell, picture);
  // The picture grows to 1.05 while it flies, until 0.46, and settles to 1 at 0.79. During the
  // settling its image is marked dirty, as `AdjustPictureSize` does after changing the scale.
  m_seq_enterAnimation.Insert(0, engine::Tween::Scale(picture, kOvershoot, kFlySeconds))
      .Insert(kFlySeconds, engine::Tween::Scale(picture, 1.f, kSettleSeconds).OnUpdate([self] {
        if (self && self->picturePanel) self->picturePanel->MarkImageDirty();
      }));
  AddButtonsIn(m_seq_enterAnimation, kButtonsAt);
  EndEnterSequence(cell, std::move(onComplete));
}

void Panel_PaintDetail::PlayExitAnimation(Game::UI::Action onComplete) {
  engine::Ref<engine::Node> cell = CellRect();
  PrepareExit(cell);
  engine::Ref<engine::Node> picture = picturePanel ? engine::Ref<engine::Node>(&picturePanel->GetNode()) : nullptr;
  engine::Ref<Panel_PaintDetail> self(this);
  BeginExitSequence(cell, picture);
  auto dirty = [self] {
    if (self && self->picturePanel) self->picturePanel->MarkImageDirty();
  };
  // The picture swells to 1.05 until 0.33, then shrinks to the cell's scale until 0.79. The flight
  // from `BeginExitSequence` runs from 0.46 to 0.92, so the shrinking starts before the picture
  // moves and ends before it lands.
  m_seq_exitAnimation.Insert(0, engine::Tween::Scale(picture, kOvershoot, kSettleSeconds))
      .Insert(kSettleSeconds, engine::Tween::Scale(picture, CellScale(cell), kFlySeconds).OnUpdate(dirty));
  AddButtonsOut(m_seq_exitAnimation, kButtonsOutAt);
  EndExitSequence(cell, std::move(onComplete));
}

void Panel_PaintDetail::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  PlayEnterAnimation(std::move(onComplete));
}

void Panel_PaintDetail::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  PlayExitAnimation(std::move(onComplete));
}

std::string Panel_PaintDetail::EaseName() const { return {}; }

void Panel_PaintDetail::SetEaseName(std::string name) {
  // An unknown name leaves the ease as it was, `InOutSine` by default.
  if (std::optional<engine::Ease> parsed = engine::EaseFromName(name)) ease_enterAnimation = *parsed;
}

void Panel_PaintDetail::Bind(engine::Fields& fields) {
  fields("panel", panel)("canvasGroup_bg", canvasGroup_bg)("videoCreateComp", videoCreateComp);
  fields("rect_loading", rect_loading)("topBtnPanel", topBtnPanel)("rect_picRoot", rect_picRoot);
  fields("pictureRT", pictureRT)("picturePanel", picturePanel)("otherPanelRT", otherPanelRT);
  fields("rect_waterMarkPanel", rect_waterMarkPanel)("waterMarkTemplate", waterMarkTemplate);
  fields("rect_bottomPanel", rect_bottomPanel)("btn_replay", btn_replay)("oldBtnComp", oldBtnComp);
  // `picDate` is the one field bound as optional, so code that uses it has to cope with its
  // absence.
  fields("newBtnComp", newBtnComp).Optional("picDate", picDate);
  fields.Property("ease_enterAnimation", this, &Panel_PaintDetail::EaseName, &Panel_PaintDetail::SetEaseName);
  fields("magnifyTime", magnifyTime)("shrinkTime", shrinkTime);
}

}  // namespace Tessary::UI
