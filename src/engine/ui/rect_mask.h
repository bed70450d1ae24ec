#pragma once

#include <optional>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "engine/scene/component.h"

namespace engine {

class Node;

/// Clips everything drawn below its node to the node's rectangle, as a scroll view's viewport does. Masks nest: what
/// shows is inside all of them.
class RectMask final : public Component {
 public:
  /// The node's rectangle as a world-space box (min x, min y, max x, max y).
  glm::vec4 WorldBox() const;

  /// The box that the enabled masks at and above `node` leave, or none when no mask is there.
  static std::optional<glm::vec4> ClipAt(const Node& node);
  /// Whether a world point on `node` is inside every mask above it, so that a touch there may land.
  static bool IsVisibleAt(const Node& node, glm::vec3 world_point);
};

/// The part that lies in both boxes (min x, min y, max x, max y); empty boxes have max below min.
glm::vec4 IntersectBoxes(const glm::vec4& a, const glm::vec4& b);

}  // namespace engine
