#pragma once

#include <cstdint>
#include <vector>

#include "tools/pack/regions.h"

namespace pack {

/// The regions that take one colour, and the second colour of their sub-colour parts (none when 0).
struct ColourGroup {
  uint32_t colour = 0;
  uint32_t sub_colour = 0;
  std::vector<int32_t> regions;  // indices into the region list, in order
};

/// Groups the regions by colour, merging colours whose channels all differ by at most `tolerance`; a merged group
/// takes the colour that covers most of its area. `sub_colours` gives each region's second colour (0 for none) and
/// keeps groups with different second colours apart. Groups come in palette order: hues around the wheel, then the
/// greys from light to dark.
std::vector<ColourGroup> GroupColours(const std::vector<Region>& regions, const std::vector<uint32_t>& sub_colours,
                                      int tolerance);

}  // namespace pack
