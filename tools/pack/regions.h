#pragma once

#include <cstdint>
#include <vector>

#include "tools/pack/line_art.h"

namespace pack {

/// A horizontal run of pixels [x, x + length) in row y; rows count from the bottom.
struct Run {
  int32_t y = 0;
  int32_t x = 0;
  int32_t length = 0;
};

/// One closed region as the picture will have it.
struct Region {
  uint32_t colour = 0;
  int64_t area = 0;
  /// The centre and radius of the largest circle inside the region: where its number goes.
  int32_t cx = 0;
  int32_t cy = 0;
  int32_t radius = 0;
  /// The distance from the region's innermost pixel to the nearest line, in pixels: half its width where it is
  /// widest.
  double widest = 0;
  /// All pixels, in row order. More than one piece when slivers were merged into it.
  std::vector<Run> runs;
  bool merged = false;
};

struct RegionRules {
  /// Pixels at least this covered are line; the rest are open.
  uint8_t line_threshold = 128;
  /// A region smaller than either bound is a sliver, too small to tap.
  int64_t least_area = 160;
  double least_radius = 3.0;
  /// How far, in pixels, a sliver looks across a line for the region that takes it in.
  int reach = 12;
};

struct RegionMap {
  std::vector<Region> regions;
  /// Slivers that found no neighbour; they became line and their pixels are now fully covered.
  int absorbed_slivers = 0;
  int merged_slivers = 0;
};

/// The closed 4-connected regions of the open pixels, labelled run by run. Slivers join the neighbour across the
/// line that they share most with, preferring one of their own colour; lone specks become line. `coverage` is
/// raised where that happens.
RegionMap FindRegions(const ColourMap& colours, std::vector<uint8_t>& coverage, const RegionRules& rules);

}  // namespace pack
