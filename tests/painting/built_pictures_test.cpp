#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/io/file.h"
#include "painting_fixture.h"
#include "picture/container/image_data_parser.h"
#include "picture/container/room_area_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture/picture_test_support.h"

namespace Tessary {
namespace {

using painting_test::Cdn;

/// Every container that the content build made, by picture name.
std::vector<std::string> BuiltPictures() {
  std::vector<std::string> names;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator(Cdn() / "ImageDatas", error)) {
    if (entry.path().extension() == ".npic") names.push_back(entry.path().stem().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

class BuiltPictureTest : public testing_support::PictureTest, public ::testing::WithParamInterface<std::string> {};

// The game finds the regions itself, from each region's seed point, along the lines of the picture: a gap in a line
// or a seed off its region would leak one region into another, which the player sees as a number that paints
// somewhere else, or a region that no number paints.
TEST_P(BuiltPictureTest, EveryRegionLiesUnderItsNumberAndCanBePainted) {
  const std::string name = GetParam();
  auto bytes = engine::ReadFile(Cdn() / "ImageDatas" / (name + ".npic"));
  ASSERT_TRUE(bytes) << bytes.message();
  std::optional<ImageData> parsed = ImageDataParser::ToImageData(*bytes);
  ASSERT_TRUE(parsed) << "the game cannot read it";
  const std::vector<RoomData> regions = parsed->metaData.roomDatas;
  const std::optional<std::vector<uint8_t>> areaBytes = parsed->roomAreaDataBytes;

  const Outcome outcome = Process(std::make_shared<const ImageData>(std::move(*parsed)));
  ASSERT_TRUE(outcome.completed && outcome.model) << "the game cannot process it";
  const PaintTextureData& model = *outcome.model;
  const GridCoreData& grid = *model.gridData;

  // A sub-colour part is painted with the region under it, so a region's number may stand on one of its parts.
  auto owner = [&](uint16_t id) -> int32_t {
    for (const std::shared_ptr<Room>& room : model.rooms) {
      for (const std::shared_ptr<Room>& part : room->subRooms) {
        if (part->roomID == id) return room->roomID;
      }
    }
    return id;
  };
  int checked = 0;
  for (const RoomData& region : regions) {
    if (region.valid != 1) continue;
    SCOPED_TRACE("region " + std::to_string(region.id));
    ASSERT_GE(region.px, 0);
    ASSERT_GE(region.py, 0);
    ASSERT_LT(region.px, grid.width);
    ASSERT_LT(region.py, grid.height);
    const uint16_t under = grid.roomIDs[region.px + region.py * grid.width];
    if (region.parent > 0 && model.GetRoom(region.parent)) {
      EXPECT_EQ(under, region.id) << "a part's seed stands outside it";
    } else {
      const std::shared_ptr<Room> room = model.GetRoom(region.id);
      ASSERT_TRUE(room) << "the game found no such region";
      EXPECT_EQ(owner(under), region.id) << "its number stands in region " << under;
      EXPECT_GT(room->GridCount(), 0);
    }
    ++checked;
  }
  EXPECT_GT(checked, 0);

  // A region that the container gives as runs (slivers merged into it) must come out as exactly those pixels: a
  // neighbour that leaked into it would have taken some of them first. A region under sub-colour parts may share
  // its pixels with them, so only the others are counted.
  if (areaBytes) {
    const std::optional<RoomAreaData> areas = ImageDataParser::RoomAreaDataFromBytes(*areaBytes);
    ASSERT_TRUE(areas) << "the game cannot read the region-area block";
    for (const RoomAreaRawData& area : areas->datas) {
      const std::shared_ptr<Room> room = model.GetRoom(area.roomID);
      if (!room || !room->subRooms.empty()) continue;
      int64_t pixels = 0;
      for (int32_t size : area.sizeList) pixels += size;
      EXPECT_EQ(room->GridCount(), pixels) << "region " << area.roomID << " lost pixels to a neighbour";
    }
  }

  // Every region that the player must paint is in a colour group, so that some number paints it.
  for (const std::shared_ptr<Room>& room : model.rooms) {
    if (!room->CanPaint()) continue;
    const auto group = std::find_if(model.roomGroups.begin(), model.roomGroups.end(),
                                    [&](const std::shared_ptr<RoomGroup>& g) { return g->groupID == room->groupID; });
    EXPECT_NE(group, model.roomGroups.end()) << "region " << room->roomID << " is in no colour group";
  }
  const auto paintable = std::count_if(model.rooms.begin(), model.rooms.end(),
                                       [](const std::shared_ptr<Room>& room) { return room->CanPaint(); });
  EXPECT_GT(paintable, 0);
}

INSTANTIATE_TEST_SUITE_P(Content, BuiltPictureTest, ::testing::ValuesIn(BuiltPictures()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           // Test names take letters, digits and underscores; picture ids may hold a dash too.
                           std::string name = info.param;
                           std::replace_if(
                               name.begin(), name.end(),
                               [](char c) { return !std::isalnum(static_cast<unsigned char>(c)); }, '_');
                           return name;
                         });

}  // namespace
}  // namespace Tessary
