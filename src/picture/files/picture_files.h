#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string_view>
#include <utility>
#include <vector>

#include "data/loading/load_types.h"
#include "data/proxies/running_proxy.h"
#include "data/records/picture_types.h"
#include "engine/core/object.h"

namespace engine {
class Texture;
}

namespace Tessary::FD {

class AssetbundleCache;
class ImageDataCache;
class TextureCache;

/// Where the picture service gets a picture's files: its image data, its textures of every kind and its bundles,
/// from the caches, the files or the CDN. Reaching the CDN and the content stores sits above this service, so the
/// data manager answers it and puts it in place as it starts; while it does not run, `Running` is null and nothing
/// loads. Each answer that carries a cache entry holds one reference retained for the caller.
class PictureFiles {
 public:
  using ImageDataCallback = std::function<void(std::shared_ptr<ImageDataCache>, LoadResultType, int)>;
  using ImageDataProgress = std::function<void(const LoadProgressInfo&)>;
  using TextureCallback = std::function<void(std::shared_ptr<TextureCache>, LoadResultType, int)>;
  using BackgroundCallback = std::function<void(bool)>;
  using BundleCallback = std::function<void(std::shared_ptr<AssetbundleCache>, LoadResultInfo, int)>;

  virtual ~PictureFiles() = default;

  /// The files of the running data manager; null before it starts and after it ends.
  static PictureFiles* Running() { return RunningProxy<PictureFiles>::Get(); }

  /// Image data of a picture: from the cache, the downloaded file or (unless `localOnly`) the CDN.
  virtual void LoadImageData(std::string_view picNameID, LoadPriority priority, bool localOnly,
                             ImageDataProgress onProgress, ImageDataCallback onFinish, int callbackID) = 0;
  virtual void LoadImageDataWithLoadType(std::string_view picNameID, LoadPriority priority, ImageDataLoadType loadType,
                                         ImageDataCallback onFinish, int callbackID) = 0;
  /// (needUpdate, builtInImageData).
  virtual std::pair<bool, bool> CheckIfPicNeedUpdateFromNet(std::string_view picNameID, PicMD5Type md5Type) const = 0;
  /// The bytes of a texture file, read at once; none for the line kinds or a missing file.
  virtual std::optional<std::vector<uint8_t>> LoadPictureBytesImmediate(std::string_view picNameID,
                                                                        PicTextureType tType,
                                                                        PicAspectType aType) const = 0;
  virtual void AbortImageDataLoading(std::string_view picNameID, bool isNet) = 0;

  /// A texture of the picture by kind: from the texture cache, its file or the CDN.
  virtual void LoadPicture(std::string_view picNameID, PicTextureType tType, PicAspectType aType, PicSourceType sType,
                           LoadPriority priority, bool recoverFromNetIfNotExist, TextureCallback onFinish,
                           int callbackID) = 0;
  void LoadPicture(std::string_view picNameID, PicTextureType tType, LoadPriority priority, TextureCallback onFinish,
                   int callbackID) {
    LoadPicture(picNameID, tType, PicAspectType::Normal, PicSourceType::Default, priority, false, std::move(onFinish),
                callbackID);
  }
  /// A new texture decoded from the texture file, not cached: the caller destroys it. None without a file.
  virtual engine::Ref<engine::Texture> LoadPictureImmediateNotCache(std::string_view picNameID, PicTextureType tType,
                                                                    PicAspectType aType) const = 0;
  /// Downloads that only fill the files, for the preloader; nothing is parsed or cached.
  virtual void LoadImageDataFromNetInBackground(std::string_view picNameID, BackgroundCallback onFinish) = 0;
  virtual void LoadImageIconFromNetInBackground(std::string_view picNameID, BackgroundCallback onFinish) = 0;
  virtual void AbortPictureLowLoading(std::string_view picNameID, PicTextureType tType, PicAspectType aType,
                                      PicSourceType sType) = 0;

  virtual void LoadAssetbundle(AssetbundleType bundleType, std::string_view picNameID, LoadPriority priority,
                               bool localOnly, ImageDataProgress onLoadProgress, BundleCallback onFinish,
                               int callbackID) = 0;
  virtual void LoadAssetbundle(AssetbundleType bundleType, std::string_view picNameID, LoadPriority priority,
                               AssetbundleLoadType loadType, ImageDataProgress onLoadProgress, BundleCallback onFinish,
                               int callbackID) = 0;
  virtual void AbortAPSceneAssetbundleLoading(std::string_view picNameID, bool isNet) = 0;
  virtual void AbortFADataAssetbundleLoading(std::string_view picNameID, bool isColor) = 0;
};

}  // namespace Tessary::FD
