#pragma once

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/node.h"

namespace engine {

// Conversions between screen points (pixels of the logical screen from its bottom-left corner, y up) and the UI's
// world and local spaces. The screen is seen through the canvas above the node; a node under no canvas has none.

/// The point of `rect`'s plane under a screen point, in world space. None without a canvas, or when the plane is
/// seen edge-on.
std::optional<glm::vec3> ScreenPointToWorldPoint(const Node& rect, glm::vec2 screen_point);
/// The same point in `rect`'s own space, where its `LocalRect` lies.
std::optional<glm::vec2> ScreenPointToLocalPoint(const Node& rect, glm::vec2 screen_point);
/// Whether the screen point lands inside `rect`'s rectangle.
bool RectContainsScreenPoint(const Node& rect, glm::vec2 screen_point);
/// Where a world point of the canvas that holds `any` shows on the screen; the point itself without a canvas.
glm::vec2 WorldToScreenPoint(const Node& any, glm::vec3 world_point);

/// Where the ray through a world point, perpendicular to the screen, meets `node`'s plane: in `node`'s own space.
/// None when the plane is edge-on or the node is scaled to nothing.
std::optional<glm::vec3> RayToLocalPlane(const Node& node, glm::vec3 world_point);

/// The box around `target`'s rectangle and those of its active descendants, in `space`'s own coordinates.
Rect RelativeBounds(const Node& space, const Node& target);

}  // namespace engine
