/*
 * Looks for two kinds of trouble in a picture's regions and colour groups: a region whose measured
 * width falls short, and a pair of groups whose colours lie too close. Both kinds go into one list
 * with their shortfall as the sort key, and the key is dropped once the list is in order.
 */
#include "tools/pack/paintable.h"

#include <algorithm>
#include <cstdint>

#include <fmt/format.h>

#include "tools/pack/colour_difference.h"

namespace pack {
namespace {

PaintFault::Place PlaceOf(const Region& region, int width, int height) {
  // Rows count from the bottom; places from the top.
  return {(region.cx + 0.5) / width, (height - region.cy - 0.5) / height};
}

}  // namespace

std::vector<PaintFault> FindPaintFaults(const std::vector<Region>& regions, const std::vector<ColourGroup>& groups,
                                        int width, int height, double line_width, const PaintableRules& rules) {
  std::vector<std::pair<double, PaintFault>> found;  // how bad, lower first; the fault

  for (const Region& region : regions) {
    // The region is measured between line edges, so half a line on either side is added back. With
    // the default rules and lines of 5 pixels, a widest of 10 gives (20 + 5) / 2 = 12.5 units,
    // under 14 - 1, and is a fault; 10.5 gives 13 and passes.
    const double across = (2 * region.widest + line_width) / rules.pixels_per_unit;
    if (across >= rules.least_width - rules.width_slack) continue;
    found.push_back(
        {across - rules.least_width,
         {fmt::format("a part only {:.0f} units across (a part needs about {:.0f})", across, rules.least_width),
          {PlaceOf(region, width, height)}}});
  }

  // On 2048 x 2048 pixels the default share makes this about 8389 pixels.
  const double tiny = rules.tiny_share * width * height;
  std::vector<int64_t> areas(groups.size());
  std::vector<const Region*> largest(groups.size());
  for (size_t g = 0; g < groups.size(); ++g) {
    for (int32_t r : groups[g].regions) {
      areas[g] += regions[r].area;
      // Stays null for a group without regions, which the pair loop then skips.
      if (!largest[g] || regions[r].area > largest[g]->area) largest[g] = &regions[r];
    }
  }
  for (size_t g = 0; g < groups.size(); ++g) {
    for (size_t k = g + 1; k < groups.size(); ++k) {
      // Groups of one colour with different second colours are told apart by those.
      if (!largest[g] || !largest[k] || (areas[g] < tiny && areas[k] < tiny) ||
          groups[g].sub_colour != groups[k].sub_colour) {
        continue;
      }
      const double difference = ColourDifference(groups[g].colour, groups[k].colour);
      if (difference >= rules.least_difference) continue;
      found.push_back({difference - rules.least_difference,
                       {fmt::format("colours #{:06X} and #{:06X} too alike to tell apart (a difference of {:.1f}, "
                                    "where about {:.0f} is needed)",
                                    groups[g].colour, groups[k].colour, difference, rules.least_difference),
                        {PlaceOf(*largest[g], width, height), PlaceOf(*largest[k], width, height)}}});
    }
  }
  std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<PaintFault> faults;
  for (auto& [badness, fault] : found) faults.push_back(std::move(fault));
  return faults;
}

}  // namespace pack
