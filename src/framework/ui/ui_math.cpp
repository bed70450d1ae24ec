/*
 * Stateless 2D vector helpers that take and give angles in degrees.
 */
#include "framework/ui/ui_math.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

namespace Game::UI {

glm::vec2 UIMath::CalculateIntersection(glm::vec2 a1, glm::vec2 a2, glm::vec2 b1, glm::vec2 b2) {
  const glm::vec2 r = a2 - a1;
  const glm::vec2 s = b2 - b1;
  const float denominator = r.x * s.y - r.y * s.x;
  // The cross product of the directions, also zero when one line is given by two equal points.
  if (denominator == 0) return a1;
  const float t = ((b1.x - a1.x) * s.y - (b1.y - a1.y) * s.x) / denominator;
  return a1 + r * t;
}

glm::vec2 UIMath::Rotation(glm::vec2 vector, float degrees) {
  const float phi = glm::radians(degrees);
  const float c = std::cos(phi);
  const float s = std::sin(phi);
  // Turning (0, 1) by 90 gives (1, 0).
  return {vector.x * c + vector.y * s, -vector.x * s + vector.y * c};
}

float UIMath::GetAngleByVector(glm::vec2 vector) {
  const float length = glm::length(vector);
  if (length == 0) return 0;
  // Rounding can push the ratio just past 1, where acos gives NaN.
  return glm::degrees(std::acos(std::clamp(vector.y / length, -1.0f, 1.0f)));
}

}  // namespace Game::UI
