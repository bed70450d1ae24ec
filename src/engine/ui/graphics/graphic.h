#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/scene/component.h"
#include "engine/scene/tree_version.h"

namespace engine {

class Canvas;
class Texture;
class Material;

/// One corner of a UI triangle, in the graphic's node space. `uv1` and `uv2` are free for a material's shader; the
/// default UI shader reads a rounded rectangle from them: `uv1` holds the corner's place relative to the rectangle's
/// centre (xy) and the rectangle's half size (zw), `uv2` the corner radii (top-left, top-right, bottom-right,
/// bottom-left), all in node units. Zero radii draw the plain rectangle.
struct UIVertex {
  glm::vec3 position{0, 0, 0};
  glm::vec2 uv{0, 0};
  Color color;
  glm::vec4 uv1{0, 0, 0, 0};
  glm::vec4 uv2{0, 0, 0, 0};
};

/// The triangles a graphic draws: three indices a triangle into `vertices`.
struct UIMesh {
  std::vector<UIVertex> vertices;
  std::vector<uint32_t> indices;

  void Clear() {
    vertices.clear();
    indices.clear();
  }
  /// Appends a quad from its corners: bottom-left, top-left, top-right, bottom-right.
  void AddQuad(const UIVertex& bl, const UIVertex& tl, const UIVertex& tr, const UIVertex& br);
};

/// The base of everything that the UI draws and hit-tests. Subclasses fill the mesh in `BuildMesh`, and components
/// beside it that are `MeshModifier`s may then edit it; the canvas renderer draws it with `MainTexture` and
/// `GetMaterial` in tree order within its canvas. An empty material means the default UI material. A graphic catches
/// touches when `RaycastTarget` is on, even when fully transparent or drawing nothing.
class Graphic : public Component {
 public:
  Color GetColor() const { return color_; }
  void SetColor(Color color);
  float Alpha() const { return color_.a; }
  void SetAlpha(float alpha);
  /// A colour multiplied over the graphic's own in its mesh: widgets show their states with it, so that the colour
  /// a layout or the game gave stays as it was.
  Color Tint() const { return tint_; }
  void SetTint(Color tint);

  bool RaycastTarget() const { return raycast_target_; }
  void SetRaycastTarget(bool target) {
    if (std::exchange(raycast_target_, target) != target) NoteTreeChange();
  }
  /// Whether a touch at `world_point` (on this graphic's plane) lands on it. By default: inside the rectangle.
  /// Graphics with holes or shapes override it.
  virtual bool IsRaycastLocationValid(glm::vec3 world_point) const;

  /// The nearest canvas above, or null when the graphic is not under one.
  Canvas* GetCanvas() const;

  /// Asks for `BuildMesh` before the next draw.
  void SetVerticesDirty() { mesh_dirty_ = true; }
  bool VerticesDirty() const { return mesh_dirty_; }
  /// The mesh, rebuilt first if it is dirty or the rectangle changed.
  const UIMesh& Mesh();

  virtual Ref<Texture> MainTexture() const { return {}; }
  virtual Ref<Material> GetMaterial() const { return material_; }
  /// A material for this graphic alone or shared with others; empty goes back to the default.
  void SetMaterial(Ref<Material> material) { material_ = material; }

  void Bind(Fields& fields) override;

 protected:
  virtual void BuildMesh(UIMesh& mesh);

 private:
  Color color_ = Color::kWhite;
  Color tint_ = Color::kWhite;
  Ref<Material> material_;
  bool raycast_target_ = true;
  bool mesh_dirty_ = true;
  glm::vec2 built_size_{-1, -1};
  UIMesh mesh_;
};

}  // namespace engine
