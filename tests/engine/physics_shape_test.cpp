/*
 * Tests the splitting of polygon outlines into convex pieces, and the table of layer names. Small
 * geometry helpers build round and star-shaped outlines and measure the pieces that come back. The
 * split is judged by properties, namely piece count, corner count, convexity, winding and total
 * area, so another valid way of cutting also passes. The layer test resets the global table and
 * then defines names in it, checking lookups before and after.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/layers.h"
#include "engine/physics/convex_split.h"

namespace engine {
namespace {

// The signed area is negative for a clockwise outline, so the sign is dropped before halving.
float Area(std::span<const glm::vec2> outline) { return std::abs(TwiceSignedArea(outline)) / 2; }

// Takes each three corners in a row, wrapping at the end, and needs a left turn or a straight
// line. It therefore holds for counter-clockwise pieces: (0, 0), (1, 0), (1, 1) gives +1, and the
// reverse order gives -1. The small tolerance lets nearly straight corners pass.
bool Convex(const std::vector<glm::vec2>& piece) {
  for (size_t i = 0; i < piece.size(); ++i) {
    const glm::vec2 a = piece[i], b = piece[(i + 1) % piece.size()], c = piece[(i + 2) % piece.size()];
    if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) < -1e-6f) return false;
  }
  return true;
}

std::vector<glm::vec2> Circle(int corners, float radius) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < corners; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(corners);
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return points;
}

// Corners alternate between an outer radius of 2 and an inner one of 0.8, so five spikes give ten
// corners, 36 degrees apart, with every inner one a notch.
std::vector<glm::vec2> Star(int spikes) {
  std::vector<glm::vec2> points;
  for (int i = 0; i < 2 * spikes; ++i) {
    const float angle = std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(spikes);
    const float radius = i % 2 == 0 ? 2.0f : 0.8f;
    points.emplace_back(radius * std::cos(angle), radius * std::sin(angle));
  }
  return points;
}

TEST(PhysicsShapeTest, OutlinesSplitIntoSmallConvexPiecesThatCoverThemExactly) {
  const struct {
    std::string what;
    std::vector<glm::vec2> outline;
    // An upper bound, not the exact number: fewer pieces also pass.
    size_t most_pieces;
  } cases[] = {
      {"clockwise square", {{0, 0}, {0, 1}, {1, 1}, {1, 0}}, 1},
      {"L shape", {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 2}, {0, 2}}, 2},
      {"repeated and collinear corners", {{0, 0}, {1, 0}, {1, 0}, {2, 0}, {2, 2}, {0, 2}, {0, 1}}, 1},
      {"twelve-sided round", Circle(12, 3), 2},
      {"five-pointed star", Star(5), 6},
      {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, 4},
  };
  for (const auto& test : cases) {
    SCOPED_TRACE(test.what);
    const auto pieces = SplitIntoConvex(test.outline);
    ASSERT_FALSE(pieces.empty());
    EXPECT_LE(pieces.size(), test.most_pieces);
    float covered = 0;
    for (const auto& piece : pieces) {
      EXPECT_GE(piece.size(), 3u);
      EXPECT_LE(piece.size(), kMostConvexCorners);
      EXPECT_TRUE(Convex(piece));
      EXPECT_GT(TwiceSignedArea(piece), 0) << "counter-clockwise";
      covered += Area(piece);
    }
    // A lone gap or overlap between pieces would change the sum. The tolerance grows with the
    // outline: for the L, with area 3, it is 0.0003.
    EXPECT_NEAR(covered, Area(test.outline), 1e-4f * Area(test.outline));
  }
}

TEST(PhysicsShapeTest, DegenerateOutlinesGiveNothingAndCrossingOnesDoNotHang) {
  EXPECT_TRUE(SplitIntoConvex(std::vector<glm::vec2>{{0, 0}, {1, 1}}).empty());
  EXPECT_TRUE(SplitIntoConvex(std::vector<glm::vec2>{{0, 0}, {1, 1}, {2, 2}, {3, 3}}).empty()) << "all on one line";
  // The first and third edges cross at (1, 1). How many pieces come back is left open, even none;
  // the call must return, and any piece must be convex.
  const std::vector<glm::vec2> bow_tie = {{0, 0}, {2, 2}, {2, 0}, {0, 2}};
  for (const auto& piece : SplitIntoConvex(bow_tie)) EXPECT_TRUE(Convex(piece));
}

TEST(PhysicsShapeTest, LayerNamesComeFromATableThatTheGameExtends) {
  Layers::Reset();
  EXPECT_EQ(Layers::NameToLayer("Default"), 0);
  EXPECT_EQ(Layers::NameToLayer("UI"), 5);
  EXPECT_EQ(Layers::NameToLayer("StorageObj"), -1);
  // A lookup by name gives -1 for an unknown layer, but a mask leaves it out, so it never turns
  // into a stray bit.
  EXPECT_EQ(Layers::Mask({"StorageObj"}), 0u) << "an unknown name adds nothing";

  ASSERT_TRUE(Layers::Define(8, "StorageObj").ok());
  ASSERT_TRUE(Layers::Define(9, "StorageMatch").ok());
  EXPECT_EQ(Layers::NameToLayer("StorageMatch"), 9);
  EXPECT_EQ(Layers::LayerToName(8), "StorageObj");
  // Bits 8 and 9 make 256 + 512 = 768, and the unknown third name changes nothing.
  EXPECT_EQ(Layers::Mask({"StorageObj", "StorageMatch", "nothing"}), (1u << 8) | (1u << 9));

  EXPECT_FALSE(Layers::Define(10, "StorageObj").ok()) << "one name, one layer";
  EXPECT_FALSE(Layers::Define(5, "Mine").ok()) << "the engine's layers stay";
  // Layers are bits of a 32-bit mask, so 31 is the highest number.
  EXPECT_FALSE(Layers::Define(32, "Past").ok());
  EXPECT_FALSE(Layers::Define(11, "").ok());
  EXPECT_EQ(Layers::LayerToName(40), "");
}

}  // namespace
}  // namespace engine
