#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "picture/caches/image_data_cache.h"
#include "picture/caches/texture_cache.h"

namespace Tessary::FD {

/// Picture textures by (name, kind, aspect) and decoded picture data by name, kept while held and freed a short
/// time after the last holder lets go. Expiry runs on fixed intervals, and freeing is spread over frames.
class DataCacheManager final : public Game::EngineSingleton<DataCacheManager> {
 public:
  static constexpr float kTextureTickSeconds = 0.5f;
  static constexpr float kImageDataTickSeconds = 1.3f;
  static constexpr float kDestroyQueueTickSeconds = 0.6f;

  std::shared_ptr<TextureCache> GetTextureCache(std::string_view picNameID, PicTextureType tType,
                                                PicAspectType aType) const;
  /// A new entry starts unheld and untimed: the caller retains it at once or releases it. With `replace`, an entry
  /// of another texture goes to the destroy queue, where it waits for its holders.
  std::shared_ptr<TextureCache> CacheTexture(std::string_view picNameID, PicTextureType tType, PicAspectType aType,
                                             engine::Ref<engine::Object> texture, bool replace);
  /// Every texture of the picture goes to the destroy queue.
  void RemoveTextureCache(std::string_view picNameID);
  void ReleaseTexture(std::string_view picNameID, PicTextureType tType, PicAspectType aType, bool immediately);
  void ReleaseAllUnusedTextures();

  std::shared_ptr<ImageDataCache> GetImageDataCache(std::string_view picNameID) const;
  /// With `replace` the older entry leaves the cache; its holders keep it whole.
  std::shared_ptr<ImageDataCache> CacheImageData(std::string_view picNameID, std::shared_ptr<ImageData> imageData,
                                                 bool replace);
  void ReleaseImageData(std::string_view picNameID);
  /// Forgets every picture data entry; entries still held live on with their holders.
  void ReleaseAllImageDatas();

  size_t RemovedTextureCount() const { return m_RemovedTexCacheList.size(); }

 private:
  using AspectMap = std::map<PicAspectType, std::shared_ptr<TextureCache>>;
  using KindMap = std::map<PicTextureType, AspectMap>;

  void OnInit() override;
  void DoTickTexCaches(bool force);
  engine::Routine TickTextures();
  engine::Routine TickImageData();
  engine::Routine TickDestroyQueue();

  std::map<std::string, KindMap, std::less<>> m_TexCacheDic;
  std::map<std::string, std::shared_ptr<ImageDataCache>, std::less<>> m_ImageDataCacheDic;
  std::vector<std::shared_ptr<TextureCache>> m_RemovedTexCacheList;
};

}  // namespace Tessary::FD
