#include "engine/render/renderer.h"

#include "engine/render/material.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/fields.h"

namespace engine {

void Renderer::SetSharedMaterial(Ref<Material> material) {
  shared_material_ = material;
  if (own_material_) {
    DestroyImmediate(own_material_);
    own_material_.Reset();
  }
}

Ref<Material> Renderer::GetMaterial() {
  if (own_material_) return own_material_;
  Material* source = shared_material_ ? shared_material_.Get() : DefaultMaterial();
  if (!source) return {};
  own_material_ = Material::Copy(*source);
  return own_material_;
}

Material* Renderer::DrawingMaterial() const {
  if (Material* own = own_material_.Get()) return own;
  if (Material* shared = shared_material_.Get()) return shared;
  return DefaultMaterial();
}

int Renderer::SortingLayerValue() const { return SortingLayers::Value(sorting_layer_); }

Material* Renderer::DefaultMaterial() const {
  static Ref<Material> material;
  if (!material) material = Material::Create("Engine/Default");
  return material.Get();
}

void Renderer::Bind(Fields& fields) {
  fields.Optional("material", shared_material_);
  fields("sorting_layer", sorting_layer_)("sorting_order", sorting_order_);
}

void Renderer::OnDestroy() { Destroy(own_material_); }

}  // namespace engine
