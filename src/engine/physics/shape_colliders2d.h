#pragma once

#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/physics/collider2d.h"

namespace engine {

/// A rectangle around the node's origin (plus the offset).
class BoxCollider2D final : public Collider2D {
 public:
  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size);
  void Bind(Fields& fields) override;

 protected:
  void Shapes(std::vector<ColliderShape>& shapes) const override;

 private:
  glm::vec2 size_{1, 1};
};

/// A circle; under an uneven scale its radius follows the larger axis.
class CircleCollider2D final : public Collider2D {
 public:
  float Radius() const { return radius_; }
  void SetRadius(float radius);
  void Bind(Fields& fields) override;

 protected:
  void Shapes(std::vector<ColliderShape>& shapes) const override;

 private:
  float radius_ = 0.5f;
};

/// Any simple outline, convex or not; a concave one collides and is found as a whole, through convex pieces.
class PolygonCollider2D final : public Collider2D {
 public:
  /// The outline in the node's space, as set; corners 1e-5 apart or closer count as one.
  const std::vector<glm::vec2>& Points() const { return points_; }
  void SetPoints(std::span<const glm::vec2> points);
  /// How many convex pieces the outline became.
  size_t PieceCount() const { return pieces_.size(); }
  void Bind(Fields& fields) override;

 protected:
  void Shapes(std::vector<ColliderShape>& shapes) const override;

 private:
  // Layouts and clones carry the outline as text: "x y x y ...".
  std::string PointsText() const;
  void SetPointsText(std::string text);

  std::vector<glm::vec2> points_;
  std::vector<std::vector<glm::vec2>> pieces_;
};

}  // namespace engine
