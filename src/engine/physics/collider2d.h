#pragma once

#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>

#include "engine/scene/component.h"

class b2Body;
class b2Fixture;

namespace engine {

class Rigidbody2D;
namespace detail {
class PhysicsWorld;
}

/// One convex piece of a collider in its node's space: counter-clockwise corners, or a circle when there are none.
struct ColliderShape {
  std::vector<glm::vec2> corners;
  glm::vec2 center{0, 0};
  float radius = 0;
};

/// The base of the 2D colliders. A collider belongs to the nearest enabled `Rigidbody2D` on its node or above it, and
/// moves with that body; without one it stands where its node stands. A trigger only reports what enters and leaves
/// it (see `TriggerHandler2D`); the others collide. The node's layer decides which queries see it. Its shape follows
/// the node's scale and every change of its size, at the latest at the next query or step.
class Collider2D : public Component {
 public:
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);
  /// Moves the shape within the node.
  glm::vec2 Offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);
  /// Empty for a collider without a body.
  Ref<Rigidbody2D> AttachedRigidbody() const;

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  /// The pieces in the node's space, without the offset.
  virtual void Shapes(std::vector<ColliderShape>& shapes) const = 0;
  /// Rebuilds the pieces before the next query or step.
  void ShapeChanged() { shape_dirty_ = true; }

 private:
  friend class detail::PhysicsWorld;

  bool trigger_ = false;
  glm::vec2 offset_{0, 0};
  // What the world built from this collider.
  bool registered_ = false;
  Rigidbody2D* attached_ = nullptr;
  b2Body* own_body_ = nullptr;  // A body-less collider stands on a static body of its own.
  std::vector<b2Fixture*> fixtures_;
  glm::mat4 built_{0};  // The node's transform into its body's space when the fixtures were built.
  bool shape_dirty_ = true;
};

}  // namespace engine
