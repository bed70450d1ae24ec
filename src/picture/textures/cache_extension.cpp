#include "picture/textures/cache_extension.h"

#include "data/caches/data_cache_manager.h"
#include "data/caches/texture_cache.h"
#include "data/facade/data_helper.h"
#include "data/manager/data_manager.h"
#include "data/paths/path_define.h"
#include "engine/scene/node.h"
#include "engine/ui/raw_image.h"
#include "framework/routines/coroutine_controller.h"

namespace Tessary {

ENGINE_COMPONENT(TextureLoadAgent);

void TextureLoadAgent::Hold(std::shared_ptr<FD::TextureCache> entry) {
  Drop();
  m_entry = std::move(entry);
}

void TextureLoadAgent::Drop() {
  if (m_entry) m_entry->Release();
  m_entry.reset();
}

namespace {

engine::Ref<TextureLoadAgent> AgentOf(const engine::Ref<engine::RawImage>& rawImage) {
  engine::RawImage* image = rawImage.Get();
  if (!image) return {};
  engine::Node& node = image->GetNode();
  if (engine::Ref<TextureLoadAgent> agent = node.GetComponent<TextureLoadAgent>()) return agent;
  return node.AddComponent<TextureLoadAgent>();
}

engine::Ref<engine::Texture> TextureOf(const std::shared_ptr<FD::TextureCache>& entry) {
  return entry ? engine::Cast<engine::Texture>(entry->GetTexture()) : engine::Ref<engine::Texture>();
}

}  // namespace

std::shared_ptr<FD::TextureCache> CacheExtension::Acquire(const std::string& picName, PicTextureType tType,
                                                          PicAspectType aType) {
  // Only names that may reach the files reach the cache.
  if (picName.empty() || !PathDefine::IsSafeFileName(picName)) return nullptr;
  engine::Ref<FD::DataCacheManager> caches = FD::DataCacheManager::Instance();
  if (!caches) return nullptr;
  if (std::shared_ptr<FD::TextureCache> entry = caches->GetTextureCache(picName, tType, aType)) {
    if (TextureOf(entry)) {
      entry->Retain();
      return entry;
    }
  }
  engine::Ref<FD::DataManager> data = FD::DataManager::Instance();
  if (!data) return nullptr;
  std::optional<std::vector<uint8_t>> bytes = data->LoadPictureBytesImmediate(picName, tType, aType);
  if (!bytes) return nullptr;
  engine::Result<engine::Ref<engine::Texture>> texture = engine::Texture::Decode(*bytes, picName);
  if (!texture) return nullptr;
  std::shared_ptr<FD::TextureCache> entry =
      caches->CacheTexture(picName, tType, aType, engine::Ref<engine::Object>(*texture), false);
  if (!entry) {
    engine::DestroyImmediate(*texture);
    return nullptr;
  }
  if (entry->GetTexture() != engine::Ref<engine::Object>(*texture)) engine::DestroyImmediate(*texture);
  entry->Retain();
  return entry;
}

void CacheExtension::LoadPicture(engine::Ref<engine::RawImage> rawImage, const std::string& picName,
                                 PicTextureType tType, PicAspectType aType, PicSourceType, LoadPriority,
                                 OnFinish onFinish) {
  engine::Ref<TextureLoadAgent> agent = AgentOf(rawImage);
  if (!agent) return;
  const int ticket = agent->NextTicket();
  // The answer comes a frame later, as a load from the files would.
  Game::CoroutineController::DelayDoActionNextFrame([rawImage, agent, ticket, picName, tType, aType, onFinish] {
    if (!agent || !agent->IsCurrent(ticket) || !rawImage) return;
    std::shared_ptr<FD::TextureCache> entry = Acquire(picName, tType, aType);
    engine::Ref<engine::Texture> texture = TextureOf(entry);
    if (entry) {
      agent->Hold(std::move(entry));
      rawImage->SetTexture(texture);
    }
    if (onFinish) onFinish(texture);
  });
}

void CacheExtension::LoadPictureSmart(engine::Ref<engine::RawImage> rawImage, const std::string& picName,
                                      LoadPriority priority, OnFinish onFinish) {
  const PicAspectType aspect = DataHelper::IsWallpaperPic(picName) ? PicAspectType::Wallpaper : PicAspectType::Normal;
  LoadPicture(rawImage, picName, PicTextureType::Paint_Low, aspect, PicSourceType::Default, priority,
              [rawImage, picName, aspect, priority, onFinish](engine::Ref<engine::Texture> texture) {
                if (texture) {
                  if (onFinish) onFinish(texture);
                  return;
                }
                LoadPicture(rawImage, picName, PicTextureType::NoPaint_Low, aspect, PicSourceType::Default, priority,
                            onFinish);
              });
}

void CacheExtension::SetTexture(engine::Ref<engine::RawImage> rawImage, engine::Ref<engine::Texture> texture) {
  engine::Ref<TextureLoadAgent> agent = AgentOf(rawImage);
  if (!agent) return;
  agent->NextTicket();
  agent->Drop();
  rawImage->SetTexture(texture);
}

}  // namespace Tessary
