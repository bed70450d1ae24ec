/*
 * Turns a region's centre pixel into world and screen positions, and compares regions by their
 * centres. Positions pass through the `PictureSlots` hooks and use the open model's width, while
 * the distance uses the current grid. Missing input gives zero, which a caller cannot tell from a
 * real zero result.
 */
#include "picture/model/paint_util.h"

#include <cmath>

#include "engine/render/camera.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/slots.h"

namespace Tessary {

glm::vec3 PaintUtil::GetRoomWorldPos(const Room* room) {
  const std::shared_ptr<PaintTextureData> model = PictureSlots::currentModel ? PictureSlots::currentModel() : nullptr;
  if (!room || !model || model->width <= 0 || !PictureSlots::gridPosToWorldPos) return {0, 0, 0};
  // A grid index counts row by row: with width 100, index 250 is column 50, row 2.
  return PictureSlots::gridPosToWorldPos(room->centerGrid % model->width, room->centerGrid / model->width);
}

glm::vec3 PaintUtil::GetRoomWorldPos(int32_t roomID) {
  const std::shared_ptr<PaintTextureData> model = PictureSlots::currentModel ? PictureSlots::currentModel() : nullptr;
  return model ? GetRoomWorldPos(model->GetRoom(roomID).get()) : glm::vec3{0, 0, 0};
}

glm::vec2 PaintUtil::GetRoomScreenPos(int32_t roomID) {
  const std::shared_ptr<PaintTextureData> model = PictureSlots::currentModel ? PictureSlots::currentModel() : nullptr;
  const engine::Ref<engine::Camera> camera = engine::Camera::Main();
  // The region is checked here because the world position of a missing one is the origin, which
  // would project to a plausible screen point.
  if (!model || !model->GetRoom(roomID) || !camera) return {0, 0};
  return glm::vec2(camera->WorldToScreenPoint(GetRoomWorldPos(roomID)));
}

std::shared_ptr<Room> PaintUtil::GetMaxSizeRoom(std::span<const std::shared_ptr<Room>> rooms) {
  std::shared_ptr<Room> best;
  for (const auto& room : rooms) {
    if (room && (!best || room->centerGridRadius > best->centerGridRadius)) best = room;
  }
  return best;
}

float PaintUtil::CalcRoomGridDistance(const Room* room1, const Room* room2, bool sqr) {
  const GridCoreData* grid = GridCoreData::current.get();
  if (!room1 || !room2 || !grid || grid->width <= 0) return 0;
  const auto dx = static_cast<float>(grid->GetGX(room1->centerGrid) - grid->GetGX(room2->centerGrid));
  const auto dy = static_cast<float>(grid->GetGY(room1->centerGrid) - grid->GetGY(room2->centerGrid));
  const float square = dx * dx + dy * dy;
  // Centres 3 columns and 4 rows apart give 25 when `sqr`, else 5.
  return sqr ? square : std::sqrt(square);
}

}  // namespace Tessary
