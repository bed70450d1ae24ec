/*
 * Each collider here turns its own setting into the ColliderShape entries that Shapes appends, in
 * the node's space. Setters store the value and then call ShapeChanged, and Bind exposes the
 * settings through those same setters, so a loaded value takes the same path as one set in code.
 */
#include "engine/physics/shape_colliders2d.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/physics/convex_split.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(BoxCollider2D);
ENGINE_COMPONENT(CircleCollider2D);
ENGINE_COMPONENT(PolygonCollider2D);

void BoxCollider2D::SetSize(glm::vec2 size) {
  size_ = size;
  ShapeChanged();
}

void BoxCollider2D::Bind(Fields& fields) {
  Collider2D::Bind(fields);
  fields.Property("size", this, &BoxCollider2D::Size, &BoxCollider2D::SetSize);
}

void BoxCollider2D::Shapes(std::vector<ColliderShape>& shapes) const {
  // A size of (2, 1) gives corners from (-1, -0.5) to (1, 0.5), counter-clockwise from the bottom
  // left.
  const glm::vec2 half = size_ * 0.5f;
  shapes.push_back({{{-half.x, -half.y}, {half.x, -half.y}, {half.x, half.y}, {-half.x, half.y}}});
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  ShapeChanged();
}

void CircleCollider2D::Bind(Fields& fields) {
  Collider2D::Bind(fields);
  fields.Property("radius", this, &CircleCollider2D::Radius, &CircleCollider2D::SetRadius);
}

// No corners, only a centre and a radius, mark this shape as a circle.
void CircleCollider2D::Shapes(std::vector<ColliderShape>& shapes) const { shapes.push_back({{}, {0, 0}, radius_}); }

void PolygonCollider2D::SetPoints(std::span<const glm::vec2> points) {
  points_.assign(points.begin(), points.end());
  // The pieces derive from the points and are split only here, so Shapes can reuse them; any new
  // way to change points_ must split again.
  pieces_ = SplitIntoConvex(points_);
  ShapeChanged();
}

void PolygonCollider2D::Bind(Fields& fields) {
  Collider2D::Bind(fields);
  fields.Property("points", this, &PolygonCollider2D::PointsText, &PolygonCollider2D::SetPointsText);
}

void PolygonCollider2D::Shapes(std::vector<ColliderShape>& shapes) const {
  for (const auto& piece : pieces_) shapes.push_back({piece});
}

std::string PolygonCollider2D::PointsText() const {
  std::string text;
  for (glm::vec2 point : points_) text += fmt::format("{}{} {}", text.empty() ? "" : " ", point.x, point.y);
  return text;
}

// Reads the whole text before touching the outline, so a malformed text is logged and leaves the
// old points in place. An empty text clears them.
void PolygonCollider2D::SetPointsText(std::string text) {
  std::vector<float> numbers;
  const char* at = text.c_str();
  for (;;) {
    while (*at == ' ' || *at == ',' || *at == '\n' || *at == '\t') ++at;
    if (!*at) break;
    char* end = nullptr;
    const float number = std::strtof(at, &end);
    // strtof leaves end at the start when it finds no number; without this check the loop would
    // never advance.
    if (end == at) {
      LogError("PolygonCollider2D on '{}': '{}' is not a list of numbers", GetNode().Path(), text);
      return;
    }
    numbers.push_back(number);
    at = end;
  }
  if (numbers.size() % 2 != 0) {
    LogError("PolygonCollider2D on '{}': the points '{}' have an odd count of numbers", GetNode().Path(), text);
    return;
  }
  std::vector<glm::vec2> points;
  for (size_t i = 0; i < numbers.size(); i += 2) points.emplace_back(numbers[i], numbers[i + 1]);
  SetPoints(points);
}

}  // namespace engine
