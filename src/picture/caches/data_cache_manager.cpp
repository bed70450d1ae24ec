#include "picture/caches/data_cache_manager.h"

#include "engine/scene/component.h"

namespace Tessary::FD {

void DataCacheManager::OnInit() {
  StartRoutine(TickTextures());
  StartRoutine(TickImageData());
  StartRoutine(TickDestroyQueue());
}

std::shared_ptr<TextureCache> DataCacheManager::GetTextureCache(std::string_view picNameID, PicTextureType tType,
                                                                PicAspectType aType) const {
  if (picNameID.empty()) return nullptr;
  auto picture = m_TexCacheDic.find(picNameID);
  if (picture == m_TexCacheDic.end()) return nullptr;
  auto kind = picture->second.find(tType);
  if (kind == picture->second.end()) return nullptr;
  auto aspect = kind->second.find(aType);
  return aspect == kind->second.end() ? nullptr : aspect->second;
}

std::shared_ptr<TextureCache> DataCacheManager::CacheTexture(std::string_view picNameID, PicTextureType tType,
                                                             PicAspectType aType, engine::Ref<engine::Object> texture,
                                                             bool replace) {
  if (picNameID.empty() || !texture) return nullptr;
  auto& slot = m_TexCacheDic[std::string(picNameID)][tType][aType];
  if (slot) {
    if (!replace || slot->GetTexture() == texture) return slot;
    m_RemovedTexCacheList.push_back(slot);
  }
  slot = std::make_shared<TextureCache>(std::string(picNameID), tType, aType, texture);
  return slot;
}

void DataCacheManager::RemoveTextureCache(std::string_view picNameID) {
  auto picture = m_TexCacheDic.find(picNameID);
  if (picture == m_TexCacheDic.end()) return;
  for (auto& [kind, aspects] : picture->second) {
    for (auto& [aspect, entry] : aspects) m_RemovedTexCacheList.push_back(entry);
  }
  m_TexCacheDic.erase(picture);
}

void DataCacheManager::ReleaseTexture(std::string_view picNameID, PicTextureType tType, PicAspectType aType,
                                      bool immediately) {
  if (auto entry = GetTextureCache(picNameID, tType, aType)) entry->Release();
  if (immediately) DoTickTexCaches(true);
}

void DataCacheManager::ReleaseAllUnusedTextures() {
  DoTickTexCaches(true);
  for (size_t i = m_RemovedTexCacheList.size(); i-- > 0;) {
    if (m_RemovedTexCacheList[i]->referenceCount() > 0) continue;
    m_RemovedTexCacheList[i]->Destroy(true);
    m_RemovedTexCacheList.erase(m_RemovedTexCacheList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

void DataCacheManager::DoTickTexCaches(bool force) {
  std::vector<std::shared_ptr<TextureCache>> flagged;
  for (auto& [name, kinds] : m_TexCacheDic) {
    for (auto& [kind, aspects] : kinds) {
      for (auto& [aspect, entry] : aspects) {
        entry->Tick(force);
        if (entry->releaseFlag()) flagged.push_back(entry);
      }
    }
  }
  for (const auto& entry : flagged) {
    entry->Destroy(force);
    m_TexCacheDic[entry->GetPicNameID()][entry->GetPicTextureType()].erase(entry->GetPicAspectType());
  }
}

std::shared_ptr<ImageDataCache> DataCacheManager::GetImageDataCache(std::string_view picNameID) const {
  if (picNameID.empty()) return nullptr;
  auto it = m_ImageDataCacheDic.find(picNameID);
  return it == m_ImageDataCacheDic.end() ? nullptr : it->second;
}

std::shared_ptr<ImageDataCache> DataCacheManager::CacheImageData(std::string_view picNameID,
                                                                 std::shared_ptr<ImageData> imageData, bool replace) {
  if (picNameID.empty() || !imageData) return nullptr;
  auto& slot = m_ImageDataCacheDic[std::string(picNameID)];
  if (slot && (!replace || slot->GetImageData() == imageData)) return slot;
  slot = std::make_shared<ImageDataCache>(std::string(picNameID), std::move(imageData));
  return slot;
}

void DataCacheManager::ReleaseImageData(std::string_view picNameID) {
  if (auto entry = GetImageDataCache(picNameID)) entry->Release();
}

void DataCacheManager::ReleaseAllImageDatas() {
  for (auto& [name, entry] : m_ImageDataCacheDic) entry->ForceMarkRelease();
  m_ImageDataCacheDic.clear();
}

engine::Routine DataCacheManager::TickTextures() {
  while (true) {
    co_await engine::Seconds(kTextureTickSeconds);
    DoTickTexCaches(false);
  }
}

engine::Routine DataCacheManager::TickDestroyQueue() {
  while (true) {
    co_await engine::Seconds(kDestroyQueueTickSeconds);
    std::vector<std::shared_ptr<TextureCache>> unheld;
    for (size_t i = m_RemovedTexCacheList.size(); i-- > 0;) {
      if (m_RemovedTexCacheList[i]->referenceCount() > 0) continue;
      unheld.push_back(m_RemovedTexCacheList[i]);
      m_RemovedTexCacheList.erase(m_RemovedTexCacheList.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (const auto& entry : unheld) {
      entry->Destroy(false);
      co_await engine::NextFrame{};
    }
  }
}

engine::Routine DataCacheManager::TickImageData() {
  while (true) {
    co_await engine::Seconds(kImageDataTickSeconds);
    std::vector<std::shared_ptr<ImageDataCache>> snapshot;
    for (const auto& [name, entry] : m_ImageDataCacheDic) snapshot.push_back(entry);
    for (const auto& entry : snapshot) {
      entry->Tick();
      if (entry->releaseFlag()) {
        auto it = m_ImageDataCacheDic.find(entry->GetPicNameID());
        // Only the entry tested leaves: a newer one cached meanwhile under the same name stays.
        if (it != m_ImageDataCacheDic.end() && it->second == entry) {
          m_ImageDataCacheDic.erase(it);
          entry->Destroy();
        }
      }
      co_await engine::NextFrame{};
    }
  }
}

}  // namespace Tessary::FD
