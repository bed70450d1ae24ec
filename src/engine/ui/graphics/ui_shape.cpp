/*
 * Writes rounded-corner data into UI meshes that are already built, and hands out two shared
 * materials, created on first request.
 */
#include "engine/ui/graphics/ui_shape.h"

#include <algorithm>

#include "engine/render/material.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {

void ApplyCornerRadii(UIMesh& mesh, const Rect& rect, glm::vec4 radii) {
  if (radii == glm::vec4(0)) return;
  const glm::vec2 half = rect.size * 0.5f;
  // On a 100 by 40 rectangle the limit is 20, so a radius of 30 becomes 20.
  const float most = std::max(0.f, std::min(half.x, half.y));
  const glm::vec4 clamped = glm::clamp(radii, glm::vec4(0), glm::vec4(most));
  const glm::vec2 center = rect.center();
  for (UIVertex& vertex : mesh.vertices) {
    vertex.uv1 = glm::vec4(glm::vec2(vertex.position) - center, half);
    vertex.uv2 = clamped;
  }
}

Ref<Material> DefaultUIMaterial() {
  static Ref<Material> material;
  if (!material) material = Material::Create("Engine/Default");
  return material;
}

Ref<Material> GreyUIMaterial() {
  static Ref<Material> material;
  // Tested at each call, so a creation that gave nothing is tried again.
  if (!material) {
    material = Material::Create("Engine/Default");
    if (material) {
      material->SetName("Engine/Default (grey)");
      material->EnableKeyword("GREY");
    }
  }
  return material;
}

}  // namespace engine
