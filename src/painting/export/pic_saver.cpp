/*
 * Takes finished pictures from several sources, marks them if needed, encodes them and passes them
 * to the native SDK. A picture comes from stored bytes, the playback's render target, a rendered
 * group layout, a composed grid or the caller, and all of these meet in SaveTexture2D. That
 * applies the watermark and leads to DoSaveTexToPhotoAlbumOrSetWallpaper, the last step before the
 * SDK. The native results come back through the SDK's events, registered in OnInit, and end as a
 * message box. Videos skip the image path and are handed over by file path.
 */
#include "painting/export/pic_saver.h"

#include <utility>

#include "commerce/ads/ad_cooldown_control.h"
#include "commerce/ads/ad_manager.h"
#include "common/prompts/prompts.h"
#include "common/util/game_util.h"
#include "data/paths/path_define.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/io/image.h"
#include "engine/render/render_target.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/routines/coroutine_controller.h"
#include "painting/export/pic_composer.h"
#include "painting/export/save_pic_render_controller.h"
#include "painting/playback/paint_playback_controller.h"
#include "painting/playback/paint_playback_helper.h"
#include "picture/export/paint_water_marker.h"
#include "platform/sdk/sdk_enums.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

constexpr int kLowDeviceJpegQuality = 40;
constexpr int kJpegQuality = 75;

}  // namespace

// Without these three subscriptions a save would still run, but the player would be shown no
// result.
void PicSaver::OnInit() {
  if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->onSaveToPhotoAlbumResult.Add(this, &PicSaver::OnSaveToPhotoAlbumResult);
    sdk->onSaveVideoToAlbumResult.Add(this, &PicSaver::OnSaveVideoToAlbumResult);
    sdk->onSetWallPaperResult.Add(this, &PicSaver::OnSetWallPaperResult);
  }
}

bool PicSaver::UseWaterMark(const std::string& picNameID) {
  return !DataHelper::IsPictureHasRemoveWatermark(picNameID) && !DataHelper::HasRemoveAds(RemoveAdType::WaterMark) &&
         !DataHelper::IsWallpaperPic(picNameID);
}

// Settles the watermark, then asks for storage access unless the picture is to be the wallpaper,
// which goes straight on to the overload below.
void PicSaver::SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool isSetWallpaper) {
  const bool useWaterMark = UseWaterMark(picNameID);
  if (isSetWallpaper) {
    SavePictureToPhotoAlbumOrSetWallpaper(picNameID, useWaterMark, true);
    return;
  }
  // The answer may come after this call has returned, so the callback carries its own reference
  // and tests it before use.
  const engine::Ref<PicSaver> self(this);
  Prompts::Current().AskStorageAccess([self, picNameID, useWaterMark](bool granted) {
    if (granted && self) self->SavePictureToPhotoAlbumOrSetWallpaper(picNameID, useWaterMark, false);
  });
}

// Tries the stored image first and falls back on the playback's image when the bytes are missing
// or do not decode. The fallback works just for the picture now being played back; for another one
// it logs an error and saves nothing.
void PicSaver::SavePictureToPhotoAlbumOrSetWallpaper(const std::string& picNameID, bool useWaterMark,
                                                     bool isSetWallpaper) {
  // The lock is held while a playback capture waits for its frame, and a request that comes in
  // meanwhile is dropped without a message.
  if (!PathDefine::IsSafeFileName(picNameID) || m_IsLock) return;
  const PicAspectType aspect = DataHelper::IsWallpaperPic(picNameID) ? PicAspectType::Wallpaper : PicAspectType::Normal;
  if (const engine::Ref<FD::DataManager> data = FD::DataManager::InstanceNotAutoCreate()) {
    if (auto bytes = data->LoadPictureBytesImmediate(picNameID, PicTextureType::Paint_High, aspect)) {
      if (engine::Result<engine::Image> image = engine::DecodeImage(*bytes, picNameID)) {
        SaveTexture2D(std::move(*image), useWaterMark, isSetWallpaper);
        return;
      }
    }
  }
  const engine::Ref<PaintPlaybackController> playback = PaintPlaybackController::InstanceNotAutoCreate();
  const std::string playing = playback ? playback->CurrentPicNameID() : std::string();
  if (playing != picNameID) {
    engine::LogError("当前正在回放的图片ID和要保存的图片ID不相同，无法保存! picNameID = {0}, playbackPicNameID = {1}",
                     picNameID, playing);
    return;
  }
  // A playback that is still running is sent to its end first. Its state may still read Playing
  // straight after that, so both states pass the check below, while a playback in another state is
  // not saved.
  if (playback->CurrentState() == PaintPlaybackController::State::Playing) PaintPlaybackHelper::PlayToEnd();
  if (playback->CurrentState() != PaintPlaybackController::State::FinishPlaying &&
      playback->CurrentState() != PaintPlaybackController::State::Playing) {
    return;
  }
  // The capture waits a frame, so that the texture is not read in the same frame as the jump to
  // the end. The lock is released before SaveRT runs, so an early return in there cannot leave the
  // saver locked.
  m_IsLock = true;
  Game::CoroutineController::DelayDoActionNextFrame([useWaterMark, isSetWallpaper] {
    PicSaver* saver = PicSaver::Instance();
    saver->m_IsLock = false;
    saver->SaveRT(PaintPlaybackHelper::GetPlaybackTexture(), useWaterMark, isSetWallpaper);
  });
}

// A low device renders at low resolution, which halves the image's sides. onRenderFinish is also
// called when there is no renderer, so a caller that waits for it is not left hanging.
void PicSaver::RenderAndSaveJigsawPictureToPhotoAlbum(std::any jigsawPicData, bool useWaterMark,
                                                      std::function<void()> onRenderFinish) {
  const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  const bool high = !(sdk && sdk->IsLowDevice());
  const engine::Ref<SavePicRenderController> renderer = SavePicRenderController::Instance();
  if (!renderer) {
    if (onRenderFinish) onRenderFinish();
    return;
  }
  renderer->RenderPic_Jigsaw(
      std::move(jigsawPicData), high,
      [useWaterMark, onRenderFinish = std::move(onRenderFinish)](std::optional<engine::Image> image) {
        SaveRendered(std::move(image), useWaterMark, onRenderFinish);
      });
}

void PicSaver::RenderAndSaveComicPictureToPhotoAlbum(std::any comicPicData, bool useWaterMark,
                                                     std::function<void()> onRenderFinish) {
  const engine::Ref<SavePicRenderController> renderer = SavePicRenderController::Instance();
  if (!renderer) {
    if (onRenderFinish) onRenderFinish();
    return;
  }
  renderer->RenderPic_Comic(
      std::move(comicPicData), true,
      [useWaterMark, onRenderFinish = std::move(onRenderFinish)](std::optional<engine::Image> image) {
        SaveRendered(std::move(image), useWaterMark, onRenderFinish);
      });
}

// Tells the caller first, even when no image was made, and then saves. The callback therefore
// means that rendering is over, not that the picture has reached the album.
void PicSaver::SaveRendered(std::optional<engine::Image> image, bool useWaterMark,
                            const std::function<void()>& onRenderFinish) {
  if (onRenderFinish) onRenderFinish();
  if (!image) return;
  if (PicSaver* saver = PicSaver::Instance()) saver->SaveTexture2D(std::move(*image), useWaterMark, false);
}

// The image is taken by value because the watermark is painted into its own pixels. Painting has
// to come before encoding, since the step after this one turns the pixels into bytes.
void PicSaver::SaveTexture2D(engine::Image image, bool useWaterMark, bool isSetWallpaper) {
  if (useWaterMark) PaintWaterMarker::Instance()->PaintOnTexture2D(image);
  DoSaveTexToPhotoAlbumOrSetWallpaper(image, isSetWallpaper);
}

// Decides the watermark without the wallpaper exemption of UseWaterMark, so a wallpaper picture
// can carry one here. Storage access is asked for in both modes, album and wallpaper.
void PicSaver::SaveTextureToPhotoAlbum(const std::string& picNameID, engine::Image tex, bool isSetWallpaper) {
  const bool useWaterMark =
      !DataHelper::IsPictureHasRemoveWatermark(picNameID) && !DataHelper::HasRemoveAds(RemoveAdType::WaterMark);
  const engine::Ref<PicSaver> self(this);
  // The lambda is mutable so that it can move its captured image on; a const capture would be
  // copied instead.
  Prompts::Current().AskStorageAccess([self, tex = std::move(tex), useWaterMark, isSetWallpaper](bool granted) mutable {
    if (granted && self) self->SaveTexture2D(std::move(tex), useWaterMark, isSetWallpaper);
  });
}

// When the grid cannot be composed, for example from three pictures, nothing is saved and no
// message is shown.
void PicSaver::ComposeAndSavePictureToPhotoAlbum(bool useWaterMark, const std::vector<std::string>& picNameIDs) {
  if (std::optional<engine::Image> composed = PicComposer::CreateComposedTex(true, picNameIDs)) {
    SaveTexture2D(std::move(*composed), useWaterMark, false);
  }
}

// Reads the target's pixels back into an image and sends it down the common path. A missing target
// is passed over silently, while a failed read is logged.
void PicSaver::SaveRT(const engine::Ref<engine::RenderTarget>& rt, bool useWaterMark, bool isSetWallpaper) {
  if (!rt) return;
  engine::Result<engine::Image> image = rt->ReadPixels(engine::PixelFormat::RGBA32);
  if (!image) {
    engine::LogError("PaintPicSaver: SaveRT(): _DoSaveTexToPhotoAlbum(): error! msg = {0}", image.message());
    return;
  }
  SaveTexture2D(std::move(*image), useWaterMark, isSetWallpaper);
}

// Encodes as JPEG on Android, at quality 40 on a low device and 75 otherwise, and as PNG on other
// platforms. An empty image or a failed encoding returns before the ad cooldown starts.
void PicSaver::DoSaveTexToPhotoAlbumOrSetWallpaper(const engine::Image& image, bool isSetWallpaper) {
  if (image.empty()) return;
  const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  engine::Result<std::vector<uint8_t>> bytes =
      engine::Device::Platform() == engine::RuntimePlatform::Android
          ? engine::EncodeJpeg(image, sdk && sdk->IsLowDevice() ? kLowDeviceJpegQuality : kJpegQuality)
          : engine::EncodePng(image);
  if (!bytes) {
    engine::LogError("PaintPicSaver: SaveTexture2D(): _DoSaveTexToPhotoAlbum(): error! msg = {0}", bytes.message());
    return;
  }
  // Started before the native call, so the cooldown is already running when the SDK takes over.
  if (AdManager::m_AdCooldownControl) AdManager::m_AdCooldownControl->StartCooldown_OpenAD();
  if (!sdk) return;
  if (isSetWallpaper) {
    sdk->SetWallPaper(*bytes);
  } else {
    sdk->SaveToPhotoAlbum(*bytes);
  }
}

// The name becomes part of a file path, so it is checked before the path is built from it. The SDK
// receives the path of the cached mp4, not its contents.
void PicSaver::SaveVideoToAlbum(const std::string& picNameID) {
  if (!PathDefine::IsSafeFileName(picNameID)) return;
  if (AdManager::m_AdCooldownControl) AdManager::m_AdCooldownControl->StartCooldown_OpenAD();
  if (const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->SaveVideoToAlbum(PathDefine::GetVideoCachePath(picNameID + ".mp4"));
  }
}

// The photo and video kinds share one result enum and differ in wording, while the wallpaper has
// an enum of its own. The number is cast back to the enum that fits the kind, and a value outside
// the listed cases yields none. The returned English text is also what Show passes to the
// localization lookup, so a change of wording changes that lookup too.
std::optional<std::string_view> PicSaver::ResultText(Kind kind, int result) {
  constexpr std::string_view kAccess = "Storage access is needed to download your picture!";
  switch (kind) {
    case Kind::PhotoAlbum:
    case Kind::VideoAlbum: {
      const bool video = kind == Kind::VideoAlbum;
      switch (static_cast<SDK::SavePhotoResult>(result)) {
        case SDK::SavePhotoResult::Success:
          return video ? "Video saved successfully!" : "Image saved successfully!";
        case SDK::SavePhotoResult::Failed:
        case SDK::SavePhotoResult::Failed_Unknow:
          return video ? "Video save failed!" : "Image save failed!";
        case SDK::SavePhotoResult::Failed_AccessRestrict:
          return kAccess;
      }
      return std::nullopt;
    }
    case Kind::Wallpaper:
      switch (static_cast<SDK::SetWallPaperResult>(result)) {
        case SDK::SetWallPaperResult::Success:
          return "set success";
        case SDK::SetWallPaperResult::Failed:
          return "set fail";
      }
      return std::nullopt;
  }
  return std::nullopt;
}

// Common end of the three result handlers. A result without a text stops here, with neither log
// nor message box.
void PicSaver::Show(Kind kind, int result) {
  const std::optional<std::string_view> text = ResultText(kind, result);
  if (!text) return;
  const std::string shown = DataHelper::GetLocalizationText(*text);
  engine::LogInfo("PicSaver: {}", shown);
  GameUtil::ShowSystemMessageBox("", shown);
}

void PicSaver::OnSaveToPhotoAlbumResult(SDK::SavePhotoResult result) {
  Show(Kind::PhotoAlbum, static_cast<int>(result));
}
void PicSaver::OnSaveVideoToAlbumResult(SDK::SavePhotoResult result) {
  Show(Kind::VideoAlbum, static_cast<int>(result));
}
void PicSaver::OnSetWallPaperResult(SDK::SetWallPaperResult result) { Show(Kind::Wallpaper, static_cast<int>(result)); }

}  // namespace Tessary
