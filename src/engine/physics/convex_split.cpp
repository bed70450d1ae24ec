/*
 * Splits a simple outline into convex pieces small enough for the physics library. The outline is
 * cleaned of doubled and collinear corners and turned counter-clockwise, which all later steps
 * assume. A small convex outline passes whole; others are cut into triangles by ear clipping and
 * then greedily joined again. Pieces are lists of indices into the cleaned points, so shared edges
 * compare exactly, and become coordinates only at the end, where those too small to simulate are
 * dropped.
 */
#include "engine/physics/convex_split.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kSameCorner = 1e-5f;  // Corners this close are one.

// Twice the signed area of the triangle, positive for a left turn: (0,0), (1,0), (0,1) gives 1.
float Cross(glm::vec2 o, glm::vec2 a, glm::vec2 b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

/// Relative to the size of the three corners, so that huge and tiny outlines behave alike.
bool Collinear(glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  // An area grows with the square of the length, hence the squared scale: with a longest side of
  // 10 the limit is 0.0001.
  const float scale = std::max({glm::length(b - a), glm::length(c - b), glm::length(c - a), 1e-12f});
  return std::abs(Cross(a, b, c)) <= 1e-6f * scale * scale;
}

std::vector<glm::vec2> Cleaned(std::span<const glm::vec2> outline) {
  std::vector<glm::vec2> points;
  for (glm::vec2 point : outline) {
    if (points.empty() || glm::length(point - points.back()) > kSameCorner) points.push_back(point);
  }
  while (points.size() > 1 && glm::length(points.front() - points.back()) <= kSameCorner) points.pop_back();
  // Collinear corners would make zero-area ears.
  bool removed = true;
  // Erasing shifts the next corner into place i, which the loop then steps past, and gives the
  // neighbours new angles. Passes repeat until one removes nothing.
  while (removed && points.size() >= 3) {
    removed = false;
    for (size_t i = 0; i < points.size() && points.size() >= 3; ++i) {
      const size_t n = points.size();
      if (Collinear(points[(i + n - 1) % n], points[i], points[(i + 1) % n])) {
        points.erase(points.begin() + static_cast<std::ptrdiff_t>(i));
        removed = true;
      }
    }
  }
  return points;
}

// Points on an edge count as inside, so a corner that only touches a would-be ear still blocks it.
// The triangle must be counter-clockwise.
bool InsideTriangle(glm::vec2 p, glm::vec2 a, glm::vec2 b, glm::vec2 c) {
  return Cross(a, b, p) >= 0 && Cross(b, c, p) >= 0 && Cross(c, a, p) >= 0;
}

/// Ear clipping of a counter-clockwise outline into triangles of corner indices.
std::vector<std::vector<size_t>> Triangulate(const std::vector<glm::vec2>& points) {
  std::vector<size_t> left(points.size());
  for (size_t i = 0; i < left.size(); ++i) left[i] = i;
  std::vector<std::vector<size_t>> triangles;
  while (left.size() > 3) {
    bool clipped = false;
    for (size_t i = 0; i < left.size() && !clipped; ++i) {
      const size_t n = left.size();
      // The corner b is the tip of the ear. For a square 0 1 2 3 the first ear is 3, 0, 1;
      // removing 0 leaves 1, 2, 3 as the last triangle.
      const size_t a = left[(i + n - 1) % n], b = left[i], c = left[(i + 1) % n];
      if (Cross(points[a], points[b], points[c]) <= 0) continue;  // A reflex corner is no ear.
      bool empty = true;
      for (size_t other : left) {
        if (other == a || other == b || other == c) continue;
        if (InsideTriangle(points[other], points[a], points[b], points[c])) {
          empty = false;
          break;
        }
      }
      if (!empty) continue;
      triangles.push_back({a, b, c});
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(i));
      clipped = true;
    }
    // The triangles found so far are still returned, so such an outline may be covered only in
    // part.
    if (!clipped) return triangles;  // Self-crossing: no ear left.
  }
  if (left.size() == 3 && Cross(points[left[0]], points[left[1]], points[left[2]]) > 0) triangles.push_back(left);
  return triangles;
}

// Accepts straight corners, which joining can create, and rejects only right turns.
bool Convex(const std::vector<glm::vec2>& points, const std::vector<size_t>& polygon) {
  const size_t n = polygon.size();
  for (size_t i = 0; i < n; ++i) {
    if (Cross(points[polygon[i]], points[polygon[(i + 1) % n]], points[polygon[(i + 2) % n]]) < 0) return false;
  }
  return true;
}

/// Joins two counter-clockwise pieces along a shared edge into one, or answers empty when they share none.
std::vector<size_t> Joined(const std::vector<size_t>& p, const std::vector<size_t>& q) {
  for (size_t i = 0; i < p.size(); ++i) {
    const size_t a = p[i], b = p[(i + 1) % p.size()];
    for (size_t j = 0; j < q.size(); ++j) {
      // Neighbours of the same winding run along their shared edge in opposite directions. With p
      // = 3 0 1 and q = 1 2 3, the edge from 1 to 3 in p meets 3 to 1 in q, and the result is 3 0
      // 1 2.
      if (q[j] != b || q[(j + 1) % q.size()] != a) continue;
      std::vector<size_t> joined;
      for (size_t k = 0; k < p.size(); ++k) joined.push_back(p[(i + 1 + k) % p.size()]);  // b ... a
      for (size_t k = 2; k < q.size(); ++k) joined.push_back(q[(j + k) % q.size()]);      // after a ... before b
      return joined;
    }
  }
  return {};
}

bool Simulable(const std::vector<glm::vec2>& piece) {
  if (piece.size() < 3) return false;
  // The physics library welds corners closer than this and needs some area left.
  constexpr float kWeld = 0.0025f;
  // The index wraps, so the closing edge is measured too.
  for (size_t i = 0; i < piece.size(); ++i) {
    if (glm::length(piece[i] - piece[(i + 1) % piece.size()]) < kWeld) return false;
  }
  return TwiceSignedArea(piece) > 1e-6f;
}

}  // namespace

// The shoelace sum: positive for counter-clockwise outlines, negative for clockwise ones, 2 for a
// unit square and 0 for an empty outline.
float TwiceSignedArea(std::span<const glm::vec2> outline) {
  float area = 0;
  for (size_t i = 0; i < outline.size(); ++i) {
    const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
    area += a.x * b.y - b.x * a.y;
  }
  return area;
}

std::vector<std::vector<glm::vec2>> SplitIntoConvex(std::span<const glm::vec2> outline) {
  std::vector<glm::vec2> points = Cleaned(outline);
  if (points.size() < 3) return {};
  // A clockwise outline would look reflex at its convex corners, and no ear would be found there.
  if (TwiceSignedArea(points) < 0) std::reverse(points.begin(), points.end());

  std::vector<std::vector<size_t>> pieces;
  std::vector<size_t> whole(points.size());
  for (size_t i = 0; i < whole.size(); ++i) whole[i] = i;
  if (Convex(points, whole) && whole.size() <= kMostConvexCorners) {
    pieces.push_back(whole);
  } else {
    pieces = Triangulate(points);
    // Join neighbours while the result stays convex and small enough: far fewer pieces than triangles.
    for (bool joined_any = true; joined_any;) {
      // Each join shifts the indices after j and may open new joins for the grown piece, so the
      // search starts over. It ends because every join leaves one piece fewer.
      joined_any = false;
      for (size_t i = 0; i < pieces.size() && !joined_any; ++i) {
        for (size_t j = i + 1; j < pieces.size() && !joined_any; ++j) {
          std::vector<size_t> joined = Joined(pieces[i], pieces[j]);
          if (joined.empty() || joined.size() > kMostConvexCorners || !Convex(points, joined)) continue;
          pieces[i] = std::move(joined);
          pieces.erase(pieces.begin() + static_cast<std::ptrdiff_t>(j));
          joined_any = true;
        }
      }
    }
  }

  std::vector<std::vector<glm::vec2>> result;
  for (const auto& piece : pieces) {
    std::vector<glm::vec2> corners;
    for (size_t index : piece) corners.push_back(points[index]);
    // Slivers are left out silently, so the result can be empty even for an outline with three or
    // more corners.
    if (Simulable(corners)) result.push_back(std::move(corners));
  }
  return result;
}

}  // namespace engine
