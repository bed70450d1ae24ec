#pragma once

#include <cstdint>
#include <memory>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace Tessary {

class PaintTextureData;
class Room;

/// Room position functions over the open picture.
struct PaintUtil {
  /// The world position of the region's centre pixel; zero without the region or an open picture.
  static glm::vec3 GetRoomWorldPos(const Room* room);
  /// The same for a top-level region of the open picture.
  static glm::vec3 GetRoomWorldPos(int32_t roomID);
  /// That position as the main camera shows it on the screen; zero when absent.
  static glm::vec2 GetRoomScreenPos(int32_t roomID);
  /// The region with the largest `centerGridRadius`, the earliest on ties; none for an empty list.
  static std::shared_ptr<Room> GetMaxSizeRoom(std::span<const std::shared_ptr<Room>> rooms);
  /// Distance in pixels between the two centre pixels on the current grid, squared when `sqr`; 0 when a region or
  /// the grid is missing.
  static float CalcRoomGridDistance(const Room* room1, const Room* room2, bool sqr);
};

}  // namespace Tessary
