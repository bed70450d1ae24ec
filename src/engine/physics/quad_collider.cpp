/*
 * Picks flat quads with 3D rays, apart from the 2D physics world. Enabled colliders list
 * themselves in `Quads`, and `Raycast` walks that list, meets each quad's plane and checks the
 * point in the quad's local space, reading the node's transform afresh on each call.
 */
#include "engine/physics/quad_collider.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/mat4x4.hpp>

#include "engine/core/layers.h"
#include "engine/physics/raycast.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(QuadCollider);

void QuadCollider::Bind(Fields& fields) { fields("size", size_)("offset", offset_); }
void QuadCollider::OnEnable() { Physics::Quads().push_back(this); }
void QuadCollider::OnDisable() { std::erase(Physics::Quads(), this); }

std::vector<QuadCollider*>& Physics::Quads() {
  static std::vector<QuadCollider*> quads;
  return quads;
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, uint32_t layer_mask, float max_distance) {
  const float length = glm::length(ray.direction);
  // Negated so that a NaN length is turned away like a zero one.
  if (!(length > 0)) return std::nullopt;
  const glm::vec3 direction = ray.direction / length;
  std::optional<RaycastHit> nearest;
  for (QuadCollider* quad : Quads()) {
    const Node& node = quad->GetNode();
    if ((layer_mask & Layers::MaskOf(node.Layer())) == 0) continue;
    const glm::mat4& world = node.LocalToWorld();
    const glm::vec3 center = glm::vec3(world * glm::vec4(quad->Offset(), 0, 1));
    const glm::vec3 normal = glm::cross(glm::vec3(world[0]), glm::vec3(world[1]));
    const float facing = glm::dot(normal, direction);
    if (std::abs(facing) <= 1e-12f * std::max(1.0f, glm::dot(normal, normal))) continue;  // Parallel, or no area.
    // The normal's length and sign cancel out, so neither scale nor the side faced matters: a
    // plane at z = 5 seen from the origin along +z gives 5.
    const float distance = glm::dot(normal, center - ray.origin) / facing;
    // On a tie the quad enabled earlier stays.
    if (distance < 0 || distance > max_distance || (nearest && distance >= nearest->distance)) continue;
    const glm::vec3 point = ray.origin + direction * distance;
    const glm::vec2 local = glm::vec2(glm::inverse(world) * glm::vec4(point, 1)) - quad->Offset();
    // Edges count as hits, and a negative size works like a positive one.
    const glm::vec2 half = glm::abs(quad->Size()) * 0.5f;
    if (std::abs(local.x) > half.x || std::abs(local.y) > half.y) continue;
    nearest = RaycastHit{Ref<QuadCollider>(quad), point, distance};
  }
  return nearest;
}

}  // namespace engine
