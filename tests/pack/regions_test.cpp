#include "tools/pack/regions.h"

#include <gtest/gtest.h>

#include <random>

#include "tools/pack/distance_transform.h"

namespace pack {
namespace {

TEST(DistanceTransform, MatchesBruteForceWithBorderAndLimit) {
  const int w = 23, h = 17;
  std::mt19937 random(7);
  std::vector<uint8_t> seeds(w * h);
  for (uint8_t& seed : seeds) seed = random() % 19 == 0;
  for (bool border : {false, true}) {
    for (int limit : {1 << 20, 4}) {
      const std::vector<int32_t> fast = SquaredDistances(seeds, w, h, border, limit);
      for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
          int64_t best = kFarAway;
          for (int sy = -1; sy <= h; ++sy) {
            for (int sx = -1; sx <= w; ++sx) {
              const bool outside = sx < 0 || sy < 0 || sx >= w || sy >= h;
              if (outside ? !border : !seeds[sy * w + sx]) continue;
              best = std::min<int64_t>(best, (x - sx) * (x - sx) + (y - sy) * (y - sy));
            }
          }
          if (best >= int64_t(limit) * limit) best = kFarAway;
          ASSERT_EQ(fast[y * w + x], best) << x << "," << y << " border " << border << " limit " << limit;
        }
      }
    }
  }
}

/// A map drawn in characters: '#' is line, letters are open pixels of that colour. The first text row is the top.
struct Sketch {
  ColourMap colours;
  std::vector<uint8_t> coverage;
};

Sketch Draw(const std::vector<std::string>& rows) {
  Sketch sketch;
  const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
  sketch.colours = {w, h, std::vector<uint32_t>(w * h)};
  sketch.coverage.assign(w * h, 0);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const char c = rows[h - 1 - y][x];
      sketch.colours.colours[y * w + x] = static_cast<uint32_t>(c);
      if (c == '#') sketch.coverage[y * w + x] = 255;
    }
  }
  return sketch;
}

TEST(FindRegions, LabelsClosedRegionsMergesSliversAndAbsorbsLoneSpecks) {
  Sketch sketch = Draw({
      "aaaaaaaaaa#bbbbbbbbbbb#########",
      "aaaaaaaaaa#bbbbbbbbbbb#########",
      "aaaaaaaaaa#bbbbbbbbbbb####c####",
      "aaaaaaaaaa#bbbbbbbbbbb#########",
      "aaaaaaaaaa#bbbbbbbbbbb#########",
      "###########bbbbbbbbbbb#########",
      "aaaaaaaaaa#bbbbbbbbbbb#########",
      "aaaaaaaaaa#bbbbbbbbbbb#########",
      "aaaaaaaaaa#bbbbbbbbbbb#########",
      "aaaaaaaaaa#bbbbbbbbbbb#########",
      "###########bbbbbbbbbbb#########",
      "bbbbbbbbbb#bbbbbbbbbbb#########",
  });
  RegionRules rules{.least_area = 12, .least_radius = 1.0, .reach = 3};
  RegionMap map = FindRegions(sketch.colours, sketch.coverage, rules);
  // Two 'a' blocks and the big 'b' block stand; the one-row 'b' strip at the bottom joins the big 'b' block, whose
  // colour it has, rather than the 'a' block that it borders just as closely; the lone 'c' is out of reach.
  ASSERT_EQ(map.regions.size(), 3u);
  EXPECT_EQ(map.merged_slivers, 1);
  EXPECT_EQ(map.absorbed_slivers, 1);
  EXPECT_EQ(sketch.coverage[9 * 31 + 26], 255) << "the speck became line";
  int merged = 0;
  for (const Region& region : map.regions) {
    const int64_t pixels = [&] {
      int64_t sum = 0;
      for (const pack::Run& run : region.runs) sum += run.length;
      return sum;
    }();
    EXPECT_EQ(pixels, region.area);
    EXPECT_EQ(sketch.colours.at(region.cx, region.cy), region.colour) << "the number sits inside its region";
    EXPECT_EQ(sketch.coverage[region.cy * 31 + region.cx], 0);
    if (region.merged) {
      ++merged;
      EXPECT_EQ(region.colour, uint32_t('b'));
      EXPECT_EQ(region.runs.front().y, 0) << "runs stay in row order, bottom first";
    }
  }
  EXPECT_EQ(merged, 1);
  // Regions are numbered from the bottom row up: the big 'b' block starts in row 0, the lower 'a' block in row 2.
  EXPECT_EQ(map.regions[0].colour, uint32_t('b'));
  EXPECT_EQ(map.regions[1].colour, uint32_t('a'));
  EXPECT_LT(map.regions[1].cy, 6);
}

TEST(FindRegions, PutsTheNumberInTheMiddleOfAnEvenBand) {
  Sketch sketch = Draw({
      "###############################",
      "#ddddddddddddddddddddddddddddd#",
      "#ddddddddddddddddddddddddddddd#",
      "#ddddddddddddddddddddddddddddd#",
      "###############################",
  });
  RegionMap map = FindRegions(sketch.colours, sketch.coverage, {.least_area = 1, .least_radius = 0});
  ASSERT_EQ(map.regions.size(), 1u);
  EXPECT_EQ(map.regions[0].cy, 2);
  EXPECT_NEAR(map.regions[0].cx, 15, 1);
  EXPECT_EQ(map.regions[0].radius, 1);
}

}  // namespace
}  // namespace pack
