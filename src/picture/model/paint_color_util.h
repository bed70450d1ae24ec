#pragma once

#include <cstdlib>

#include "picture/model/color32.h"

namespace Tessary {

/// The two colour comparisons of processing and painting.
struct PaintColorUtil {
  /// Red, green and blue each within `diff`; alpha is ignored.
  static bool IsSameRGB(Color32 a, Color32 b, int diff) {
    return std::abs(a.r - b.r) <= diff && std::abs(a.g - b.g) <= diff && std::abs(a.b - b.b) <= diff;
  }
  static bool IsSameRGBA(Color32 a, Color32 b, int diff) {
    return IsSameRGB(a, b, diff) && std::abs(a.a - b.a) <= diff;
  }
};

}  // namespace Tessary
