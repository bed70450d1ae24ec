#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/object.h"
#include "engine/core/ray.h"

namespace engine {

class QuadCollider;

struct RaycastHit {
  Ref<QuadCollider> collider;
  glm::vec3 point{0, 0, 0};
  /// Along the ray, in world units.
  float distance = 0;
};

/// 3D ray casts against the quad colliders, for picking in the world.
class Physics {
 public:
  /// The nearest quad on the layers of `layer_mask` within `max_distance`, as the quads stand now.
  static std::optional<RaycastHit> Raycast(const Ray& ray, uint32_t layer_mask,
                                           float max_distance = std::numeric_limits<float>::infinity());

 private:
  friend class QuadCollider;
  static std::vector<QuadCollider*>& Quads();
};

}  // namespace engine
