/*
 * Covers the small pieces around opening and exporting a picture: the load state kept per picture,
 * the emptying of the backup folder, the water mark and the recovery of a paint record. The state
 * manager, the backup controller and the path folders are shared by the whole process, so these
 * tests put back what they change. The water mark is checked in three stages: the rectangle's
 * arithmetic, the blending of a hand-made mark, and a mark drawn through a real window.
 */
#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <utility>

#include "engine/io/image.h"
#include "engine/io/resources.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_systems.h"

#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "picture/entering/game_start_load_backup_assets_controller.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/export/paint_water_marker.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/recovery/paint_recover_tools.h"

namespace Tessary {
namespace {

using State = GameStartLoadStateManager::LoadState;

TEST(GameStartLoadStateManager, IdleAndPaintingForgetThePicture) {
  GameStartLoadStateManager& states = *GameStartLoadStateManager::Instance();
  EXPECT_EQ(states.GetState("fox"), State::Idle);
  states.SetState("fox", State::LoadingImageDataFromNet);
  states.SetState("owl", State::ProcessingImageData);
  EXPECT_EQ(states.GetState("fox"), State::LoadingImageDataFromNet);
  // Painting is not stored as a state of its own: it ends the loading, so the picture reads Idle
  // again while the other one keeps its state.
  states.SetState("fox", State::Painting);
  EXPECT_EQ(states.GetState("fox"), State::Idle);
  EXPECT_EQ(states.GetState("owl"), State::ProcessingImageData);
  states.SetState("owl", State::Idle);
  EXPECT_EQ(states.GetState("owl"), State::Idle);
  states.SetState("", State::ProcessingImageData);
  EXPECT_EQ(states.GetState(""), State::Idle);
  EXPECT_EQ(GameStartLoadStateManager::NameOf(State::LoadingImageData_And_APSceneAssetbundle),
            "LoadingImageData_And_APSceneAssetbundle");
}

TEST(GameStartLoadBackupAssetsController, StartUpEmptiesTheBackupTextureFolder) {
  const std::string folder = PathDefine::PicTexBackupFolderPath();
  std::filesystem::create_directories(folder);
  const std::string stale = PathDefine::GetBackupImageDataTexturePath("fox", false);
  ASSERT_TRUE(FileUtil::WriteAllText(stale, "old"));
  // The explicit call makes the result independent of whether another test has already created the
  // controller, before the stale file was written.
  GameStartLoadBackupAssetsController::Instance()->Init();
  EXPECT_FALSE(FileUtil::Exists(stale));
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  std::filesystem::remove_all(PathDefine::persistentDataPath());
}

TEST(PaintWaterMarker, TheStampScalesWithTheTargetAndSitsInTheBottomRightCorner) {
  // The scale is the picture's size over 2048 and stops at 1: 1024 / 2048 = 0.5, while 4096 would
  // give 2 and is held at 1.
  EXPECT_FLOAT_EQ(PaintWaterMarker::CalcStampRect(1024, 1024, 200, 100).scale, 0.5f);
  EXPECT_FLOAT_EQ(PaintWaterMarker::CalcStampRect(4096, 4096, 200, 100).scale, 1.0f);
  EXPECT_FLOAT_EQ(PaintWaterMarker::CalcStampRect(1500, 3000, 200, 100).scale, 1500.f / 2048.f);
  const WaterMarkRect stamp = PaintWaterMarker::CalcStampRect(1024, 1024, 200, 100);
  EXPECT_FLOAT_EQ(stamp.width, 100);
  EXPECT_FLOAT_EQ(stamp.height, 50);
  // The margins do not scale with the mark: 1024 - 100 - 10 = 914 from the left, and one row above
  // the bottom, which is row 0.
  EXPECT_FLOAT_EQ(stamp.x, 914);
  EXPECT_FLOAT_EQ(stamp.y, 1);
}

engine::Image Filled(int width, int height, std::array<uint8_t, 4> rgba) {
  engine::Image image = engine::Image::Blank(width, height, engine::PixelFormat::RGBA32);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = rgba[i % 4];
  return image;
}
const uint8_t* PixelAt(const engine::Image& image, int x, int y) {
  return image.pixels.data() + (static_cast<size_t>(y) * image.width + x) * 4;
}

TEST(PaintWaterMarker, TheMarkIsBlendedOverItsRectangleOnly) {
  // A 200 x 100 mark, red and opaque in its left half, half-transparent blue in its right half, at scale 0.5.
  engine::Image mark = Filled(200, 100, {255, 0, 0, 255});
  for (int y = 0; y < 100; ++y) {
    for (int x = 100; x < 200; ++x) {
      // Four bytes a pixel, rows 200 pixels wide; green is zero already from the red fill, so only
      // the other three channels are written.
      uint8_t* pixel = mark.pixels.data() + (static_cast<size_t>(y) * 200 + x) * 4;
      pixel[0] = 0, pixel[2] = 255, pixel[3] = 128;
    }
  }
  engine::Image target = Filled(1024, 1024, {255, 255, 255, 255});
  PaintWaterMarker::Stamp(target, mark);
  // The stamp is 100 x 50 at (914, 1).
  EXPECT_EQ(PixelAt(target, 930, 20)[0], 255);
  EXPECT_EQ(PixelAt(target, 930, 20)[1], 0) << "the opaque half covers the picture";
  // White seen through alpha 128 leaves 255 * (255 - 128) / 255 = 127 of red, while blue stays
  // full because both layers have it.
  EXPECT_EQ(PixelAt(target, 1000, 40)[0], 127) << "the transparent half lets it show through";
  EXPECT_EQ(PixelAt(target, 1000, 40)[2], 255);
  EXPECT_EQ(PixelAt(target, 1000, 40)[3], 255);
  // The stamp covers columns 914 to 1013 and rows 1 to 50, so the first four points lie just
  // beyond its four edges. Green tells them apart, since both halves of the mark have none and
  // would lower it.
  for (const auto& [x, y] : {std::pair{913, 20}, {1014, 20}, {930, 0}, {930, 51}, {10, 10}, {1023, 1023}}) {
    EXPECT_EQ(PixelAt(target, x, y)[1], 255) << x << ", " << y << " lies outside the stamp";
  }
  engine::Image empty;
  PaintWaterMarker::Stamp(empty, mark);
  EXPECT_TRUE(empty.empty());
}

TEST(PaintWaterMarker, SavedPicturesCarryTheDrawnMarkInTheirCorner) {
  auto window = engine::Window::Open({.size = {540, 960}, .headless = true, .frame_rate = 0});
  // The skip comes before anything is installed, so it has nothing to clean up.
  if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
  engine::InstallUISystems();
  engine::Resources::Install();
  // At 2048 pixels the scale is 1, so the mark's own width and height can be used as the bounds
  // below.
  engine::Image picture = Filled(2048, 2048, {40, 80, 120, 255});
  PaintWaterMarker::Instance()->PaintOnTexture2D(picture);
  int changed = 0, outside = 0;
  for (int y = 0; y < 2048; ++y) {
    for (int x = 0; x < 2048; ++x) {
      // A pixel counts as untouched when its red and green still hold the fill colour.
      if (PixelAt(picture, x, y)[0] == 40 && PixelAt(picture, x, y)[1] == 80) continue;
      ++changed;
      if (x < 2048 - 10 - PaintWaterMarker::kMarkWidth || y > 1 + PaintWaterMarker::kMarkHeight) ++outside;
    }
  }
  EXPECT_GT(changed, PaintWaterMarker::kMarkWidth * PaintWaterMarker::kMarkHeight / 2) << "the card is drawn";
  EXPECT_EQ(outside, 0);
  engine::Scenes::Clear();
  engine::DestroyAllKept();
}

/// Two groups: {1, 2} and {3}, on a 10-wide picture.
PaintTextureData Finished() {
  PaintTextureData data;
  data.picNameID = "fox";
  data.width = 10;
  data.height = 10;
  for (const std::vector<int>& ids : {std::vector<int>{1, 2}, std::vector<int>{3}}) {
    auto group = std::make_shared<RoomGroup>();
    for (int id : ids) {
      auto room = std::make_shared<Room>(Room::RoomGridStructureType::CompressedList);
      room->roomID = id;
      // The centre is a pixel index, row * 10 + column, so region 2 has 22, which is column 2 in
      // row 2 and becomes the step {2, 2, 2}.
      room->centerGrid = 10 * id + id;
      group->Add(room);
    }
    data.roomGroups.push_back(group);
  }
  return data;
}

TEST(PaintRecoverTools, APlayersCompleteRecordIsKeptAndOtherwiseEveryRegionIsPaintedOnce) {
  const PaintTextureData data = Finished();
  const PictureSaveData synthetic = PaintRecoverTools::BuildRecoveryRecord(data, "1700000000");
  EXPECT_EQ(synthetic.picNameID, "fox");
  EXPECT_EQ(synthetic.timestamp, "1700000000");
  EXPECT_EQ(synthetic.record.steps, (std::vector<StepInfo>{{1, 1, 1}, {2, 2, 2}, {3, 3, 3}}));

  // Regions 1, 2 and 3 all occur, so the record is complete although 3 comes twice and the order
  // differs; no result means that the player's own record stays.
  const PictureSaveData players{.record = {.steps = {{3, 0, 0}, {2, 5, 5}, {3, 1, 1}, {1, 9, 9}}}};
  EXPECT_FALSE(PaintRecoverTools::RecordToWrite(&players, data, "1"));
  // Region 2 is missing, so the whole record is replaced by a built one with three steps; the two
  // steps are not added to.
  const PictureSaveData partial{.record = {.steps = {{3, 0, 0}, {1, 9, 9}}}};
  const auto written = PaintRecoverTools::RecordToWrite(&partial, data, "1");
  ASSERT_TRUE(written);
  EXPECT_EQ(written->record.steps.size(), 3u);
  EXPECT_TRUE(PaintRecoverTools::RecordToWrite(nullptr, data, "1"));
}

TEST(PaintRecoverTools, WallpapersGetTallImages) {
  // A picture twice as high as wide gets narrower images than a square one: 350 against 400 for
  // the low width.
  const RecoveredTextureSizes tall = PaintRecoverTools::TextureSizesFor(1080, 2160);
  EXPECT_EQ(tall.lowWidth, 350);
  EXPECT_EQ(tall.highHeight, 1400);
  const RecoveredTextureSizes square = PaintRecoverTools::TextureSizesFor(2048, 2048);
  EXPECT_EQ(square.lowWidth, 400);
  EXPECT_EQ(square.highWidth, 1024);
}

}  // namespace
}  // namespace Tessary
