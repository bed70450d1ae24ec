#include "picture/processing/texture_process_task.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "picture/container/image_data_parser.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/room.h"
#include "picture/model/room_group.h"
#include "picture_test_support.h"

namespace Tessary {
namespace {

using testing_support::Bytes;
using testing_support::LinePng;
using testing_support::LogCapture;
using testing_support::PictureTest;

constexpr uint8_t kLine = 255;

/// A picture of `width` x `height` with full lines on the given columns, one region seeded in each strip between
/// them, ids 1, 2, 3 ... from the left.
ImageData Strips(int width, int height, const std::vector<int>& lineColumns) {
  ImageData data;
  std::vector<uint8_t> factors(static_cast<size_t>(width) * height, 0);
  for (int y = 0; y < height; ++y) {
    for (int x : lineColumns) factors[x + y * width] = kLine;
  }
  data.imageBytes = LinePng(width, height, factors);
  data.imageIconBytes = {1};
  int id = 1, left = 0;
  std::vector<int> ends = lineColumns;
  ends.push_back(width);
  for (int end : ends) {
    if (end > left) {
      data.metaData.roomDatas.push_back(
          {.id = id, .valid = 1, .px = left, .py = height / 2, .pr = 1, .R = 10 * id, .G = 20, .B = 30});
      ++id;
    }
    left = end + 1;
  }
  return data;
}

std::shared_ptr<const ImageData> Share(ImageData data) { return std::make_shared<const ImageData>(std::move(data)); }

/// Two rows with a line at column `line`: region 1 left of it, region 8 right of it, and the sub-colour part 5 of
/// region 1, seeded at pixel 0 and built after both from runs that may reach into either.
ImageData TwoRegionsAndAPart(int width, int line, std::vector<int32_t> starts, std::vector<int32_t> sizes) {
  ImageData data = Strips(width, 2, {line});
  auto& rooms = data.metaData.roomDatas;
  rooms[1].id = 8;
  rooms.push_back({.id = 5, .parent = 1, .valid = 1, .px = 0, .py = 0, .useAreaData = 1});
  RoomAreaData area{.datas = {{.roomID = 5, .indexList = std::move(starts), .sizeList = std::move(sizes)}}};
  data.roomAreaDataBytes = ImageDataParser::RoomAreaDataToBytes(area);
  return data;
}

class TextureProcessTaskTest : public PictureTest {};

TEST_F(TextureProcessTaskTest, ConfigModeBuildsRegionsGroupsAndTheGrid) {
  // Strips x = 0-1 | 3-4 | 6-7 | 9-11, lines at 2, 5 and 8; 12 x 6.
  ImageData data = Strips(12, 6, {2, 5, 8});
  auto& rooms = data.metaData.roomDatas;
  rooms[1].valid = 0;  // shown in the line colour, in no group
  rooms[2].R = 300;    // colours keep their low 8 bits
  rooms.push_back({.id = 9, .parent = 4, .valid = 1, .px = 10, .py = 1, .R = 1, .G = 2, .B = 3, .useAreaData = 1});
  rooms.push_back({.id = 7, .parent = 42, .valid = 1, .px = 11, .py = 5});  // its parent does not exist
  RoomAreaData area{.datas = {{.roomID = 9, .indexList = {1 * 12 + 10}, .sizeList = {2}}}};
  data.roomAreaDataBytes = ImageDataParser::RoomAreaDataToBytes(area);
  data.metaData.roomGroupsData = {
      {.id = 50, .roomIds = {2, 77}, .R = 1},  // only an invalid region: dropped
      {.id = 60, .roomIds = {3, 3, 1}, .R = 5, .G = 6, .B = 7, .SR = 9},
  };
  LogCapture log;
  const Outcome outcome = Process(Share(std::move(data)));
  ASSERT_TRUE(outcome.completed);
  ASSERT_TRUE(outcome.model);
  const PaintTextureData& model = *outcome.model;

  EXPECT_EQ(model.width, 12);
  EXPECT_FALSE(model.isWallpaper);
  ASSERT_EQ(model.rooms.size(), 4u);  // 1 2 3 4: region 9 hangs under 4, region 7 is dropped
  EXPECT_TRUE(log.Has("subRoom(7) can't find parent room(42)"));
  EXPECT_TRUE(log.Has("subRoom(9) add to parent room(4)"));
  const auto room4 = model.GetRoom(4);
  ASSERT_TRUE(room4);
  ASSERT_EQ(room4->subRooms.size(), 1u);
  EXPECT_EQ(room4->subRooms[0]->roomID, 9);
  EXPECT_EQ(room4->subRooms[0]->parentRoomID, 4);
  EXPECT_FALSE(model.GetRoom(9));
  EXPECT_EQ(model.GetRoom(3)->color, (Color32{44, 20, 30, 255}));
  EXPECT_EQ(model.GetRoom(3)->centerGrid, 6 + 12 * 3);

  // The grid: each strip holds its id, lines none, and the sub-colour part (the larger id) wins its two pixels.
  const GridCoreData& grid = *model.gridData;
  EXPECT_EQ(GridCoreData::current, model.gridData);
  EXPECT_EQ(grid.roomIDs[0], 1);
  EXPECT_EQ(grid.roomIDs[2], GridCoreData::kNoRoom);
  EXPECT_EQ(grid.roomIDs[12 + 10], 9);
  EXPECT_EQ(grid.roomIDs[12 + 9], 4);
  EXPECT_EQ(grid.lineFactors[5], kLine);
  // The 8-bit line texture is made of the grid's line factors, which the model holds once.
  EXPECT_TRUE(model.lineTexture.pixels.empty());
  const engine::Image line = model.LineImage();
  EXPECT_EQ(line.format, engine::PixelFormat::Alpha8);
  EXPECT_EQ(line.width, 12);
  EXPECT_EQ(line.height, 6);
  EXPECT_EQ(line.pixels, grid.lineFactors);

  // Groups in table order, numbered anew: the second table entry takes 3 and 1; 4 is left over and forms one more.
  ASSERT_EQ(model.roomGroups.size(), 2u);
  const RoomGroup& first = *model.roomGroups[0];
  EXPECT_EQ(first.groupID, 1);
  ASSERT_EQ(first.rooms.size(), 2u);
  EXPECT_EQ(first.rooms[0]->roomID, 3);
  EXPECT_EQ(first.rooms[1]->roomID, 1);
  EXPECT_EQ(first.subColor, (Color32{9, 0, 0, 255}));
  EXPECT_EQ(model.GetRoom(1)->groupID, 1);
  const RoomGroup& rest = *model.roomGroups[1];
  EXPECT_EQ(rest.groupID, 2);
  ASSERT_EQ(rest.rooms.size(), 1u);
  EXPECT_EQ(rest.rooms[0]->roomID, 4);
  EXPECT_FALSE(rest.HasSubColor());
  EXPECT_EQ(model.GetRoom(2)->groupID, -1);
}

TEST_F(TextureProcessTaskTest, APixelOfTwoRegionsKeepsTheLargerIdWhicheverWasBuiltFirst) {
  // Regions 1 (x = 0-1) and 8 (x = 3-5), a line at 2; the sub-colour part 5 of region 1 is built after both, and its
  // runs take pixel 0 of region 1 and the first row of region 8.
  const Outcome outcome = Process(Share(TwoRegionsAndAPart(6, 2, {0, 3}, {1, 3})));
  ASSERT_TRUE(outcome.model);
  const std::vector<uint16_t>& ids = outcome.model->gridData->roomIDs;
  const std::vector<uint16_t> wanted = {5, 1, GridCoreData::kNoRoom, 8, 8, 8,  // row 0
                                        1, 1, GridCoreData::kNoRoom, 8, 8, 8};
  EXPECT_EQ(ids, wanted);
  ASSERT_TRUE(outcome.model->GetRoom(1));
  ASSERT_EQ(outcome.model->GetRoom(1)->subRooms.size(), 1u);
}

TEST_F(TextureProcessTaskTest, ALongRunKeepsTheLargerIdAtEachOfItsPixels) {
  // Regions 1 (x = 0-11) and 8 (x = 13-39), a line at 12; the sub-colour part 5 of region 1 takes 10 pixels of
  // region 1 and 20 of region 8 in row 0, runs that start and end inside the ids written eight at a time.
  const Outcome outcome = Process(Share(TwoRegionsAndAPart(40, 12, {1, 16}, {10, 20})));
  ASSERT_TRUE(outcome.model);
  std::vector<uint16_t> wanted;
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 40; ++x) {
      const bool part = y == 0 && (x == 0 || (x >= 1 && x <= 10));
      wanted.push_back(x == 12 ? GridCoreData::kNoRoom : x > 12 ? 8 : part ? 5 : 1);
    }
  }
  EXPECT_EQ(outcome.model->gridData->roomIDs, wanted);
}

TEST_F(TextureProcessTaskTest, APixelIsALineWhenItsFactorIsAtLeast255LessTheDifferenceAtEveryDifference) {
  // Two rows of factors rising from the left; region 1 is seeded at the bottom left and reaches up to the first line.
  const std::vector<uint8_t> row = {0, 100, 154, 155, 254, 255};
  struct Case {
    int32_t lineFactorDiff;
    int32_t regionPixels;
  };
  // Below 0 nothing is a line; from 255 on every pixel is, and the seed on its line is its region alone.
  for (const Case& c : {Case{-1, 12}, Case{0, 10}, Case{100, 6}, Case{155, 2}, Case{254, 2}, Case{255, 1}}) {
    ImageData data;
    std::vector<uint8_t> factors = row;
    factors.insert(factors.end(), row.begin(), row.end());
    data.imageBytes = LinePng(6, 2, factors);
    data.imageIconBytes = {1};
    data.metaData.lineFactorDiff = c.lineFactorDiff;
    data.metaData.roomDatas.push_back({.id = 1, .valid = 1, .px = 0, .py = 0, .pr = 1});
    const Outcome outcome = Process(Share(std::move(data)));
    ASSERT_TRUE(outcome.model) << "difference " << c.lineFactorDiff;
    ASSERT_EQ(outcome.model->rooms.size(), 1u);
    EXPECT_EQ(outcome.model->rooms[0]->GridCount(), c.regionPixels) << "difference " << c.lineFactorDiff;
    const std::vector<uint16_t>& ids = outcome.model->gridData->roomIDs;
    EXPECT_EQ(std::count(ids.begin(), ids.end(), 1), c.regionPixels) << "difference " << c.lineFactorDiff;
    EXPECT_EQ(outcome.model->gridData->lineFactors, factors);
    GridCoreData::ClearCurrent();
  }
}

TEST_F(TextureProcessTaskTest, ATallPictureHasTheLinesOfEveryBandOfItsDecode) {
  // 21 pixels wide, so that the bands of rows the worker takes during the decode start inside words, and tall
  // enough for several: a line across every 50th row, a region between each two, each seeded in its first row.
  constexpr int kWidth = 21, kHeight = 300, kGap = 50;
  std::vector<uint8_t> factors(static_cast<size_t>(kWidth) * kHeight, 0);
  ImageData data;
  for (int y = kGap; y < kHeight; y += kGap) std::fill_n(factors.begin() + y * kWidth, kWidth, kLine);
  data.imageBytes = LinePng(kWidth, kHeight, factors);
  data.imageIconBytes = {1};
  for (int band = 0; band * kGap < kHeight; ++band) {
    data.metaData.roomDatas.push_back({.id = band + 1, .valid = 1, .px = 0, .py = band * kGap + (band > 0), .pr = 1});
  }
  const std::shared_ptr<const ImageData> shared = Share(std::move(data));
  // The worker may be ready before the first band comes or after the last: a few runs meet both.
  for (int run = 0; run < 5; ++run) {
    const Outcome outcome = Process(shared);
    ASSERT_TRUE(outcome.model);
    ASSERT_EQ(outcome.model->rooms.size(), 6u);
    for (const auto& room : outcome.model->rooms) {
      EXPECT_EQ(room->GridCount(), (room->roomID == 1 ? kGap : kGap - 1) * kWidth) << "room " << room->roomID;
    }
    const std::vector<uint16_t>& ids = outcome.model->gridData->roomIDs;
    for (int y = 0; y < kHeight; ++y) {
      const uint16_t wanted =
          y > 0 && y % kGap == 0 ? GridCoreData::kNoRoom : static_cast<uint16_t>((y - 1) / kGap + 1);
      ASSERT_EQ(ids[static_cast<size_t>(y) * kWidth + kWidth / 2], y == 0 ? 1 : wanted) << "row " << y;
    }
    GridCoreData::ClearCurrent();
  }
}

TEST_F(TextureProcessTaskTest, ALineImageDamagedAfterSomeBandsFailsWithoutAModel) {
  // Factors that hardly compress, so that the file cut at three quarters breaks after several bands were handed to
  // the worker: the decode drops their rows only once the worker is done with them. A damaged byte at the end of the
  // compressed data is found only after every band went.
  constexpr int kWidth = 21, kHeight = 300;
  std::vector<uint8_t> factors(static_cast<size_t>(kWidth) * kHeight);
  for (size_t i = 0; i < factors.size(); ++i) factors[i] = static_cast<uint8_t>(i * 37 + i / 7);
  const Bytes png = LinePng(kWidth, kHeight, factors);
  Bytes cut(png.begin(), png.begin() + static_cast<ptrdiff_t>(png.size() * 3 / 4));
  Bytes damagedAtTheEnd = png;
  // The last byte of the only IDAT chunk's data, before its CRC and the IEND chunk.
  damagedAtTheEnd[png.size() - 12 - 4 - 1] ^= 0x01;
  for (const Bytes& bytes : {cut, damagedAtTheEnd}) {
    ImageData data;
    data.imageBytes = bytes;
    data.imageIconBytes = {1};
    data.metaData.roomDatas.push_back({.id = 1, .valid = 1, .px = 0, .py = 0, .pr = 1});
    const std::shared_ptr<const ImageData> shared = Share(std::move(data));
    for (int run = 0; run < 5; ++run) {
      EXPECT_FALSE(Process(shared).model) << bytes.size();
      GridCoreData::ClearCurrent();
    }
  }
}

TEST_F(TextureProcessTaskTest, SubColourPartsOfSubColourPartsHangUnderParentsOfSmallerIds) {
  ImageData data = Strips(9, 3, {1, 3, 5, 7});  // regions 1 to 5
  auto& rooms = data.metaData.roomDatas;
  rooms[2].parent = 1;  // 3 under 1
  rooms[1].parent = 3;  // 2 under 3, which has left the list by the time 2 looks for it
  rooms[3].parent = 1;  // 4 under 1
  rooms[4].parent = 4;  // 5 under 4, found while 4 is still in the list
  LogCapture log;
  const Outcome outcome = Process(Share(std::move(data)));
  ASSERT_TRUE(outcome.model);
  ASSERT_EQ(outcome.model->rooms.size(), 1u);
  const Room& top = *outcome.model->rooms[0];
  ASSERT_EQ(top.subRooms.size(), 2u);
  EXPECT_EQ(top.subRooms[0]->roomID, 4);
  EXPECT_EQ(top.subRooms[1]->roomID, 3);
  ASSERT_EQ(top.subRooms[0]->subRooms.size(), 1u);
  EXPECT_EQ(top.subRooms[0]->subRooms[0]->roomID, 5);
  EXPECT_TRUE(log.Has("subRoom(2) can't find parent room(3)"));
}

TEST_F(TextureProcessTaskTest, GroupsByColourAreSortedAndAWallpaperIsTwiceAsTallAsWide) {
  ImageData data = Strips(9, 17, {1, 3, 5, 7});  // five regions, 9 x 17 is not 1:2
  auto& rooms = data.metaData.roomDatas;
  for (auto& room : rooms) room.R = room.G = room.B = 0;
  rooms[1].R = 200;  // a colour of its own
  rooms[3].R = 2;    // within the tolerance of black
  data.metaData.colorDiff = 2;
  const Outcome outcome = Process(Share(std::move(data)));
  ASSERT_TRUE(outcome.model);
  ASSERT_EQ(outcome.model->roomGroups.size(), 2u);
  EXPECT_EQ(outcome.model->roomGroups[0]->rooms.size(), 4u);  // most regions first
  EXPECT_EQ(outcome.model->roomGroups[0]->groupID, 1);
  EXPECT_EQ(outcome.model->roomGroups[1]->rooms[0]->roomID, 2);
  EXPECT_FALSE(outcome.model->isWallpaper);
  GridCoreData::ClearCurrent();

  const Outcome tall = Process(Share(Strips(4, 8, {})));
  ASSERT_TRUE(tall.model);
  EXPECT_TRUE(tall.model->isWallpaper);
}

TEST_F(TextureProcessTaskTest, ImageModeFindsRegionsColoursAndCentresFromThePixels) {
  // 5 x 3: a line at x 2; red on the left, white (not to be painted) on the right.
  engine::Image line = engine::Image::Blank(5, 3, engine::PixelFormat::RGBA32);
  engine::Image colour = engine::Image::Blank(5, 3, engine::PixelFormat::RGBA32);
  for (int y = 0; y < 3; ++y) {
    line.pixels[4 * (2 + 5 * y) + 3] = 255;
    for (int x = 0; x < 5; ++x) {
      uint8_t* pixel = colour.pixels.data() + 4 * (x + 5 * y);
      pixel[0] = 255;
      pixel[1] = pixel[2] = x < 2 ? 0 : 255;
      pixel[3] = 255;
    }
  }
  auto task = std::make_shared<TextureProcessTask>(std::move(colour), std::move(line), 2, 0);
  std::shared_ptr<PaintTextureData> model;
  bool done = false;
  task->onComplete = [&](Task& finished) {
    model = static_cast<TextureProcessTask&>(finished).GetResult();
    done = true;
  };
  task->Start();
  ASSERT_TRUE(RunFramesUntil([&] { return done; }));
  ASSERT_TRUE(model);
  ASSERT_EQ(model->rooms.size(), 2u);
  const Room& red = *model->rooms[0];
  EXPECT_EQ(red.roomID, 0);
  EXPECT_EQ(red.GridCount(), 6);
  EXPECT_EQ(red.color, (Color32{255, 0, 0, 255}));
  EXPECT_TRUE(red.CanPaint());
  EXPECT_TRUE(model->rooms[1]->isNotPaintColor);
  EXPECT_GE(red.centerGrid, 0);
  ASSERT_EQ(model->roomGroups.size(), 1u);
  EXPECT_EQ(model->roomGroups[0]->rooms[0]->roomID, 0);
  EXPECT_EQ(model->gridData->roomIDs[5 + 4], 1);
  task->Dispose();
}

Bytes HugePng() {
  engine::Image image = engine::Image::Blank(1, 1, engine::PixelFormat::RGBA32);
  Bytes png = *engine::EncodePng(image);
  // The header chunk's width and height, then its check sum over type and data.
  for (int offset : {16, 20}) {
    const uint32_t size = 100000;
    for (int i = 0; i < 4; ++i) png[offset + i] = static_cast<uint8_t>(size >> (24 - 8 * i));
  }
  const uint32_t crc = crc32(0, png.data() + 12, 17);
  for (int i = 0; i < 4; ++i) png[29 + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
  return png;
}

/// A gzip stream of many zeros: small to send, enormous to inflate.
Bytes GzipBomb(size_t inflated) {
  z_stream stream{};
  deflateInit2(&stream, 9, Z_DEFLATED, 15 + 16, 9, Z_DEFAULT_STRATEGY);
  const std::vector<uint8_t> zeros(1 << 20, 0);
  Bytes out(1 << 20);
  size_t used = 0;
  for (size_t done = 0; done < inflated; done += zeros.size()) {
    stream.next_in = const_cast<Bytef*>(zeros.data());
    stream.avail_in = static_cast<uInt>(zeros.size());
    const int flush = done + zeros.size() >= inflated ? Z_FINISH : Z_NO_FLUSH;
    do {
      if (out.size() - used < 65536) out.resize(out.size() * 2);
      stream.next_out = out.data() + used;
      stream.avail_out = static_cast<uInt>(out.size() - used);
      deflate(&stream, flush);
      used = out.size() - stream.avail_out;
    } while (stream.avail_in > 0 || (flush == Z_FINISH && stream.avail_out == 0));
  }
  deflateEnd(&stream);
  out.resize(used);
  return out;
}

TEST_F(TextureProcessTaskTest, AHostilePictureFailsItsOwnLoadAndTheNextOpens) {
  const Bytes good = ImageDataParser::ToImageDataBytes(Strips(8, 8, {3}));
  struct Case {
    const char* name;
    Bytes container;
  };
  std::vector<Case> cases;
  {
    ImageData data = Strips(8, 8, {3});
    data.metaData.roomDatas.clear();
    cases.push_back({"no regions", ImageDataParser::ToImageDataBytes(data)});
  }
  {
    ImageData data = Strips(8, 8, {3});
    data.imageBytes = {0x89, 'P', 'N', 'G', 1, 2, 3};
    cases.push_back({"a line image that does not decode", ImageDataParser::ToImageDataBytes(data)});
  }
  {
    ImageData data = Strips(8, 8, {3});
    data.imageBytes = HugePng();
    cases.push_back({"a huge image size", ImageDataParser::ToImageDataBytes(data)});
  }
  {
    Bytes truncated = good;
    truncated.resize(truncated.size() / 2);
    cases.push_back({"a truncated container", truncated});
  }
  {
    Bytes bomb = {ImageDataParser::kFlag_Compress};
    const Bytes stream = GzipBomb(40u << 20);
    for (int i = 0; i < 4; ++i) bomb.push_back(static_cast<uint8_t>(stream.size() >> (8 * i)));
    bomb.insert(bomb.end(), stream.begin(), stream.end());
    for (int block = 0; block < 2; ++block) bomb.insert(bomb.end(), {1, 0, 0, 0, 7});
    cases.push_back({"a gzip bomb", bomb});
  }

  for (const Case& test : cases) {
    std::optional<ImageData> parsed = ImageDataParser::ToImageData(test.container);
    if (parsed) {
      const Outcome outcome = Process(Share(std::move(*parsed)));
      EXPECT_TRUE(outcome.completed) << test.name;
      EXPECT_FALSE(outcome.model) << test.name;
      EXPECT_FALSE(GridCoreData::current) << test.name << ": the grid is cleared";
    }
    std::optional<ImageData> next = ImageDataParser::ToImageData(good);
    ASSERT_TRUE(next);
    const Outcome outcome = Process(Share(std::move(*next)));
    ASSERT_TRUE(outcome.model) << "after " << test.name;
    EXPECT_EQ(outcome.model->rooms.size(), 2u) << "after " << test.name;
    GridCoreData::ClearCurrent();
  }
}

TEST_F(TextureProcessTaskTest, HostileIdsAreNeverFoundAndOwnNothing) {
  ImageData data = Strips(11, 4, {2, 5, 8});
  auto& rooms = data.metaData.roomDatas;
  rooms[0].id = 65535;
  rooms[1].id = 70000;
  rooms[2].id = -4;
  rooms[3].parent = rooms[3].id;  // its own parent
  LogCapture log;
  const Outcome outcome = Process(Share(std::move(data)));
  ASSERT_TRUE(outcome.model);
  const GridCoreData& grid = *outcome.model->gridData;
  // Only the region that named itself as its parent wrote its id, before it was dropped.
  EXPECT_TRUE(std::all_of(grid.roomIDs.begin(), grid.roomIDs.end(),
                          [](uint16_t id) { return id == GridCoreData::kNoRoom || id == 4; }));
  for (const auto& room : outcome.model->rooms) {
    EXPECT_FALSE(room->Contains(room->bounds.left, room->bounds.down)) << room->roomID;
  }
  EXPECT_TRUE(log.Has("subRoom(4) can't find parent room(4)"));
  EXPECT_EQ(outcome.model->rooms.size(), 3u);
}

/// A picture whose one region takes a while to fill.
ImageData Large() {
  ImageData data = Strips(1400, 1400, {700});
  return data;
}

TEST_F(TextureProcessTaskTest, ForceStopsAtAnyMomentLeaveNoModelAndTheNextPictureOpens) {
  const auto large = Share(Large());
  for (int delay_us : {0, 300, 1000, 3000, 8000, 20000}) {
    auto task = std::make_shared<TextureProcessTask>(large, "stopped", RoomGroupSortType::色块最多的排前面, true, true);
    bool called = false;
    task->onComplete = [&called](Task&) { called = true; };
    task->Start();
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
    task->ForceStop();
    ASSERT_TRUE(RunFramesUntil([&] { return task->IsCompleted(); })) << delay_us;
    EXPECT_FALSE(called) << delay_us;
    EXPECT_FALSE(task->GetResult()) << delay_us;
    task->Dispose();
    GridCoreData::ClearCurrent();

    const Outcome next = Process(Share(Strips(8, 8, {3})));
    ASSERT_TRUE(next.model) << delay_us;
    EXPECT_EQ(next.model->rooms.size(), 2u) << delay_us;
    GridCoreData::ClearCurrent();
  }
}

TEST_F(TextureProcessTaskTest, APaintingResetDuringTheAnalysisLetsTheGridGoAtOnce) {
  // The painting's reset stops the task and clears the grid in one go, while the worker is still busy with it.
  const auto large = Share(Large());
  const engine::Ref<PaintTaskManager> manager = PaintTaskManager::Instance();
  ASSERT_TRUE(manager);
  for (int delay_us : {0, 500, 2000, 6000, 15000}) {
    auto task = std::make_shared<TextureProcessTask>(large, "reset", RoomGroupSortType::色块最多的排前面, true, true);
    task->Start();
    const std::shared_ptr<GridCoreData> grid = GridCoreData::current;
    ASSERT_TRUE(grid);
    // The grid's set-up runs on the worker first: the analysis is under way once the task itself runs. On a busy
    // machine the worker may have run it through before this thread looks: then the stop comes after the analysis.
    while (manager->GetCurrentRunningTaskName() != task->Name() && manager->GetTaskQueueCount() > 0) {
      std::this_thread::yield();
    }
    std::this_thread::sleep_for(std::chrono::microseconds(delay_us));
    task->ForceStop();
    GridCoreData::ClearCurrent();
    ASSERT_TRUE(RunFramesUntil([&] { return task->IsCompleted(); })) << delay_us;
    EXPECT_FALSE(task->GetResult()) << delay_us;
    EXPECT_FALSE(GridCoreData::current) << delay_us;
    // The worker never wrote into the grid that was let go, and that grid holds no memory any more.
    EXPECT_EQ(grid->roomIDs.capacity(), 0u) << delay_us;
    EXPECT_EQ(grid->lineFactors.capacity(), 0u) << delay_us;
    task->Dispose();
  }
  const Outcome next = Process(Share(Strips(8, 8, {3})));
  ASSERT_TRUE(next.model);
  EXPECT_EQ(next.model->gridData->roomIDs.size(), 64u);
}

TEST_F(TextureProcessTaskTest, AStoppedTaskThatTookTheGridLetsItGoWhenItCompletes) {
  // A playback broken off while its picture is processed leaves the grid to the task, which builds no model for it.
  auto task = std::make_shared<TextureProcessTask>(Share(Large()), "broken off", RoomGroupSortType::色块最多的排前面,
                                                   true, true);
  task->Start();
  ASSERT_TRUE(GridCoreData::current);
  task->ForceStop();
  ASSERT_TRUE(RunFramesUntil([&] { return task->IsCompleted(); }));
  EXPECT_FALSE(GridCoreData::current);
  task->Dispose();

  const Outcome next = Process(Share(Strips(8, 8, {3})));
  EXPECT_TRUE(next.model) << "the next picture does not wait for the stopped one's grid";
}

TEST_F(TextureProcessTaskTest, ATaskStoppedWhileWaitingForTheGridCompletesWithoutTakingIt) {
  const Outcome first = Process(Share(Strips(8, 8, {3})));
  ASSERT_TRUE(first.model);
  const std::shared_ptr<GridCoreData> previous = GridCoreData::current;

  auto waiting = std::make_shared<TextureProcessTask>(Share(Strips(8, 8, {3})), "waiting",
                                                      RoomGroupSortType::色块最多的排前面, true, true);
  waiting->Start();
  for (int frame = 0; frame < 5; ++frame) engine::Frame::Run(0);
  EXPECT_FALSE(waiting->IsCompleted());
  waiting->ForceStop();
  ASSERT_TRUE(RunFramesUntil([&] { return waiting->IsCompleted(); }));
  EXPECT_EQ(GridCoreData::current, previous) << "the stopped task took no grid";
  GridCoreData::ClearCurrent();
  waiting->Dispose();

  // The next picture does not wait for a grid that nobody will clear.
  const Outcome next = Process(Share(Strips(8, 8, {3})));
  EXPECT_TRUE(next.model);
}

TEST_F(TextureProcessTaskTest, DestroyingTheManagerDuringAnAnalysisStopsIt) {
  const auto large = Share(Large());
  const engine::Ref<PaintTaskManager> manager = PaintTaskManager::Instance();
  ASSERT_TRUE(manager);
  std::shared_ptr<TextureProcessTask> task;
  bool called = false;
  // The manager goes while the worker runs the analysis. On a busy machine the worker may run one through before
  // this thread looks: that picture is finished and another one started.
  for (int attempt = 0; attempt < 20; ++attempt) {
    task = std::make_shared<TextureProcessTask>(large, "left", RoomGroupSortType::色块最多的排前面, true, true);
    task->onComplete = [&called](Task&) { called = true; };
    task->Start();
    while (manager->GetCurrentRunningTaskName() != task->Name() && manager->GetTaskQueueCount() > 0) {
      std::this_thread::yield();
    }
    if (manager->GetCurrentRunningTaskName() == task->Name()) break;
    ASSERT_TRUE(RunFramesUntil([&] { return task->IsCompleted(); }));
    task->Dispose();
    task.reset();
    GridCoreData::ClearCurrent();
    called = false;
  }
  ASSERT_TRUE(task) << "the worker ran every analysis through before the test could look";
  engine::DestroyImmediate(managerNode);
  EXPECT_TRUE(task->IsForceStopped());
  EXPECT_FALSE(PaintTaskManager::Instance());
  for (int frame = 0; frame < 3; ++frame) engine::Frame::Run(0);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace Tessary
