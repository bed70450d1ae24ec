#include <gtest/gtest.h>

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

TEST(PaintWaterMarker, TheStampScalesWithTheTargetAndSitsInTheBottomRightCorner) {
  EXPECT_FLOAT_EQ(PaintWaterMarker::CalcStampRect(1024, 1024, 200, 100).scale, 0.5f);
  EXPECT_FLOAT_EQ(PaintWaterMarker::CalcStampRect(4096, 4096, 200, 100).scale, 1.0f);
  EXPECT_FLOAT_EQ(PaintWaterMarker::CalcStampRect(1500, 3000, 200, 100).scale, 1500.f / 2048.f);
  const WaterMarkRect stamp = PaintWaterMarker::CalcStampRect(1024, 1024, 200, 100);
  EXPECT_FLOAT_EQ(stamp.width, 100);
  EXPECT_FLOAT_EQ(stamp.height, 50);
  EXPECT_FLOAT_EQ(stamp.x, 914);
  EXPECT_FLOAT_EQ(stamp.y, 1);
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

  const PictureSaveData players{.record = {.steps = {{3, 0, 0}, {2, 5, 5}, {3, 1, 1}, {1, 9, 9}}}};
  EXPECT_FALSE(PaintRecoverTools::RecordToWrite(&players, data, "1"));
  const PictureSaveData partial{.record = {.steps = {{3, 0, 0}, {1, 9, 9}}}};
  const auto written = PaintRecoverTools::RecordToWrite(&partial, data, "1");
  ASSERT_TRUE(written);
  EXPECT_EQ(written->record.steps.size(), 3u);
  EXPECT_TRUE(PaintRecoverTools::RecordToWrite(nullptr, data, "1"));
}

TEST(PaintRecoverTools, WallpapersGetTallImages) {
  const RecoveredTextureSizes tall = PaintRecoverTools::TextureSizesFor(1080, 2160);
  EXPECT_EQ(tall.lowWidth, 350);
  EXPECT_EQ(tall.highHeight, 1400);
  const RecoveredTextureSizes square = PaintRecoverTools::TextureSizesFor(2048, 2048);
  EXPECT_EQ(square.lowWidth, 400);
  EXPECT_EQ(square.highWidth, 1024);
}

}  // namespace
}  // namespace Tessary
