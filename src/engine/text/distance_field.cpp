#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {
namespace {

constexpr float kFar = 1e20f;

/// Coverage on a grid with a margin of empty texels; outside the grid everything is empty.
class CoverageGrid {
 public:
  CoverageGrid(int width, int height) : width_(width), height_(height), values_(static_cast<size_t>(width) * height) {}

  int width() const { return width_; }
  int height() const { return height_; }
  float& at(int x, int y) { return values_[static_cast<size_t>(y) * width_ + x]; }
  float get(int x, int y) const {
    return x < 0 || y < 0 || x >= width_ || y >= height_ ? 0 : values_[static_cast<size_t>(y) * width_ + x];
  }

 private:
  int width_;
  int height_;
  std::vector<float> values_;
};

/// Distance from a texel's centre to a straight outline through the texel, from its coverage and the outline's
/// normal (Gustavson's estimate); positive when the centre is outside.
float EdgeDistance(float gx, float gy, float a) {
  if (gx == 0 || gy == 0) return 0.5f - a;
  gx = std::abs(gx);
  gy = std::abs(gy);
  if (gx < gy) std::swap(gx, gy);
  const float a1 = 0.5f * gy / gx;
  if (a < a1) return 0.5f * (gx + gy) - std::sqrt(2 * gx * gy * a);
  if (a < 1 - a1) return (0.5f - a) * gx;
  return -0.5f * (gx + gy) + std::sqrt(2 * gx * gy * (1 - a));
}

/// For each texel, the nearest point of the outline found so far. Seeds come from partly covered texels and from
/// hard steps between full and empty ones; two sweeps carry them to every texel (dead reckoning), which keeps the
/// sub-texel position of the outline, unlike a transform of distances between texel centres.
class NearestOutline {
 public:
  explicit NearestOutline(const CoverageGrid& grid)
      : grid_(grid), width_(grid.width()), height_(grid.height()), cells_(static_cast<size_t>(width_) * height_) {
    Seed();
    Sweep();
  }

  /// Distance in texels from a texel's centre to the outline, positive inside.
  float SignedDistance(int x, int y) const {
    const float d = std::sqrt(cell(x, y).distance2);
    return grid_.get(x, y) >= 0.5f ? d : -d;
  }

 private:
  struct Cell {
    float x = 0, y = 0;  ///< The outline point.
    float distance2 = kFar;
  };

  Cell& cell(int x, int y) { return cells_[static_cast<size_t>(y) * width_ + x]; }
  const Cell& cell(int x, int y) const { return cells_[static_cast<size_t>(y) * width_ + x]; }

  void Offer(int x, int y, float px, float py) {
    Cell& c = cell(x, y);
    const float dx = px - (x + 0.5f), dy = py - (y + 0.5f);
    const float d2 = dx * dx + dy * dy;
    if (d2 < c.distance2) c = {px, py, d2};
  }

  void Seed() {
    constexpr float kDiagonal = 1.41421356f;
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        const float a = grid_.get(x, y);
        if (a > 0 && a < 1) {
          // The gradient points into the glyph.
          const float gx = (grid_.get(x + 1, y - 1) + kDiagonal * grid_.get(x + 1, y) + grid_.get(x + 1, y + 1)) -
                           (grid_.get(x - 1, y - 1) + kDiagonal * grid_.get(x - 1, y) + grid_.get(x - 1, y + 1));
          const float gy = (grid_.get(x - 1, y + 1) + kDiagonal * grid_.get(x, y + 1) + grid_.get(x + 1, y + 1)) -
                           (grid_.get(x - 1, y - 1) + kDiagonal * grid_.get(x, y - 1) + grid_.get(x + 1, y - 1));
          const float length = std::sqrt(gx * gx + gy * gy);
          if (length < 1e-6f) {
            Offer(x, y, x + 0.5f, y + 0.5f);
            continue;
          }
          const float nx = gx / length, ny = gy / length;
          const float d = EdgeDistance(nx, ny, a);
          Offer(x, y, x + 0.5f + nx * d, y + 0.5f + ny * d);
        } else if (a >= 1) {
          // A full texel beside an empty one: the outline runs along their shared side.
          const int steps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
          for (const auto& [dx, dy] : steps) {
            if (grid_.get(x + dx, y + dy) > 0) continue;
            const float px = x + 0.5f + 0.5f * dx, py = y + 0.5f + 0.5f * dy;
            Offer(x, y, px, py);
            if (x + dx >= 0 && y + dy >= 0 && x + dx < width_ && y + dy < height_) Offer(x + dx, y + dy, px, py);
          }
        }
      }
    }
  }

  void Take(int x, int y, int from_x, int from_y) {
    if (from_x < 0 || from_y < 0 || from_x >= width_ || from_y >= height_) return;
    const Cell& from = cell(from_x, from_y);
    if (from.distance2 < kFar) Offer(x, y, from.x, from.y);
  }

  void Sweep() {
    for (int y = 0; y < height_; ++y) {
      for (int x = 0; x < width_; ++x) {
        Take(x, y, x - 1, y);
        Take(x, y, x - 1, y - 1);
        Take(x, y, x, y - 1);
        Take(x, y, x + 1, y - 1);
      }
      for (int x = width_ - 1; x >= 0; --x) Take(x, y, x + 1, y);
    }
    for (int y = height_ - 1; y >= 0; --y) {
      for (int x = width_ - 1; x >= 0; --x) {
        Take(x, y, x + 1, y);
        Take(x, y, x + 1, y + 1);
        Take(x, y, x, y + 1);
        Take(x, y, x - 1, y + 1);
      }
      for (int x = 0; x < width_; ++x) Take(x, y, x - 1, y);
    }
  }

  const CoverageGrid& grid_;
  int width_;
  int height_;
  std::vector<Cell> cells_;
};

}  // namespace

GlyphBitmap MakeDistanceField(const GlyphBitmap& coverage, int spread) {
  if (coverage.empty() || spread <= 0) return {};
  GlyphBitmap field{.width = coverage.width + 2 * spread,
                    .height = coverage.height + 2 * spread,
                    .left = coverage.left - spread,
                    .top = coverage.top + spread};
  // The grid's rows run bottom first, as the distances' y does; the bitmaps' rows run top first.
  CoverageGrid grid(field.width, field.height);
  for (int y = 0; y < coverage.height; ++y) {
    for (int x = 0; x < coverage.width; ++x) {
      grid.at(x + spread, field.height - 1 - (y + spread)) =
          coverage.texels[static_cast<size_t>(y) * coverage.width + x] / 255.0f;
    }
  }
  const NearestOutline outline(grid);
  field.texels.resize(static_cast<size_t>(field.width) * field.height);
  for (int y = 0; y < field.height; ++y) {
    for (int x = 0; x < field.width; ++x) {
      const float value = std::clamp(0.5f + outline.SignedDistance(x, y) / (2.0f * spread), 0.0f, 1.0f);
      field.texels[static_cast<size_t>(field.height - 1 - y) * field.width + x] =
          static_cast<uint8_t>(std::lround(value * 255));
    }
  }
  return field;
}

}  // namespace engine
