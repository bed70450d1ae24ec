#pragma once

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/color.h"

namespace Tessary {

/// Where one room's number goes: built by the paint controller for the number layer.
struct AreaData {
  int32_t roomID = 0;
  /// The room's own colour; carried along, not drawn.
  engine::Color mainColor;
  int32_t gridCount = 0;
  /// World position of the room's centre pixel.
  glm::vec3 numPos{0, 0, 0};
  /// The room's centre radius in pixels.
  float numSize = 0;
  /// Painted already: no number.
  bool isAlreadyFill = false;
};

/// The rooms of one colour group, in the group's order.
struct AreaGroupData {
  int32_t groupID = 0;
  std::vector<AreaData> areas;
};

}  // namespace Tessary
