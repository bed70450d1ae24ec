#pragma once

#include <array>
#include <cstddef>
#include <span>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"

namespace engine {
class Collider2D;
}

namespace Tessary {

/// The press rules that every puzzle's handler shares: a press counts only while the frame runs the puzzle, begins
/// with the primary pointer going down off the UI with at most one touch, and ends when it is let go or a second
/// touch arrives.
class StoragePress {
 public:
  enum class Step { None, Press, Hold, Release };

  /// Whether the frame runs a puzzle now; when not, the press is forgotten (an item in hand stays where it is).
  bool CanHandle();
  /// What the pointer did in this frame.
  Step UpdateOperation();
  bool IsDown() const { return isDown; }

  static glm::vec2 PointerPosition();
  /// The world point of a screen point through the puzzles' camera, at depth 0.
  static glm::vec3 GetWorldPos(glm::vec2 screenPos);
  /// The colliders of the layer under a screen point, at most `hits.size()`.
  static size_t QueryAt(glm::vec2 screenPos, int layer, std::span<engine::Ref<engine::Collider2D>> hits);
  /// The same at a world point.
  static size_t QueryAtWorld(glm::vec2 worldPos, int layer, std::span<engine::Ref<engine::Collider2D>> hits);

 private:
  bool isDown = false;
};

}  // namespace Tessary
