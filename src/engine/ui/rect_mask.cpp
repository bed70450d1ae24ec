/*
 * Computes clip boxes in world space by walking from a node up through its parents and
 * intersecting the box of each enabled mask met. The point test repeats that walk on each call, so
 * it follows masks that have moved.
 */
#include "engine/ui/rect_mask.h"

#include <algorithm>

#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(RectMask);

glm::vec4 IntersectBoxes(const glm::vec4& a, const glm::vec4& b) {
  return {std::max(a.x, b.x), std::max(a.y, b.y), std::min(a.z, b.z), std::min(a.w, b.w)};
}

// A rotated rectangle yields the axis-aligned box around its corners, which covers more than the
// rectangle itself.
glm::vec4 RectMask::WorldBox() const {
  const auto corners = GetNode().WorldCorners();
  glm::vec4 box{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const glm::vec3& corner : corners) {
    box = {std::min(box.x, corner.x), std::min(box.y, corner.y), std::max(box.z, corner.x), std::max(box.w, corner.y)};
  }
  return box;
}

std::optional<glm::vec4> RectMask::ClipAt(const Node& node) {
  std::optional<glm::vec4> clip;
  for (const Node* at = &node; at; at = at->ParentPtr()) {
    for (const Ref<RectMask>& mask : at->GetComponents<RectMask>()) {
      if (!mask->Enabled()) continue;
      clip = clip ? IntersectBoxes(*clip, mask->WorldBox()) : mask->WorldBox();
    }
  }
  return clip;
}

bool RectMask::IsVisibleAt(const Node& node, glm::vec3 world_point) {
  const std::optional<glm::vec4> clip = ClipAt(node);
  // Edges count as inside.
  return !clip ||
         (world_point.x >= clip->x && world_point.y >= clip->y && world_point.x <= clip->z && world_point.y <= clip->w);
}

}  // namespace engine
