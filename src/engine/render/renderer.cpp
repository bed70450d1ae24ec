/*
 * Chooses the material a renderer draws with and sends its triangles to the GPU once per pass. An
 * own copy wins over the shared material, and that over the default, so a change to one renderer's
 * copy leaves the others alone.
 */
#include "engine/render/renderer.h"

#include "engine/render/draw.h"
#include "engine/render/gl_state.h"
#include "engine/render/material.h"
#include "engine/render/sorting_layers.h"
#include "engine/scene/fields.h"

namespace engine {

void Renderer::SetSharedMaterial(Ref<Material> material) {
  shared_material_ = material;
  // The own copy would hide the new shared material, so it goes, with any changes made to it.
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

// One material serves every renderer that does not override this, and it is made again if the
// reference has become empty.
Material* Renderer::DefaultMaterial() const {
  static Ref<Material> material;
  if (!material) material = Material::Create("Engine/Default");
  return material.Get();
}

void Renderer::DrawStream(std::span<const Vertex> vertices, std::span<const uint32_t> indices, const glm::mat4& model,
                          const glm::mat4& view_projection, Texture* main_texture) {
  Material* material = DrawingMaterial();
  if (!material || indices.empty()) return;
  detail::DrawState state;
  state.model = model;
  state.view_projection = view_projection;
  static const ShaderProperty kMainTex("_MainTex");
  // Left unset when the material has its own texture, which then wins.
  if (!material->GetTexture(kMainTex)) state.main_texture = main_texture;
  detail::UploadStream(vertices, indices);
  const int passes = material->PassCount();
  for (int pass = 0; pass < passes; ++pass) {
    // A pass that cannot be set up is skipped; the others still draw from the same uploaded
    // stream.
    if (detail::UseMaterial(*material, pass, state)) detail::DrawTriangles(0, static_cast<int>(indices.size()));
  }
}

void Renderer::Bind(Fields& fields) {
  fields.Optional("material", shared_material_);
  fields("sorting_layer", sorting_layer_)("sorting_order", sorting_order_);
}

void Renderer::OnDestroy() { Destroy(own_material_); }

}  // namespace engine
