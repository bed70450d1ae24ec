/*
 * Moves pictures between textures and render targets by drawing on the GPU and, where a texture
 * must hold the result, reading the pixels back into its memory. A readback needs a target of the
 * texture's own size, so the scaling is done by a blit beforehand; ReadInto then replaces the
 * pixels and Apply uploads them. ReadInto takes a readable RGBA32 or RGB24 texture and otherwise
 * logs and leaves it as it was. Methods that blit open an ActiveTargetScope first, so that the
 * caller's active target returns when they leave.
 */
#include "picture/textures/texture_helper.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"

namespace Tessary {

engine::Ref<engine::Texture> TextureHelper::CreateMipmapped(const engine::Image& image) {
  if (image.empty()) return {};
  engine::Ref<engine::Texture> texture =
      engine::Texture::FromImage(image, {.mipmaps = true, .filter = engine::FilterMode::Trilinear});
  // From here on the texture can be drawn but cannot be the destination of GPUCopy or LoadFromRT,
  // because ReadInto asks for readable pixels.
  texture->MakeNoLongerReadable();
  return texture;
}
namespace {

constexpr const char* kPatternShader = "Tessary/Transparent";
/// Halving steps apply only where source and destination have nearly the same shape.
constexpr float kSameAspect = 0.1f;

// The targets made with this serve colour blits, which need no depth buffer.
const engine::RenderTargetOptions kNoDepth{.depth = false};
const engine::TextureOptions kPlain{};

/// Reads the target's pixels into `tex`, which must have its size. False when the texture cannot take them.
bool ReadInto(engine::Texture& tex, engine::RenderTarget& target) {
  // The pixels are requested in the texture's own format, so that the image moved in below has the
  // layout the texture expects.
  const engine::PixelFormat format = tex.Format();
  if (!tex.Readable() || (format != engine::PixelFormat::RGBA32 && format != engine::PixelFormat::RGB24)) {
    engine::LogError("TextureHelper: a render target cannot be read into a {}x{} texture of that kind", tex.Width(),
                     tex.Height());
    return false;
  }
  engine::Result<engine::Image> pixels = target.ReadPixels(format);
  if (!pixels) {
    engine::LogError("TextureHelper: {}", pixels.message());
    return false;
  }
  // This changes the copy in memory; what the GPU draws stays the same until Apply.
  tex.Pixels() = std::move(*pixels);
  return true;
}

/// Reads a temporary target back into `tex`, uploading it when asked, and gives the target back.
void ReadBackAndRelease(engine::Texture& tex, const engine::Ref<engine::RenderTarget>& temporary, bool apply,
                        bool makeNoLongerReadable) {
  // Upload comes before dropping the pixels, since they are the source of the upload. Without
  // `apply` the texture therefore stays readable, whatever makeNoLongerReadable says.
  if (ReadInto(tex, *temporary) && apply) {
    tex.Apply();
    if (makeNoLongerReadable) tex.MakeNoLongerReadable();
  }
  engine::RenderTarget::ReleaseTemporary(temporary);
}

// The material is made on first use and shared by later calls; while creation yields none, each
// call tries again.
engine::Material* PatternMaterial() {
  static engine::Ref<engine::Material> material;
  if (!material) material = engine::Material::Create(kPatternShader);
  return material.Get();
}

}  // namespace

void TextureHelper::GPUCopy(const engine::Ref<engine::Texture>& src, const engine::Ref<engine::Texture>& dest,
                            bool makeDestNoLongerReadable, bool apply) {
  if (!src || !dest) return;
  engine::ActiveTargetScope scope;
  // The target has the destination's size, not the source's, so the blit does the scaling and
  // ReadInto finds matching sizes.
  const engine::Ref<engine::RenderTarget> temporary =
      engine::RenderTarget::GetTemporary(dest->Width(), dest->Height(), kNoDepth);
  engine::Graphics::Blit(src, temporary);
  ReadBackAndRelease(*dest, temporary, apply, makeDestNoLongerReadable);
}

engine::Ref<engine::Texture> TextureHelper::CreateFrom(const engine::Ref<engine::Texture>& src, int newTexWidth,
                                                       int newTexHeight, bool makeDestNoLongerReadable, bool apply) {
  if (!src) return {};
  engine::TextureOptions options = kPlain;
  options.filter = src->Options().filter;
  options.wrap = src->Options().wrap;
  // The format is RGBA32 whatever the source has, because ReadInto accepts it. Filter and wrap are
  // the settings taken over from the source; its mipmap setting is not.
  engine::Ref<engine::Texture> dest =
      engine::Texture::Create(newTexWidth, newTexHeight, engine::PixelFormat::RGBA32, options);
  GPUCopy(src, dest, makeDestNoLongerReadable, apply);
  return dest;
}

engine::Ref<engine::Texture> TextureHelper::RenderToTexture2D(engine::Material* mat, int width, int height) {
  if (!mat) return {};
  engine::ActiveTargetScope scope;
  const engine::Ref<engine::RenderTarget> temporary = engine::RenderTarget::GetTemporary(width, height, kNoDepth);
  // There is no source texture here: the picture comes from the material's own pass.
  engine::Graphics::Blit({}, temporary, *mat, 0);
  engine::Ref<engine::Texture> tex = engine::Texture::Create(width, height, engine::PixelFormat::RGBA32, kPlain);
  ReadBackAndRelease(*tex, temporary, true, false);
  return tex;
}

// Bilinear sampling reads a few neighbouring pixels, so one big reduction would skip most of the
// source; halving lets them all count. For 1000x1000 to 300x300, 300 is below 500, so 500 comes
// first; the next half, 250, is not above 300, so the list ends as 500, 300.
std::vector<glm::ivec2> TextureHelper::HalvingSteps(int srcWidth, int srcHeight, int destWidth, int destHeight) {
  std::vector<glm::ivec2> steps;
  const float srcAspect = static_cast<float>(srcWidth) / static_cast<float>(std::max(srcHeight, 1));
  const float destAspect = static_cast<float>(destWidth) / static_cast<float>(std::max(destHeight, 1));
  // Other cases go in one step. 1920x1080 to 256x256 compares 1.78 with 1, too far apart; 2048 to
  // 1024 fails the second test, as 1024 is not below 2048 / 2.
  if (std::abs(srcAspect - destAspect) < kSameAspect && destWidth < srcWidth / 2) {
    steps.push_back({srcWidth / 2, srcHeight / 2});
    for (glm::ivec2 next{srcWidth / 4, srcHeight / 4}; next.x > destWidth; next /= 2) steps.push_back(next);
  }
  steps.push_back({destWidth, destHeight});
  return steps;
}

engine::Ref<engine::Texture> TextureHelper::RenderTextureToTexture2D_UseSizeMip(
    const engine::Ref<engine::RenderTarget>& srcTex, int destWidth, int destHeight) {
  if (!srcTex) return {};
  engine::ActiveTargetScope scope;
  engine::Ref<engine::Texture> previous = srcTex->ColorTexture();
  engine::Ref<engine::RenderTarget> held;
  for (const glm::ivec2 size : HalvingSteps(srcTex->Width(), srcTex->Height(), destWidth, destHeight)) {
    const engine::Ref<engine::RenderTarget> step = engine::RenderTarget::GetTemporary(size.x, size.y, kNoDepth);
    engine::Graphics::Blit(previous, step);
    // The held target is the source of the blit above, so it goes back to the pool after that
    // blit. Released earlier, it could be handed out again as the target being drawn into.
    if (held) engine::RenderTarget::ReleaseTemporary(held);
    held = step;
    previous = step->ColorTexture();
  }
  engine::Ref<engine::Texture> tex =
      engine::Texture::Create(destWidth, destHeight, engine::PixelFormat::RGBA32, kPlain);
  // HalvingSteps ends with the destination size even when nothing is halved, so `held` is set here
  // and matches the new texture.
  ReadBackAndRelease(*tex, held, true, false);
  return tex;
}

engine::Ref<engine::Texture> TextureHelper::CreateFromRT(const engine::Ref<engine::RenderTarget>& src,
                                                         int expectedWidth, int expectedHeight,
                                                         engine::PixelFormat createTextureFormat) {
  if (!src) return {};
  engine::Ref<engine::Texture> tex =
      engine::Texture::Create(expectedWidth, expectedHeight, createTextureFormat, kPlain);
  // The texture is returned even when the readback is refused, which ReadInto logs.
  LoadFromRT(tex, src, true);
  return tex;
}

void TextureHelper::LoadFromRT(const engine::Ref<engine::Texture>& tex, const engine::Ref<engine::RenderTarget>& src,
                               bool doApply) {
  if (!tex || !src) return;
  engine::ActiveTargetScope scope;
  engine::Ref<engine::RenderTarget> source = src;
  engine::Ref<engine::RenderTarget> resized;
  if (src->Width() != tex->Width() || src->Height() != tex->Height()) {
    // This target is created outside the pool, which is why it is destroyed below instead of
    // released.
    resized = engine::RenderTarget::Create(tex->Width(), tex->Height(), kNoDepth);
    engine::Graphics::Blit(src->ColorTexture(), resized);
    source = resized;
  }
  if (ReadInto(*tex, *source) && doApply) tex->Apply();
  if (resized) engine::DestroyImmediate(resized);
}

void TextureHelper::SafeBlit(const engine::Ref<engine::Texture>& src, const engine::Ref<engine::RenderTarget>& dest) {
  if (!src || !dest) return;
  engine::ActiveTargetScope scope;
  engine::Graphics::Blit(src, dest);
}

void TextureHelper::RenderPattern(const engine::Ref<engine::RenderTarget>& target,
                                  const engine::Ref<engine::Texture>& srcTex,
                                  const engine::Ref<engine::Texture>& patternTex, glm::vec4 patternRect) {
  engine::Material* material = PatternMaterial();
  if (!target || !srcTex || !patternTex || !material) return;
  engine::ActiveTargetScope scope;
  engine::Graphics::Blit(srcTex, target);
  const auto width = static_cast<float>(target->Width()), height = static_cast<float>(target->Height());
  material->SetTexture("_MainTex", patternTex);
  material->SetTextureScale("_MainTex", {1, 1});
  material->SetTextureOffset("_MainTex", {0, 0});
  // DrawQuad is given no target and draws into the active one, so the target is made active first.
  engine::RenderTarget::SetActive(target);
  // The rectangle goes from pixels to fractions of the target: (128, 64, 256, 128) on a 512x256
  // target becomes (0.25, 0.25, 0.5, 0.5).
  engine::Graphics::DrawQuad(
      *material, 0, {patternRect.x / width, patternRect.y / height, patternRect.z / width, patternRect.w / height});
  // The shared material outlives this call; emptying the slot keeps it from holding on to the
  // caller's pattern texture.
  material->SetTexture("_MainTex", {});
}

}  // namespace Tessary
