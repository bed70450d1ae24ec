#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/events/pointer_event.h"

namespace engine {

/// Every UI graphic under a screen point, front first: by canvas sorting order, then by canvas, then by draw order.
/// A graphic counts when it is active and enabled, a raycast target, not clipped away by a `RectMask`, in a subtree
/// whose canvas groups block raycasts, and when its `IsRaycastLocationValid` accepts the point. Transparent graphics
/// and graphics that draw nothing count as well.
std::vector<RaycastResult> RaycastUI(glm::vec2 screen_point);

}  // namespace engine
