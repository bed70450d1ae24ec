/*
 * Builds a ribbon from the places its node has been. LateUpdate ages and drops points and records
 * the node's position; Draw turns the points left into quads through Mesh. Mesh refills the one
 * mesh_ on each call, so a reference it gave earlier shows the new contents.
 */
#include "engine/anim/trail_renderer.h"

#include <algorithm>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(TrailRenderer);

void TrailRenderer::LateUpdate() {
  // Qualified because the member Time() hides the class of that name here.
  const float seconds = engine::Time::DeltaTime();
  for (Point& point : points_) point.age += seconds;
  std::erase_if(points_, [this](const Point& point) { return point.age >= time_; });
  if (!emitting_) return;
  const glm::vec3 here = GetNode().WorldPosition();
  // The newest point follows the node until it is far enough from the one before to stay behind.
  if (points_.size() >= 2 && glm::distance(points_[points_.size() - 2].position, here) < min_vertex_distance_) {
    // With a minimum distance of 4 and points at x = 0 and 3, a node at 3.5 drags the newest point
    // along to 3.5. At 5 it is far enough from 0, so 3.5 stays behind and a new point starts at 5.
    points_.back() = {here, 0};
  } else if (points_.empty() || points_.back().position != here) {
    points_.push_back({here, 0});
  }
}

const UIMesh& TrailRenderer::Mesh() {
  mesh_.Clear();
  // A ribbon needs two points, and this also keeps n - 1 above zero in the division below.
  if (points_.size() < 2) return mesh_;
  const size_t n = points_.size();
  std::vector<UIVertex> left(n), right(n);
  for (size_t i = 0; i < n; ++i) {
    // 0 at the newest point, 1 at the oldest.
    const float along = static_cast<float>(n - 1 - i) / static_cast<float>(n - 1);
    // Inner points take their direction from both neighbours, which smooths the corners; the two
    // ends use their single neighbour.
    const glm::vec3 before = points_[i > 0 ? i - 1 : i].position;
    const glm::vec3 after = points_[i + 1 < n ? i + 1 : i].position;
    glm::vec2 direction = glm::vec2(after - before);
    const float length = glm::length(direction);
    // Points that coincide in x and y have no direction, and dividing by their zero length would
    // spoil the vertices.
    direction = length > 0 ? direction / length : glm::vec2(1, 0);
    // The normal to the left of travel times half the width. Widths of 10 and 0 give 5 halfway
    // along, so each edge lies 2.5 from the point.
    const glm::vec3 side =
        glm::vec3(-direction.y, direction.x, 0) * ((start_width_ + (end_width_ - start_width_) * along) / 2);
    const Color color = Lerp(start_color_, end_color_, along);
    left[i] = {points_[i].position + side, {along, 1}, color};
    right[i] = {points_[i].position - side, {along, 0}, color};
  }
  for (size_t i = 0; i + 1 < n; ++i) mesh_.AddQuad(right[i], left[i], left[i + 1], right[i + 1]);
  return mesh_;
}

Bounds TrailRenderer::WorldBounds() const {
  if (points_.empty()) return Bounds{GetNode().WorldPosition(), GetNode().WorldPosition()};
  Bounds bounds{points_.front().position, points_.front().position};
  for (const Point& point : points_) bounds.Encapsulate(point.position);
  return bounds;
}

void TrailRenderer::Draw(const glm::mat4& view_projection) {
  const UIMesh& mesh = Mesh();
  if (mesh.indices.empty()) return;
  std::vector<Vertex> vertices;
  vertices.reserve(mesh.vertices.size());
  for (const UIVertex& v : mesh.vertices) vertices.push_back(Vertex{v.position, v.uv, v.color, v.uv1, v.uv2});
  // The points are in world space already, hence the identity as model matrix.
  DrawStream(vertices, mesh.indices, glm::mat4(1), view_projection, nullptr);
}

void TrailRenderer::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields("time", time_)("min_vertex_distance", min_vertex_distance_)("start_width", start_width_);
  fields("end_width", end_width_)("start_color", start_color_)("end_color", end_color_)("emitting", emitting_);
}

}  // namespace engine
