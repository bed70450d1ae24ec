#pragma once

#include <vector>

#include "picture/model/color32.h"

namespace Tessary {

/// The dominant colour of a set of pixels: colours are grouped by closeness to each group's first colour, and the
/// largest group's average wins.
class RoomColorCalculator {
 public:
  void AddColor(Color32 color);
  /// False, with opaque black, when no colour was added.
  bool TryCalcColor(Color32& resultColor) const;

 private:
  struct ColorGroup {
    Color32 base;
    int64_t r = 0, g = 0, b = 0;
    int64_t count = 0;
  };
  std::vector<ColorGroup> groups_;
};

}  // namespace Tessary
