/*
 * Carries screen points into a node's plane and back through the canvas above it, and boxes one
 * subtree in another node's coordinates. Both conversions from the screen ask the canvas for a
 * world point first, then let RayToLocalPlane slide it along world z onto the node's plane. A
 * missing canvas or an edge-on plane gives an empty optional, which the containment test turns
 * into false.
 */
#include "engine/ui/events/rect_utility.h"

#include <cmath>

#include <glm/common.hpp>
#include <glm/mat4x4.hpp>

#include "engine/ui/canvas/canvas.h"

namespace engine {

std::optional<glm::vec3> RayToLocalPlane(const Node& node, glm::vec3 world_point) {
  const glm::mat4 to_local = node.WorldToLocal();
  const glm::vec4 a = to_local * glm::vec4(world_point.x, world_point.y, 0, 1);
  const glm::vec4 b = to_local * glm::vec4(world_point.x, world_point.y, 1, 1);
  const float dz = b.z - a.z;
  if (!std::isfinite(dz) || std::abs(dz) < 1e-6f) return std::nullopt;
  // Local z changes linearly from a (world z 0) to b (world z 1), so it reaches zero at -a.z / dz.
  // With a.z = 2 and b.z = 4 that is -1: a plane behind a is met as well.
  const glm::vec3 local = glm::vec3(a) + (glm::vec3(b) - glm::vec3(a)) * (-a.z / dz);
  if (!std::isfinite(local.x) || !std::isfinite(local.y)) return std::nullopt;
  return glm::vec3(local.x, local.y, 0);
}

std::optional<glm::vec3> ScreenPointToWorldPoint(const Node& rect, glm::vec2 screen_point) {
  const Canvas* canvas = Canvas::Of(rect);
  if (!canvas) return std::nullopt;
  const std::optional<glm::vec3> local = RayToLocalPlane(rect, canvas->ScreenToWorld(screen_point));
  if (!local) return std::nullopt;
  return rect.TransformPoint(*local);
}

std::optional<glm::vec2> ScreenPointToLocalPoint(const Node& rect, glm::vec2 screen_point) {
  const Canvas* canvas = Canvas::Of(rect);
  if (!canvas) return std::nullopt;
  const std::optional<glm::vec3> local = RayToLocalPlane(rect, canvas->ScreenToWorld(screen_point));
  if (!local) return std::nullopt;
  return glm::vec2(*local);
}

bool RectContainsScreenPoint(const Node& rect, glm::vec2 screen_point) {
  const std::optional<glm::vec2> local = ScreenPointToLocalPoint(rect, screen_point);
  return local && rect.LocalRect().Contains(*local);
}

glm::vec2 WorldToScreenPoint(const Node& any, glm::vec3 world_point) {
  const Canvas* canvas = Canvas::Of(any);
  return canvas ? canvas->WorldToScreen(world_point) : glm::vec2(world_point);
}

Rect RelativeBounds(const Node& space, const Node& target) {
  const glm::mat4 to_space = space.WorldToLocal();
  // Starts inside out, so the first corner sets both ends and a walk that visits nothing leaves
  // min above max.
  glm::vec2 min(INFINITY), max(-INFINITY);
  target.Walk(false, [&](const Node& node) {
    for (const glm::vec3& corner : node.WorldCorners()) {
      const glm::vec2 point(to_space * glm::vec4(corner, 1));
      min = glm::min(min, point);
      max = glm::max(max, point);
    }
    return true;
  });
  if (min.x > max.x) return Rect{};  // An inactive target has no bounds.
  return Rect{min, max - min};
}

}  // namespace engine
