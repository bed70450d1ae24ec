/*
 * Shows the finished egg picture and lets the player save it to the album or share it. RefreshData
 * works out the level and whether a watermark applies, and Refresh, which depends on it, draws the
 * result; the watermark event runs the pair again while the panel is open. Saving and sharing both
 * start from the shared TempRenderTexture, but saving paints the mark on raw pixels while sharing
 * works on encoded bytes and a temporary file.
 */
#include "ui/activities/easter/panel_easter_egg_down_and_share.h"

#include "activities/easter/egg/easter_egg_memory_data.h"
#include "commerce/ads/ad_cooldown_control.h"
#include "commerce/ads/ad_manager.h"
#include "common/events/game_response_easter_egg.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/io/image.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/player/data_helper.h"
#include "framework/ui/ui_tween_helper.h"
#include "net/config/server_config_helper.h"
#include "picture/export/paint_water_marker.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/navigation/game_helper.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/paint/finish/water_mark_panel.h"
#include "ui/paint/loading/panel_load_faild.h"

namespace Tessary::UI {
namespace {

constexpr const char* kPictureName = "EaterEggActivity_";

// Second condition for painting, beside the panel's own showWaterMark flag. It also covers a
// missing marker, so code that runs after it returned true uses Instance() without a null test.
bool WaterMarkerOn() {
  PaintWaterMarker* marker = PaintWaterMarker::Instance();
  return marker && marker->ShouldUseWaterMark();
}

void StartOpenAdCooldown() {
  if (AdManager::m_AdCooldownControl) AdManager::m_AdCooldownControl->StartCooldown_OpenAD();
}

}  // namespace

ENGINE_COMPONENT(Panel_EasterEggDownAndShare);

// Level 3 gives "EaterEggActivity_3". The same name serves the watermark prompt, saving and, with
// an extension, the shared file.
std::string Panel_EasterEggDownAndShare::GetEasterEggName(int level) { return kPictureName + std::to_string(level); }

void Panel_EasterEggDownAndShare::Bind(engine::Fields& fields) {
  fields("btn_close", btn_close)("btn_save", btn_save)("btn_share", btn_share)("wmp", wmp)("root", root)("rimg_main",
                                                                                                         rimg_main);
}

void Panel_EasterEggDownAndShare::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_EasterEggDownAndShare::OnInit() {
  if (btn_close) btn_close->on_click.Add(this, [this] { Hide(); });
  if (btn_save) btn_save->on_click.Add(this, &Panel_EasterEggDownAndShare::OnBtnClicked_Save);
  if (btn_share) btn_share->on_click.Add(this, &Panel_EasterEggDownAndShare::OnBtnClicked_Share);
  if (wmp) {
    engine::Ref<Panel_EasterEggDownAndShare> self(this);
    wmp->Init(
        [self](WaterMarkType type) {
          if (Panel_EasterEggDownAndShare* panel = self.Get()) panel->OnBtnClickWaterMark(type);
        },
        true);
  }
}

void Panel_EasterEggDownAndShare::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(root, BgMask(), std::move(onComplete));
}

void Panel_EasterEggDownAndShare::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(root, BgMask(), std::move(onComplete));
}

// A missing setting counts as not removed. So a non-VIP player with no removal recorded for this
// level sees the mark, while either VIP status or a recorded removal is enough to drop it.
void Panel_EasterEggDownAndShare::RefreshData() {
  level = EasterEggMemoryData::GetLevel();
  bool removed = false;
  if (EasterEggMemoryData::EasterEggSetting* setting = EasterEggMemoryData::Instance()->Setting()) {
    removed = setting->haveRemoveWaterMark(level);
  }
  showWaterMark = !DataHelper::IsVip() && !removed;
}

void Panel_EasterEggDownAndShare::Refresh() {
  if (rimg_main) rimg_main->SetTexture(EasterEggMemoryData::Instance()->TempRenderTexture);
  if (!wmp) return;
  if (showWaterMark) {
    wmp->Show(ServerConfigHelper::GetWaterMarkGroupType(), true);
  } else {
    wmp->Hide(true);
  }
}

void Panel_EasterEggDownAndShare::OnBeforeShow(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeShow(data);
  RefreshData();
  Refresh();
  // The flag keeps a second show without a hide in between from adding the handler again;
  // OnBeforeHide clears it so the next show subscribes afresh.
  if (!m_subscribed) {
    m_subscribed = true;
    GameResponse::EasterEgg::onEasterEggWaterMarkRemove.Add(this, &Panel_EasterEggDownAndShare::OnWaterMarkRemoved);
  }
}

void Panel_EasterEggDownAndShare::OnBeforeHide(const Game::UI::UIWindowContextData& data) {
  BaseWindow::OnBeforeHide(data);
  if (!m_subscribed) return;
  m_subscribed = false;
  GameResponse::EasterEgg::onEasterEggWaterMarkRemove.Remove(this, &Panel_EasterEggDownAndShare::OnWaterMarkRemoved);
}

// The event's argument is ignored: both steps read the current state again, so an event for
// another egg just redraws the same result.
void Panel_EasterEggDownAndShare::OnWaterMarkRemoved(int) {
  RefreshData();
  Refresh();
}

void Panel_EasterEggDownAndShare::RemoveWaterMark() { EasterEggMemoryData::Instance()->RemoveWaterMark(level); }

void Panel_EasterEggDownAndShare::OnBtnClickWaterMark(WaterMarkType type) {
  engine::Ref<Panel_EasterEggDownAndShare> self(this);
  // The prompt may finish after the panel is gone. The level is copied beforehand so that the
  // removal is still recorded for the right egg in that case.
  const int egg = level;
  UILogicController::Instance()->TryToShowRemoveWaterMarkTipAndAd(GetEasterEggName(level), type, [self, egg] {
    if (Panel_EasterEggDownAndShare* panel = self.Get()) {
      panel->RemoveWaterMark();
    } else {
      EasterEggMemoryData::Instance()->RemoveWaterMark(egg);
    }
  });
}

// ---- Save

void Panel_EasterEggDownAndShare::OnBtnClicked_Save() {
  engine::Ref<Panel_EasterEggDownAndShare> self(this);
  // The answer may come later, so the panel is tested again, and the picture and watermark flag
  // are read at that moment, not at the click. A refusal ends quietly.
  GameHelper::TryToApplyStorageAccess([self](bool granted) {
    Panel_EasterEggDownAndShare* panel = self.Get();
    if (!granted || !panel) return;
    engine::Ref<engine::Texture> picture = EasterEggMemoryData::Instance()->TempRenderTexture;
    if (!picture) return;
    panel->SaveTexture2D(GetEasterEggName(panel->level), picture, panel->showWaterMark);
  });
  // Counts the click itself, whatever the answer to the access request.
  EasterEggMemoryData::Instance()->Statistic_click_share_save();
}

void Panel_EasterEggDownAndShare::SaveTexture2D(const std::string& picName, const engine::Ref<engine::Texture>& texture,
                                                bool useWaterMark) {
  if (!texture) return;
  engine::Result<engine::Image> image = texture->ReadPixels();
  if (!image) {
    engine::LogError("PaintPicSaver: SaveTexture2D(): _DoSaveTexToPhotoAlbum(): error! msg = {0}", image.message());
    return;
  }
  // The copy carries the watermark; the picture shown here and kept by the game stays clean.
  if (useWaterMark && WaterMarkerOn()) PaintWaterMarker::Instance()->PaintOnTexture2D(*image);
  DoSaveTexToPhotoAlbumOrSetWallpaper(picName, *image, false);
}

void Panel_EasterEggDownAndShare::DoSaveTexToPhotoAlbumOrSetWallpaper(const std::string&, const engine::Image& image,
                                                                      bool isSetWallpaper) {
  if (image.empty()) return;
  const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  const bool android = engine::Device::Platform() == engine::RuntimePlatform::Android;
  const int quality = sdk && sdk->IsLowDevice() ? kLowDeviceAlbumJpegQuality : kAlbumJpegQuality;
  // Android gets JPEG at the chosen quality, other platforms PNG, for which the quality has no
  // effect. Without an SDK the normal quality is used and the method stops after encoding.
  engine::Result<std::vector<uint8_t>> bytes = android ? engine::EncodeJpeg(image, quality) : engine::EncodePng(image);
  if (!bytes) {
    engine::LogError("PaintPicSaver: SaveTexture2D(): _DoSaveTexToPhotoAlbum(): error! msg = {0}", bytes.message());
    return;
  }
  // Started before the picture is handed over, so the cooldown is already running when the SDK
  // takes over.
  StartOpenAdCooldown();
  if (!sdk) return;
  if (isSetWallpaper) {
    sdk->SetWallPaper(*bytes);
  } else {
    sdk->SaveToPhotoAlbum(*bytes);
  }
}

// ---- Share

void Panel_EasterEggDownAndShare::OnBtnClicked_Share() {
  engine::Ref<engine::Texture> picture = EasterEggMemoryData::Instance()->TempRenderTexture;
  if (!picture) return;
  engine::Result<std::vector<uint8_t>> bytes = picture->EncodeToJpg(kShareJpegQuality);
  if (!bytes) {
    engine::LogError("Panel_EasterEggDownAndShare: the picture could not be encoded: {0}", bytes.message());
    return;
  }
  // The mask goes up only after encoding succeeded, so the early returns above leave nothing to
  // take down. The callback ignores its result, so a failed share hides the mask just as a
  // successful one does.
  Panel_LoadingMask::ShowView(false, false, kMaskCloseButtonSeconds, kMaskCloseSeconds);
  DoSharePicToSocial(GetEasterEggName(level), std::move(*bytes), showWaterMark,
                     [](bool) { Panel_LoadingMask::HideView(); });
  EasterEggMemoryData::Instance()->Statistic_click_share_share();
}

// Takes encoded bytes and reports true through onFinish only for ShareResult::Success; a failed
// write or a missing SDK gives false. For level 3 the file name is EaterEggActivity_3.png, so
// sharing that level again uses the same name.
void Panel_EasterEggDownAndShare::DoSharePicToSocial(const std::string& picNameID, std::vector<uint8_t> imageBytes,
                                                     bool useWaterMark, std::function<void(bool)> onFinish) {
  if (imageBytes.empty() || picNameID.empty() || !PathDefine::IsSafeFileName(picNameID)) return;
  const std::string path = PathDefine::GetTempCacheFilePath(picNameID + ".png");
  if (useWaterMark && WaterMarkerOn()) imageBytes = PaintWaterMark(std::move(imageBytes));
  // The file keeps its ".png" name whether it holds JPEG (no watermark) or PNG data.
  if (path.empty() || !FileUtil::WriteAllBytes(path, imageBytes)) {
    engine::LogError("Panel_EasterEggDownAndShare: the picture to share could not be written to {0}", path);
    if (onFinish) onFinish(false);
    return;
  }
  StartOpenAdCooldown();
  const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  if (!sdk) {
    if (onFinish) onFinish(false);
    return;
  }
  sdk->SharePicture(path, [onFinish = std::move(onFinish)](SDK::ShareResult result) {
    if (onFinish) onFinish(result == SDK::ShareResult::Success);
  });
}

// Decodes, paints and encodes again as PNG, which adds no second round of JPEG loss. If decoding
// or encoding fails, the given bytes come back unmarked and the share goes on with them. The
// caller checks WaterMarkerOn first, as the marker is used here without a null test.
std::vector<uint8_t> Panel_EasterEggDownAndShare::PaintWaterMark(std::vector<uint8_t> srcImageBytes) {
  if (srcImageBytes.empty()) return srcImageBytes;
  engine::Result<engine::Image> image = engine::DecodeImage(srcImageBytes, "easter egg");
  if (!image) return srcImageBytes;
  PaintWaterMarker::Instance()->PaintOnTexture2D(*image);
  engine::Result<std::vector<uint8_t>> png = engine::EncodePng(*image);
  return png ? std::move(*png) : srcImageBytes;
}

}  // namespace Tessary::UI
