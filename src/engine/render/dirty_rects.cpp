#include "engine/render/dirty_rects.h"

#include <cstdint>
#include <limits>

namespace engine {
namespace {

// About what one more upload costs, in pixels sent: merging two rectangles pays for the pixels between them only
// when they are fewer.
constexpr int64_t kMergeSlackPixels = 1024;
// Beyond this many, a new rectangle joins the one it grows least: the list stays short to walk, one pixel at a time.
constexpr size_t kMostRects = 128;

int64_t Area(const IntRect& r) { return static_cast<int64_t>(r.width) * r.height; }

/// What merging costs: the pixels the union adds to the two.
int64_t Waste(const IntRect& a, const IntRect& b) { return Area(Union(a, b)) - Area(a) - Area(b); }

bool Contains(const IntRect& outer, const IntRect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.right() <= outer.right() && inner.top() <= outer.top();
}

}  // namespace

void DirtyRects::Add(const IntRect& rect) {
  if (rect.empty()) return;
  // Writes come in runs over one region: the last rectangle most often holds the new one already.
  if (!rects_.empty() && Contains(rects_.back(), rect)) return;
  IntRect merged = rect;
  // A merged rectangle may now reach others, so the walk starts again until nothing joins.
  for (bool joined = true; joined;) {
    joined = false;
    for (size_t i = 0; i < rects_.size(); ++i) {
      if (Waste(rects_[i], merged) > kMergeSlackPixels) continue;
      merged = Union(rects_[i], merged);
      rects_[i] = rects_.back();
      rects_.pop_back();
      joined = true;
      break;
    }
  }
  if (rects_.size() < kMostRects) {
    rects_.push_back(merged);
    return;
  }
  size_t best = 0;
  int64_t least = std::numeric_limits<int64_t>::max();
  for (size_t i = 0; i < rects_.size(); ++i) {
    if (const int64_t waste = Waste(rects_[i], merged); waste < least) {
      least = waste;
      best = i;
    }
  }
  rects_[best] = Union(rects_[best], merged);
}

IntRect DirtyRects::Bounds() const {
  IntRect bounds;
  for (const IntRect& r : rects_) bounds = Union(bounds, r);
  return bounds;
}

}  // namespace engine
