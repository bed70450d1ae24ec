/*
 * Tests the picture model's building blocks: bounds, regions and their groups, colour comparison,
 * the choice of a dominant colour and the release of cached line textures. Region lookups and
 * centres read the static GridCoreData::current, which a test installs through Grid() before it
 * asks and the fixture clears afterwards. The last test uses the texture cache instead and cleans
 * up the engine objects itself.
 */
#include <gtest/gtest.h>

#include "engine/scene/node.h"
#include "picture/caches/data_cache_manager.h"
#include "picture/caches/texture_cache.h"

#include "picture/model/grid_core_data.h"
#include "picture/model/paint_color_util.h"
#include "picture/model/paint_texture_data.h"
#include "picture/model/paint_util.h"
#include "picture/model/room.h"
#include "picture/model/room_bounds.h"
#include "picture/model/room_color_calculator.h"
#include "picture/model/room_group.h"

namespace Tessary {
namespace {

class PaintableModelTest : public testing::Test {
 protected:
  void TearDown() override { GridCoreData::ClearCurrent(); }

  /// A current grid of the given ids, 3 wide.
  void Grid(std::vector<uint16_t> ids, std::vector<uint8_t> factors = {}) {
    auto grid = std::make_shared<GridCoreData>();
    grid->width = 3;
    grid->height = static_cast<int32_t>(ids.size()) / 3;
    grid->length = static_cast<int32_t>(ids.size());
    grid->roomIDs = std::move(ids);
    // Without factors of its own the grid has no line pixels. The ids must fill whole rows of 3,
    // because the height is their number divided by 3.
    grid->lineFactors = factors.empty() ? std::vector<uint8_t>(grid->roomIDs.size(), 0) : std::move(factors);
    GridCoreData::current = grid;
  }
};

TEST_F(PaintableModelTest, BoundsAreSpansWithTruncatedCentres) {
  // Index 7 on a width of 3 is x 7 % 3 = 1, y 7 / 3 = 2. Width is last minus first, so a single
  // pixel has width 0.
  RoomBounds bounds(7, 3);  // (1, 2)
  EXPECT_EQ(bounds.width(), 0);
  EXPECT_EQ(bounds.centerX(), 1);
  EXPECT_EQ(bounds.centerY(), 2);
  bounds.EncapsulateXY(-2, 5);
  EXPECT_EQ(bounds, RoomBounds(-2, 1, 2, 5));
  EXPECT_EQ(bounds.centerX(), 0) << "-1 / 2 truncates toward zero";
  bounds.EncapsulateBounds(RoomBounds(0, 9, -1, 3));
  EXPECT_EQ(bounds, RoomBounds(-2, 9, -1, 5));
}

TEST_F(PaintableModelTest, ContainsReadsTheCurrentGridAndNeverFindsIdsItCannotHold) {
  // The top row holds 65535, 5, 5 and the second row 5, 65535, 65535.
  Grid({0xFFFF, 5, 5, 5, 0xFFFF, 0xFFFF});
  Room room(Room::RoomGridStructureType::CompressedList);
  room.roomID = 5;
  EXPECT_TRUE(room.Contains(1));
  EXPECT_TRUE(room.Contains(0, 1));
  // x 3 in row 0 would work out to index 3, which does hold a 5, so x has to be checked against
  // the width before the index is formed.
  EXPECT_FALSE(room.Contains(3, 0)) << "outside";
  EXPECT_FALSE(room.Contains(-1));
  room.roomID = 65535;
  EXPECT_FALSE(room.Contains(0)) << "65535 marks no region";
  // The grid still claims 3 x 2 pixels while just two ids are left; x 0, y 1 is index 3, past
  // their end.
  GridCoreData::current->roomIDs.resize(2);
  room.roomID = 5;
  EXPECT_FALSE(room.Contains(0, 1)) << "an id array shorter than the grid";
  GridCoreData::ClearCurrent();
  EXPECT_FALSE(room.Contains(1));
}

TEST_F(PaintableModelTest, RunsCountWhatWasAddedAndGroupsMeasureTheirRegions) {
  Room room(Room::RoomGridStructureType::CompressedList);
  room.Add(4);
  room.Add(4);
  room.AddIndexAndSize(4, 1);
  EXPECT_EQ(room.GridCount(), 2);
  Room plain(Room::RoomGridStructureType::NormalList);
  plain.Add(1);
  // A NormalList region takes no runs: the 9 pixels are not counted and its run list stays empty.
  plain.AddIndexAndSize(1, 9);
  EXPECT_EQ(plain.GridCount(), 1);
  EXPECT_TRUE(plain.GridIndexList().empty());

  RoomGroup group;
  // An empty group averages to 0 instead of dividing by zero.
  EXPECT_EQ(group.CalcAverageGridCount(), 0);
  // Alpha 0 means that there is no sub-colour, whatever the other channels hold.
  group.subColor = {200, 9, 9, 0};
  EXPECT_FALSE(group.HasSubColor());
  group.groupID = 4;
  group.Add(std::make_shared<Room>(room));
  group.Add(std::make_shared<Room>(plain));
  group.UpdateRoomsData();
  EXPECT_EQ(group.rooms[1]->groupID, 4);
  EXPECT_EQ(group.CalcTotalGridCount(), 3);
  // 2 and 1 pixels over two regions make 1.5, cut to 1 by integer division.
  EXPECT_EQ(group.CalcAverageGridCount(), 1);
}

TEST_F(PaintableModelTest, ColoursCompareWithoutAlphaAndTheDominantColourIsTheLargestGroupsAverage) {
  EXPECT_TRUE(PaintColorUtil::IsSameRGB({255, 255, 255, 0}, {255, 255, 255, 255}, 0));
  EXPECT_FALSE(PaintColorUtil::IsSameRGBA({255, 255, 255, 0}, {255, 255, 255, 255}, 0));
  // The difference of 3 in red is over the tolerance of 2.
  EXPECT_FALSE(PaintColorUtil::IsSameRGB({10, 0, 0, 0}, {13, 0, 0, 0}, 2));

  RoomColorCalculator calculator;
  Color32 result;
  // With no colours added the call fails and still sets the result, to opaque black.
  EXPECT_FALSE(calculator.TryCalcColor(result));
  EXPECT_EQ(result, (Color32{0, 0, 0, 255}));
  for (Color32 c :
       {Color32{100, 100, 100, 9}, Color32{102, 101, 100, 9}, Color32{10, 10, 10, 9}, Color32{11, 10, 10, 9}}) {
    calculator.AddColor(c);
  }
  EXPECT_TRUE(calculator.TryCalcColor(result));
  // The averages of 100 and 102, 100 and 101, 100 and 100 are 101, 100.5 and 100, with the half
  // cut off. The input alpha of 9 plays no part, and the result is opaque.
  EXPECT_EQ(result, (Color32{101, 100, 100, 255})) << "the first of two equal groups";
}

TEST_F(PaintableModelTest, TheLargestRegionIsTheFirstOfEqualsAndCentresOnLinesHaveNoRadius) {
  std::vector<std::shared_ptr<Room>> rooms;
  for (int radius : {2, 5, 5, 1}) {
    rooms.push_back(std::make_shared<Room>(Room::RoomGridStructureType::CompressedList));
    rooms.back()->centerGridRadius = radius;
  }
  EXPECT_EQ(PaintUtil::GetMaxSizeRoom(rooms), rooms[1]);
  EXPECT_FALSE(PaintUtil::GetMaxSizeRoom({}));

  // A 3 x 3 region whose middle pixel is a line.
  Grid({1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 0, 0, 10, 0, 0, 0, 0});
  Room room(Room::RoomGridStructureType::NormalList);
  room.roomID = 1;
  room.isValid = true;
  for (int i = 0; i < 9; ++i) room.Add(i);
  // The middle pixel, index 4, has a line factor of 10 and so cannot serve as a centre with room
  // around it. Every pixel then ties at radius 0 and index 0 is kept.
  room.CalcCenter();
  EXPECT_EQ(room.centerGridRadius, 0);
  EXPECT_EQ(room.centerGrid, 0) << "the earliest pixel wins ties";
  rooms[0]->centerGrid = 8;
  // Index 8 is (2, 2) and the other centre is (0, 0). The result is the squared distance, 4 + 4,
  // and not its root; a null region gives 0.
  EXPECT_FLOAT_EQ(PaintUtil::CalcRoomGridDistance(rooms[0].get(), &room, true), 8.f);
  EXPECT_FLOAT_EQ(PaintUtil::CalcRoomGridDistance(rooms[0].get(), nullptr, true), 0.f);
}

TEST(PaintTextureData, ACachedLineTextureIsGivenBackToTheCacheAtDisposal) {
  const engine::Ref<FD::DataCacheManager> caches = FD::DataCacheManager::Instance();
  ASSERT_TRUE(caches);
  const engine::Ref<engine::Node> texture = engine::Node::Create("texture");
  const auto entry =
      caches->CacheTexture("fox", PicTextureType::NoPaint_High, PicAspectType::Wallpaper, texture, false);
  ASSERT_TRUE(entry);
  // Two references are taken so that a release shows as a count of 1.
  entry->Retain();
  entry->Retain();
  PaintTextureData own{.picNameID = "fox", .isWallpaper = true, .isNewLineTex = true};
  own.Dispose();
  EXPECT_EQ(entry->referenceCount(), 2) << "a texture made for the picture is not the cache's";
  // Disposal finds the cache entry by picture name and aspect, so isWallpaper has to match the
  // Wallpaper entry made above. One reference is released, taking the count from 2 to 1.
  PaintTextureData cached{.picNameID = "fox", .isWallpaper = true, .isNewLineTex = false};
  cached.Dispose();
  EXPECT_EQ(entry->referenceCount(), 1);
  engine::Scenes::Clear();
  engine::DestroyAllKept();
}

}  // namespace
}  // namespace Tessary
