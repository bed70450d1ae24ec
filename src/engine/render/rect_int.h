#pragma once

#include <algorithm>
#include <optional>

namespace engine {

/// A rectangle of whole pixels from its bottom-left corner, as textures, targets and read-backs count them.
struct IntRect {
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;

  bool empty() const { return width <= 0 || height <= 0; }
  int right() const { return x + width; }
  int top() const { return y + height; }
  bool operator==(const IntRect&) const = default;
};

/// The smallest rectangle that holds both.
inline IntRect Union(const IntRect& a, const IntRect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  const int x = std::min(a.x, b.x), y = std::min(a.y, b.y);
  return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

/// The part that lies in both; empty when they do not meet.
inline IntRect Intersect(const IntRect& a, const IntRect& b) {
  const int x = std::max(a.x, b.x), y = std::max(a.y, b.y);
  const int right = std::min(a.right(), b.right()), top = std::min(a.top(), b.top());
  if (right <= x || top <= y) return {x, y, 0, 0};
  return {x, y, right - x, top - y};
}

}  // namespace engine
