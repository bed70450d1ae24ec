/*
 * Passes changes of a collider's settings and lifetime on to the physics world, which owns the
 * matching bodies and fixtures.
 */
#include "engine/physics/collider2d.h"

#include "engine/physics/physics2d.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/scene/fields.h"

namespace engine {

void Collider2D::SetTrigger(bool trigger) {
  // An unchanged value returns early and spares the world a refresh.
  if (trigger == trigger_) return;
  trigger_ = trigger;
  detail::PhysicsWorld::Refresh(*this);
}

void Collider2D::SetOffset(glm::vec2 offset) {
  offset_ = offset;
  detail::PhysicsWorld::Refresh(*this);
}

Ref<Rigidbody2D> Collider2D::AttachedRigidbody() const {
  // The attachment is worked out by the world, so pending node changes must be synced before it is
  // read.
  Physics2D::SyncTransforms();
  return Ref<Rigidbody2D>(attached_);
}

void Collider2D::Bind(Fields& fields) {
  fields.Property("is_trigger", this, &Collider2D::IsTrigger, &Collider2D::SetTrigger);
  fields.Property("offset", this, &Collider2D::Offset, &Collider2D::SetOffset);
}

void Collider2D::OnEnable() { detail::PhysicsWorld::AddCollider(*this); }
void Collider2D::OnDisable() { detail::PhysicsWorld::RemoveCollider(*this); }

void Collider2D::OnDestroy() {
  detail::PhysicsWorld::RemoveCollider(*this);
  // Comes after the removal, as the world's last contact with this collider.
  detail::PhysicsWorld::Forget(*this);
}

}  // namespace engine
