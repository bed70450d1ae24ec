#pragma once

#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/object.h"

class b2Body;
class b2Fixture;

namespace engine {

class Collider2D;
class Rigidbody2D;

namespace detail {

/// The world behind `Physics2D`: what bodies and colliders tell it about themselves, and the steps of a step.
class PhysicsWorld {
 public:
  static void AddBody(Rigidbody2D& body);
  static void RemoveBody(Rigidbody2D& body);
  /// Applies the body's type, gravity scale and rotation lock.
  static void ApplySettings(Rigidbody2D& body);
  static void AddCollider(Collider2D& collider);
  static void RemoveCollider(Collider2D& collider);
  /// The collider is destroyed: forget the pairs it was in.
  static void Forget(Collider2D& collider);
  /// Builds the collider's fixtures again at the next sync.
  static void Refresh(Collider2D& collider);

  static void Sync();
  static void Step();
  static const std::vector<b2Fixture*>& Fixtures(const Collider2D& collider);

 private:
  static bool HasBody(const Rigidbody2D& body);
  static void EnsurePump();
  static void DestroyFixtures(Collider2D& collider);
  static void Build(Collider2D& collider, b2Body& body, const glm::mat4& into_body);
  static void WriteBack();
  static bool MayMeet(const Collider2D& trigger, const Collider2D& other);
  static void FindOverlaps();
  static void Tell(const Ref<Collider2D>& self, const Ref<Collider2D>& other, bool enter);
  static void Deliver();
  static Rigidbody2D* BodyFor(const Collider2D& collider);
};

}  // namespace detail
}  // namespace engine
