#pragma once

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/component.h"

class b2Body;

namespace engine {

namespace detail {
class PhysicsWorld;
}

enum class BodyType { Dynamic = 0, Kinematic = 1, Static = 2 };

/// A simulated body for the colliders on its node and below. A dynamic body falls and collides; a kinematic one
/// moves only as its node or its velocity moves it, and a static one not at all. The type may change at any time.
/// Moving the node moves the body; the simulation moves the node of a body in motion. World units are the nodes'.
class Rigidbody2D final : public Component {
 public:
  BodyType Type() const { return type_; }
  void SetType(BodyType type);
  float GravityScale() const { return gravity_scale_; }
  void SetGravityScale(float scale);
  bool FreezeRotation() const { return freeze_rotation_; }
  void SetFreezeRotation(bool freeze);
  /// World units a second.
  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 velocity);
  /// Degrees a second, counter-clockwise.
  float AngularVelocity() const;
  void SetAngularVelocity(float degrees_per_second);
  bool IsAwake() const;

  void Bind(Fields& fields) override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class detail::PhysicsWorld;

  BodyType type_ = BodyType::Dynamic;
  float gravity_scale_ = 1;
  bool freeze_rotation_ = false;
  glm::vec2 velocity_{0, 0};  // Kept while the body is disabled.
  float angular_velocity_ = 0;
  b2Body* body_ = nullptr;
  glm::vec3 pose_{0, 0, 0};  // The node's x, y and angle in radians when the body last matched it.
};

}  // namespace engine
