#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

namespace engine {

/// The most corners of one convex piece, as the physics library takes them.
inline constexpr size_t kMostConvexCorners = 8;

/// Splits a simple polygon, convex or not, in either winding, into convex pieces of at most `kMostConvexCorners`
/// counter-clockwise corners that cover it exactly. Repeated and collinear corners are dropped; slivers too thin to
/// simulate are left out. A self-crossing outline yields the pieces found before the crossing.
std::vector<std::vector<glm::vec2>> SplitIntoConvex(std::span<const glm::vec2> outline);

/// Twice the signed area: positive for a counter-clockwise outline.
float TwiceSignedArea(std::span<const glm::vec2> outline);

}  // namespace engine
