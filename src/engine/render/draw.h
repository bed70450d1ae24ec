#pragma once

// The step below every draw: a material's pass in use with its values. Internal to the renderer.

#include <cstdint>
#include <optional>

#include <glm/mat4x4.hpp>

#include "engine/render/rect_int.h"

namespace engine {
class Material;
class Texture;
}  // namespace engine

namespace engine::detail {

struct DrawState {
  glm::mat4 model{1};
  glm::mat4 view_projection{1};
  /// Stands in for the material's "_MainTex", as a graphic's sprite does for a shared material.
  Texture* main_texture = nullptr;
  /// Where drawing may land, in pixels of the bound framebuffer; none for everywhere.
  std::optional<IntRect> scissor;
};

/// Puts a material's pass in use for the next draws. False when it cannot draw: no shader, no such pass, or a
/// program that does not compile.
bool UseMaterial(Material& material, int pass, const DrawState& state);

/// Draws `count` indices from `first` of the bound vertex array as triangles.
void DrawTriangles(int first, int count);
/// The same, telling the driver that the indices lie in [`lowest`, `highest`], so that it reads only those vertices
/// of a shared stream.
void DrawTriangles(int first, int count, uint32_t lowest, uint32_t highest);

}  // namespace engine::detail
