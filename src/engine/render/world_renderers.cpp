/*
 * Draws a sprite as a single quad and a mesh once for each material pass, and computes the
 * world-space box of both. Either `Draw` gives up early when its asset or material is missing,
 * then fills a `DrawState` with the matrices and issues triangles only after `UseMaterial` accepts
 * it. The sprite's quad and its bounds both come from `LocalRect`, so they cannot drift apart.
 */
#include <array>

#include "engine/render/draw.h"
#include "engine/render/gl_state.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace engine {

ENGINE_COMPONENT(SpriteRenderer);
ENGINE_COMPONENT(MeshRenderer);

Bounds TransformBounds(const Bounds& local, const glm::mat4& transform) {
  Bounds world;
  // The three bits of `i` choose max or min on x, y and z: 5 is binary 101, so it takes max x, min
  // y and max z.
  for (int i = 0; i < 8; ++i) {
    const glm::vec3 corner(i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                           i & 4 ? local.max.z : local.min.z);
    const glm::vec3 moved(transform * glm::vec4(corner, 1));
    // The first corner seeds the box, so whatever a default `Bounds` holds never widens the
    // result.
    if (i == 0) {
      world = Bounds{moved, moved};
    } else {
      world.Encapsulate(moved);
    }
  }
  return world;
}

glm::vec4 SpriteRenderer::LocalRect() const {
  const Sprite* sprite = sprite_.Get();
  if (!sprite) return glm::vec4(0);
  const glm::vec2 size = sprite->Size() / sprite->PixelsPerUnit();
  // Lower-left corner, then width and height. A 200x100 sprite at 100 pixels per unit with pivot
  // (0.5, 0.5) gives (-1, -0.5, 2, 1).
  return {-sprite->Pivot() * size, size};
}

Bounds SpriteRenderer::WorldBounds() const {
  const glm::vec4 rect = LocalRect();
  return TransformBounds(Bounds{{rect.x, rect.y, 0}, {rect.x + rect.z, rect.y + rect.w, 0}}, GetNode().LocalToWorld());
}

void SpriteRenderer::Draw(const glm::mat4& view_projection) {
  const Sprite* sprite = sprite_.Get();
  Material* material = DrawingMaterial();
  if (!sprite || !sprite->GetTexture() || !material) return;
  const glm::vec4 rect = LocalRect();
  glm::vec4 uv = sprite->UvRect();
  // Unlike `rect`, `uv` holds two opposite corners, so swapping them mirrors the picture while the
  // quad, its winding and its bounds stay put.
  if (flip_x_) std::swap(uv.x, uv.z);
  if (flip_y_) std::swap(uv.y, uv.w);
  std::array<Vertex, 4> vertices;
  vertices[0] = {{rect.x, rect.y, 0}, {uv.x, uv.y}, color_};
  vertices[1] = {{rect.x, rect.y + rect.w, 0}, {uv.x, uv.w}, color_};
  vertices[2] = {{rect.x + rect.z, rect.y + rect.w, 0}, {uv.z, uv.w}, color_};
  vertices[3] = {{rect.x + rect.z, rect.y, 0}, {uv.z, uv.y}, color_};
  static constexpr std::array<uint32_t, 6> kIndices{0, 1, 2, 2, 3, 0};
  detail::DrawState state;
  state.model = GetNode().LocalToWorld();
  state.view_projection = view_projection;
  static const ShaderProperty kMainTex("_MainTex");
  // The sprite's texture stands in for the material's unless the material brings its own.
  if (!material->GetTexture(kMainTex)) state.main_texture = sprite->GetTexture().Get();
  if (!detail::UseMaterial(*material, 0, state)) return;
  detail::UploadStream(vertices, kIndices);
  detail::DrawTriangles(0, 6);
}

void SpriteRenderer::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields.Optional("sprite", this, &SpriteRenderer::GetSprite, &SpriteRenderer::SetSprite);
  fields("color", color_)("flip_x", flip_x_)("flip_y", flip_y_);
}

Bounds MeshRenderer::WorldBounds() const {
  const Mesh* mesh = mesh_.Get();
  return TransformBounds(mesh ? mesh->LocalBounds() : Bounds{}, GetNode().LocalToWorld());
}

void MeshRenderer::Draw(const glm::mat4& view_projection) {
  Mesh* mesh = mesh_.Get();
  Material* material = DrawingMaterial();
  if (!mesh || !material) return;
  detail::DrawState state;
  state.model = GetNode().LocalToWorld();
  state.view_projection = view_projection;
  const int passes = material->PassCount();
  for (int pass = 0; pass < passes; ++pass) {
    // A refused pass is skipped on its own; the later ones still draw.
    if (!detail::UseMaterial(*material, pass, state)) continue;
    detail::DrawTriangles(0, mesh->Bind());
  }
}

void MeshRenderer::Bind(Fields& fields) {
  Renderer::Bind(fields);
  fields.Optional("mesh", mesh_);
}

}  // namespace engine
