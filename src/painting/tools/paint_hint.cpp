/*
 * Carries out a hint and remembers it for as long as it is of use. A click on help leads through
 * FindHintRoom to DoHint, which marks the hint, has the PaintController focus the room, then
 * counts and announces it. The mark goes when a picture opens, a room is painted, another group is
 * picked by hand, or the view is moved by something other than the focus tween. GetCanHintState
 * reads that mark for callers.
 */
#include "painting/tools/paint_hint.h"

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/payloads/ui_response_rk_args.h"
#include "common/events/ui_response.h"
#include "common/events/ui_response_rk.h"
#include "common/sound/game_sound_help.h"
#include "data/records/player_save_data.h"
#include "data/records/prop_types.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "painting/canvas/paint_controller.h"
#include "painting/numbers/number_controller.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {

ENGINE_COMPONENT(PaintHint);

// The controller is looked up on this component's own node; the methods that use it test for null
// and then do nothing or report that no hint is possible.
void PaintHint::Awake() { m_PaintController = GetNode().GetComponent<PaintController>(); }

void PaintHint::OnEnable() {
  UIResponse::onClickHelpGame.Add(this, &PaintHint::OnClickHelpGame);
  UIResponse_RK::onPopVideoClick.Add(this, &PaintHint::OnPopVideoClick);
  GameResponse::Paint::onPaintInitFinish.Add(this, &PaintHint::OnPaintInitFinish);
  GameResponse::Paint::onSelectedRoomGroup.Add(this, &PaintHint::OnSelectedRoomGroup);
  GameResponse::Paint::onPaintRoom.Add(this, &PaintHint::OnPaintRoom);
  GameResponse::Paint::onDragCtrlChanged.Add(this, &PaintHint::OnDragCtrlChanged);
}

void PaintHint::OnDisable() {
  UIResponse::onClickHelpGame.RemoveAll(this);
  UIResponse_RK::onPopVideoClick.RemoveAll(this);
  GameResponse::Paint::onPaintInitFinish.RemoveAll(this);
  GameResponse::Paint::onSelectedRoomGroup.RemoveAll(this);
  GameResponse::Paint::onPaintRoom.RemoveAll(this);
  GameResponse::Paint::onDragCtrlChanged.RemoveAll(this);
}

// One pass keeps two candidates, the smallest room on screen and the smallest anywhere. With 9 and
// 12 cells on screen and 5 off screen, the one with 9 wins; with none on screen, or no camera, the
// one with 5 does. Null means that the group isn't among the remaining ones or no room could be
// found.
std::shared_ptr<Room> PaintHint::FindHintRoom(int groupID) const {
  PaintController* pc = m_PaintController.Get();
  const std::shared_ptr<PaintRuntimeData> runtime = pc ? pc->GetCurrentRuntimeData() : nullptr;
  if (!runtime) return nullptr;
  std::shared_ptr<RuntimeRoomGroup> group;
  for (const auto& remain : runtime->GetRemainGroups(false)) {
    if (remain->groupID == groupID) {
      group = remain;
      break;
    }
  }
  if (!group || group->remainRooms.empty()) return nullptr;
  const std::shared_ptr<PaintTextureData> data = pc->GetCurrentPaintTextureData();
  if (!data) return nullptr;
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  std::shared_ptr<Room> onScreen, anywhere;
  for (const auto& remain : group->remainRooms) {
    std::shared_ptr<Room> room = data->GetRoom(remain->roomID);
    if (!room) continue;
    const glm::ivec2 center = PaintController::CenterGridOf(*room, data->width);
    // The first of equally small rooms wins: only a strictly smaller one replaces it.
    if (!anywhere || room->GridCount() < anywhere->GridCount()) anywhere = room;
    if (camera) {
      const glm::vec3 viewport = camera->WorldToViewportPoint(pc->GridPosToWorldPos(center.x, center.y));
      // Only the centre cell is tested, edges included, so a large room that is partly visible
      // counts as off screen when its centre is.
      const bool inside = viewport.x >= 0 && viewport.x <= 1 && viewport.y >= 0 && viewport.y <= 1;
      if (inside && (!onScreen || room->GridCount() < onScreen->GridCount())) onScreen = room;
    }
  }
  return onScreen ? onScreen : anywhere;
}

PaintHint::PaintHintAvailableState PaintHint::GetCanHintState() const {
  PaintController* pc = m_PaintController.Get();
  // Comes before the mark: while the controller can't focus, the answer is CannotHint even if a
  // hint is still on show.
  if (!pc || !pc->CanFocusRoom()) return PaintHintAvailableState::CannotHint;
  return m_IsAlreadyHint ? PaintHintAvailableState::AlreadyHint : PaintHintAvailableState::CanHint;
}

void PaintHint::PlayHintEffectOnLastHintRoom() {
  if (m_LastHintRoomID == -1) return;
  if (const engine::Ref<NumberController> numbers = NumberController::InstanceNotAutoCreate()) {
    numbers->PlayHintEffect(m_LastHintRoomID);
  }
}

void PaintHint::MarkHintState(int roomID) {
  m_IsAlreadyHint = true;
  m_LastHintRoomID = roomID;
}

void PaintHint::ResetHintState() {
  m_IsAlreadyHint = false;
  m_LastHintRoomID = -1;
}

void PaintHint::OnClickHelpGame(const std::shared_ptr<ClickHelpGameArgs>& args) {
  if (!args) return;
  PaintController* pc = m_PaintController.Get();
  std::shared_ptr<Room> room = FindHintRoom(args->groupId);
  // Left before DoHint, so a click that can't be served neither replaces the last hint nor calls
  // onHintFinish.
  if (!room || !pc || !pc->CanFocusRoom()) return;
  const int roomID = room->roomID;
  // The id is copied beforehand because room is moved away here. The callback holds copies and not
  // this, so it can run after the function has returned. The number flashes only when the focus
  // succeeded, while onHintFinish hears of either result.
  DoHint(std::move(room), [roomID, onHintFinish = args->onHintFinish](bool success) {
    if (success) {
      if (const engine::Ref<NumberController> numbers = NumberController::InstanceNotAutoCreate()) {
        numbers->PlayHintEffect(roomID);
      }
    }
    if (onHintFinish) onHintFinish({.success = success});
  });
}

void PaintHint::DoHint(std::shared_ptr<Room> room, std::function<void(bool)> onFinish) {
  PaintController* pc = m_PaintController.Get();
  if (!pc || !room) return;
  // Marked before the focus begins, so whatever FocusRoom sets off already finds the new hint in
  // place.
  MarkHintState(room->roomID);
  // A refused focus ends here: it adds nothing to the count, plays no sound and sends no event.
  if (!pc->FocusRoom(*room, std::move(onFinish))) return;
  ++m_CurrentPicTotalUseHintCount;
  GameSoundHelp::PlaySound2D("s_hint");
  if (!GameResponse::Paint::onPaintHint.HasHandlers()) return;
  auto args = std::make_shared<PaintHintArgs>();
  args->roomID = room->roomID;
  args->groupID = room->groupID;
  args->result = PaintHintArgs::HintResult::HintSuccess_Free;
  GameResponse::Paint::onPaintHint(args);
}

void PaintHint::OnPopVideoClick(const std::shared_ptr<PopVideoClickArgs>& args) {
  if (!args) return;
  if (args->isNeedVideo) {
    WatchVideoWithHintPop([count = args->count] { DataHelper::AddHintCount(count, PropChangedReason::PopVideo); });
    return;
  }
  DataHelper::AddHintCount(args->count, PropChangedReason::PopVideo);
}

// The last room id belongs to the previous picture, so it is dropped first. The count then goes on
// from the saved record: 3 hints used earlier make the next one the fourth. Without a record it
// starts at 0.
void PaintHint::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>& args) {
  ResetHintState();
  const MyPictureInfo* record = args ? DataHelper::GetMyPic(args->picNameID) : nullptr;
  m_CurrentPicTotalUseHintCount = record ? record->totalUsedHintCount : 0;
}

void PaintHint::OnSelectedRoomGroup(const std::shared_ptr<SelectedRoomGroupArgs>& args) {
  // Automatic selections and a second pick of the same group keep the hint, since its room still
  // fits the selected colour.
  if (args && args->isNewGroup && args->type == SelectedRoomGroupArgs::TriggerType::Manual) ResetHintState();
}

void PaintHint::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  if (args && args->result == PaintResultType::Success) ResetHintState();
}

void PaintHint::OnDragCtrlChanged(const std::shared_ptr<DragCtrlChangedArgs>& args) {
  // The hint's own focus moves the view as well; without this exception it would clear the mark
  // that DoHint has just set.
  if (args && !args->isChangedByFocusTween) ResetHintState();
}

}  // namespace Tessary
