/*
 * Builds one grid image from several painted pictures. CreateComposedTex first gathers a texture
 * for each name, from the shared texture cache or else decoded from stored bytes, then draws them
 * as quads into one off-screen target and reads the pixels back. ComposedSize gives the size of
 * both the full target and the smaller one that low quality reads from. One missing picture ends
 * the whole composition.
 */
#include "painting/export/pic_composer.h"

#include "engine/core/log.h"
#include "engine/render/graphics.h"
#include "engine/render/material.h"
#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "facades/data_manager/data_manager.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/caches/texture_cache.h"

namespace Tessary {
namespace {

constexpr float kCacheProtectSeconds = 0.5f;

// Made on the first draw and kept in a static, so later compositions share it. The caller gets a
// reference to that static, and a failed creation is tried again on the next call.
engine::Ref<engine::Material>& DrawMaterial() {
  static engine::Ref<engine::Material> material;
  if (!material) material = engine::Material::Create(PicComposer::kShader);
  return material;
}

}  // namespace

// Six pictures in high quality give 1600 x 2400, which is 6 / 2 = 3 rows of 800; low quality gives
// 800 x 1200. In these cases the cells come out square.
std::pair<int, int> PicComposer::ComposedSize(int count, bool highQuality) {
  const int scale = highQuality ? 1 : 2;
  if (count == 2) return {2048 / scale, 1024 / scale};
  if (count == 4) return {2048 / scale, 2048 / scale};
  return {1600 / scale, count / 2 * 800 / scale};
}

std::optional<engine::Image> PicComposer::CreateComposedTex(bool highQuality,
                                                            const std::vector<std::string>& picNameIDs) {
  const int n = static_cast<int>(picNameIDs.size());
  if (n == 0 || n % 2 != 0) return std::nullopt;
  std::vector<engine::Ref<engine::Texture>> textures, loaded;
  const engine::Ref<FD::DataCacheManager> caches = FD::DataCacheManager::InstanceNotAutoCreate();
  const engine::Ref<FD::DataManager> data = FD::DataManager::InstanceNotAutoCreate();
  // Covers the textures decoded here and not those borrowed from the cache, which stay with their
  // entries.
  const auto dropLoaded = [&loaded] {
    for (const auto& texture : loaded) engine::DestroyImmediate(texture);
  };
  for (const std::string& id : picNameIDs) {
    engine::Ref<engine::Texture> texture;
    if (caches) {
      if (auto entry = caches->GetTextureCache(id, PicTextureType::Paint_High, PicAspectType::Normal)) {
        texture = engine::Cast<engine::Texture>(entry->GetTexture());
        if (texture) entry->SetProtectedTime(kCacheProtectSeconds);
      }
    }
    if (!texture && data) {
      if (auto bytes = data->LoadPictureBytesImmediate(id, PicTextureType::Paint_High, PicAspectType::Normal)) {
        if (auto decoded = engine::Texture::Decode(*bytes, "compose_temp(" + id + ")")) {
          texture = *decoded;
          loaded.push_back(texture);
        }
      }
    }
    if (!texture) {
      engine::LogWarning("PicComposer: CreateComposedTex(): can't find textureCache, picNameID = {0}", id);
      dropLoaded();
      return std::nullopt;
    }
    textures.push_back(texture);
  }
  // Drawing is done at the high size even when low quality is asked for; the low image is scaled
  // down from it further on.
  const auto [width, height] = ComposedSize(n, true);
  engine::Ref<engine::RenderTarget> target = engine::RenderTarget::Create(width, height, {.depth = false});
  const int rows = n / 2;
  {
    engine::ActiveTargetScope scope(target);
    engine::Graphics::Clear(engine::Color::kWhite);
    if (engine::Material* material = DrawMaterial().Get()) {
      for (int i = 0; i < n; ++i) {
        material->SetTexture("_MainTex", textures[static_cast<size_t>(i)]);
        const float x = static_cast<float>(i % 2) * 0.5f;
        // The quad's y counts up from the bottom, so rows are placed from 1 downwards. With four
        // pictures, i = 2 gives x = 0, top = 0.5 and cell = 0.5, the bottom-left quarter.
        const float top = 1 - static_cast<float>(i / 2) / static_cast<float>(rows);
        const float cell = 1.f / static_cast<float>(rows);
        engine::Graphics::DrawQuad(*material, 0, {x, top - cell, 0.5f, cell});
      }
      // The material outlives this call, so it must let go of the last texture before dropLoaded
      // destroys it.
      material->SetTexture("_MainTex", {});
    }
  }
  engine::Result<engine::Image> image = engine::Error{"no GPU"};
  if (highQuality) {
    image = target->ReadPixels(engine::PixelFormat::RGB24);
  } else {
    const auto [lowWidth, lowHeight] = ComposedSize(n, false);
    engine::Ref<engine::RenderTarget> low = engine::RenderTarget::Create(lowWidth, lowHeight, {.depth = false});
    engine::Graphics::Blit(target->ColorTexture(), low);
    image = low->ReadPixels(engine::PixelFormat::RGB24);
    engine::DestroyImmediate(low);
  }
  engine::DestroyImmediate(target);
  dropLoaded();
  if (!image) return std::nullopt;
  return std::move(*image);
}

}  // namespace Tessary
