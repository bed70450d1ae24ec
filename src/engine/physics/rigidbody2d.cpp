/*
 * Holds a body's settings and passes them to the physics world while the component is enabled.
 * Setters store the value first and then push it to the library's body if there is one, so the
 * same calls work before and after `OnEnable`. `AddBody` reads the stored values, and `RemoveBody`
 * saves the velocities back.
 */
#include "engine/physics/rigidbody2d.h"

#include <box2d/box2d.h>

#include <glm/trigonometric.hpp>

#include "engine/physics/physics_world.h"
#include "engine/scene/enum_names.h"
#include "engine/scene/fields.h"

namespace engine {

ENGINE_COMPONENT(Rigidbody2D);
ENGINE_ENUM(BodyType,
            {{"Dynamic", BodyType::Dynamic}, {"Kinematic", BodyType::Kinematic}, {"Static", BodyType::Static}});

void Rigidbody2D::SetType(BodyType type) {
  type_ = type;
  detail::PhysicsWorld::ApplySettings(*this);
}

void Rigidbody2D::SetGravityScale(float scale) {
  gravity_scale_ = scale;
  detail::PhysicsWorld::ApplySettings(*this);
}

void Rigidbody2D::SetFreezeRotation(bool freeze) {
  freeze_rotation_ = freeze;
  detail::PhysicsWorld::ApplySettings(*this);
}

glm::vec2 Rigidbody2D::Velocity() const {
  // While enabled the library's value counts, since `velocity_` misses what the simulation has
  // changed since it was set.
  if (!body_) return velocity_;
  const b2Vec2 velocity = body_->GetLinearVelocity();
  return {velocity.x, velocity.y};
}

void Rigidbody2D::SetVelocity(glm::vec2 velocity) {
  velocity_ = velocity;
  if (body_) body_->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::AngularVelocity() const {
  // Degrees on this side, radians in the library.
  return body_ ? glm::degrees(body_->GetAngularVelocity()) : angular_velocity_;
}

void Rigidbody2D::SetAngularVelocity(float degrees_per_second) {
  angular_velocity_ = degrees_per_second;
  if (body_) body_->SetAngularVelocity(glm::radians(degrees_per_second));
}

bool Rigidbody2D::IsAwake() const { return body_ && body_->IsAwake(); }

void Rigidbody2D::Bind(Fields& fields) {
  // Goes through the setters, so that a value changed through `fields` reaches a live body as
  // well.
  fields.Property("body_type", this, &Rigidbody2D::Type, &Rigidbody2D::SetType);
  fields.Property("gravity_scale", this, &Rigidbody2D::GravityScale, &Rigidbody2D::SetGravityScale);
  fields.Property("freeze_rotation", this, &Rigidbody2D::FreezeRotation, &Rigidbody2D::SetFreezeRotation);
}

void Rigidbody2D::OnEnable() { detail::PhysicsWorld::AddBody(*this); }
void Rigidbody2D::OnDisable() { detail::PhysicsWorld::RemoveBody(*this); }

}  // namespace engine
