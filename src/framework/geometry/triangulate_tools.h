#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace CFrameWork {

/// Triangulates a simple polygon by cutting off ears: three vertex indices a triangle. Only x and y count. A
/// polygon that crosses itself yields the triangles found before the attempts run out. Any thread.
class TriangulateTools {
 public:
  static std::vector<int> Triangulate2D(const std::vector<glm::vec3>& points);
  static void Triangulate2D(const std::vector<glm::vec3>& points, std::vector<int>& indices);

  /// The signed area; positive when the points run counter-clockwise.
  static float Area(const std::vector<glm::vec3>& points);
  /// Whether the corner u, v, w of the working list is an ear.
  static bool Snip(const std::vector<glm::vec3>& points, int u, int v, int w, int n, const std::vector<int>& V);
  /// Whether p lies inside the triangle a, b, c or on its edge.
  static bool InsideTriangle(glm::vec2 a, glm::vec2 b, glm::vec2 c, glm::vec2 p);
};

}  // namespace CFrameWork
