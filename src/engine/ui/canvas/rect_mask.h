#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace engine {

/// Clips everything at and below its node to its rectangle, for drawing and for touches alike: the viewport of a
/// scroll list. Masks nest; the clip is the overlap of them all. Only the axis-aligned extent of a rotated mask
/// counts.
class RectMask : public Component {
 public:
  /// The mask's rectangle in world space.
  Rect WorldRect() const;

  /// The part of the world, in x and y, where `node` may show and catch touches; none when no enabled mask at or
  /// above it clips it. An empty rectangle means nothing of it shows.
  static std::optional<Rect> ClipRect(const Node& node);
};

/// The overlap of two rectangles; one of no size when they do not meet.
Rect Intersect(const Rect& a, const Rect& b);

/// Whether a clip from `RectMask::ClipRect` lets a world point through. Nothing passes a clip of no size.
bool ClipAllows(const std::optional<Rect>& clip, glm::vec2 world_point);

}  // namespace engine
