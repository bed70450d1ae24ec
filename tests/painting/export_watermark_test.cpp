/*
 * Saves two equal pictures as wallpapers, one whose record says that the watermark was removed and
 * one whose record does not, and compares the images that reach the native side. It uses the real
 * player data and files in the persistent folder, which is emptied before and after. The SDK
 * component has to be in the scene before the data manager loads and the saver runs.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "data/files/file_helper.h"
#include "data/paths/path_define.h"
#include "data/records/player_save_data.h"
#include "engine/core/time.h"
#include "engine/io/image.h"
#include "engine/io/resources.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_systems.h"
#include "facades/data_manager/data_manager.h"
#include "framework/extensions/y_tools.h"
#include "painting/export/pic_saver.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/save/player_data_proxy.h"

namespace Tessary {
namespace {

/// The native side as far as wallpapers go: it keeps the image it is given.
class WallpaperSdk final : public SDK::SDKManager {
 public:
  // One encoded image per call, in call order. The bytes are copied because a span does not own
  // what it points to.
  std::vector<std::vector<uint8_t>> wallpapers;
  void SetWallPaper(std::span<const uint8_t> bytes) override { wallpapers.emplace_back(bytes.begin(), bytes.end()); }
};

TEST(PictureExportWatermark, APictureWhoseMarkThePlayerRemovedIsSavedWithoutIt) {
  auto window = engine::Window::Open({.size = {540, 960}, .headless = true, .frame_rate = 0});
  if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
  engine::InstallUISystems();
  engine::Resources::Install();
  Game::YTools::Init();
  engine::Time::SetFixedStep(1.0 / 60);
  std::filesystem::remove_all(PathDefine::persistentDataPath());
  std::filesystem::create_directories(PathDefine::persistentDataPath());
  engine::Ref<engine::Node> node = engine::Node::Create(std::string(SDK::SDKManager::kObjectName));
  engine::Ref<WallpaperSdk> sdk = node->AddComponent<WallpaperSdk>();
  // Keeps the SDK's node alive should a scene be loaded while the test runs.
  engine::Scenes::KeepAcrossLoads(*node);

  auto manager = FD::DataManager::Instance();
  manager->LoadData();
  // Loading spreads over frames. The limit of 60 is one second at the fixed step, after which the
  // assertion fails instead of the loop hanging.
  for (int frame = 0; frame < 60 && !manager->isDone(); ++frame) engine::Frame::Run(0);
  ASSERT_TRUE(manager->isDone());
  engine::Image painted = engine::Image::Blank(1024, 1024, engine::PixelFormat::RGBA32);
  // Every fourth byte is alpha and is set to 255, the rest to 90: one opaque grey, on which a
  // stamped mark changes pixels.
  for (size_t i = 0; i < painted.pixels.size(); ++i) painted.pixels[i] = i % 4 == 3 ? 255 : 90;
  // A map is walked in key order, so "marked" is saved first and becomes wallpaper 0, "unmarked"
  // wallpaper 1. Renaming the keys can swap them.
  for (const auto& [name, removed] : std::map<std::string, bool>{{"marked", false}, {"unmarked", true}}) {
    MyPictureInfo pic;
    pic.picNameID = name;
    pic.isFinished = true;
    pic.isRemoveWatermark = removed;
    manager->playerDataProxy()->GetPlayerData()->AddPic(pic);
    // The saver is given only a name, so both the record and the painted file must be stored under
    // it beforehand.
    ASSERT_TRUE(FileHelper::SavePaintedTexture(name, PicTextureType::Paint_High, PicAspectType::Normal, painted));
    PicSaver::Instance()->SavePictureToPhotoAlbumOrSetWallpaper(name, true);
  }

  ASSERT_EQ(sdk->wallpapers.size(), 2u);
  // The SDK receives an encoded file, so it is decoded before pixels are compared. The exact match
  // below also needs an encoding without loss.
  auto saved = [&](size_t index) { return engine::DecodeImage(sdk->wallpapers[index], "wallpaper").value(); };
  EXPECT_NE(saved(0).pixels, painted.pixels) << "the mark is stamped into a picture that still has it";
  EXPECT_EQ(saved(1).pixels, painted.pixels) << "a removed mark stays off";

  engine::Scenes::Clear();
  engine::DestroyAllKept();
  std::filesystem::remove_all(PathDefine::persistentDataPath());
}

}  // namespace
}  // namespace Tessary
