// The picture half of the data manager: textures of every kind, the image data from the CDN, the background
// downloads of the preloader and the forwards to the asset-bundle proxy.
#include <algorithm>

#include "data/files/file_util.h"
#include "data/files/file_writer.h"
#include "data/loading/file_loader.h"
#include "data/paths/path_define.h"
#include "data/records/pic_data.h"
#include "engine/core/log.h"
#include "engine/render/texture.h"
#include "facades/content/net_data_manager.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/device/black_picture_center.h"
#include "net/bundles/assetbundle_proxy.h"
#include "net/content/md5_config_data_proxy.h"
#include "net/http/net_loader.h"
#include "net/http/net_url_define.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/container/image_data_parser.h"

namespace Tessary::FD {
namespace {

using Net::NetLoader;
using Net::NetLoadRequest;
using Net::NetUrlDefine;

// Null while no NetDataManager exists; asking does not create one. Callers take null as no update
// known and skip recording an MD5, so pictures still load from cache, file or net without it.
MD5ConfigDataProxy* Md5Store() {
  auto content = NetDataManager::InstanceNotAutoCreate();
  return content ? content->mD5ConfigDataProxy() : nullptr;
}

/// The failure of a download: time-out, abort or plain.
LoadResultType NetFailure(const NetLoadRequest& request) {
  // The time-out is tested first, so a request that carries both flags is reported as a time-out.
  if (request.isTimeout()) return LoadResultType::Failed_NetLoadingTimeout;
  if (request.isAbort()) return LoadResultType::Failed_NetLoadingAbort;
  return LoadResultType::Failed;
}

// Normal and wallpaper thumbnails have separate MD5 entries. The check before a load and the
// record after it both have to go through this mapping, or a fresh wallpaper would be recorded
// under the other entry and downloaded again and again.
PicMD5Type IconMd5Type(PicAspectType aType) {
  return aType == PicAspectType::Wallpaper ? PicMD5Type::ImageIcon_Wallpaper : PicMD5Type::ImageIcon;
}

/// The downloaded bytes go to the file later; a write that fails leaves no older file behind to count as current,
/// since its MD5 was recorded already.
void QueueDownloadedFile(const std::string& path, std::vector<uint8_t> bytes, bool useTempFile) {
  if (path.empty()) return;
  FileWriter::Instance()->WriteFile(path, std::move(bytes), useTempFile,
                                    [](const std::shared_ptr<FileWriteRequest>& request) {
                                      if (!request->succeeded()) FileUtil::Delete(request->filePath());
                                    });
}

// Clamp keeps bilinear sampling at the border from mixing in the opposite edge. The texture is
// used without a test, so a null has to be sorted out before the call.
void Prepare(const engine::Ref<engine::Texture>& texture, const std::string& name) {
  texture->SetName(name);
  texture->SetFilter(engine::FilterMode::Bilinear);
  texture->SetWrap(engine::WrapMode::Clamp);
}

/// The cached entry for the key, or a new one of `texture`; a texture that lost the race to a cached one goes.
std::shared_ptr<TextureCache> CacheOrTake(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                          engine::Ref<engine::Texture> texture, bool replace) {
  auto caches = DataCacheManager::Instance();
  // File loads and raw builds pass replace = false, so whichever finishes first stays in the
  // cache. Downloads pass true, because they may bring a newer picture under a key that is already
  // taken.
  if (!replace) {
    if (auto cached = caches->GetTextureCache(picNameID, tType, aType)) {
      // Two callers can arrive with the very same texture, which the first of them has put in the
      // cache. Destroying it without this comparison would pull the texture out from under the
      // cached entry.
      if (cached->GetTexture() != engine::Ref<engine::Object>(texture)) engine::Destroy(texture);
      cached->Retain();
      return cached;
    }
  }
  auto entry = caches->CacheTexture(picNameID, tType, aType, engine::Ref<engine::Object>(texture), replace);
  // With no entry to own it, the texture is destroyed here, and callers turn the null into Failed.
  if (!entry) {
    engine::Destroy(texture);
    return nullptr;
  }
  entry->Retain();
  return entry;
}

// Like CacheOrTake, hands out the entry with one hold already taken for the receiver; null, and no
// hold, when nothing is cached.
std::shared_ptr<TextureCache> RetainCached(const std::string& picNameID, PicTextureType tType, PicAspectType aType) {
  auto cached = DataCacheManager::Instance()->GetTextureCache(picNameID, tType, aType);
  if (cached) cached->Retain();
  return cached;
}

/// The middle line texture's fixed size.
constexpr int kMiddleSize = 1024;

/// A bilinear resample of RGBA32 pixels to the given size.
engine::Image ScaledCopy(const engine::Image& source, int width, int height) {
  engine::Image target = engine::Image::Blank(width, height, engine::PixelFormat::RGBA32);
  // The arithmetic below assumes four bytes per pixel. An empty source or another format gives
  // back the blank target and no error, so the caller still gets an image of the requested size.
  if (source.empty() || source.format != engine::PixelFormat::RGBA32) return target;
  const float sx = static_cast<float>(source.width) / width;
  const float sy = static_cast<float>(source.height) / height;
  for (int y = 0; y < height; ++y) {
    // Maps pixel centres, not corners, hence the half added and taken away. From 2048 rows to
    // 1024, y = 0 gives 0.5 * 2 - 0.5 = 0.5, an even mix of rows 0 and 1. From 512 rows, y = 0
    // gives 0.5 * 0.5 - 0.5 = -0.25, which the clamp lifts to 0; without it the weight ty would be
    // negative.
    const float fy = std::clamp((y + 0.5f) * sy - 0.5f, 0.f, source.height - 1.f);
    const int y0 = static_cast<int>(fy);
    // At the last row y0 + 1 would lie outside the image, so that row is blended with itself. For
    // 512 rows and y = 1023 the position 511.25 is clamped to 511, and y0 and y1 are both 511.
    const int y1 = std::min(y0 + 1, source.height - 1);
    const float ty = fy - y0;
    uint8_t* out = target.Row(y);
    for (int x = 0; x < width; ++x) {
      const float fx = std::clamp((x + 0.5f) * sx - 0.5f, 0.f, source.width - 1.f);
      const int x0 = static_cast<int>(fx);
      const int x1 = std::min(x0 + 1, source.width - 1);
      const float tx = fx - x0;
      // The four channels are blended separately, alpha included, from at most four source pixels
      // whatever the ratio. A reduction from 4096 to 1024 reads rows 1 and 2 for target row 0 and
      // passes over rows 0 and 3.
      for (int c = 0; c < 4; ++c) {
        const float top = source.Row(y0)[x0 * 4 + c] * (1 - tx) + source.Row(y0)[x1 * 4 + c] * tx;
        const float bottom = source.Row(y1)[x0 * 4 + c] * (1 - tx) + source.Row(y1)[x1 * 4 + c] * tx;
        // The cast cuts off the fraction, so 0.5 is added to round: 127.6 becomes 128.1 and then
        // 128. A full 255 becomes 255.5 and still casts to 255.
        out[x * 4 + c] = static_cast<uint8_t>(top * (1 - ty) + bottom * ty + 0.5f);
      }
    }
  }
  return target;
}

}  // namespace

// Last stage of DoLoadImageData. It asks neither cache nor file first, so the caller must have
// settled that a download is wanted.
void DataManager::DoLoadImageDataNet(const std::string& picNameID, PicDataType picDataType, LoadPriority priority,
                                     ImageDataProgress onProgress, ImageDataCallback onFinish, int callbackID) {
  auto url = NetUrlDefine::GetPicImageDataUrl(picNameID, picDataType);
  if (onProgress) onProgress({true, true, 0});
  auto finish = [picNameID, url, onFinish, callbackID](NetLoadRequest& request, int index, int) {
    auto answer = [&](std::shared_ptr<ImageDataCache> cache, LoadResultType result) {
      if (onFinish) onFinish(std::move(cache), result, callbackID);
    };
    if (!request.error().empty()) {
      if (!request.isAbort()) {
        engine::LogWarning("DataManager: _DoLoadImageData_Net(): NetLoad error! picNameID = {}, url = {}, error = {}",
                           picNameID, url->GetCurrentUrl(), request.error());
      }
      return answer(nullptr, NetFailure(request));
    }
    auto caches = DataCacheManager::Instance();
    // Callers waiting on the same request are answered one after another. The first, with index 0,
    // parses, caches and saves; the later ones take the cache entry, which saves parsing the same
    // bytes again. If the first could not cache anything and no older entry exists, they fail too.
    if (index > 0) {
      auto cached = caches->GetImageDataCache(picNameID);
      if (!cached) return answer(nullptr, LoadResultType::Failed);
      cached->Retain();
      return answer(cached, LoadResultType::Success);
    }
    auto parsed = request.bytes().empty() ? std::nullopt : ImageDataParser::ToImageData(request.bytes());
    if (!parsed) return answer(nullptr, LoadResultType::Failed);
    auto cache = caches->CacheImageData(picNameID, std::make_shared<ImageData>(std::move(*parsed)), true);
    if (!cache) return answer(nullptr, LoadResultType::Failed);
    cache->Retain();
    // The MD5 is recorded only after the bytes have parsed and been cached. Recording it earlier
    // would mark a broken download as current and keep it from being fetched again.
    if (auto* md5 = Md5Store()) md5->OnPicUpdateSuccess(picNameID, PicMD5Type::ImageData, request.bytes());
    QueueDownloadedFile(PathDefine::GetDownloadedImageDataPath(picNameID), request.bytes(), true);
    answer(cache, LoadResultType::Success);
  };
  NetLoader::Instance()->Load(url, priority, {this, std::move(finish)},
                              {this,
                               [onProgress](float p) {
                                 if (onProgress) onProgress({true, false, p});
                               }},
                              callbackID);
}

void DataManager::LoadPicture(std::string_view picNameIDView, PicTextureType tType, PicAspectType aType,
                              PicSourceType sType, LoadPriority priority, bool recoverFromNetIfNotExist,
                              TextureCallback onFinish, int callbackID) {
  // The callbacks capture copies of this string, since the caller's view may be gone when they
  // run.
  const std::string picNameID(picNameIDView);
  auto answer = [onFinish, callbackID](std::shared_ptr<TextureCache> cache, LoadResultType result) {
    if (onFinish) onFinish(std::move(cache), result, callbackID);
  };
  switch (tType) {
    case PicTextureType::NoPaint_Low: {
      // A stale thumbnail bypasses the cached entry and the saved file alike; the download then
      // replaces both.
      const bool needUpdate = CheckIfPicNeedUpdateFromNet(picNameID, IconMd5Type(aType)).first;
      if (!needUpdate) {
        if (auto cached = RetainCached(picNameID, tType, aType)) return answer(cached, LoadResultType::Success);
        const std::string path = PathDefine::GetPicTexturePath(picNameID, tType, aType);
        if (!path.empty() && FileUtil::Exists(path)) {
          // A thumbnail that does not decode is treated as missing: it goes and is downloaded again.
          auto redownload = [this, picNameID, path, tType, aType, priority, onFinish, callbackID] {
            FileUtil::Delete(path);
            LoadImageIconFromNet(picNameID, tType, aType, priority, onFinish, callbackID);
          };
          return DoLoadPictureFile(picNameID, tType, aType, priority, onFinish, callbackID, redownload);
        }
      }
      return LoadImageIconFromNet(picNameID, tType, aType, priority, onFinish, callbackID);
    }
    case PicTextureType::Paint_Low:
    case PicTextureType::Paint_High: {
      // Paintings get no MD5 check. The order is cache, file and then, for Paint_Low with the flag
      // set, the coloured thumbnail from the net. Paint_High has no such way out, as
      // LoadImageIconFromNet accepts the two Low types only.
      if (auto cached = RetainCached(picNameID, tType, aType)) return answer(cached, LoadResultType::Success);
      const std::string path = PathDefine::GetPicTexturePath(picNameID, tType, aType);
      if (!path.empty() && FileUtil::Exists(path)) {
        // A painting that does not decode is treated as missing: the picture is painted again from its steps when its
        // page opens, and meanwhile its coloured thumbnail may stand in.
        auto missing = [this, picNameID, path, tType, aType, priority, recoverFromNetIfNotExist, onFinish, callbackID] {
          FileUtil::Delete(path);
          if (tType == PicTextureType::Paint_Low && recoverFromNetIfNotExist) {
            return LoadImageIconFromNet(picNameID, tType, aType, priority, onFinish, callbackID);
          }
          if (onFinish) onFinish(nullptr, LoadResultType::Failed, callbackID);
        };
        return DoLoadPictureFile(picNameID, tType, aType, priority, onFinish, callbackID, missing);
      }
      if (tType == PicTextureType::Paint_Low && recoverFromNetIfNotExist) {
        return LoadImageIconFromNet(picNameID, tType, aType, priority, onFinish, callbackID);
      }
      return answer(nullptr, LoadResultType::Failed);
    }
    // Built from the picture's image data and not read from a texture file, so aspect, source and
    // recover flag do not matter here.
    case PicTextureType::NoPaint_Middle:
    case PicTextureType::NoPaint_High:
      return DoLoadPictureRaw(picNameID, tType, priority, onFinish, callbackID);
    case PicTextureType::NetImageIcon:
      return LoadNetImageIcon(picNameID, sType, priority, onFinish, callbackID);
  }
}

void DataManager::DoLoadPictureFile(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                    LoadPriority priority, TextureCallback onFinish, int callbackID,
                                    std::function<void()> onUndecodable) {
  const std::string path = PathDefine::GetPicTexturePath(picNameID, tType, aType);
  FileLoader::Instance()->LoadTexture(
      path, FilePathType::www_Persistent_full, priority, true, false,
      [=](const std::shared_ptr<TextureLoadRequest>& request, int) {
        auto answer = [&](std::shared_ptr<TextureCache> cache, LoadResultType result) {
          if (onFinish) onFinish(std::move(cache), result, callbackID);
        };
        if (!request->error().empty()) {
          engine::LogWarning(
              "DataManager: _DoLoadPicture(): FileLoad error! picNameID = {}, type = {}, filePath = {}, error = {}",
              picNameID, PicTextureTypeName(tType), path, request->error());
          // An abort has to be sorted out before onUndecodable: the file may be perfectly good,
          // and the handlers that LoadPicture passes in delete it.
          if (request->isAbort()) return answer(nullptr, LoadResultType::Failed_LocalLoadingAbort);
          if (onUndecodable) return onUndecodable();
          return answer(nullptr, LoadResultType::Failed);
        }
        engine::Ref<engine::Texture> texture = request->texture();
        // No error and yet no texture is a plain failure; the file stays, since onUndecodable is
        // called for reported errors only.
        if (!texture) return answer(nullptr, LoadResultType::Failed);
        Prepare(texture, picNameID);
        auto cache = CacheOrTake(picNameID, tType, aType, texture, false);
        answer(cache, cache ? LoadResultType::Success : LoadResultType::Failed);
      },
      {}, callbackID);
}

void DataManager::LoadImageIconFromNet(const std::string& picNameID, PicTextureType tType, PicAspectType aType,
                                       LoadPriority priority, TextureCallback onFinish, int callbackID) {
  auto answer = [onFinish, callbackID](std::shared_ptr<TextureCache> cache, LoadResultType result) {
    if (onFinish) onFinish(std::move(cache), result, callbackID);
  };
  // isColor below can tell only two kinds apart, so another type would fetch the plain thumbnail
  // and cache it under its own key.
  if (tType != PicTextureType::NoPaint_Low && tType != PicTextureType::Paint_Low) {
    engine::LogWarning("DataManager: _LoadImageIconFromNet(): type must be {}!  Current picNameID = {}, type = {}",
                       "NoPaint_Low,Paint_Low", picNameID, PicTextureTypeName(tType));
    return answer(nullptr, LoadResultType::Failed);
  }
  auto record = DataHelper::GetGenericPicData(picNameID);
  if (!record) return answer(nullptr, LoadResultType::Failed);
  const bool isColor = tType == PicTextureType::Paint_Low;
  // An abort finds the request by its url, so AbortPictureLowLoading has to pass the same
  // arguments.
  auto url = NetUrlDefine::GetPicIconUrl(picNameID, record->GetPicDataType(), aType, isColor, false);
  auto finish = [picNameID, tType, aType, url, answer](NetLoadRequest& request, int index, int) {
    if (!request.error().empty()) {
      if (!request.isAbort()) {
        engine::LogWarning("DataManager: _LoadImageIconFromNet(): NetLoad error! picNameID = {}, url = {}, error = {}",
                           picNameID, url->GetCurrentUrl(), request.error());
      }
      return answer(nullptr, NetFailure(request));
    }
    if (index > 0) {
      auto cached = RetainCached(picNameID, tType, aType);
      return answer(cached, cached ? LoadResultType::Success : LoadResultType::Failed);
    }
    engine::Ref<engine::Texture> texture = request.texture();
    if (request.bytes().empty() || !texture) return answer(nullptr, LoadResultType::Failed);
    Prepare(texture, picNameID);
    auto cache = CacheOrTake(picNameID, tType, aType, texture, true);
    if (!cache) return answer(nullptr, LoadResultType::Failed);
    // Only the uncoloured thumbnail is recorded, as LoadPicture compares the MD5 of that type
    // alone. The entry has no colour in its key, so recording a coloured thumbnail would overwrite
    // the plain one's MD5.
    if (tType == PicTextureType::NoPaint_Low) {
      if (auto* md5 = Md5Store()) md5->OnPicUpdateSuccess(picNameID, IconMd5Type(aType), request.bytes());
    }
    // LoadPicture looks at this path after the cache, so a later run of the game finds the file. A
    // coloured thumbnail thus lands where the Paint_Low painting is looked for.
    QueueDownloadedFile(PathDefine::GetPicTexturePath(picNameID, tType, aType), request.bytes(), false);
    answer(cache, LoadResultType::Success);
  };
  NetLoader::Instance()->LoadTexture(url, priority, false, {this, std::move(finish)}, nullptr, callbackID);
}

void DataManager::DoLoadPictureRaw(const std::string& picNameID, PicTextureType tType, LoadPriority priority,
                                   TextureCallback onFinish, int callbackID) {
  auto answer = [onFinish, callbackID](std::shared_ptr<TextureCache> cache, LoadResultType result) {
    if (onFinish) onFinish(std::move(cache), result, callbackID);
  };
  // The line texture is made from the image data, so it is the image data's MD5 that decides
  // whether a cached texture may still be used.
  const bool needUpdate = CheckIfPicNeedUpdateFromNet(picNameID, PicMD5Type::ImageData).first;
  if (!needUpdate) {
    if (auto cached = RetainCached(picNameID, tType, PicAspectType::Normal)) {
      return answer(cached, LoadResultType::Success);
    }
  }
  auto built = [picNameID, tType, answer](std::shared_ptr<ImageDataCache> data, LoadResultType result, int) {
    // No data means no hold to release. The result is passed on as it is, so a time-out or an
    // abort reaches the caller as such.
    if (!data) return answer(nullptr, result);
    // The build's hold on the image data ends with the build, whatever its outcome.
    struct ReleaseOnExit {
      std::shared_ptr<ImageDataCache> data;
      // data was tested for null before hold was made, so this can run on each way out of the
      // build, early returns included.
      ~ReleaseOnExit() { data->Release(); }
    } hold{data};
    if (auto cached = RetainCached(picNameID, tType, PicAspectType::Normal)) {
      return answer(cached, LoadResultType::Success);
    }
    const auto& image = data->GetImageData();
    if (!image || image->imageBytes.empty()) return answer(nullptr, LoadResultType::Failed);
    // Some older GPUs show a painting black with mipmaps; they go without.
    engine::Ref<engine::Texture> texture = engine::Texture::Create(
        2, 2, engine::PixelFormat::RGBA32,
        {Game::BlackPictureCenter::IsSetMipmap(), engine::FilterMode::Trilinear, engine::WrapMode::Clamp});
    texture->SetName(picNameID + "_lineTex");
    // The texture starts at 2 x 2 and gets its picture from LoadImage. If that fails, no cache
    // entry owns the texture yet, so it has to be destroyed here.
    if (!texture->LoadImage(image->imageBytes, picNameID + "_lineTex")) {
      engine::Destroy(texture);
      return answer(nullptr, LoadResultType::Failed);
    }
    if (tType == PicTextureType::NoPaint_Middle) {
      engine::Ref<engine::Texture> middle =
          engine::Texture::FromImage(ScaledCopy(texture->Pixels(), kMiddleSize, kMiddleSize));
      // The pixels have been copied by now, and the full-size texture will not go into the cache,
      // so nothing later would free it.
      engine::DestroyImmediate(texture);
      Prepare(middle, picNameID + "_lineTex_middle");
      // Comes after the pixels are in place, as they cannot be read back afterwards.
      middle->MakeNoLongerReadable();
      texture = middle;
    }
    auto cache = CacheOrTake(picNameID, tType, PicAspectType::Normal, texture, false);
    answer(cache, cache ? LoadResultType::Success : LoadResultType::Failed);
  };
  // The MD5 question is already answered above, so the load type carries the answer and
  // DoLoadImageData does not ask again. NoNeedUpdate still downloads when neither cache nor file
  // has the data.
  DoLoadImageData(picNameID, priority, needUpdate ? ImageDataLoadType::NeedUpdate : ImageDataLoadType::NoNeedUpdate, {},
                  std::move(built), callbackID);
}

void DataManager::LoadNetImageIcon(const std::string& imageNameID, PicSourceType sType, LoadPriority priority,
                                   TextureCallback onFinish, int callbackID) {
  constexpr PicTextureType kType = PicTextureType::NetImageIcon;
  constexpr PicAspectType kAspect = PicAspectType::Normal;
  // Images from these two sources have no MD5 entry: they are neither checked here nor recorded
  // after a download, so a cached or saved copy is used as long as it exists and decodes.
  const bool outside = sType == PicSourceType::ThirdpartPortrait || sType == PicSourceType::ADAppIcon;
  auto* md5 = Md5Store();
  const bool changed = !outside && md5 && md5->CheckUiImageUpdate(imageNameID);
  if (!changed) {
    if (auto cached = RetainCached(imageNameID, kType, kAspect)) {
      if (onFinish) onFinish(cached, LoadResultType::Success, callbackID);
      return;
    }
    const std::string path = PathDefine::GetPicTexturePath(imageNameID, kType, kAspect, sType);
    if (!path.empty() && FileUtil::Exists(path)) {
      FileLoader::Instance()->LoadTexture(
          path, FilePathType::www_Persistent_full, priority, true, false,
          [=](const std::shared_ptr<TextureLoadRequest>& request, int) {
            if (!request->error().empty()) {
              engine::LogWarning(
                  "DataManager: LoadNetImageIcon(): FileLoad error! imageNameID = {}, filePath = {}, error = {}",
                  imageNameID, path, request->error());
              // As in DoLoadPictureFile, the abort is answered before the delete, so that
              // cancelling does not cost a good file.
              if (request->isAbort()) {
                if (onFinish) onFinish(nullptr, LoadResultType::Failed_LocalLoadingAbort, callbackID);
                return;
              }
              // An image that does not decode is treated as missing: it goes and is downloaded again.
              FileUtil::Delete(path);
              // The load may end after the manager is gone, so the manager is looked up anew and
              // not captured as this.
              if (auto manager = DataManager::InstanceNotAutoCreate()) {
                manager->LoadNetImageIconFromNet(imageNameID, sType, priority, onFinish, callbackID);
              }
              return;
            }
            engine::Ref<engine::Texture> texture = request->texture();
            if (!texture) {
              if (onFinish) onFinish(nullptr, LoadResultType::Failed, callbackID);
              return;
            }
            Prepare(texture, outside ? PicSourceTypeName(sType) : imageNameID);
            auto cache = CacheOrTake(imageNameID, kType, kAspect, texture, false);
            if (onFinish) onFinish(cache, cache ? LoadResultType::Success : LoadResultType::Failed, callbackID);
          },
          {}, callbackID);
      return;
    }
  }
  // Reached when the MD5 has changed, or when neither cache nor file has the image.
  LoadNetImageIconFromNet(imageNameID, sType, priority, std::move(onFinish), callbackID);
}

void DataManager::LoadNetImageIconFromNet(const std::string& imageNameID, PicSourceType sType, LoadPriority priority,
                                          TextureCallback onFinish, int callbackID) {
  constexpr PicTextureType kType = PicTextureType::NetImageIcon;
  constexpr PicAspectType kAspect = PicAspectType::Normal;
  const bool outside = sType == PicSourceType::ThirdpartPortrait || sType == PicSourceType::ADAppIcon;
  auto url = NetUrlDefine::GetNetImageIconUrl(imageNameID, sType, false);
  auto answer = [onFinish, callbackID](std::shared_ptr<TextureCache> cache, LoadResultType result) {
    if (onFinish) onFinish(std::move(cache), result, callbackID);
  };
  auto finish = [imageNameID, sType, outside, url, answer](NetLoadRequest& request, int index, int) {
    if (!request.error().empty()) {
      if (!request.isAbort()) {
        engine::LogWarning("DataManager: LoadNetImageIcon(): NetLoad error! imageNameID = {}, url = {}, error = {}",
                           imageNameID, url->GetCurrentUrl(), request.error());
      }
      return answer(nullptr, NetFailure(request));
    }
    if (index > 0) {
      auto cached = RetainCached(imageNameID, kType, kAspect);
      return answer(cached, cached ? LoadResultType::Success : LoadResultType::Failed);
    }
    engine::Ref<engine::Texture> texture = request.texture();
    if (request.bytes().empty() || !texture) return answer(nullptr, LoadResultType::Failed);
    Prepare(texture, outside ? PicSourceTypeName(sType) : imageNameID);
    // Passes true because this download may follow a changed MD5, and the old texture would
    // otherwise stay in the cache.
    auto cache = CacheOrTake(imageNameID, kType, kAspect, texture, true);
    if (!cache) return answer(nullptr, LoadResultType::Failed);
    if (!outside) {
      if (auto* md5 = Md5Store()) md5->OnUiImageUpdateSuccess(imageNameID, request.bytes());
    }
    // sType belongs to the path here as in LoadNetImageIcon's lookup; without it the saved image
    // might not be found again.
    QueueDownloadedFile(PathDefine::GetPicTexturePath(imageNameID, kType, kAspect, sType), request.bytes(), false);
    answer(cache, LoadResultType::Success);
  };
  NetLoader::Instance()->LoadTexture(url, priority, false, {this, std::move(finish)}, nullptr, callbackID);
}

engine::Ref<engine::Texture> DataManager::LoadPictureImmediateNotCache(std::string_view picNameID, PicTextureType tType,
                                                                       PicAspectType aType) const {
  // An empty result has several causes that the caller cannot tell apart: a type without a file, a
  // missing or unreadable file, and bytes that do not decode.
  auto bytes = LoadPictureBytesImmediate(picNameID, tType, aType);
  if (!bytes) return {};
  auto texture = engine::Texture::Decode(*bytes, std::string(picNameID));
  return texture ? *texture : engine::Ref<engine::Texture>();
}

void DataManager::LoadImageDataFromNetInBackground(std::string_view picNameIDView, BackgroundCallback onFinish) {
  const std::string picNameID(picNameIDView);
  auto answer = [onFinish](bool ok) {
    if (onFinish) onFinish(ok);
  };
  auto record = DataHelper::GetGenericPicData(picNameID);
  if (!record) return answer(false);
  // Built-in image data needs no download, so this counts as done.
  if (record->GetIsLocal()) return answer(true);
  auto* md5 = Md5Store();
  const bool stale = md5 && md5->CheckPicUpdate(picNameID, PicMD5Type::ImageData);
  const bool present = DataCacheManager::Instance()->GetImageDataCache(picNameID) ||
                       FileUtil::Exists(PathDefine::GetDownloadedImageDataPath(picNameID));
  auto url = NetUrlDefine::GetPicImageDataUrl(picNameID, record->GetPicDataType());
  auto net = NetLoader::Instance();
  // A download starts only if the data is stale or absent and no load of it is running. In the
  // other cases true is answered at once, even though a running load may still fail.
  if ((!stale && present) || net->IsLoading(*url, Net::NetLoadType::Bytes)) return answer(true);
  auto finish = [picNameID, url, answer](NetLoadRequest& request, int index, int) {
    if (!request.error().empty()) {
      if (!request.isAbort()) {
        engine::LogWarning(
            "DataManager: LoadImageDataFromNetInBackground(): NetLoad error! picNameID = {}, url = {}, error = {}",
            picNameID, url->GetCurrentUrl(), request.error());
      }
      return answer(false);
    }
    if (request.bytes().empty()) return answer(false);
    // Only the first caller records and saves. The bytes are not parsed or cached here;
    // DoLoadImageData does that when it reads the file.
    if (index == 0) {
      if (auto* store = Md5Store()) store->OnPicUpdateSuccess(picNameID, PicMD5Type::ImageData, request.bytes());
      QueueDownloadedFile(PathDefine::GetDownloadedImageDataPath(picNameID), request.bytes(), false);
    }
    answer(true);
  };
  net->Load_NotAbort(url, LoadPriority::Background, {this, std::move(finish)}, nullptr, -1);
}

void DataManager::LoadImageIconFromNetInBackground(std::string_view picNameIDView, BackgroundCallback onFinish) {
  const std::string picNameID(picNameIDView);
  auto answer = [onFinish](bool ok) {
    if (onFinish) onFinish(ok);
  };
  auto record = DataHelper::GetGenericPicData(picNameID);
  if (!record) return answer(false);
  // The record decides the aspect, and the MD5 type, path and url below all follow from it; mixing
  // two aspects would save a thumbnail under the wrong path.
  const PicAspectType aType = record->GetIsWallpaper() ? PicAspectType::Wallpaper : PicAspectType::Normal;
  auto* md5 = Md5Store();
  const bool stale = md5 && md5->CheckPicUpdate(picNameID, IconMd5Type(aType));
  const std::string path = PathDefine::GetPicTexturePath(picNameID, PicTextureType::NoPaint_Low, aType);
  const bool present = DataCacheManager::Instance()->GetTextureCache(picNameID, PicTextureType::NoPaint_Low, aType) ||
                       (!path.empty() && FileUtil::Exists(path));
  auto url = NetUrlDefine::GetPicIconUrl(picNameID, record->GetPicDataType(), aType, false, false);
  auto net = NetLoader::Instance();
  // Asks for a running Texture load, the kind LoadImageIconFromNet starts for this url, as that
  // load saves the file and records the MD5 itself.
  if ((!stale && present) || net->IsLoading(*url, Net::NetLoadType::Texture)) return answer(true);
  auto finish = [picNameID, aType, path, url, answer](NetLoadRequest& request, int index, int) {
    if (!request.error().empty()) {
      if (!request.isAbort()) {
        engine::LogWarning(
            "DataManager: LoadImageIconFromNetInBackground(): NetLoad error! picNameID = {}, url = {}, error = {}",
            picNameID, url->GetCurrentUrl(), request.error());
      }
      return answer(false);
    }
    if (request.bytes().empty()) return answer(false);
    // As with the image data, the file is filled without a texture being made; LoadPicture decodes
    // it later and downloads again if that fails.
    if (index == 0) {
      if (auto* store = Md5Store()) store->OnPicUpdateSuccess(picNameID, IconMd5Type(aType), request.bytes());
      QueueDownloadedFile(path, request.bytes(), false);
    }
    answer(true);
  };
  net->Load_NotAbort(url, LoadPriority::Background2, {this, std::move(finish)}, nullptr, -1);
}

void DataManager::AbortPictureLowLoading(std::string_view picNameID, PicTextureType tType, PicAspectType aType,
                                         PicSourceType sType) {
  if (picNameID.empty()) return;
  auto files = FileLoader::InstanceNotAutoCreate();
  auto net = NetLoader::InstanceNotAutoCreate();
  switch (tType) {
    case PicTextureType::NoPaint_Low:
    case PicTextureType::Paint_Low: {
      // The load may still be at the file or already on the net, so both are cancelled. The file
      // path needs no record; the url does, for its data type.
      if (files) files->AbortLoadRequest(PathDefine::GetPicTexturePath(picNameID, tType, aType));
      auto record = DataHelper::GetGenericPicData(picNameID);
      if (record && net) {
        net->AbortNetLoadRequest(NetUrlDefine::GetPicIconUrl(picNameID, record->GetPicDataType(), aType,
                                                             tType == PicTextureType::Paint_Low, false));
      }
      return;
    }
    // A finished painting in full size comes from a file only, so there is no request on the net
    // to cancel.
    case PicTextureType::Paint_High:
      if (files) files->AbortLoadRequest(PathDefine::GetPicTexturePath(picNameID, tType, aType));
      return;
    case PicTextureType::NetImageIcon:
      if (files) {
        files->AbortLoadRequest(PathDefine::GetPicTexturePath(picNameID, tType, PicAspectType::Normal, sType));
      }
      if (net) net->AbortNetLoadRequest(NetUrlDefine::GetNetImageIconUrl(picNameID, sType, false));
      return;
    // NoPaint_Middle and NoPaint_High end here: what they wait for is the image data, whose load
    // AbortImageDataLoading cancels.
    default:
      return;
  }
}

void DataManager::LoadAssetbundle(AssetbundleType bundleType, std::string_view picNameID, LoadPriority priority,
                                  bool localOnly, ImageDataProgress onLoadProgress, BundleCallback onFinish,
                                  int callbackID) {
  // The enum argument selects the overload below. With localOnly false the proxy is asked for
  // CheckUpdate.
  LoadAssetbundle(bundleType, picNameID, priority,
                  localOnly ? AssetbundleLoadType::LocalOnly : AssetbundleLoadType::CheckUpdate,
                  std::move(onLoadProgress), std::move(onFinish), callbackID);
}

void DataManager::LoadAssetbundle(AssetbundleType bundleType, std::string_view picNameID, LoadPriority priority,
                                  AssetbundleLoadType loadType, ImageDataProgress onLoadProgress,
                                  BundleCallback onFinish, int callbackID) {
  m_AssetbundleProxy->LoadAssetbundle(bundleType, picNameID, priority, loadType, std::move(onLoadProgress),
                                      std::move(onFinish), callbackID);
}

void DataManager::AbortAPSceneAssetbundleLoading(std::string_view picNameID, bool isNet) {
  m_AssetbundleProxy->AbortAPSceneAssetbundleLoading(picNameID, isNet);
}

void DataManager::AbortFADataAssetbundleLoading(std::string_view picNameID, bool isColor) {
  m_AssetbundleProxy->AbortFADataAssetbundleLoading(picNameID, isColor);
}

}  // namespace Tessary::FD
