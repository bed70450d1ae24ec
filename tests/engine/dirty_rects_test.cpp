/*
 * Exercises the list of changed rectangles: when an added one is joined to another, when it stays
 * apart, and how the list is kept short. Rectangles go in through Add and come back through Rects
 * or Bounds. The order of the calls matters, since an added rectangle is judged against what the
 * earlier ones left.
 */
#include "engine/render/dirty_rects.h"

#include <gtest/gtest.h>

#include <vector>

namespace engine {
namespace {

std::vector<IntRect> RectsOf(const DirtyRects& dirty) { return {dirty.Rects().begin(), dirty.Rects().end()}; }

TEST(DirtyRects, FarRectanglesStaySeparateAndOverlappingOrNearOnesJoin) {
  DirtyRects dirty;
  dirty.Add({0, 0, 0, 5});
  EXPECT_TRUE(dirty.empty()) << "an empty rectangle changes nothing";
  dirty.Add({0, 0, 100, 100});
  dirty.Add({1900, 1900, 100, 100});
  EXPECT_EQ(dirty.Rects().size(), 2u) << "the rectangle around both would send 3.98 million pixels for 20,000";
  dirty.Add({10, 10, 20, 20});
  EXPECT_EQ(dirty.Rects().size(), 2u) << "inside one already";
  // The union would be 150 x 150, or 22,500 pixels, against 20,000 for the two apart.
  dirty.Add({50, 50, 100, 100});
  EXPECT_EQ(dirty.Rects().size(), 3u) << "overlapping a quarter: their union would send more than both";
  dirty.Clear();
  dirty.Add({0, 0, 100, 100});
  dirty.Add({1900, 1900, 100, 100});
  // Shifted by only 20, the union is 120 x 120, or 14,400 pixels against 20,000, so joining pays.
  dirty.Add({20, 20, 100, 100});
  EXPECT_EQ(RectsOf(dirty).back(), (IntRect{0, 0, 120, 120})) << "overlapping much";
  dirty.Add({120, 0, 2, 120});
  EXPECT_EQ(dirty.Rects().size(), 2u) << "touching: the union wastes nothing";
  EXPECT_EQ(dirty.Bounds(), (IntRect{0, 0, 2000, 2000}));
  dirty.Clear();
  EXPECT_TRUE(dirty.empty());
}

TEST(DirtyRects, AJoinedRectangleTakesInTheOthersItNowReaches) {
  DirtyRects dirty;
  dirty.Add({0, 0, 100, 10});
  dirty.Add({0, 200, 100, 10});
  ASSERT_EQ(dirty.Rects().size(), 2u);
  // Spans y from 5 to 205 and so overlaps both earlier strips, at 0 to 10 and 200 to 210.
  dirty.Add({0, 5, 100, 200});
  EXPECT_EQ(RectsOf(dirty), (std::vector<IntRect>{{0, 0, 100, 210}}));
}

TEST(DirtyRects, ManyScatteredPixelsStayAShortListThatHoldsThemAll) {
  DirtyRects dirty;
  std::vector<IntRect> added;
  for (int i = 0; i < 1000; ++i) {
    // Neither multiplier shares a factor with 4000, so no two of the pixels coincide.
    const IntRect pixel{(i * 397) % 4000, (i * 613) % 4000, 1, 1};
    added.push_back(pixel);
    dirty.Add(pixel);
  }
  EXPECT_LE(dirty.Rects().size(), 128u);
  for (const IntRect& pixel : added) {
    bool held = false;
    for (const IntRect& r : dirty.Rects()) held |= Intersect(r, pixel) == pixel;
    ASSERT_TRUE(held) << pixel.x << "," << pixel.y;
  }
}

}  // namespace
}  // namespace engine
