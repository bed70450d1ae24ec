#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/core/object.h"
#include "engine/io/image.h"

namespace engine {
class Material;
class RenderTarget;
class Texture;
}  // namespace engine

namespace Tessary {

/// The texture work on the GPU that painting, saving and export share: copies at another size, materials and
/// render targets read back into textures, and thumbnails downsized in halving steps so that they stay sharp. Every
/// operation puts the active render target back as it found it and returns its temporary targets to the pool.
/// Textures made here are RGBA32, without mipmaps, bilinear and clamped unless they copy a source's sampling or say
/// otherwise.
class TextureHelper {
 public:
  /// A picture image as a texture that stays sharp zoomed in and smooth zoomed out: its mip levels are made once and
  /// its pixels leave the memory. None for an empty image.
  static engine::Ref<engine::Texture> CreateMipmapped(const engine::Image& image);
  /// `dest` holds `src` scaled to `dest`'s size; with `apply` it is uploaded, and with `makeDestNoLongerReadable`
  /// its pixels in memory are dropped after that. Nothing without both textures.
  static void GPUCopy(const engine::Ref<engine::Texture>& src, const engine::Ref<engine::Texture>& dest,
                      bool makeDestNoLongerReadable, bool apply = true);
  /// A new texture of the size with `src`'s filter and wrap modes, filled by `GPUCopy`; none without `src`.
  static engine::Ref<engine::Texture> CreateFrom(const engine::Ref<engine::Texture>& src, int newTexWidth,
                                                 int newTexHeight, bool makeDestNoLongerReadable, bool apply = true);
  /// A new texture holding the material's pass 0 drawn over a whole target of that size; none without a material.
  static engine::Ref<engine::Texture> RenderToTexture2D(engine::Material* mat, int width, int height);
  /// A new texture of the destination size from the target, downsized in halving steps where that applies.
  static engine::Ref<engine::Texture> RenderTextureToTexture2D_UseSizeMip(
      const engine::Ref<engine::RenderTarget>& srcTex, int destWidth, int destHeight);
  /// The sizes the halving steps blit through, the destination last: 2048 to 256 goes 1024, 512, 256.
  static std::vector<glm::ivec2> HalvingSteps(int srcWidth, int srcHeight, int destWidth, int destHeight);
  /// A new texture of the expected size and format holding the target, through a resized copy when the sizes
  /// differ; none without a source. RGBA32 and RGB24 can be read back.
  static engine::Ref<engine::Texture> CreateFromRT(
      const engine::Ref<engine::RenderTarget>& src, int expectedWidth, int expectedHeight,
      engine::PixelFormat createTextureFormat = engine::PixelFormat::RGBA32);
  /// `tex` holds the target scaled to `tex`'s size, uploaded when `doApply`. Nothing without both.
  static void LoadFromRT(const engine::Ref<engine::Texture>& tex, const engine::Ref<engine::RenderTarget>& src,
                         bool doApply);
  /// Copies `src` over `dest`; nothing without both.
  static void SafeBlit(const engine::Ref<engine::Texture>& src, const engine::Ref<engine::RenderTarget>& dest);
  /// Draws `srcTex` over the whole target, then `patternTex` blended by its alpha into `patternRect` (x, y, width,
  /// height in the target's pixels from its lower-left corner). Nothing without the target, both textures or the
  /// pattern's shader.
  static void RenderPattern(const engine::Ref<engine::RenderTarget>& target, const engine::Ref<engine::Texture>& srcTex,
                            const engine::Ref<engine::Texture>& patternTex, glm::vec4 patternRect);
};

}  // namespace Tessary
