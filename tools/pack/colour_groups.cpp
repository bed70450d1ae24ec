/*
 * Sorts regions into colour groups for a palette. Distinct pairs of colour and second colour are
 * collected with their total area, similar pairs are joined by union-find, and each cluster is
 * named after its largest pair. A second pass over the regions fills the groups in index order,
 * and the groups are sorted last.
 */
#include "tools/pack/colour_groups.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <tuple>

namespace pack {
namespace {

int Channel(uint32_t colour, int shift) { return static_cast<int>((colour >> shift) & 0xFF); }

// Each channel is judged alone: with tolerance 8, 0x102030 is near 0x182838, but not near
// 0x192030, whose red is 9 away.
bool Near(uint32_t a, uint32_t b, int tolerance) {
  for (int shift : {16, 8, 0}) {
    if (std::abs(Channel(a, shift) - Channel(b, shift)) > tolerance) return false;
  }
  return true;
}

/// Where a colour goes in the palette: chromatic colours by hue, then lightness; greys after them.
std::tuple<int, int, int, uint32_t> PaletteKey(uint32_t colour) {
  const int r = Channel(colour, 16), g = Channel(colour, 8), b = Channel(colour, 0);
  const int high = std::max({r, g, b}), low = std::min({r, g, b});
  const int lightness = high + low;
  const int chroma = high - low;
  if (chroma < 24) return {1, -lightness, 0, colour};
  double hue = 0;
  if (high == r) {
    // Adding 6 keeps the hue positive when blue exceeds green: 0xFF00FF gives -1 + 6 = 5, which is
    // step 10 of 0 to 11.
    hue = std::fmod((g - b) / double(chroma) + 6.0, 6.0);
  } else if (high == g) {
    hue = (b - r) / double(chroma) + 2.0;
  } else {
    hue = (r - g) / double(chroma) + 4.0;
  }
  // Twelve hue steps keep shades of one colour side by side, light to dark.
  return {0, static_cast<int>(hue * 2.0), -lightness, colour};
}

}  // namespace

std::vector<ColourGroup> GroupColours(const std::vector<Region>& regions, const std::vector<uint32_t>& sub_colours,
                                      int tolerance) {
  // Distinct (colour, second colour) pairs, with their areas.
  std::map<std::pair<uint32_t, uint32_t>, int64_t> area_of;
  // `sub_colours` must hold an entry for every region.
  for (size_t i = 0; i < regions.size(); ++i) area_of[{regions[i].colour, sub_colours[i]}] += regions[i].area;
  std::vector<std::pair<uint32_t, uint32_t>> keys;
  // The map hands out its keys in ascending order, which the binary search further down relies on.
  for (const auto& [key, area] : area_of) keys.push_back(key);

  std::vector<int> parent(keys.size());
  std::iota(parent.begin(), parent.end(), 0);
  auto find = [&](int i) {
    while (parent[i] != i) i = parent[i] = parent[parent[i]];
    return i;
  };
  for (size_t a = 0; a < keys.size(); ++a) {
    for (size_t b = a + 1; b < keys.size(); ++b) {
      if (keys[a].second == keys[b].second && Near(keys[a].first, keys[b].first, tolerance)) {
        // Joining is transitive: with tolerance 4, greys 0x101010, 0x141414 and 0x181818 form one
        // cluster although the outer two differ by 8.
        parent[find(static_cast<int>(b))] = find(static_cast<int>(a));
      }
    }
  }
  // Each cluster takes the colour of its largest member.
  std::map<int, std::pair<int64_t, uint32_t>> leader;
  for (size_t k = 0; k < keys.size(); ++k) {
    auto& best = leader[find(static_cast<int>(k))];
    const int64_t area = area_of[keys[k]];
    // Strictly greater, so on equal areas the numerically smaller colour stays.
    if (area > best.first) best = {area, keys[k].first};
  }

  std::map<int, ColourGroup> by_cluster;
  for (size_t i = 0; i < regions.size(); ++i) {
    const auto key = std::pair(regions[i].colour, sub_colours[i]);
    const int k = static_cast<int>(std::lower_bound(keys.begin(), keys.end(), key) - keys.begin());
    const int cluster = find(k);
    ColourGroup& group = by_cluster[cluster];
    group.colour = leader[cluster].second;
    group.sub_colour = sub_colours[i];
    group.regions.push_back(static_cast<int32_t>(i));
  }
  std::vector<ColourGroup> groups;
  for (auto& [cluster, group] : by_cluster) groups.push_back(std::move(group));
  std::sort(groups.begin(), groups.end(), [](const ColourGroup& a, const ColourGroup& b) {
    // PaletteKey ends with the colour itself and the second colour follows, so groups that share a
    // hue step and lightness still get a fixed order.
    return std::tuple(PaletteKey(a.colour), a.sub_colour) < std::tuple(PaletteKey(b.colour), b.sub_colour);
  });
  return groups;
}

}  // namespace pack
