#pragma once

#include <cstdint>
#include <span>
#include <string>

#include <glm/mat4x4.hpp>

#include "engine/render/mesh.h"
#include "engine/render/vertex.h"
#include "engine/scene/component.h"

namespace engine {

class Material;
class Texture;

/// The base of what cameras draw in the world. Renderers are drawn by sorting layer, then sorting order, then
/// farthest first, then tree order.
class Renderer : public Component {
 public:
  /// The material as shared with others; empty draws with the default one.
  Ref<Material> SharedMaterial() const { return shared_material_; }
  void SetSharedMaterial(Ref<Material> material);
  /// This renderer's own copy of its material, made on first use and destroyed with the renderer, so that changes
  /// reach no one else.
  Ref<Material> GetMaterial();
  /// The material that draws: the own copy, the shared one or the default.
  Material* DrawingMaterial() const;

  const std::string& SortingLayerName() const { return sorting_layer_; }
  void SetSortingLayerName(std::string name) { sorting_layer_ = std::move(name); }
  int SortingLayerValue() const;
  int SortingOrder() const { return sorting_order_; }
  void SetSortingOrder(int order) { sorting_order_ = order; }

  /// Around what it draws, in world space.
  virtual Bounds WorldBounds() const = 0;
  /// Draws into the bound target under the given view and projection. The camera calls this.
  virtual void Draw(const glm::mat4& view_projection) = 0;

  void Bind(Fields& fields) override;
  void OnDestroy() override;

 protected:
  /// The default material of this kind of renderer.
  virtual Material* DefaultMaterial() const;
  /// Draws triangles given in `model`'s space with every pass of the drawing material; `main_texture` stands in for
  /// the material's "_MainTex" unless the material brings its own.
  void DrawStream(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const glm::mat4& model,
                  const glm::mat4& view_projection, Texture* main_texture);

 private:
  Ref<Material> shared_material_;
  Ref<Material> own_material_;
  std::string sorting_layer_ = "Default";
  int sorting_order_ = 0;
};

}  // namespace engine
