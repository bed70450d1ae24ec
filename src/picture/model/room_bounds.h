#pragma once

#include <algorithm>
#include <cstdint>

namespace Tessary {

/// Pixel bounds of a region and its outline: smallest and largest column and row.
struct RoomBounds {
  int32_t left = 0;
  int32_t right = 0;
  int32_t down = 0;
  int32_t up = 0;

  RoomBounds() = default;
  RoomBounds(int32_t left, int32_t right, int32_t down, int32_t up) : left(left), right(right), down(down), up(up) {}
  /// A bound of the one pixel at `initGridIndex`.
  RoomBounds(int32_t initGridIndex, int32_t totalWidth)
      : RoomBounds(initGridIndex % totalWidth, initGridIndex % totalWidth, initGridIndex / totalWidth,
                   initGridIndex / totalWidth) {}

  int32_t centerX() const { return (left + right) / 2; }
  int32_t centerY() const { return (down + up) / 2; }
  /// The span, not the pixel count: a one-pixel bound has width 0.
  int32_t width() const { return right - left; }
  int32_t height() const { return up - down; }

  void Encapsulate(int32_t gridIndex, int32_t totalWidth) {
    EncapsulateXY(gridIndex % totalWidth, gridIndex / totalWidth);
  }
  void EncapsulateXY(int32_t gx, int32_t gy) {
    if (gx < left) {
      left = gx;
    } else if (gx > right) {
      right = gx;
    }
    if (gy < down) {
      down = gy;
    } else if (gy > up) {
      up = gy;
    }
  }
  void EncapsulateBounds(const RoomBounds& other) {
    left = std::min(left, other.left);
    down = std::min(down, other.down);
    right = std::max(right, other.right);
    up = std::max(up, other.up);
  }

  bool operator==(const RoomBounds&) const = default;
};

}  // namespace Tessary
