// Tap painting and the hit test: from a lifted finger to painted regions.
#include <algorithm>
#include <cmath>
#include <random>

#include <glm/geometric.hpp>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/physics/raycast.h"
#include "engine/render/camera.h"
#include "engine/scene/node.h"
#include "painting/animated/ap_animation_controller.h"
#include "painting/canvas/paint_auto_saver.h"
#include "painting/canvas/paint_controller.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "painting/canvas/paint_ui_bridge.h"
#include "painting/tools/paint_bucket_effect_controller.h"
#include "picture/model/paint_setting.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/paint_util.h"
#include "picture/model/room.h"
#include "picture/paint/paint_processor.h"
#include "picture/paint/paint_room_animation.h"
#include "picture/paint/paint_runtime_data.h"

namespace Tessary {
namespace {

using Result = PaintCheckResult::Result;

// The distance between the probe squares around a tap, in screen pixels, followed by the number of
// random probes and the screen width at which the hit radius applies unscaled.
constexpr int32_t kRingStep = 3;
constexpr int kRandomTries = 70;
constexpr float kDesignWidth = 1080;

// Seeded once, on first use; later searches go on from the same sequence.
std::minstd_rand& SearchRandom() {
  static std::minstd_rand random(std::random_device{}());
  return random;
}

}  // namespace

// The cell index counts row by row: with a width of 100, index 250 is column 50, row 2. A negative
// index or a width of zero or less falls back to the middle of the bounds, which also keeps the
// division from a zero divisor.
glm::ivec2 PaintController::CenterGridOf(const Room& room, int32_t width) {
  if (width <= 0 || room.centerGrid < 0) return {room.bounds.centerX(), room.bounds.centerY()};
  return {room.centerGrid % width, room.centerGrid / width};
}

// Taps count only while the picture is Ready, and not while the view is moving to a focus. The
// fill is animated only if the setting, the animation object and its own two checks all agree;
// otherwise it is painted at once.
void PaintController::OnPressUp(glm::vec2 screenPos) {
  if (m_CurrentState != State::Ready || (m_DragCtrl && m_DragCtrl->IsFocusTweening())) return;
  const bool tween = PaintSetting::AllowPaintTween && m_PaintRoomAnimation &&
                     m_PaintRoomAnimation->IsAnimatedFillOn() && m_PaintRoomAnimation->CanPlay();
  DoClickToPaint(screenPos, tween);
}

// Goes from screen point to ray, to hit point, to the node's local space, to a 0 to 1 position and
// at last to a grid cell. Each step that fails gives NotHit with no region and cell -1, -1.
PaintCheckResult PaintController::CheckPaintPos(glm::vec2 screenPos) const {
  const glm::vec2 screen = engine::Screen::Size();
  if (screenPos.x < 0 || screenPos.y < 0 || screenPos.x > screen.x || screenPos.y > screen.y) {
    return {nullptr, -1, -1, Result::NotHit};
  }
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  if (!camera || !m_PaintTextureData) return {nullptr, -1, -1, Result::NotHit};
  const std::optional<engine::RaycastHit> hit =
      engine::Physics::Raycast(camera->ScreenPointToRay(screenPos), static_cast<uint32_t>(m_PicLayerMask));
  if (!hit) return {nullptr, -1, -1, Result::NotHit};
  const glm::vec3 local = GetNode().InverseTransformPoint(hit->point);
  // The local origin is the middle of the picture, so half the size is added first. With size 10
  // and local x -2.5, u is 0.25, which on a grid 400 wide is column 100. A size of zero gives 0
  // and is not divided by.
  const float u = m_RendererSize.x != 0 ? std::clamp((local.x + m_RendererSize.x / 2) / m_RendererSize.x, 0.f, 1.f) : 0;
  const float v = m_RendererSize.y != 0 ? std::clamp((local.y + m_RendererSize.y / 2) / m_RendererSize.y, 0.f, 1.f) : 0;
  const auto gx = static_cast<int32_t>(std::floor(u * static_cast<float>(m_PaintTextureData->width)));
  const auto gy = static_cast<int32_t>(std::floor(v * static_cast<float>(m_PaintTextureData->height)));
  return CheckPaintRoom(gx, gy);
}

// The order of the checks decides the answer: a missing selection comes before everything else,
// and a painted region reads as AlreadyPaint even if its colour is also the wrong one. The region
// travels along with a refusal too, which DoClickToPaint and OnLongPress rely on.
PaintCheckResult PaintController::CheckPaintRoom(int32_t gx, int32_t gy) const {
  std::shared_ptr<Room> room = m_PaintProcessor->FindPaintTargetRoom(gx, gy);
  const int32_t selected = GetCurrentSelectedGroupID();
  Result result;
  if (selected == -1) {
    result = Result::NoSelectedGroup;
  } else if (!room) {
    result = Result::NotFindRoom;
  } else if (m_PaintRuntimeData->IsPainted(*room)) {
    result = Result::AlreadyPaint;
  } else if (room->groupID == selected) {
    result = Result::Success;
  } else {
    result = Result::WrongColor;
  }
  return {std::move(room), gx, gy, result};
}

// For a region the program picked itself, so the selected group is not compared. A null region
// gives Success, so callers must rule that out, as the bucket callback does.
PaintCheckResult PaintController::CheckPaintRoom(std::shared_ptr<Room> room, int32_t gx, int32_t gy) const {
  const Result result = room && m_PaintRuntimeData->IsPainted(*room) ? Result::AlreadyPaint : Result::Success;
  return {std::move(room), gx, gy, result};
}

// Finds a target first and paints second. If the search finds nothing better, the result of the
// tap itself is kept, so the failure reported is the one under the finger.
void PaintController::DoClickToPaint(glm::vec2 screenPos, bool tween) {
  PaintCheckResult found = CheckPaintPos(screenPos);
  if (found.result != Result::Success) {
    // A finger covers more than a pixel: look around the tap for a region of the selected colour.
    const int32_t radius =
        std::min(PaintSetting::paintHitCheckRadius,
                 static_cast<int32_t>(std::floor(static_cast<float>(PaintSetting::paintHitCheckRadius) / kDesignWidth *
                                                 engine::Screen::Width())));
    // The radius shrinks on screens narrower than 1080 but never grows past the setting: a setting
    // of 54 gives 27 at a width of 540, and stays 54 at 1440.
    std::optional<PaintCheckResult> near;
    // Tests eight points on each square, 3, 6, 9 and so on from the tap, and stops at the first
    // hit, so nearer squares win. A radius of 27 means up to 72 probes, each with its own raycast.
    for (int32_t d = kRingStep; d <= radius && !near; d += kRingStep) {
      for (int i = -1; i <= 1 && !near; ++i) {
        for (int j = -1; j <= 1 && !near; ++j) {
          // The middle point is the tap itself, which has been tested already.
          if (i == 0 && j == 0) continue;
          PaintCheckResult probe = CheckPaintPos(screenPos + glm::vec2(i * d, j * d));
          if (probe.result == Result::Success) near = std::move(probe);
        }
      }
    }
    // Random points then cover the gaps between the squares. The check is needed because the
    // distribution requires its lower bound not to exceed the upper one, which a negative radius
    // would break.
    if (!near && radius >= 0) {
      std::uniform_int_distribution<int32_t> offset(-radius, radius);
      for (int attempt = 0; attempt < kRandomTries && !near; ++attempt) {
        const glm::vec2 jitter(static_cast<float>(offset(SearchRandom())), static_cast<float>(offset(SearchRandom())));
        PaintCheckResult probe = CheckPaintPos(screenPos + jitter);
        if (probe.result == Result::Success) near = std::move(probe);
      }
    }
    if (near) found = std::move(*near);
  }

  switch (m_PaintMode) {
    case PaintMode::Normal:
      // Failed results are passed on as well: PaintRoom paints nothing for them, but AcceptPaint
      // reports them.
      PaintRoom(found, tween, true, true, true, true);
      break;
    case PaintMode::PaintAllGroupOnce:
    case PaintMode::PaintAllGroupAlways: {
      std::vector<std::shared_ptr<Room>> remain;
      // Taken from the region found, whatever the result. For a wrong colour the list can be
      // filled, and PaintRooms then refuses it as a whole.
      if (found.room) remain = GetRemainRoomsInGroup(found.room->groupID);
      if (!remain.empty()) {
        PaintRooms(remain, found, tween, true, true, true, true);
      } else {
        // Reached when no region was found or its group has nothing left; the single call then
        // does the reporting.
        PaintRoom(found, tween, true, true, true, true);
      }
      // Only a successful tap uses up the one-time mode. The reset has to follow the painting,
      // because ParamsOf reads the mode to fill isPaintAllGroup.
      if (found.result == Result::Success && m_PaintMode == PaintMode::PaintAllGroupOnce)
        m_PaintMode = PaintMode::Normal;
      break;
    }
  }
}

// For a miss the cell is -1, -1, which GridPosToLocalPos clamps to the corner with the smallest x
// and y. The positions are then filled in but do not tell where the tap was.
PaintParamsInfo PaintController::ParamsOf(const PaintCheckResult& result) const {
  PaintParamsInfo info;
  info.triggeredWorldPos = GridPosToWorldPos(result.gx, result.gy);
  info.triggeredScreenPos = GridPosToScreenPos(result.gx, result.gy);
  info.isPaintAllGroup = m_PaintMode == PaintMode::PaintAllGroupOnce || m_PaintMode == PaintMode::PaintAllGroupAlways;
  return info;
}

// The number must be a PaintResultType, not a PaintCheckResult::Result; AcceptPaint converts
// between the two.
void PaintController::ReportToRuntime(const Room& room, int result, const PaintParamsInfo& info, bool callEvent) {
  m_PaintRuntimeData->OnPaintRoom(room, static_cast<PaintResultType>(result), info, callEvent);
}

// Sets both marks that an unforced save asks for, then checks for the end of the picture. It must
// come after the report to the runtime data, which CheckFinishPaint asks whether everything is
// painted.
void PaintController::OnPaintSuccessDirty(bool dirty) {
  if (!dirty) return;
  m_IsPaintDirty = true;
  m_SaveDataDirty = true;
  CheckFinishPaint(false);
}

namespace {

void RaiseHitFailed(PaintCheckResult::Result result) {
  if (!GameResponse::Paint::onPaintRoomHitFailed.HasHandlers()) return;
  auto args = std::make_shared<PaintRoomHitFailedArgs>();
  switch (result) {
    case Result::NoSelectedGroup:
      args->type = PaintRoomHitFailedArgs::FailedType::NoSelectedGroup;
      break;
    case Result::NotFindRoom:
      args->type = PaintRoomHitFailedArgs::FailedType::NotFindRoom;
      break;
    default:
      args->type = PaintRoomHitFailedArgs::FailedType::NotHit;
      break;
  }
  GameResponse::Paint::onPaintRoomHitFailed(args);
}

void TellAnimatedScene(const Room& room) {
  if (const engine::Ref<APAnimationController> animated = APAnimationController::InstanceNotAutoCreate()) {
    animated->OnPaintRoom(&room);
  }
}

}  // namespace

// True only for Success. Results without a usable target raise the hit-failed event, whatever
// callEvent says; a painted or wrongly coloured region goes to the runtime data, which is handed
// callEvent.
bool PaintController::AcceptPaint(const PaintCheckResult& checkResult, const PaintParamsInfo& info, bool callEvent) {
  switch (checkResult.result) {
    case Result::NotHit:
    case Result::NoSelectedGroup:
    case Result::NotFindRoom:
      RaiseHitFailed(checkResult.result);
      return false;
    case Result::AlreadyPaint:
    case Result::WrongColor:
      if (checkResult.room) {
        const auto type =
            checkResult.result == Result::AlreadyPaint ? PaintResultType::AlreadyPaint : PaintResultType::WrongColor;
        ReportToRuntime(*checkResult.room, static_cast<int>(type), info, callEvent);
      }
      return false;
    case Result::Success:
      break;
  }
  return true;
}

// Checks, fills the region, reports it, records the step, tells the animated scene and marks the
// picture dirty last. The flags let a replay leave out the parts meant for a live tap.
void PaintController::PaintRoom(const PaintCheckResult& checkResult, bool tween, bool checkRuntimeData, bool callEvent,
                                bool record, bool dirty) {
  if (!m_PaintTextureData) {
    engine::LogError("PaintController : PaintRoom(): can't paint room, because m_PaintTextureData is null!");
    return;
  }
  const PaintParamsInfo info = ParamsOf(checkResult);
  if (!AcceptPaint(checkResult, info, callEvent)) return;
  const std::shared_ptr<Room>& room = checkResult.room;
  // A Success can carry no region, since CheckPaintRoom with a given region does not refuse null.
  if (!room) return;
  if (tween && m_PaintRoomAnimation) {
    // The fill spreads from the tapped cell.
    m_PaintRoomAnimation->PlayPaintRoom(*m_PaintProcessor, room, checkResult.gx, checkResult.gy);
  } else {
    m_PaintProcessor->PaintRoom(room.get());
  }
  if (checkRuntimeData) ReportToRuntime(*room, static_cast<int>(PaintResultType::Success), info, callEvent);
  if (record) m_PaintRecorder.AddStep(*room, checkResult.gx, checkResult.gy);
  TellAnimatedScene(*room);
  OnPaintSuccessDirty(dirty);
}

// The one click result decides for the whole list: the regions are not checked one by one for
// colour or being painted, so callers pass only what is left of a group.
void PaintController::PaintRooms(std::span<const std::shared_ptr<Room>> rooms, const PaintCheckResult& clickCheckResult,
                                 bool tween, bool checkRuntimeData, bool callEvent, bool record, bool dirty) {
  if (!m_PaintTextureData) {
    engine::LogError("PaintController : __PaintRooms(): can't paint room, because m_PaintTextureData is null!");
    return;
  }
  const PaintParamsInfo info = ParamsOf(clickCheckResult);
  if (!AcceptPaint(clickCheckResult, info, callEvent)) return;
  if (tween && m_PaintRoomAnimation) {
    m_PaintRoomAnimation->PlayPaintRooms(*m_PaintProcessor, rooms, clickCheckResult.gx, clickCheckResult.gy);
  } else {
    for (const auto& room : rooms) m_PaintProcessor->PaintRoom(room.get());
  }
  const int32_t width = m_PaintTextureData->width;
  for (const auto& room : rooms) {
    if (!room) continue;
    if (checkRuntimeData) ReportToRuntime(*room, static_cast<int>(PaintResultType::Success), info, callEvent);
    if (record) {
      // Only one region was tapped, so each step stores its own region's centre in place of the
      // tapped cell.
      const glm::ivec2 center = CenterGridOf(*room, width);
      m_PaintRecorder.AddStep(*room, center.x, center.y);
    }
    TellAnimatedScene(*room);
  }
  // Called once after the loop, so the finish check sees the whole group as painted and starts one
  // finish routine at most for it.
  OnPaintSuccessDirty(dirty);
}

std::vector<std::shared_ptr<Room>> PaintController::GetRemainRoomsInGroup(int32_t groupID) const {
  engine::Color unused;
  return GetRemainRoomsInGroup(groupID, unused);
}

// Gives white and an empty list when the group is unknown, has nothing left or no picture is
// loaded.
std::vector<std::shared_ptr<Room>> PaintController::GetRemainRoomsInGroup(int32_t groupID,
                                                                          engine::Color& groupColor) const {
  groupColor = engine::Color::kWhite;
  const std::shared_ptr<RuntimeRoomGroup> group = [&]() -> std::shared_ptr<RuntimeRoomGroup> {
    for (const auto& remain : m_PaintRuntimeData->GetRemainGroups(false)) {
      if (remain->groupID == groupID) return remain;
    }
    return nullptr;
  }();
  if (!group || group->remainRooms.empty() || !m_PaintTextureData) return {};
  groupColor = group->color;
  std::vector<std::shared_ptr<Room>> rooms;
  rooms.reserve(group->remainRooms.size());
  // The runtime data knows the regions by ID, so each is looked up in the picture. One that is not
  // found is left out, and the list can be shorter than the group's count.
  for (const auto& remain : group->remainRooms) {
    if (std::shared_ptr<Room> room = m_PaintTextureData->GetRoom(remain->roomID)) rooms.push_back(std::move(room));
  }
  return rooms;
}

// Paints what is left of a group without a tap, through the bucket effect if it is enabled and
// asked for, else at once. False means that nothing was left, or is the effect's own answer.
bool PaintController::PaintRoomGroup(int32_t groupID, bool playBucketEffect, glm::vec3 startWorldPos) {
  // The destructor turns auto-save on again at every return, so an early exit cannot leave it off.
  struct AutoSaveOff {
    AutoSaveOff() { PaintAutoSaver::Enable = false; }
    ~AutoSaveOff() { PaintAutoSaver::Enable = true; }
  } autoSaveOff;
  const bool tween = PaintSetting::AllowPaintTween && m_PaintRoomAnimation &&
                     m_PaintRoomAnimation->IsAnimatedFillOn() && m_PaintRoomAnimation->CanPlay();
  engine::Color color;
  std::vector<std::shared_ptr<Room>> rooms = GetRemainRoomsInGroup(groupID, color);
  // This return also covers a missing picture, for which the list is empty; the next line relies
  // on that when it reads the width.
  if (rooms.empty()) return false;
  const int32_t width = m_PaintTextureData->width;
  if (playBucketEffect && m_PaintBucketEffectController && m_PaintBucketEffectController->IsEnable()) {
    const engine::Ref<PaintController> self(this);
    return m_PaintBucketEffectController->PlayEffect(
        rooms, startWorldPos, color, [self, tween, width](const BucketEffectPaintData& cluster) {
          PaintController* controller = self.Get();
          // Checked again for each cluster, because by then the picture may have been left or
          // finished.
          if (!controller || !cluster.targetRoom || controller->m_CurrentState != State::Ready) return;
          const glm::ivec2 center = CenterGridOf(*cluster.targetRoom, width);
          // Checks the target anew: if it has been painted in the meantime, the whole cluster is
          // refused and reported as already painted.
          controller->PaintRooms(cluster.rooms, controller->CheckPaintRoom(cluster.targetRoom, center.x, center.y),
                                 tween, true, true, true, true);
        });
  }
  const std::shared_ptr<Room> biggest = PaintUtil::GetMaxSizeRoom(rooms);
  const glm::ivec2 center = CenterGridOf(*biggest, width);
  // Success is set directly, so the group need not be the selected one. The fill starts from the
  // centre of the largest region.
  PaintRooms(rooms, PaintCheckResult(biggest, center.x, center.y, Result::Success), tween, true, true, true, true);
  return true;
}

void PaintController::OnLongPress(glm::vec2 screenPos) {
  if (m_CurrentState != State::Ready) return;
  const PaintCheckResult result = CheckPaintPos(screenPos);
  if (!result.room || !GameResponse::Paint::onRoomLongPress.HasHandlers()) return;
  auto args = std::make_shared<RoomLongPressArgs>();
  args->roomID = result.room->roomID;
  args->groupID = result.room->groupID;
  args->isPainted = result.result == Result::AlreadyPaint;
  GameResponse::Paint::onRoomLongPress(args);
}

// The controller's own callback runs before the global event, and neither runs unless the view
// changed while the picture is Ready.
void PaintController::OnAfterDragCtrlUpdate(bool dirty) {
  if (!dirty || m_CurrentState != State::Ready) return;
  if (onAfterDragCtrlUpdate) onAfterDragCtrlUpdate();
  if (GameResponse::Paint::onDragCtrlChanged.HasHandlers()) {
    auto args = std::make_shared<DragCtrlChangedArgs>();
    args->isChangedByFocusTween = m_DragCtrl && m_DragCtrl->IsChangedByFocusTween();
    GameResponse::Paint::onDragCtrlChanged(args);
  }
}

// Positions.

glm::vec3 PaintController::GridPosToLocalPos(int32_t gx, int32_t gy) const {
  // Without a picture the grid counts as one cell, so cell 0, 0 lies in the middle of the
  // renderer.
  const float w = m_PaintTextureData ? static_cast<float>(m_PaintTextureData->width) : 1;
  const float h = m_PaintTextureData ? static_cast<float>(m_PaintTextureData->height) : 1;
  // The half aims at the middle of the cell: column 25 of 100 gives 0.255, which at size 10 is
  // local x -2.45. Cells outside the grid are clamped to its edge.
  const float u = std::clamp((static_cast<float>(gx) + 0.5f) / std::max(w, 1.f), 0.f, 1.f);
  const float v = std::clamp((static_cast<float>(gy) + 0.5f) / std::max(h, 1.f), 0.f, 1.f);
  return {m_RendererSize.x * u - m_RendererSize.x / 2, m_RendererSize.y * v - m_RendererSize.y / 2, 0};
}

glm::vec3 PaintController::GridPosToWorldPos(int32_t gx, int32_t gy) const {
  return GetNode().TransformPoint(GridPosToLocalPos(gx, gy));
}

glm::vec2 PaintController::GridPosToScreenPos(int32_t gx, int32_t gy) const {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  // Callers cannot tell this value from a real position in the screen corner.
  if (!camera) return {0, 0};
  return glm::vec2(camera->WorldToScreenPoint(GridPosToWorldPos(gx, gy)));
}

// Meets the ray with a plane through the node that faces along the world's z axis. A ray from z
// -10 straight along +z to a node at z 0 has facing -1 and a dot product of -10, so the distance
// is 10. No collider is needed, so points beside the picture count too.
bool PaintController::RaycastOnPaintPlane(const engine::Ray& ray, glm::vec3& worldPos) const {
  const glm::vec3 normal{0, 0, -1};
  const glm::vec3 origin = GetNode().WorldPosition();
  const float facing = glm::dot(normal, ray.direction);
  worldPos = {0, 0, 0};
  // A ray parallel to the plane never meets it, and dividing by a value near zero would give a
  // huge distance.
  if (std::abs(facing) < 1e-6f) return false;
  const float distance = glm::dot(origin - ray.origin, normal) / facing;
  // The plane lies behind the ray's start or right at it. worldPos stays zero on both failures.
  if (distance <= 0) return false;
  worldPos = ray.GetPoint(distance);
  return true;
}

glm::vec3 PaintController::ScreenPosToWorldPos(glm::vec2 screenPos) const {
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  glm::vec3 world{0, 0, 0};
  if (!camera || !RaycastOnPaintPlane(camera->ScreenPointToRay(screenPos), world)) return {0, 0, 0};
  return world;
}

// Returns the centre and half the size, not two corners. The right and upper bounds belong to the
// region, hence the added one: left 2 and right 5 span four cells.
std::pair<glm::vec3, glm::vec3> PaintController::GridBoundsToWorldBounds(const RoomBounds& bounds) const {
  const glm::vec3 a = GridPosToWorldPos(bounds.left, bounds.down);
  const glm::vec3 b = GridPosToWorldPos(bounds.right + 1, bounds.up + 1);
  return {a + (b - a) / 2.f, (b - a) / 2.f};
}

// One factor taken from the width serves for every direction: size 10, scale 2 and 400 columns
// turn a length of 20 cells into 1. Only the node's own scale counts, not that of its parents.
float PaintController::GridLengthToWorldLength(float gridLength) const {
  const float w = m_PaintTextureData ? static_cast<float>(std::max(m_PaintTextureData->width, 1)) : 1;
  return m_RendererSize.x * GetNode().LocalScale().x / w * gridLength;
}

}  // namespace Tessary
