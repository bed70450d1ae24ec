#pragma once

#include <cstdint>
#include <vector>

#include "engine/io/image.h"

namespace pack {

/// Colours packed as 0xRRGGBB, one a pixel, row 0 at the bottom.
struct ColourMap {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> colours;

  uint32_t at(int x, int y) const { return colours[static_cast<size_t>(y) * width + x]; }
};

/// The colours of a crisp render, laid on white paper where the drawing leaves the picture open.
ColourMap ColoursOf(const engine::Image& render);

/// Line coverage (0 to 255) along every colour boundary of `fine`, a map at twice the size of the result: a smooth
/// line `width` pixels wide of the result, centred on the boundary, anti-aliased by averaging the fine pixels.
std::vector<uint8_t> BoundaryCoverage(const ColourMap& fine, double width);

/// Raises coverage wherever two different colours of `colours` touch without a line pixel between them, so that
/// every closed region holds a single colour. A line pixel is one whose coverage is at least `threshold`.
void CloseGaps(const ColourMap& colours, uint8_t threshold, std::vector<uint8_t>& coverage);

}  // namespace pack
