/*
 * Receives the paint screen's events and passes them to the controller, most of them only after
 * checking that it still exists. The selected group is the one state kept here: a colour click
 * sets it, and the bucket handler compares its request with it. Leaving by the back button or from
 * the finish view runs through ExitPaint, which saves, announces, hides and resets in that order.
 * Init connects the handlers and Destroy, also run by the destructor, removes them.
 */
#include "painting/canvas/paint_ui_bridge.h"

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "painting/canvas/paint_collection_ctrl.h"
#include "painting/canvas/paint_controller.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "picture/diagnostics/paint_texture_issue_checker.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

using State = PaintController::State;

/// The screen point of a position in the UI's world, through the canvas that shows it.
glm::vec2 UIWorldToScreen(glm::vec3 uiWorldPos) {
  if (const engine::Ref<engine::Canvas> canvas = engine::Scenes::FindComponent<engine::Canvas>()) {
    return canvas->RootCanvas().WorldToScreen(uiWorldPos);
  }
  // Without a canvas, x and y are taken as screen coordinates unchanged.
  return glm::vec2(uiWorldPos);
}

}  // namespace

PaintUIBridge::~PaintUIBridge() { Destroy(); }

// Each subscription needs its counterpart in Destroy, because the handlers are bound to this
// object.
void PaintUIBridge::Init(PaintController* pc) {
  m_PaintController = engine::Ref<PaintController>(pc);
  UIResponse::onClickColorBlock.Add(this, &PaintUIBridge::OnClickColorBlock);
  UIResponse::onClickResetEvent.Add(this, &PaintUIBridge::OnClickResetEvent);
  UIBridge::onUseBucket.Add(this, &PaintUIBridge::OnUseBucket);
  UIBridge::onPaintViewAfterShow.Add(this, &PaintUIBridge::OnPaintViewAfterShow);
  UIBridge::onBeforePaintViewExit.Add(this, &PaintUIBridge::OnBeforePaintViewExit);
  UIBridge::onBeforePaintFinishViewExit.Add(this, &PaintUIBridge::OnBeforePaintFinishViewExit);
  UIResponse::onStoryBookItemCollectedClick.Add(this, &PaintUIBridge::OnStoryBookItemCollectedClick);
  UIResponse::onPaintHighlightTextureSelect.Add(this, &PaintUIBridge::OnPaintHighlightTextureSelect);
}

void PaintUIBridge::Destroy() {
  UIResponse::onClickColorBlock.RemoveAll(this);
  UIResponse::onClickResetEvent.RemoveAll(this);
  UIBridge::onUseBucket.RemoveAll(this);
  UIBridge::onPaintViewAfterShow.RemoveAll(this);
  UIBridge::onBeforePaintViewExit.RemoveAll(this);
  UIBridge::onBeforePaintFinishViewExit.RemoveAll(this);
  UIResponse::onStoryBookItemCollectedClick.RemoveAll(this);
  UIResponse::onPaintHighlightTextureSelect.RemoveAll(this);
}

void PaintUIBridge::OnClickColorBlock(const std::shared_ptr<ClickColorBlockArgs>& args) {
  PaintController* pc = m_PaintController.Get();
  if (!args || !pc || pc->CurrentState() != State::Ready) return;
  // Read before the overwrite, since the event carries both groups; it is -1 when nothing was
  // selected before.
  const int32_t oldGroupID = selectedGroupID;
  selectedGroupID = args->groupId;
  const bool isNewGroup = !args->isRepeat;
  pc->ShowHighlightRoomGroup(args->groupId, isNewGroup);
  // The selection and highlight are already done here, so without listeners only the building of
  // the payload is saved.
  if (!GameResponse::Paint::onSelectedRoomGroup.HasHandlers()) return;
  auto selected = std::make_shared<SelectedRoomGroupArgs>();
  selected->groupID = args->groupId;
  selected->oldGroupID = oldGroupID;
  selected->isNewGroup = isNewGroup;
  switch (args->triggerType) {
    case ClickColorBlockArgs::TriggerType::FirstAutoSelected:
      selected->type = SelectedRoomGroupArgs::TriggerType::FirstAutoSelected;
      break;
    case ClickColorBlockArgs::TriggerType::AutoSelected:
      selected->type = SelectedRoomGroupArgs::TriggerType::AutoSelected;
      break;
    // Trigger types other than the two automatic ones are reported as Manual.
    default:
      selected->type = SelectedRoomGroupArgs::TriggerType::Manual;
      break;
  }
  selected->runtimeData = pc->GetCurrentRuntimeData();
  GameResponse::Paint::onSelectedRoomGroup(selected);
}

void PaintUIBridge::OnClickResetEvent(const std::shared_ptr<ClickResetEventArgs>&) {
  PaintController* pc = m_PaintController.Get();
  if (!pc || pc->CurrentState() != State::Ready) return;
  PaintDragCtrl* drag = pc->dragCtrl();
  // A click during a running view animation is dropped, not queued.
  if (drag && !drag->IsInTweening()) drag->TweenResetView({});
}

void PaintUIBridge::OnUseBucket(const std::shared_ptr<UseBucketArgs>& args) {
  if (!args) return;
  // Past the null check, each path gives exactly one answer, so the requester learns whether the
  // bucket was used. The lambda holds args by reference and must not outlive this call.
  const auto answer = [&args](bool used) {
    if (args->onUseResult) args->onUseResult(used);
  };
  if (selectedGroupID == -1) {
    engine::LogWarning("PaintUIBridge: OnUseBucket(): selectedGroupID == -1");
    answer(false);
    return;
  }
  // A request can name a group that is no longer selected; it is refused so that the bucket fills
  // only the current one.
  if (args->groupId != selectedGroupID) {
    engine::LogWarning("PaintUIBridge: OnUseBucket(): args.groupId != selectedGroupID");
    answer(false);
    return;
  }
  PaintController* pc = m_PaintController.Get();
  if (!pc) {
    answer(false);
    return;
  }
  // The bucket's position is in the UI's world, so it goes to screen coordinates first and then
  // through the main camera into the paint scene. Without a main camera the screen x and y serve
  // as world values.
  const glm::vec2 screen = UIWorldToScreen(args->position_bucket);
  glm::vec3 world{screen, 0};
  if (const engine::Ref<engine::Camera> camera = engine::Camera::Main())
    world = camera->ScreenToWorldPoint({screen, 0});
  // The depth from the conversion is replaced by that of the controller's node, which puts the
  // point at the picture's depth.
  world.z = pc->GetNode().WorldPosition().z;
  answer(pc->PaintRoomGroup(args->groupId, false, world));
}

void PaintUIBridge::OnPaintViewAfterShow(const std::shared_ptr<PaintViewAfterShowArgs>&) {
  PaintController* pc = m_PaintController.Get();
  // With a black texture found, the finish check is skipped altogether.
  if (!pc || PaintTextureIssueChecker::Instance()->HasBlackTexture()) return;
  pc->CheckFinishPaint(true);
}

void PaintUIBridge::OnBeforePaintViewExit(const std::shared_ptr<PaintViewExitArgs>& args) {
  PaintController* pc = m_PaintController.Get();
  if (!args || !pc) return;
  // Only ClickBack ends the painting here. ClickNext just hides it, with no save or exit event
  // from this handler, and PaintFinish leaves it in place, to be ended when the finish view exits.
  switch (args->exitReason) {
    case PaintViewExitArgs::ExitReason::ClickBack:
      ExitPaint();
      break;
    case PaintViewExitArgs::ExitReason::ClickNext:
      pc->Hide();
      break;
    case PaintViewExitArgs::ExitReason::PaintFinish:
      break;
  }
}

void PaintUIBridge::OnBeforePaintFinishViewExit(const std::shared_ptr<PaintFinishViewExitArgs>&) { ExitPaint(); }

void PaintUIBridge::OnStoryBookItemCollectedClick(const std::shared_ptr<StoryBookItemCollectedClickArgs>&) {
  PaintController* pc = m_PaintController.Get();
  if (pc && pc->paintCollectionCtrl()) pc->paintCollectionCtrl()->MarkUIFinish();
}

void PaintUIBridge::OnPaintHighlightTextureSelect(const std::shared_ptr<PaintHighlightTextureSelectArgs>& args) {
  PaintController* pc = m_PaintController.Get();
  if (!args || !pc) return;
  pc->SetHighlightTexture(args->paintHighlightTextureName);
  pc->SetHighlightTextureColor(args->paintHighlightTextureColor);
}

void PaintUIBridge::ExitPaint() {
  PaintController* pc = m_PaintController.Get();
  if (!pc) return;
  // Saving comes before ResetPaint, while the controller still holds the painting.
  pc->SavePicDataIfNeed(0);
  if (GameResponse::Paint::onExitPaint.HasHandlers()) {
    auto args = std::make_shared<ExitPaintArgs>();
    args->picNameID = pc->currentPicNameID();
    args->isPainted = pc->IsPaintDirty();
    args->isFinishPaint = pc->GetIsFinishAllPaint();
    args->paintDuration = pc->GetDurationFromPaintStart();
    args->runtimeData = pc->GetCurrentRuntimeData();
    // Listeners run while the painting is still loaded: the replay stops on this event and the
    // stuck-point report reads its progress from the controller. Raising it after ResetPaint would
    // leave them with a painting already torn down.
    GameResponse::Paint::onExitPaint(args);
  }
  pc->Hide();
  pc->ResetPaint(true);
}

}  // namespace Tessary
