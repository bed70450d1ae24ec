#include "tools/pack/line_art.h"

#include <algorithm>
#include <cmath>

#include "tools/pack/distance_transform.h"

namespace pack {

ColourMap ColoursOf(const engine::Image& render) {
  ColourMap map{render.width, render.height, std::vector<uint32_t>(static_cast<size_t>(render.width) * render.height)};
  const uint8_t* pixel = render.pixels.data();
  for (uint32_t& colour : map.colours) {
    const uint32_t alpha = pixel[3];
    uint32_t channels[3];
    for (int c = 0; c < 3; ++c) channels[c] = (pixel[c] * alpha + 255 * (255 - alpha) + 127) / 255;
    colour = channels[0] << 16 | channels[1] << 8 | channels[2];
    pixel += 4;
  }
  return map;
}

std::vector<uint8_t> BoundaryCoverage(const ColourMap& fine, double width) {
  const int fw = fine.width;
  const int fh = fine.height;
  // A pixel that touches another colour lies half a fine pixel from the boundary, so the boundary band is two fine
  // pixels wide and the line's edge is where the distance to that band reaches half the line's width.
  std::vector<uint8_t> edge(static_cast<size_t>(fw) * fh, 0);
  for (int y = 0; y < fh; ++y) {
    const uint32_t* row = fine.colours.data() + static_cast<size_t>(y) * fw;
    for (int x = 0; x < fw; ++x) {
      const uint32_t c = row[x];
      if ((x > 0 && row[x - 1] != c) || (x + 1 < fw && row[x + 1] != c) || (y > 0 && row[x - fw] != c) ||
          (y + 1 < fh && row[x + fw] != c)) {
        edge[static_cast<size_t>(y) * fw + x] = 1;
      }
    }
  }
  const int reach = static_cast<int>(std::ceil(width)) + 2;
  const std::vector<int32_t> distances = SquaredDistances(edge, fw, fh, false, reach);
  const double half = width;  // half the line's width, counted in fine pixels
  const int w = fw / 2;
  const int h = fh / 2;
  std::vector<uint8_t> coverage(static_cast<size_t>(w) * h, 0);
  const int32_t far = static_cast<int32_t>(std::ceil((half + 1) * (half + 1)));
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      double sum = 0;
      for (int dy = 0; dy < 2; ++dy) {
        for (int dx = 0; dx < 2; ++dx) {
          const int32_t d2 = distances[static_cast<size_t>(2 * y + dy) * fw + 2 * x + dx];
          if (d2 >= far) continue;
          sum += std::clamp(half - std::sqrt(static_cast<double>(d2)), 0.0, 1.0);
        }
      }
      coverage[static_cast<size_t>(y) * w + x] = static_cast<uint8_t>(std::lround(sum * 255.0 / 4.0));
    }
  }
  return coverage;
}

void CloseGaps(const ColourMap& colours, uint8_t threshold, std::vector<uint8_t>& coverage) {
  const int w = colours.width;
  auto close = [&](size_t a, size_t b) {
    if (colours.colours[a] == colours.colours[b] || coverage[a] >= threshold || coverage[b] >= threshold) return;
    // The darker of the two is nearer the drawn line, so thickening it keeps the line smooth.
    coverage[coverage[a] >= coverage[b] ? a : b] = threshold;
  };
  for (int y = 0; y < colours.height; ++y) {
    for (int x = 0; x < w; ++x) {
      const size_t i = static_cast<size_t>(y) * w + x;
      if (x + 1 < w) close(i, i + 1);
      if (y + 1 < colours.height) close(i, i + w);
    }
  }
}

}  // namespace pack
