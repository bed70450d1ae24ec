/*
 * Keeps a graphic's colours and builds its mesh on demand: the setters only mark it dirty, and
 * Mesh does the work when someone asks for it. A rebuild runs BuildMesh, then the tint, then the
 * modifiers, so a modifier sees colours that are already tinted.
 */
#include "engine/ui/graphics/graphic.h"

#include "engine/render/material.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/mesh_modifier.h"

namespace engine {

void UIMesh::AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br) {
  const auto first = static_cast<uint32_t>(vertices.size());
  vertices.insert(vertices.end(), {bl, tl, tr, br});
  // Two triangles that share the bl-tr diagonal. In a mesh that already has 4 vertices the indices
  // are 4, 5, 6, 6, 7, 4.
  indices.insert(indices.end(), {first, first + 1, first + 2, first + 2, first + 3, first});
}

void Graphic::SetColor(Color color) {
  if (color_ == color) return;
  color_ = color;
  SetVerticesDirty();
}

void Graphic::SetAlpha(float alpha) { SetColor(color_.WithAlpha(alpha)); }

void Graphic::SetTint(Color tint) {
  if (tint_ == tint) return;
  tint_ = tint;
  SetVerticesDirty();
}

bool Graphic::IsRaycastLocationValid(glm::vec3 world_point) const {
  const glm::vec3 local = GetNode().InverseTransformPoint(world_point);
  return GetNode().LocalRect().Contains(glm::vec2(local));
}

Canvas* Graphic::GetCanvas() const { return Canvas::Of(GetNode()); }

const UIMesh& Graphic::Mesh() {
  const glm::vec2 size = GetNode().Size();
  // A resize does not set the dirty flag, so the size is compared here.
  if (mesh_dirty_ || size != built_size_) {
    mesh_.Clear();
    BuildMesh(mesh_);
    if (tint_ != Color::kWhite) {
      for (UIVertex& vertex : mesh_.vertices) vertex.color = vertex.color * tint_;
    }
    for (MeshModifier* modifier : GetNode().GetComponents<MeshModifier>()) {
      const auto* component = dynamic_cast<const Component*>(modifier);
      // A modifier that is not a Component has no enabled flag and is applied.
      if (!component || component->Enabled()) modifier->ModifyMesh(mesh_);
    }
    // Cleared after the build, so a SetVerticesDirty made by BuildMesh or a modifier does not
    // cause another rebuild.
    mesh_dirty_ = false;
    built_size_ = size;
  }
  return mesh_;
}

void Graphic::BuildMesh(UIMesh& mesh) {
  const Rect rect = GetNode().LocalRect();
  const glm::vec2 lo = rect.min, hi = rect.max();
  mesh.AddQuad({{lo.x, lo.y, 0}, {0, 0}, color_}, {{lo.x, hi.y, 0}, {0, 1}, color_}, {{hi.x, hi.y, 0}, {1, 1}, color_},
               {{hi.x, lo.y, 0}, {1, 0}, color_});
}

void Graphic::Bind(Fields& fields) {
  fields.Property("color", this, &Graphic::GetColor, &Graphic::SetColor);
  fields("raycast_target", raycast_target_);
  fields.Optional("material", material_);
}

}  // namespace engine
