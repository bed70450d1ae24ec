#include "picture/model/paint_util.h"

#include <cmath>

#include "picture/model/grid_core_data.h"
#include "picture/model/room.h"

namespace Tessary {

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
  return sqr ? square : std::sqrt(square);
}

}  // namespace Tessary
