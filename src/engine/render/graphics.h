#pragma once

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/io/image.h"

namespace engine {

class Material;
class Mesh;
class RenderTarget;
class Texture;

/// Drawing now, outside the cameras: into the active target (see `RenderTarget::SetActive`), or the screen when none
/// is active.
class Graphics {
 public:
  /// Fills the active target.
  static void Clear(Color color);

  /// Draws one quad with a material's pass, under an orthographic projection in which the active target spans 0 to 1
  /// on both axes from its bottom-left corner. `rect` and `uv` are (x, y, width, height).
  static void DrawQuad(Material& material, int pass = 0, glm::vec4 rect = {0, 0, 1, 1}, glm::vec4 uv = {0, 0, 1, 1});

  /// Copies a texture over the whole target (the screen when empty), scaled with the texture's filtering.
  static void Blit(const Ref<Texture>& source, const Ref<RenderTarget>& destination);
  /// Draws a material's pass over the whole target, with `source` as its "_MainTex" when there is one.
  static void Blit(const Ref<Texture>& source, const Ref<RenderTarget>& destination, Material& material, int pass = 0);

  /// Draws a mesh into the active target at once.
  static void DrawMesh(Mesh& mesh, const glm::mat4& model, const glm::mat4& view_projection, Material& material,
                       int pass = 0);

  /// What the screen shows now, in real pixels, row 0 at the bottom: RGBA32 or RGB24.
  static Result<Image> ReadScreen(PixelFormat format = PixelFormat::RGBA32);
};

}  // namespace engine
