/*
 * Makes a replay video of a picture and then shares or saves it, showing progress in a ring.
 * Control runs through creatStatus: preparation, frame rendering, encoding and finish, with
 * failure and time-out as side exits. The work is done by callbacks that may arrive late, so
 * several of them check the status before moving on. Progress from both rendering and encoding
 * goes into one target on a scale of 0 to 100, and Update moves the displayed value towards it.
 * The share or save action is stored at the start and runs after the panel has hidden.
 */
#include "ui/paint/finish/video_create_comp.h"

#include <algorithm>
#include <cmath>

#include "common/events/ui_enums.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "framework/routines/coroutine_controller.h"
#include "painting/playback/paint_playback_helper.h"
#include "painting/playback/paint_playback_record_context_data.h"
#include "ui/navigation/game_helper.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/widgets/effects/ui_fill_amount_round_corner.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary::UI {

ENGINE_COMPONENT(VideoCreateComp);

namespace {

constexpr float kFailToastSeconds = 2.5f;

// Takes a fraction from 0 to 1 and does nothing if the image or its round-corner fill component is
// missing.
void SetFill(const engine::Ref<engine::UIImage>& image, float amount) {
  engine::UIImage* ring = image.Get();
  if (!ring) return;
  if (auto fill = ring->GetNode().GetComponent<UIFillAmount_RoundCorner>()) fill->set_fillAmount(amount);
}

}  // namespace

void VideoCreateComp::IninData(std::function<void(bool)> activeChangeHandle,
                               std::function<void()> onPreprocessSuccess) {
  // Init comes before the handlers are stored, so on first use a TellActive(false) raised inside
  // it reaches nobody.
  Init();
  m_activeChangeHandle = std::move(activeChangeHandle);
  m_OnRecordPlayBackPreprocessSuccess = std::move(onPreprocessSuccess);
}

void VideoCreateComp::OnInit() {
  if (loadBtn) loadBtn->on_click.Add(this, &VideoCreateComp::OnLoadBtnClick);
  if (closeBtn) closeBtn->on_click.Add(this, &VideoCreateComp::OnCloseBtnClick);
  Hide(false);
  TellActive(false);
}

void VideoCreateComp::TellActive(bool active) {
  if (m_activeChangeHandle) m_activeChangeHandle(active);
}

void VideoCreateComp::DealVideoWithType(const std::string& picname, DetailBtnType btnType, glm::vec3 worldPos,
                                        PaintPlaybackType paintPlayback) {
  if (picname.empty() || (btnType != DetailBtnType::ShareVideo && btnType != DetailBtnType::SaveVideo)) return;
  // The name is captured by value because the action can run long after this call has returned.
  std::function<void()> action = [picname, btnType] {
    if (btnType == DetailBtnType::ShareVideo) {
      UILogicController::Instance()->DOShareVideo(picname);
    } else {
      UILogicController::Instance()->DoSaveVideo(picname);
    }
  };
  // A video made earlier is used at once, and the panel never opens.
  if (GameHelper::IsVideoExist(picname)) {
    action();
    return;
  }
  picName = picname;
  onCreatSucHandle = std::move(action);
  playbackType = paintPlayback;
  if (engine::Node* panel = root.Get()) {
    // The world position matters just for its height: the next line puts x back to 0, so the panel
    // stays on its horizontal anchor.
    panel->SetWorldPosition(worldPos);
    panel->SetAnchoredPosition({0, panel->AnchoredPosition().y});
  }
  ShowComp();
}

void VideoCreateComp::ShowComp() {
  Show(false);
  TellActive(true);
}

void VideoCreateComp::HideComp() {
  Hide(false);
  TellActive(false);
}

void VideoCreateComp::SetStatus(VideoCreatStatus status) {
  creatStatus = status;
  // The two buttons are never both activated here. While rendering, the load button is visible and
  // can be tapped; while encoding it stays visible but ignores taps; after a failure or time-out
  // the close button takes its place.
  const bool indicator = status == VideoCreatStatus::none || status == VideoCreatStatus::preprogress ||
                         status == VideoCreatStatus::renderFrames || status == VideoCreatStatus::creatVideo ||
                         status == VideoCreatStatus::finish;
  const bool cancel = status == VideoCreatStatus::createFail || status == VideoCreatStatus::timeOut_CreatVideo;
  if (loadBtn) {
    loadBtn->GetNode().SetActive(indicator);
    loadBtn->SetInteractable(status == VideoCreatStatus::none || status == VideoCreatStatus::preprogress ||
                             status == VideoCreatStatus::renderFrames);
  }
  if (closeBtn) {
    closeBtn->GetNode().SetActive(cancel);
    closeBtn->SetInteractable(status != VideoCreatStatus::creatVideo && status != VideoCreatStatus::finish);
  }
}

void VideoCreateComp::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  SetStatus(VideoCreatStatus::none);
  m_progressStart = false;
  m_currentProgress = 0;
  m_tragetProgress = 0;
  SetFill(loadProgressAni, 0);
}

void VideoCreateComp::OnAfterShow() {
  BaseUIComponent::OnAfterShow();
  // The status must be set before anything else, since OnPreprocessed ignores a result that
  // arrives in another state.
  SetStatus(VideoCreatStatus::preprogress);
  // The video is the replay of the picture's steps: without its whole record the replay would show the bare line
  // art and never end, so the preparation fails at once and the page keeps the painting it shows.
  if (!PaintPlaybackHelper::HasWholeStepRecord(picName)) {
    OnPreprocessed(false);
    return;
  }
  // Playback is a shared helper, so whatever it was playing is stopped before this picture is
  // prepared.
  PaintPlaybackHelper::BreakAndResetPlayback();
  engine::Ref<VideoCreateComp> self(this);
  PaintPlaybackHelper::Preprocess(picName, playbackType, [self](bool success) {
    if (self) self->OnPreprocessed(success);
  });
}

void VideoCreateComp::OnPreprocessed(bool success) {
  // Drops a result that comes after the player has closed the panel, because closing has already
  // changed the status.
  if (creatStatus != VideoCreatStatus::preprogress || !isShown()) return;
  if (!success) {
    SetStatus(VideoCreatStatus::createFail);
    return;
  }
  if (m_OnRecordPlayBackPreprocessSuccess) m_OnRecordPlayBackPreprocessSuccess();
  SetStatus(VideoCreatStatus::renderFrames);
  auto context = std::make_shared<PaintPlaybackRecordContextData>();
  context->InitDefaultParams(picName);
  // The video carries a watermark unless it has been removed for this picture.
  context->useWaterMark = !DataHelper::IsPicRemoveWatermark(picName);
  engine::Ref<VideoCreateComp> self(this);
  context->onFrame = [self](float progress) {
    if (self) self->OnFrameRendered(progress);
  };
  context->onAllFinish = [self](int) {
    if (self) self->OnAllFramesRendered();
  };
  PaintPlaybackHelper::PlayAndRecord(picName, context);
}

void VideoCreateComp::OnFrameRendered(float progress) {
  m_progressStart = true;
  // Rendering fills the first kRenderShare of the ring: a progress of 0.5 sets the target to half
  // of that share, times 100.
  m_tragetProgress = std::clamp(progress, 0.f, 1.f) * kRenderShare * 100;
}

void VideoCreateComp::OnAllFramesRendered() {
  // Closing during rendering sets the status to finish, so a completion that follows can't start
  // the encoding.
  if (creatStatus != VideoCreatStatus::renderFrames && creatStatus != VideoCreatStatus::timeOut_CreatVideo) return;
  SetStatus(VideoCreatStatus::creatVideo);
  engine::Ref<VideoCreateComp> self(this);
  GameHelper::CreateVideo(
      picName,
      [self](float progress) {
        if (self) self->OnEncodeProgress(progress);
      },
      [self](bool success) {
        if (self) self->OnEncodeFinished(success);
      });
}

void VideoCreateComp::OnEncodeProgress(float progress) {
  // Encoding fills the rest of the ring: 0 starts exactly where rendering ended and 1 gives 100,
  // so the target doesn't jump back between the stages.
  m_tragetProgress = (kRenderShare + (1 - kRenderShare) * std::clamp(progress, 0.f, 1.f)) * 100;
}

void VideoCreateComp::OnEncodeFinished(bool success) {
  m_tragetProgress = std::max(m_tragetProgress, 100.f);
  if (!success) {
    SetStatus(VideoCreatStatus::createFail);
    Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText("Save failed"), kFailToastSeconds);
    HideComp();
    return;
  }
  SetStatus(VideoCreatStatus::finish);
  engine::Ref<VideoCreateComp> self(this);
  // The panel stays up for kFinishDelay before it hides and the action runs.
  Game::CoroutineController::DelayDoAction(kFinishDelay, [self] {
    if (self) self->OnFinishDelay();
  });
}

void VideoCreateComp::OnFinishDelay() {
  // Both are copied before HideComp because hiding clears onCreatSucHandle in OnAfterHide; read
  // afterwards, the action could already be gone.
  std::function<void()> action = onCreatSucHandle;
  const std::string name = picName;
  HideComp();
  if (action && !name.empty()) action();
}

void VideoCreateComp::Update() {
  if (!m_progressStart) return;
  const double now = engine::Time::RealtimeSinceStartup();
  if (m_currentProgress < m_tragetProgress) {
    m_currentProgress += engine::Time::DeltaTime() * m_progressSpeed;
    lastChangeTime = now;
    // Snaps to the target once the whole part has reached it: with a target of 40, a step from
    // 39.8 to 40.3 is set back to 40.
    if (std::floor(m_currentProgress) >= m_tragetProgress) m_currentProgress = m_tragetProgress;
    if (m_currentProgress > 100) {
      m_currentProgress = 100;
      m_progressStart = false;
    }
    SetFill(loadProgressAni, m_currentProgress / 100);
  }
  // Watches for a stall. The timer restarts while the ring moves; each time it runs out, the value
  // is compared with the one kept at the previous check. If encoding stops at 60 with another
  // value kept, the first check stores 60 and the second switches to the time-out state, which
  // brings up the close button.
  if (now - lastChangeTime >= m_notResponseTime) {
    lastChangeTime = now;
    if (m_currentProgress == lastChangeTiemValue && creatStatus == VideoCreatStatus::creatVideo) {
      SetStatus(VideoCreatStatus::timeOut_CreatVideo);
    }
    lastChangeTiemValue = m_currentProgress;
  }
}

// Tapping the ring cancels nothing; it just reveals the close button. The next SetStatus call sets
// both buttons again, so moving from preparation to rendering brings the ring back.
void VideoCreateComp::OnLoadBtnClick() {
  if (loadBtn) loadBtn->GetNode().SetActive(false);
  if (closeBtn) closeBtn->GetNode().SetActive(true);
}

void VideoCreateComp::OnCloseBtnClick() {
  switch (creatStatus) {
    case VideoCreatStatus::preprogress:
      PaintPlaybackHelper::BreakAndResetPlayback();
      SetStatus(VideoCreatStatus::finish);
      break;
    case VideoCreatStatus::renderFrames:
      // The status changes before StopRecord, so a completion raised by stopping is ignored.
      // PlayToEnd then takes the replay to its end, so the page isn't left with a half-painted
      // picture.
      SetStatus(VideoCreatStatus::finish);
      PaintPlaybackHelper::StopRecord();
      PaintPlaybackHelper::PlayToEnd();
      break;
    case VideoCreatStatus::creatVideo:
      // Encoding can't be cancelled from here: the panel stays open until it finishes or times
      // out.
      return;
    case VideoCreatStatus::timeOut_CreatVideo:
      PaintPlaybackHelper::StopRecord();
      SetStatus(VideoCreatStatus::createFail);
      break;
    default:
      SetStatus(VideoCreatStatus::createFail);
      break;
  }
  HideComp();
}

void VideoCreateComp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  // Drops the pending share or save, so an action from a cancelled video can't run later.
  onCreatSucHandle = nullptr;
}

void VideoCreateComp::Bind(engine::Fields& fields) {
  fields("root", root)("loadProgressAni", loadProgressAni)("loadBtn", loadBtn)("closeBtn", closeBtn);
}

}  // namespace Tessary::UI
