/*
 * Cuts a picture into paintable regions along its lines. Pixels below the line threshold are
 * gathered into runs, and runs that touch from row to row are joined into pieces with a
 * union-find. Pieces too small or too thin are slivers: each is given to a neighbouring piece, or
 * becomes line when none is in reach. The other pieces become regions, with a place for their
 * number taken from the distance to the nearest line. Slivers join their regions last, so they add
 * area and runs but do not move the number or change the measured width.
 */
#include "tools/pack/regions.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <tuple>

#include "tools/pack/distance_transform.h"

namespace pack {
namespace {

/// The open runs of every row, and for each row where its runs begin.
struct RunTable {
  std::vector<Run> runs;
  // Has one entry more than there are rows, so that row y always spans row_begin[y] to row_begin[y
  // + 1]; the two are equal for a row without open pixels.
  std::vector<int32_t> row_begin;
};

// Open means coverage below the threshold. A row of 0, 0, 255, 0 at threshold 128 gives a run at 0
// of length 2 and one at 3 of length 1.
RunTable OpenRuns(const std::vector<uint8_t>& coverage, int width, int height, uint8_t threshold) {
  RunTable table;
  table.row_begin.resize(height + 1);
  for (int y = 0; y < height; ++y) {
    table.row_begin[y] = static_cast<int32_t>(table.runs.size());
    const uint8_t* row = coverage.data() + static_cast<size_t>(y) * width;
    for (int x = 0; x < width;) {
      if (row[x] >= threshold) {
        ++x;
        continue;
      }
      const int start = x;
      while (x < width && row[x] < threshold) ++x;
      table.runs.push_back({y, start, x - start});
    }
  }
  table.row_begin[height] = static_cast<int32_t>(table.runs.size());
  return table;
}

// Shortens the path as it climbs by pointing each visited entry at its grandparent, so later
// lookups are quick. A root is its own parent.
int32_t Find(std::vector<int32_t>& parent, int32_t i) {
  while (parent[i] != i) i = parent[i] = parent[parent[i]];
  return i;
}

/// Labels the runs into 4-connected components, numbered in the order of their first run.
std::vector<int32_t> ComponentOfRuns(const RunTable& table, int height, int32_t& count) {
  std::vector<int32_t> parent(table.runs.size());
  std::iota(parent.begin(), parent.end(), 0);
  for (int y = 1; y < height; ++y) {
    int32_t a = table.row_begin[y - 1];
    int32_t b = table.row_begin[y];
    const int32_t a_end = table.row_begin[y];
    const int32_t b_end = table.row_begin[y + 1];
    while (a < a_end && b < b_end) {
      const Run& below = table.runs[a];
      const Run& above = table.runs[b];
      // The ends are exclusive, so runs that meet only at a corner do not join: one covering 0 to
      // 2 and one starting at 3 fail the test, as 3 < 3 is false.
      if (below.x < above.x + above.length && above.x < below.x + below.length) {
        const int32_t ra = Find(parent, a), rb = Find(parent, b);
        if (ra != rb) parent[std::max(ra, rb)] = std::min(ra, rb);
      }
      // Steps past the run that ends first, since the other may still overlap the next one. On
      // equal ends either may go, because neither can reach further.
      if (below.x + below.length < above.x + above.length) {
        ++a;
      } else {
        ++b;
      }
    }
  }
  std::vector<int32_t> component(table.runs.size(), -1);
  std::vector<int32_t> number(table.runs.size(), -1);
  count = 0;
  for (size_t i = 0; i < table.runs.size(); ++i) {
    const int32_t root = Find(parent, static_cast<int32_t>(i));
    // Numbers are given in run order, so components count up by their lowest row and then by x.
    // The order of the regions, and with it their ids, rests on this.
    if (number[root] < 0) number[root] = count++;
    component[i] = number[root];
  }
  return component;
}

// A connected patch of open pixels, before it is known whether it becomes a region or a sliver.
struct Piece {
  std::vector<Run> runs;
  uint32_t colour = 0;
  int64_t area = 0;
  int32_t most_distance = 0;  // squared
  bool sliver = false;
  int32_t owner = -1;  // the piece that takes a sliver in; -1 for none
};

template <typename F>
void ForEachPixel(const std::vector<Run>& runs, F&& f) {
  for (const Run& run : runs) {
    for (int32_t x = run.x; x < run.x + run.length; ++x) f(x, run.y);
  }
}

/// The centre of the largest inscribed circle: among the pixels nearly as far from every line as the farthest, the
/// one closest to their mean, so that a long even band gets its number in the middle and not at one end.
void PlaceNumber(const std::vector<Run>& runs, const std::vector<int32_t>& distances, int width, int32_t most,
                 Region& region) {
  const double far = std::sqrt(static_cast<double>(most));
  // Pixels within 0.75 of the greatest distance take part. For `most` 100 the bound is 9.25
  // squared, 85.56, rounded up to 86. The farthest pixel always passes, so the count is never zero
  // for a piece with runs.
  const double near_far = std::max(0.0, far - 0.75);
  const int64_t near_far_sq = static_cast<int64_t>(std::ceil(near_far * near_far));
  double sum_x = 0, sum_y = 0;
  int64_t count = 0;
  ForEachPixel(runs, [&](int32_t x, int32_t y) {
    if (distances[static_cast<size_t>(y) * width + x] >= near_far_sq) {
      sum_x += x;
      sum_y += y;
      ++count;
    }
  });
  const double mean_x = sum_x / count, mean_y = sum_y / count;
  double best = 1e300;
  ForEachPixel(runs, [&](int32_t x, int32_t y) {
    const int32_t d2 = distances[static_cast<size_t>(y) * width + x];
    if (d2 < near_far_sq) return;
    // The last term mostly settles near ties in favour of the roomier pixel: a squared distance of
    // 100 against 86 is worth only 0.014.
    const double gap = (x - mean_x) * (x - mean_x) + (y - mean_y) * (y - mean_y) - 1e-3 * d2;
    if (gap < best) {
      best = gap;
      region.cx = x;
      region.cy = y;
      // Half a pixel comes off because distances run between pixel centres; 100 gives 9.5, cut to
      // 9. The radius is at least 1.
      region.radius = std::max(1, static_cast<int32_t>(std::sqrt(static_cast<double>(d2)) - 0.5));
    }
  });
}

std::vector<uint8_t> LineSeeds(const std::vector<uint8_t>& coverage, uint8_t threshold) {
  std::vector<uint8_t> seeds(coverage.size());
  for (size_t i = 0; i < coverage.size(); ++i) seeds[i] = coverage[i] >= threshold;
  return seeds;
}

}  // namespace

RegionMap FindRegions(const ColourMap& colours, std::vector<uint8_t>& coverage, const RegionRules& rules) {
  const int w = colours.width;
  const int h = colours.height;
  const RunTable table = OpenRuns(coverage, w, h, rules.line_threshold);
  int32_t count = 0;
  const std::vector<int32_t> component_of_run = ComponentOfRuns(table, h, count);

  std::vector<Piece> pieces(count);
  std::vector<int32_t> owner_map(static_cast<size_t>(w) * h, -1);
  for (size_t i = 0; i < table.runs.size(); ++i) {
    const Run& run = table.runs[i];
    Piece& piece = pieces[component_of_run[i]];
    // The first pixel speaks for the whole piece, which relies on lines running between different
    // colours.
    if (piece.runs.empty()) piece.colour = colours.at(run.x, run.y);
    piece.runs.push_back(run);
    piece.area += run.length;
    std::fill_n(owner_map.begin() + static_cast<size_t>(run.y) * w + run.x, run.length, component_of_run[i]);
  }

  std::vector<int32_t> distances = SquaredDistances(LineSeeds(coverage, rules.line_threshold), w, h, true);
  for (Piece& piece : pieces) {
    ForEachPixel(piece.runs, [&](int32_t x, int32_t y) {
      piece.most_distance = std::max(piece.most_distance, distances[static_cast<size_t>(y) * w + x]);
    });
    // A greatest squared distance of 9 gives a radius of 2.5.
    const double radius = std::sqrt(static_cast<double>(piece.most_distance)) - 0.5;
    piece.sliver = piece.area < rules.least_area || radius < rules.least_radius;
  }

  RegionMap map;
  constexpr int kSteps[4][2] = {{-1, 0}, {1, 0}, {0, -1}, {0, 1}};
  for (int32_t p = 0; p < count; ++p) {
    Piece& sliver = pieces[p];
    if (!sliver.sliver) continue;
    std::vector<std::pair<int32_t, int64_t>> votes;  // piece, count
    ForEachPixel(sliver.runs, [&](int32_t x, int32_t y) {
      for (const auto& step : kSteps) {
        for (int k = 1; k <= rules.reach; ++k) {
          const int32_t nx = x + step[0] * k, ny = y + step[1] * k;
          if (nx < 0 || ny < 0 || nx >= w || ny >= h) break;
          const int32_t other = owner_map[static_cast<size_t>(ny) * w + nx];
          // Line pixels are stepped over, so a sliver can see across a line to the piece behind
          // it, up to `reach` pixels away.
          if (other < 0) continue;
          if (other != p && !pieces[other].sliver) {
            auto found = std::find_if(votes.begin(), votes.end(), [&](const auto& v) { return v.first == other; });
            if (found == votes.end()) {
              votes.push_back({other, 1});
            } else {
              ++found->second;
            }
          }
          // The first piece met ends the search in this direction, even if it is the sliver itself
          // or another sliver, so no vote passes through a piece.
          break;
        }
      }
    });
    auto rank = [&](const std::pair<int32_t, int64_t>& vote) {
      // Compared from left to right: a piece of the sliver's own colour with 3 votes beats another
      // with 40. Then come votes, area and, through the minus sign, the lower index, so the result
      // does not depend on the order of the votes.
      return std::tuple(pieces[vote.first].colour == sliver.colour, vote.second, pieces[vote.first].area, -vote.first);
    };
    auto best =
        std::max_element(votes.begin(), votes.end(), [&](const auto& a, const auto& b) { return rank(a) < rank(b); });
    if (best == votes.end()) {
      // `owner_map` is left alone, so the outcome for later slivers does not depend on which were
      // absorbed before them.
      ForEachPixel(sliver.runs, [&](int32_t x, int32_t y) { coverage[static_cast<size_t>(y) * w + x] = 255; });
      ++map.absorbed_slivers;
    } else {
      sliver.owner = best->first;
      ++map.merged_slivers;
    }
  }
  // Absorbed slivers are new line and may bring lines closer to the pieces beside them; merging
  // changes no coverage.
  if (map.absorbed_slivers > 0) distances = SquaredDistances(LineSeeds(coverage, rules.line_threshold), w, h, true);

  // Stays -1 for slivers. Only pieces that are not slivers receive votes, so an owner always has a
  // region.
  std::vector<int32_t> region_of_piece(count, -1);
  for (int32_t p = 0; p < count; ++p) {
    const Piece& piece = pieces[p];
    if (piece.sliver) continue;
    region_of_piece[p] = static_cast<int32_t>(map.regions.size());
    Region& region = map.regions.emplace_back();
    region.colour = piece.colour;
    region.area = piece.area;
    region.runs = piece.runs;
    int32_t most = 0;
    ForEachPixel(piece.runs,
                 [&](int32_t x, int32_t y) { most = std::max(most, distances[static_cast<size_t>(y) * w + x]); });
    region.widest = std::sqrt(static_cast<double>(most));
    PlaceNumber(piece.runs, distances, w, most, region);
  }
  // A separate pass, because the owner may come later in the order than its sliver.
  for (const Piece& piece : pieces) {
    if (piece.owner < 0) continue;
    Region& region = map.regions[region_of_piece[piece.owner]];
    region.runs.insert(region.runs.end(), piece.runs.begin(), piece.runs.end());
    region.area += piece.area;
    region.merged = true;
  }
  // Appended slivers break the order by row and x; regions without any are already in order from
  // the scan.
  for (Region& region : map.regions) {
    if (!region.merged) continue;
    std::sort(region.runs.begin(), region.runs.end(),
              [](const Run& a, const Run& b) { return std::tie(a.y, a.x) < std::tie(b.y, b.x); });
  }
  return map;
}

}  // namespace pack
