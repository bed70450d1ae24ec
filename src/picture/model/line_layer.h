#pragma once

#include <cstdint>
#include <functional>

namespace Tessary {

/// The line threshold of a picture: a pixel is a line when its line factor is at least 255 - `lineFactorDiff`.
class LineLayer {
 public:
  explicit LineLayer(int32_t lineFactorDiff) : lineFactorDiff(lineFactorDiff) {}

  int32_t lineFactorDiff = 0;

  bool IsLine(uint8_t lineFactor) const { return lineFactor >= 255 - lineFactorDiff; }

  /// Calls `action` with every line pixel of the current grid, in ascending order.
  void ForEachGrid(const std::function<void(int32_t)>& action) const;
};

}  // namespace Tessary
