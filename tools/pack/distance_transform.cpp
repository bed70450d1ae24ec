#include "tools/pack/distance_transform.h"

#include <algorithm>
#include <limits>

namespace pack {
namespace {

constexpr int32_t kFar = kFarAway;

/// The lower envelope of parabolas, after Felzenszwalb and Huttenlocher: d[i] = min over j of (i - j)^2 + f[j].
/// `f` and `d` may not overlap; `hull` and `starts` are scratch of n and n + 1 entries.
void Envelope(const int32_t* f, int32_t* d, int n, int64_t limit_sq, int* hull, double* starts) {
  int first = 0;
  while (first < n && f[first] >= kFar) ++first;
  if (first == n) {
    std::fill(d, d + n, kFar);
    return;
  }
  auto height = [f](int p) { return static_cast<double>(f[p]) + static_cast<double>(p) * p; };
  int k = 0;
  hull[0] = first;
  starts[0] = -1e300;
  starts[1] = 1e300;
  for (int q = first + 1; q < n; ++q) {
    if (f[q] >= kFar) continue;
    double s = (height(q) - height(hull[k])) / (2.0 * (q - hull[k]));
    while (s <= starts[k]) {
      --k;
      s = (height(q) - height(hull[k])) / (2.0 * (q - hull[k]));
    }
    ++k;
    hull[k] = q;
    starts[k] = s;
    starts[k + 1] = 1e300;
  }
  k = 0;
  for (int q = 0; q < n; ++q) {
    while (starts[k + 1] < q) ++k;
    const int64_t dq = q - hull[k];
    d[q] = static_cast<int32_t>(std::min<int64_t>(kFar, dq * dq + f[hull[k]]));
    if (d[q] >= limit_sq) d[q] = kFar;
  }
}

}  // namespace

std::vector<int32_t> SquaredDistances(const std::vector<uint8_t>& seeds, int width, int height, bool border_is_seed,
                                      int limit) {
  // With a border, work on a picture one pixel larger on every side and cut it out at the end.
  const int pad = border_is_seed ? 1 : 0;
  const int w = width + 2 * pad;
  const int h = height + 2 * pad;
  std::vector<int32_t> grid(static_cast<size_t>(w) * h, kFar);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool outside = x < pad || y < pad || x >= w - pad || y >= h - pad;
      if (outside || seeds[static_cast<size_t>(y - pad) * width + (x - pad)]) grid[static_cast<size_t>(y) * w + x] = 0;
    }
  }

  // Columns first: in one dimension the distance is the gap to the nearest seed above or below. Both sweeps walk
  // whole rows, which keeps the memory access in order.
  std::vector<int32_t> gap(w, kFar);
  for (int y = 0; y < h; ++y) {
    int32_t* line = grid.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      gap[x] = line[x] == 0 ? 0 : std::min(kFar, gap[x] + 1);
      line[x] = gap[x];
    }
  }
  std::fill(gap.begin(), gap.end(), kFar);
  for (int y = h - 1; y >= 0; --y) {
    int32_t* line = grid.data() + static_cast<size_t>(y) * w;
    for (int x = 0; x < w; ++x) {
      gap[x] = line[x] == 0 ? 0 : std::min(kFar, gap[x] + 1);
      line[x] = std::min(line[x], gap[x]);
    }
  }
  // Beyond the limit a column counts as seedless, which lets the rows skip it.
  for (int32_t& cell : grid) cell = cell >= limit ? kFar : cell * cell;

  std::vector<int32_t> row(w);
  std::vector<int> hull(w);
  std::vector<double> starts(w + 1);
  for (int y = 0; y < h; ++y) {
    int32_t* line = grid.data() + static_cast<size_t>(y) * w;
    std::copy(line, line + w, row.begin());
    Envelope(row.data(), line, w, static_cast<int64_t>(limit) * limit, hull.data(), starts.data());
  }

  if (!pad) return grid;
  std::vector<int32_t> inner(static_cast<size_t>(width) * height);
  for (int y = 0; y < height; ++y) {
    std::copy_n(grid.begin() + static_cast<size_t>(y + 1) * w + 1, width,
                inner.begin() + static_cast<size_t>(y) * width);
  }
  return inner;
}

}  // namespace pack
