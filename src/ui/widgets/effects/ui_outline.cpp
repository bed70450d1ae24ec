/*
 * Outlines a graphic by rebuilding its mesh as eight shifted, recoloured copies with the original
 * on top.
 */
#include "ui/widgets/effects/ui_outline.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"

namespace Tessary::UI {

ENGINE_COMPONENT(UIOutline);

void UIOutline::Dirty() {
  if (engine::Ref<engine::Graphic> graphic = GetNode().GetComponent<engine::Graphic>()) graphic->SetVerticesDirty();
}

void UIOutline::ModifyMesh(engine::UIMesh& mesh) {
  if (!IsActiveAndEnabled() || effectDistance == glm::vec2(0)) return;
  const float dx = effectDistance.x;
  const float dy = effectDistance.y;
  const float c = bevelAngleCoefficient;
  // Four diagonal copies and four along the axes, the latter scaled by the bevel. With a distance
  // of (2, 2) and a bevel of 1.4 they sit 2.8 away, close to the diagonals' 2.83.
  const glm::vec2 shifts[] = {{dx, dy},  {dx * c, 0},  {dx, -dy},  {0, dy * c},
                              {-dx, dy}, {-dx * c, 0}, {-dx, -dy}, {0, -dy * c}};
  const std::vector<engine::UIVertex> own = std::move(mesh.vertices);
  const std::vector<uint32_t> own_indices = std::move(mesh.indices);
  mesh.vertices.clear();
  mesh.indices.clear();
  // Eight copies and the original make nine.
  mesh.vertices.reserve(own.size() * 9);
  mesh.indices.reserve(own_indices.size() * 9);
  auto append = [&](glm::vec2 shift, bool copy) {
    // Indices count from the copy's own first vertex: for a quad, the third copy's start at 8.
    const auto base = static_cast<uint32_t>(mesh.vertices.size());
    for (engine::UIVertex vertex : own) {
      if (copy) {
        vertex.position += glm::vec3(shift, 0);
        const float alpha = useGraphicAlpha ? vertex.color.a * effectColor.a : effectColor.a;
        vertex.color = effectColor;
        vertex.color.a = alpha;
      }
      mesh.vertices.push_back(vertex);
    }
    for (uint32_t index : own_indices) mesh.indices.push_back(base + index);
  };
  for (const glm::vec2 shift : shifts) append(shift, true);
  // Appended last, so that it draws over the copies.
  append({0, 0}, false);
}

void UIOutline::Bind(engine::Fields& fields) {
  fields("effect_color", effectColor)("effect_distance", effectDistance)("use_graphic_alpha", useGraphicAlpha)(
      "bevel", bevelAngleCoefficient);
}

}  // namespace Tessary::UI
