/*
 * Gets PNG bytes from a stored picture, a composed grid, a given image or a rendered layout, and
 * sends them all through DoSharePicToSocial, which stamps the watermark, writes a temporary file
 * and opens the share sheet. Videos take their own path: CreateVideo hands the recorded frames to
 * the SDK, whose progress and result events come back to handlers added in OnInit, and
 * ShareVideoToSocial later sends the cached MP4. The two callback members hold one video request
 * at a time. A change of VIP level or the removal of a picture's watermark deletes cached videos,
 * so they have to be encoded again.
 */
#include "painting/export/share_manager.h"

#include <fmt/format.h>
#include <filesystem>
#include <nlohmann/json.hpp>
#include <system_error>

#include "commerce/ads/ad_cooldown_control.h"
#include "commerce/ads/ad_manager.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/iap_args.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "data/records/pic_data.h"
#include "engine/core/log.h"
#include "engine/io/image.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "painting/export/pic_composer.h"
#include "painting/export/save_pic_render_controller.h"
#include "painting/playback/paint_playback_frame_renderer.h"
#include "picture/export/paint_water_marker.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

// Reduces the SDK's result to the bool that callers receive: any value other than Success counts
// as false.
bool Shared(SDK::ShareResult result) { return result == SDK::ShareResult::Success; }

}  // namespace

// The SDK's video events are hooked up once here and not per request, which is why CreateVideo
// keeps its caller's callbacks in members. Without an SDK instance at this point only the two game
// events are hooked up.
void ShareManager::OnInit() {
  if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->CreateVideoProgressCallback.Add(this, &ShareManager::OnCreateVideoProgress);
    sdk->CreateVideoResultCallback.Add(this, &ShareManager::OnCreateVideoResult);
  }
  GameResponse::Iap::onVipLevelChanged.Add(this, &ShareManager::OnVipLevelChanged);
  GameResponse::Data::onPicWatermarkRemoved.Add(this, &ShareManager::OnPicWatermarkRemoved);
}

// The id becomes part of a file name, so one that fails the check gives an empty path, and callers
// test for that before they touch the disk.
std::string ShareManager::VideoCachePath(const std::string& picNameID) {
  if (!PathDefine::IsSafeFileName(picNameID)) return {};
  return PathDefine::GetVideoCachePath(picNameID + ".mp4");
}

// A wallpaper gives {"EndingFPS":30,"EndingImageNamePrefix":"VF1_"}; any other picture has
// LastFrameStayTime in front of these. ordered_json keeps the order of insertion, where a plain
// nlohmann::json would sort the keys and move LastFrameStayTime to the end.
std::string ShareManager::VideoOptions(bool isWallpaper, bool isAnimated) {
  // Members in this order, and reals written back exactly, as the native side reads them.
  nlohmann::ordered_json options = nlohmann::ordered_json::object();
  if (!isWallpaper) {
    // The single-precision 1.4, widened: 1.399999976158142.
    if (isAnimated) {
      // The integer is written as 0; a floating-point zero would come out as 0.0.
      options["LastFrameStayTime"] = 0;
    } else {
      options["LastFrameStayTime"] = static_cast<double>(kLastFrameStayTime);
    }
  }
  options["EndingFPS"] = kVideoFps;
  options["EndingImageNamePrefix"] = "VF1_";
  return options.dump();
}

// Only one request is tracked: a call made before the previous result arrives replaces both stored
// callbacks.
void ShareManager::CreateVideo(const std::string& picNameID, std::function<void(float)> progressCallback,
                               std::function<void(bool)> finishCallback) {
  const std::string output = VideoCachePath(picNameID);
  if (output.empty()) return;
  if (PaintPlaybackFrameRenderer::LastRecordingFailed()) {
    // Frames are missing: a video of what was written would pass a cut-short replay for the whole one.
    if (FileUtil::Exists(output)) FileUtil::Delete(output);
    if (finishCallback) finishCallback(false);
    return;
  }
  // Both callbacks are stored before the SDK is called, so that even a result delivered from
  // inside that call would find them.
  m_CreateVideo_ProgressCallback = std::move(progressCallback);
  m_CreateVideo_FinishCallback = std::move(finishCallback);
  const std::shared_ptr<IPicData> picture = DataHelper::GetGenericPicData(picNameID);
  // A picture without data counts as not animated, so its options hold the last frame for the full
  // stay time.
  const std::string options = VideoOptions(DataHelper::IsWallpaperPic(picNameID), picture && picture->GetIsAPPic());
  if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->CreateVideo(PathDefine::GetVideoRecordFrameCacheFolderPath(), output, kVideoFps, options);
  }
}

void ShareManager::OnCreateVideoProgress(float progress) {
  if (m_CreateVideo_ProgressCallback) m_CreateVideo_ProgressCallback(progress);
}

void ShareManager::OnCreateVideoResult(bool ok) {
  // The callback moves to a local and both members are cleared before it runs, so it may start
  // another CreateVideo without having the new callbacks wiped.
  const std::function<void(bool)> finish = std::move(m_CreateVideo_FinishCallback);
  // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
  m_CreateVideo_FinishCallback = nullptr;
  m_CreateVideo_ProgressCallback = nullptr;
  if (finish) finish(ok);
}

bool ShareManager::IsVideoExist(const std::string& picNameID) const {
  const std::string path = VideoCachePath(picNameID);
  return !path.empty() && FileUtil::Exists(path);
}

// Deletes regular files of any extension in the video cache and leaves subfolders alone.
void ShareManager::OnVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) {
  std::error_code error;
  // With the error code passed in, a folder that cannot be opened gives an end iterator and no
  // pass of the loop, where the other constructor would throw.
  for (const auto& entry : std::filesystem::directory_iterator(PathDefine::VideoCacheFolderPath(), error)) {
    if (entry.is_regular_file()) FileUtil::Delete(entry.path().string());
  }
}

void ShareManager::OnPicWatermarkRemoved(const std::shared_ptr<PicWatermarkRemovedArgs>& args) {
  if (!args) return;
  const std::string path = VideoCachePath(args->picNameID);
  if (!path.empty() && FileUtil::Exists(path)) FileUtil::Delete(path);
}

void ShareManager::ShareVideoToSocial(const std::string& picNameID, std::function<void(bool)> onFinish) {
  const std::string path = VideoCachePath(picNameID);
  if (path.empty()) return;
  // The cooldown starts before the sheet opens, so it does not depend on how the sheet is closed.
  if (AdManager::m_AdCooldownControl) AdManager::m_AdCooldownControl->StartCooldown_OpenAD();
  if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    // The callback is moved into the lambda, so it lives as long as the SDK keeps the lambda and
    // not just for this call.
    sdk->ShareVideo(path, [onFinish = std::move(onFinish)](SDK::ShareResult result) {
      if (onFinish) onFinish(Shared(result));
    });
  }
}

bool ShareManager::UseWaterMark(const std::string& picNameID) {
  return !DataHelper::IsPictureHasRemoveWatermark(picNameID) && !DataHelper::HasRemoveAds(RemoveAdType::WaterMark);
}

void ShareManager::SharePicToSocial(const std::string& picNameID, std::function<void(bool)> onFinish) {
  SharePicToSocial(picNameID, UseWaterMark(picNameID), std::move(onFinish));
}

void ShareManager::SharePicToSocial(const std::string& picNameID, bool useWaterMark,
                                    std::function<void(bool)> onFinish) {
  if (!PathDefine::IsSafeFileName(picNameID)) return;
  const engine::Ref<FD::DataManager> data = FD::DataManager::InstanceNotAutoCreate();
  if (!data) return;
  const PicAspectType aspect = DataHelper::IsWallpaperPic(picNameID) ? PicAspectType::Wallpaper : PicAspectType::Normal;
  std::optional<std::vector<uint8_t>> bytes =
      data->LoadPictureBytesImmediate(picNameID, PicTextureType::Paint_High, aspect);
  if (!bytes) return;
  DoSharePicToSocial(picNameID, std::move(*bytes), useWaterMark, std::move(onFinish));
}

void ShareManager::ComposeAndSharePicToSocial(const std::vector<std::string>& picNameIDs, bool useWaterMark,
                                              std::function<void(bool)> onFinish) {
  const std::optional<engine::Image> composed = PicComposer::CreateComposedTex(false, picNameIDs);
  // A missing composition is turned into an error result, so the check below covers both a failed
  // composition and a failed encode.
  engine::Result<std::vector<uint8_t>> bytes =
      composed ? engine::EncodePng(*composed) : engine::Result<std::vector<uint8_t>>(engine::Error{"nothing composed"});
  if (!bytes) {
    if (onFinish) onFinish(false);
    return;
  }
  // The list must hold at least one id by now, as front() is read. Ids "a", "b" and "c" give the
  // name "a_(composed3)".
  DoSharePicToSocial(fmt::format("{0}_(composed{1})", picNameIDs.front(), picNameIDs.size()), std::move(*bytes),
                     useWaterMark, std::move(onFinish));
}

void ShareManager::ShareTextureToSocial(const std::string& picNameID, std::optional<engine::Image> tex,
                                        std::function<void(bool)> onFinish) {
  engine::Result<std::vector<uint8_t>> bytes =
      tex && !tex->empty() ? engine::EncodePng(*tex) : engine::Result<std::vector<uint8_t>>(engine::Error{"no image"});
  // Frees the decoded pixels as soon as the PNG exists, before the watermark step decodes an image
  // of its own.
  tex.reset();
  if (!bytes) {
    if (onFinish) onFinish(false);
    return;
  }
  DoSharePicToSocial(picNameID, std::move(*bytes), UseWaterMark(picNameID), std::move(onFinish));
}

void ShareManager::RenderAndShareJigsawPicToSocial(std::any jigsawPicData, bool useWaterMark,
                                                   std::function<void(bool)> onFinish) {
  RenderAndShare(SavePicRenderController::kJigsawTemplate, kJigsawShareName, std::move(jigsawPicData), useWaterMark,
                 std::move(onFinish));
}

void ShareManager::RenderAndShareComicPicToSocial(std::any comicPicData, bool useWaterMark,
                                                  std::function<void(bool)> onFinish) {
  RenderAndShare(SavePicRenderController::kComicTemplate, kComicShareName, std::move(comicPicData), useWaterMark,
                 std::move(onFinish));
}

// Rendering runs as a routine on the renderer, and the image reaches the lambda below, which
// encodes and shares it. A missing renderer is reported to the caller at once.
void ShareManager::RenderAndShare(std::string_view templatePath, std::string name, std::any data, bool useWaterMark,
                                  std::function<void(bool)> onFinish) {
  const engine::Ref<SavePicRenderController> renderer = SavePicRenderController::Instance();
  if (!renderer) {
    if (onFinish) onFinish(false);
    return;
  }
  // The lambda is mutable because it moves its captured onFinish on; in a const call operator
  // std::move would only copy it.
  auto shared = [name = std::move(name), useWaterMark, onFinish](std::optional<engine::Image> image) mutable {
    // Starts out as an error, so that no image and a failed encode end in the same branch.
    engine::Result<std::vector<uint8_t>> png = engine::Error{"no image"};
    if (image) png = engine::EncodePng(*image);
    image.reset();
    // The manager is looked up again instead of capturing this, so an image that arrives after the
    // manager has gone is reported as false.
    ShareManager* self = ShareManager::Instance();
    if (!png || !self) {
      if (onFinish) onFinish(false);
      return;
    }
    self->DoSharePicToSocial(name, std::move(*png), useWaterMark, std::move(onFinish));
  };
  renderer->StartRoutine(renderer->DoRenderPic(std::string(templatePath), std::move(data), false, std::move(shared)));
}

void ShareManager::DoSharePicToSocial(const std::string& name, std::vector<uint8_t> bytes, bool useWaterMark,
                                      std::function<void(bool)> onFinish) {
  if (bytes.empty() || !PathDefine::IsSafeFileName(name)) return;
  // The file name depends on the name alone, so sharing under the same name again uses the same
  // temporary path.
  const std::string path = PathDefine::GetTempCacheFilePath(name + ".png");
  if (path.empty()) return;
  if (useWaterMark) {
    // Bytes that do not decode go as they are.
    if (engine::Result<engine::Image> image = engine::DecodeImage(bytes, name)) {
      PaintWaterMarker::Instance()->PaintOnTexture2D(*image);
      // The bytes are replaced only when the encode succeeds; otherwise the ones passed in are
      // shared.
      if (engine::Result<std::vector<uint8_t>> stamped = engine::EncodePng(*image)) bytes = std::move(*stamped);
    }
  }
  // The file has to be on disk before the SDK gets its path. When the write fails, neither the
  // cooldown nor the sheet starts.
  if (!FileUtil::WriteAllBytes(path, bytes, true, true)) return;
  if (AdManager::m_AdCooldownControl) AdManager::m_AdCooldownControl->StartCooldown_OpenAD();
  if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->SharePicture(path, [onFinish = std::move(onFinish)](SDK::ShareResult result) {
      if (onFinish) onFinish(Shared(result));
    });
  }
}

}  // namespace Tessary
