#include "picture/export/paint_water_marker.h"

#include <algorithm>

namespace Tessary {

WaterMarkRect PaintWaterMarker::CalcStampRect(int32_t targetWidth, int32_t, int32_t markWidth, int32_t markHeight) {
  const float scale = std::clamp(static_cast<float>(targetWidth) / kDesignWidth, kMinScale, kMaxScale);
  const float width = scale * static_cast<float>(markWidth);
  const float height = scale * static_cast<float>(markHeight);
  return {.x = static_cast<float>(targetWidth) - kRightMargin - width,
          .y = kBottomMargin,
          .width = width,
          .height = height,
          .scale = scale};
}

}  // namespace Tessary
