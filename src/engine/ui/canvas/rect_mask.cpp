/*
 * Works out the clip for a node by walking up to the root and intersecting the world rectangles of
 * the enabled masks on the way.
 */
#include "engine/ui/canvas/rect_mask.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/scene/component_cast.h"

namespace engine {

ENGINE_COMPONENT(RectMask);

Rect Intersect(const Rect& a, const Rect& b) {
  const glm::vec2 min = glm::max(a.min, b.min);
  const glm::vec2 max = glm::min(a.max(), b.max());
  // Strictly less, so rectangles that only share an edge yield zero size along that axis. An empty
  // result stays empty through further intersections, so ClipRect needs no early exit.
  if (max.x < min.x || max.y < min.y) return Rect{a.min, {0, 0}};
  return Rect{min, max - min};
}

bool ClipAllows(const std::optional<Rect>& clip, glm::vec2 world_point) {
  return !clip || (clip->size.x > 0 && clip->size.y > 0 && clip->Contains(world_point));
}

Rect RectMask::WorldRect() const {
  const auto corners = GetNode().WorldCorners();
  // Starting from a corner rather than from zero keeps the origin out of the box.
  glm::vec2 min(corners[0]), max(corners[0]);
  for (const glm::vec3& corner : corners) {
    min = glm::min(min, glm::vec2(corner));
    max = glm::max(max, glm::vec2(corner));
  }
  return Rect{min, max - min};
}

std::optional<Rect> RectMask::ClipRect(const Node& node) {
  std::optional<Rect> clip;
  for (const Node* at = &node; at; at = at->ParentPtr()) {
    for (size_t i = 0; i < at->ComponentCount(); ++i) {
      const auto* mask = ComponentCast<RectMask>(&at->ComponentAt(i));
      if (!mask || !mask->Enabled() || mask->IsDestroying()) continue;
      clip = clip ? Intersect(*clip, mask->WorldRect()) : mask->WorldRect();
    }
  }
  return clip;
}

}  // namespace engine
