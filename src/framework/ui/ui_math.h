#pragma once

#include <glm/vec2.hpp>

namespace Game::UI {

/// 2D geometry for the UI.
class UIMath {
 public:
  /// Where the line through a1 and a2 meets the line through b1 and b2; a1 when they are parallel.
  static glm::vec2 CalculateIntersection(glm::vec2 a1, glm::vec2 a2, glm::vec2 b1, glm::vec2 b2);
  /// Turns the vector clockwise by a positive angle in degrees.
  static glm::vec2 Rotation(glm::vec2 vector, float degrees);
  /// The unsigned angle in degrees between the vector and the up direction, 0 to 180.
  static float GetAngleByVector(glm::vec2 vector);
};

}  // namespace Game::UI
