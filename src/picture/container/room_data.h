#pragma once

#include <cstdint>

namespace Tessary {

/// One region of a picture container: its seed and number centre, its colour and how it is built.
struct RoomData {
  int32_t id = 0;
  /// The region this one is a sub-colour part of, or -1.
  int32_t parent = -1;
  int32_t valid = 0;
  int32_t notPaintCol = 0;
  /// The seed and number centre; `py` counts rows from the bottom of the picture.
  int32_t px = 0;
  int32_t py = 0;
  /// Radius of the number's circle around that centre, in pixels.
  int32_t pr = 0;
  int32_t R = 0;
  int32_t G = 0;
  int32_t B = 0;
  /// Take the pixels from the region-area block instead of flood-filling from the seed.
  int32_t useAreaData = 0;
};

}  // namespace Tessary
