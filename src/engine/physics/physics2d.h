#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.h"

namespace engine {

class Collider2D;

/// The 2D physics world: a fixed step under the game clock, and queries that see every move, scale and resize made
/// so far in the frame. Layer masks select colliders by their node's layer (`Layers`).
class Physics2D {
 public:
  static constexpr float kFixedStep = 0.02f;
  /// A long frame runs at most this many steps and lets the rest go, so that a stall never snowballs.
  static constexpr int kMostStepsPerFrame = 8;

  static glm::vec2 Gravity();
  static void SetGravity(glm::vec2 gravity);

  /// Runs the fixed steps that `seconds` of game time add up to; the frame calls it with each frame's time.
  static void Simulate(float seconds);
  /// Brings bodies and shapes up to date with their nodes. Queries and steps do it first by themselves.
  static void SyncTransforms();

  /// The colliders on `point`, triggers and body-less ones included, in the order they were made; at most
  /// `hits.size()` of them. Answers how many were written.
  static size_t OverlapPoint(glm::vec2 point, uint32_t layer_mask, std::span<Ref<Collider2D>> hits);
  /// Every collider that overlaps the box, each once, in the order they were made.
  static std::vector<Ref<Collider2D>> OverlapBoxAll(glm::vec2 center, glm::vec2 size, float angle_degrees,
                                                    uint32_t layer_mask);

  /// Switches collisions between two colliders off or back on; triggers between them go quiet too.
  static void IgnoreCollision(Collider2D& a, Collider2D& b, bool ignore = true);
  static bool IsCollisionIgnored(const Collider2D& a, const Collider2D& b);
};

}  // namespace engine
