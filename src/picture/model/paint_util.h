#pragma once

#include <memory>
#include <span>

namespace Tessary {

class Room;

/// Room position functions over the open picture.
struct PaintUtil {
  /// The region with the largest `centerGridRadius`, the earliest on ties; none for an empty list.
  static std::shared_ptr<Room> GetMaxSizeRoom(std::span<const std::shared_ptr<Room>> rooms);
  /// Distance in pixels between the two centre pixels on the current grid, squared when `sqr`; 0 when a region or
  /// the grid is missing.
  static float CalcRoomGridDistance(const Room* room1, const Room* room2, bool sqr);
  // TODO: PaintController::GridPosToWorldPos, for GetRoomWorldPos and GetRoomScreenPos, once painting exists.
};

}  // namespace Tessary
