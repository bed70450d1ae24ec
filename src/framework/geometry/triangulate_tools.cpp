#include "framework/geometry/triangulate_tools.h"

#include <algorithm>
#include <limits>

namespace CFrameWork {

float TriangulateTools::Area(const std::vector<glm::vec3>& points) {
  const size_t n = points.size();
  float area = 0;
  for (size_t p = n - 1, q = 0; q < n; p = q++) area += points[p].x * points[q].y - points[q].x * points[p].y;
  return area * 0.5f;
}

bool TriangulateTools::InsideTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p) {
  const float across_a = (c.x - b.x) * (p.y - b.y) - (c.y - b.y) * (p.x - b.x);
  const float across_b = (a.x - c.x) * (p.y - c.y) - (a.y - c.y) * (p.x - c.x);
  const float across_c = (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  return across_a >= 0 && across_b >= 0 && across_c >= 0;
}

bool TriangulateTools::Snip(const std::vector<glm::vec3>& points, int u, int v, int w, int n,
                            const std::vector<int>& V) {
  const glm::vec2 a(points[V[u]]), b(points[V[v]]), c(points[V[w]]);
  // The smallest positive float, as the corner test has always used.
  if (std::numeric_limits<float>::denorm_min() > (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x)) return false;
  for (int p = 0; p < n; ++p) {
    if (p == u || p == v || p == w) continue;
    if (InsideTriangle(a, b, c, glm::vec2(points[V[p]]))) return false;
  }
  return true;
}

void TriangulateTools::Triangulate2D(const std::vector<glm::vec3>& points, std::vector<int>& indices) {
  indices.clear();
  const int n = static_cast<int>(points.size());
  if (n < 3) return;
  std::vector<int> V(n);
  if (Area(points) > 0) {
    for (int i = 0; i < n; ++i) V[i] = i;
  } else {
    for (int i = 0; i < n; ++i) V[i] = n - 1 - i;
  }
  int nv = n;
  int count = 2 * nv;
  for (int v = nv - 1; nv > 2;) {
    if (count-- <= 0) return;  // Not a simple polygon: keep what was found, unreversed.
    int u = v;
    if (u >= nv) u = 0;
    v = u + 1;
    if (v >= nv) v = 0;
    int w = v + 1;
    if (w >= nv) w = 0;
    if (Snip(points, u, v, w, nv, V)) {
      indices.insert(indices.end(), {V[u], V[v], V[w]});
      V.erase(V.begin() + v);
      --nv;
      count = 2 * nv;
    }
  }
  std::reverse(indices.begin(), indices.end());
}

std::vector<int> TriangulateTools::Triangulate2D(const std::vector<glm::vec3>& points) {
  std::vector<int> indices;
  Triangulate2D(points, indices);
  return indices;
}

}  // namespace CFrameWork
