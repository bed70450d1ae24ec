#pragma once

#include <span>
#include <vector>

#include "engine/render/rect_int.h"

namespace engine {

/// The parts of an image changed since it was last sent to the GPU, as a few rectangles rather than the one that
/// holds them all: choosing a colour changes its regions all over a picture, and the rectangle around them is
/// mostly pixels that did not change. Two rectangles that overlap much, or lie so close that sending what lies
/// between costs less than a second upload, become one.
class DirtyRects {
 public:
  /// Adds a changed rectangle; an empty one changes nothing.
  void Add(const IntRect& rect);
  void Clear() { rects_.clear(); }
  bool empty() const { return rects_.empty(); }
  std::span<const IntRect> Rects() const { return rects_; }
  /// The smallest rectangle that holds them all.
  IntRect Bounds() const;

 private:
  std::vector<IntRect> rects_;
};

}  // namespace engine
