#include "picture/processing/texture_room_finder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "picture/model/grid_flag.h"
#include "picture/model/room.h"
#include "picture_test_support.h"

namespace Tessary {
namespace {

using testing_support::LogCapture;

/// What a region should be, as a plain pixel-by-pixel flood fill with a stack finds it.
struct Expected {
  int32_t id = 0;
  std::vector<std::pair<int32_t, int32_t>> runs;
  std::vector<int32_t> outline;  // sorted
  RoomBounds bounds;
  int32_t count = 0;
};

/// The plain algorithm, one entry after another, on its own flags.
class PlainFinder {
 public:
  PlainFinder(std::vector<uint8_t> flags, int32_t width, int32_t height, bool outline)
      : flags_(std::move(flags)), width_(width), height_(height), outline_(outline) {}

  Expected Fill(const RoomData& entry) {
    const int32_t seed = entry.px + width_ * entry.py;
    Begin(seed);
    std::vector<int32_t> stack = {seed};
    while (!stack.empty()) {
      const int32_t pixel = stack.back();
      stack.pop_back();
      const int32_t gx = pixel % width_, gy = pixel / width_;
      for (const auto& [nx, ny] : {std::pair{gx - 1, gy}, {gx, gy - 1}, {gx, gy + 1}, {gx + 1, gy}}) {
        if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
        const int32_t next = nx + ny * width_;
        if (flags_[next] > 63) continue;
        Take(next);
        stack.push_back(next);
      }
    }
    return End(entry.id);
  }

  Expected FromRuns(const RoomData& entry, const RoomAreaRawData& runs) {
    Begin(entry.px + width_ * entry.py);
    const bool ignoreUsed = entry.parent >= 0;
    for (size_t r = 0; r < std::min(runs.indexList.size(), runs.sizeList.size()); ++r) {
      for (int64_t i = runs.indexList[r]; i < int64_t{runs.indexList[r]} + runs.sizeList[r]; ++i) {
        if (i < 0 || i >= int64_t{width_} * height_) continue;
        if (ignoreUsed || flags_[i] <= 63) Take(static_cast<int32_t>(i));
      }
    }
    return End(entry.id);
  }

 private:
  void Begin(int32_t seed) {
    pixels_ = {seed};
    outlineList_.clear();
    bounds_ = RoomBounds(seed, width_);
    flags_[seed] |= GridFlag::kUsedFlag;
  }
  void Take(int32_t pixel) {
    pixels_.push_back(pixel);
    bounds_.Encapsulate(pixel, width_);
    flags_[pixel] |= GridFlag::kUsedFlag;
    if (!outline_) return;
    const int32_t gx = pixel % width_, gy = pixel / width_;
    for (const auto& [nx, ny] : {std::pair{gx - 1, gy}, {gx + 1, gy}, {gx, gy + 1}, {gx, gy - 1}}) {
      if (nx < 0 || ny < 0 || nx >= width_ || ny >= height_) continue;
      const int32_t next = nx + ny * width_;
      if (!(flags_[next] & GridFlag::kLineFlag)) continue;
      outlineList_.push_back(next);
      bounds_.EncapsulateXY(nx, ny);
      flags_[next] |= GridFlag::kUsedFlag;
    }
  }
  Expected End(int32_t id) {
    Expected expected{.id = id, .bounds = bounds_, .count = static_cast<int32_t>(pixels_.size())};
    std::sort(pixels_.begin(), pixels_.end());
    for (int32_t pixel : pixels_) {
      if (!expected.runs.empty() && expected.runs.back().first + expected.runs.back().second == pixel) {
        ++expected.runs.back().second;
      } else {
        expected.runs.emplace_back(pixel, 1);
      }
    }
    expected.outline = outlineList_;
    std::sort(expected.outline.begin(), expected.outline.end());
    return expected;
  }

  std::vector<uint8_t> flags_;
  int32_t width_, height_;
  bool outline_;
  std::vector<int32_t> pixels_;
  std::vector<int32_t> outlineList_;
  RoomBounds bounds_;
};

/// A random picture of strokes and specks, and a table with one seed in each area, plus seeds on lines, regions
/// given as runs and sub-colour parts given as runs inside their parents.
struct RandomPicture {
  int32_t width = 0, height = 0;
  std::vector<uint8_t> flags;
  std::vector<RoomData> table;
  RoomAreaData area;

  explicit RandomPicture(uint32_t seed) {
    std::mt19937 random(seed);
    auto uniform = [&](int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random); };
    width = uniform(20, 160);
    height = uniform(20, 120);
    const int32_t length = width * height;
    flags.assign(length, 0);
    for (int s = uniform(3, 25); s > 0; --s) {
      int x = uniform(0, width - 1), y = uniform(0, height - 1);
      const int dx = uniform(-1, 1), dy = uniform(-1, 1);
      for (int step = uniform(5, 200); step > 0 && x >= 0 && y >= 0 && x < width && y < height; --step) {
        flags[x + y * width] = GridFlag::kLineFlag;
        x += dx == 0 && dy == 0 ? 1 : dx;
        y += dy;
      }
    }
    for (int s = length / uniform(5, 40); s > 0; --s) flags[uniform(0, length - 1)] = GridFlag::kLineFlag;

    // The areas, found here by a plain labelling.
    std::vector<int32_t> label(length, -1);
    std::vector<std::vector<int32_t>> areas;
    for (int32_t start = 0; start < length; ++start) {
      if (flags[start] || label[start] >= 0) continue;
      std::vector<int32_t> stack = {start}, pixels;
      label[start] = static_cast<int32_t>(areas.size());
      while (!stack.empty()) {
        const int32_t p = stack.back();
        stack.pop_back();
        pixels.push_back(p);
        const int32_t gx = p % width, gy = p / width;
        for (const auto& [nx, ny] : {std::pair{gx - 1, gy}, {gx + 1, gy}, {gx, gy - 1}, {gx, gy + 1}}) {
          if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
          const int32_t n = nx + ny * width;
          if (flags[n] || label[n] >= 0) continue;
          label[n] = label[start];
          stack.push_back(n);
        }
      }
      areas.push_back(std::move(pixels));
    }

    // Seeds on lines first: each takes the areas beside it, which then get no seed of their own.
    std::set<int32_t> claimed;
    int32_t id = 1;
    for (int tries = 8; tries > 0; --tries) {
      const int32_t p = uniform(0, length - 1);
      if (!flags[p]) continue;
      const int32_t gx = p % width, gy = p / width;
      std::set<int32_t> beside;
      for (const auto& [nx, ny] : {std::pair{gx - 1, gy}, {gx + 1, gy}, {gx, gy - 1}, {gx, gy + 1}}) {
        if (nx >= 0 && ny >= 0 && nx < width && ny < height && label[nx + ny * width] >= 0) {
          beside.insert(label[nx + ny * width]);
        }
      }
      if (std::any_of(beside.begin(), beside.end(), [&](int32_t a) { return claimed.count(a); })) continue;
      claimed.insert(beside.begin(), beside.end());
      table.push_back({.id = id++, .valid = 1, .px = gx, .py = gy});
    }
    for (size_t a = 0; a < areas.size(); ++a) {
      if (claimed.count(static_cast<int32_t>(a))) continue;
      const int32_t p = areas[a][uniform(0, static_cast<int>(areas[a].size()) - 1)];
      RoomData entry{.id = id++, .valid = 1, .px = p % width, .py = p / width};
      if (uniform(0, 4) == 0) {
        // Given as runs, with one run before the picture and one after it.
        entry.useAreaData = 1;
        RoomAreaRawData raw{.roomID = entry.id};
        for (int32_t pixel : areas[a]) {
          raw.indexList.push_back(pixel);
          raw.sizeList.push_back(1);
        }
        raw.indexList.insert(raw.indexList.end(), {-5, length});
        raw.sizeList.insert(raw.sizeList.end(), {5, 9});
        area.datas.push_back(raw);
      }
      if (uniform(0, 2) == 0) entry.notPaintCol = 1;
      table.push_back(entry);
      if (areas[a].size() > 4 && uniform(0, 2) == 0) {
        // A sub-colour part: some pixels of its parent, which it may take although the parent has them.
        RoomData sub{.id = id++, .parent = entry.id, .valid = 1, .px = p % width, .py = p / width, .useAreaData = 1};
        RoomAreaRawData raw{.roomID = sub.id};
        for (size_t i = 0; i < areas[a].size(); i += 2) {
          raw.indexList.push_back(areas[a][i]);
          raw.sizeList.push_back(1);
        }
        area.datas.push_back(raw);
        table.push_back(sub);
      }
    }
    std::shuffle(table.begin(), table.end(), random);
  }

  std::map<int32_t, Expected> Plain(bool outline) const {
    PlainFinder plain(flags, width, height, outline);
    std::map<int32_t, const RoomAreaRawData*> runs;
    for (const auto& raw : area.datas) runs.emplace(raw.roomID, &raw);
    std::map<int32_t, Expected> expected;
    for (bool subs : {false, true}) {
      for (const RoomData& entry : table) {
        if ((entry.parent >= 0) != subs || entry.notPaintCol) continue;
        const auto found = entry.useAreaData ? runs.find(entry.id) : runs.end();
        expected[entry.id] = found != runs.end() ? plain.FromRuns(entry, *found->second) : plain.Fill(entry);
      }
    }
    return expected;
  }
};

/// One job of the finder, driven as the processing task drives it.
std::vector<std::shared_ptr<Room>> RunJob(const std::vector<RoomData>& table, const RoomAreaData* area, GridFlag& flags,
                                          int32_t width, int32_t height, bool outline) {
  TextureRoomFinder& finder = *TextureRoomFinder::Instance();
  finder.WaitForAllFinish();
  finder.ClearAll();
  finder.StartRun(table, area, &flags, width, height, outline);
  finder.WaitForAllFinish();
  std::vector<std::shared_ptr<Room>> rooms;
  finder.GetResult(rooms);
  finder.ClearAll();
  return rooms;
}

/// How many of this process's threads are the finder's workers.
int FinderThreadsAlive() {
  int named = 0;
  for (const auto& entry : std::filesystem::directory_iterator("/proc/self/task")) {
    std::ifstream comm(entry.path() / "comm");
    std::string name;
    std::getline(comm, name);
    if (name == "RF Thread") ++named;
  }
  return named;
}

/// Compares what the finder built with what the plain fill gives: runs, outline (in any order), bounds and count.
void ExpectRoomIs(const Room& room, const Expected& want, const std::string& where) {
  std::vector<std::pair<int32_t, int32_t>> runs;
  for (size_t r = 0; r < room.GridIndexList().size(); ++r) {
    runs.emplace_back(room.GridIndexList()[r], room.GridSizeList()[r]);
  }
  std::vector<int32_t> outlineGrids = room.OutlineGrids();
  std::sort(outlineGrids.begin(), outlineGrids.end());
  EXPECT_EQ(runs, want.runs) << where << ", room " << room.roomID;
  EXPECT_EQ(outlineGrids, want.outline) << where << ", room " << room.roomID;
  EXPECT_EQ(room.bounds, want.bounds) << where << ", room " << room.roomID;
  EXPECT_EQ(room.GridCount(), want.count) << where << ", room " << room.roomID;
}

std::vector<std::shared_ptr<Room>> Find(const RandomPicture& picture, GridFlag& flags, bool outline) {
  std::copy(picture.flags.begin(), picture.flags.end(), flags.Data());
  return RunJob(picture.table, &picture.area, flags, picture.width, picture.height, outline);
}

TEST(TextureRoomFinder, RegionsEqualThoseOfAPlainFloodFillOnRandomLineImages) {
  for (uint32_t seed = 1; seed <= 60; ++seed) {
    const RandomPicture picture(seed);
    const bool outline = seed % 3 != 0;
    GridFlag flags(picture.width * picture.height);
    const std::vector<std::shared_ptr<Room>> rooms = Find(picture, flags, outline);
    const std::map<int32_t, Expected> expected = picture.Plain(outline);

    ASSERT_EQ(rooms.size(), expected.size()) << "seed " << seed;

    for (size_t i = 0; i < rooms.size(); ++i) {
      const Room& room = *rooms[i];
      if (i > 0) {
        EXPECT_LT(rooms[i - 1]->roomID, room.roomID) << "sorted by id";
      }
      ASSERT_TRUE(expected.count(room.roomID)) << "seed " << seed << " room " << room.roomID;
      ExpectRoomIs(room, expected.at(room.roomID), "seed " + std::to_string(seed));
    }
  }
}

TEST(TextureRoomFinder, SmallCasesOfSeedsRunsAndOutlines) {
  // 6 x 3, row 0 at the bottom; '#' is a line.
  //   row 2: . . # . . .
  //   row 1: . . # . # .
  //   row 0: . . # . . .
  const int32_t width = 6, height = 3;
  GridFlag flags(width * height);
  for (int32_t i : {2, 8, 14, 10}) flags.MarkLine(i);
  RoomAreaData area{.datas = {{.roomID = 4, .indexList = {5, 9, 5}, .sizeList = {1, 1, 2}}}};
  const std::vector<RoomData> table = {
      {.id = 1, .px = 0, .py = 0},                                 // the left area
      {.id = 2, .px = 4, .py = 1},                                 // a seed on a line between used pixels
      {.id = 3, .px = 3, .py = 0},                                 // the right area
      {.id = 4, .parent = 3, .px = 5, .py = 0, .useAreaData = 1},  // runs 5, 9 and 5, 6, over its parent
      {.id = 5, .notPaintCol = 1, .px = 1, .py = 1},
  };
  const std::vector<std::shared_ptr<Room>> rooms = RunJob(table, &area, flags, width, height, true);

  ASSERT_EQ(rooms.size(), 4u);
  EXPECT_EQ(rooms[0]->GridIndexList(), (std::vector<int32_t>{0, 6, 12}));
  EXPECT_EQ(rooms[0]->GridSizeList(), (std::vector<int32_t>{2, 2, 2}));
  EXPECT_EQ(rooms[0]->bounds, RoomBounds(0, 2, 0, 2));
  // Seeds 2 and 3 both reach the right area, and whichever gets to a pixel first takes it. Each keeps its own seed,
  // even one the other took first, and between them they hold the whole area.
  std::set<int32_t> right;
  rooms[1]->ForEachGrid(false, [&](int32_t i) { right.insert(i); });
  EXPECT_EQ(right.count(10), 1u);
  rooms[2]->ForEachGrid(false, [&](int32_t i) { right.insert(i); });
  EXPECT_EQ(right, (std::set<int32_t>{3, 4, 5, 9, 10, 11, 15, 16, 17}));
  // The sub-colour part takes its runs whatever its parent holds, and its seed besides: 5 three times, 6 and 9.
  const Room& sub = *rooms[3];
  EXPECT_EQ(sub.GridIndexList(), (std::vector<int32_t>{5, 5, 5, 9}));
  EXPECT_EQ(sub.GridSizeList(), (std::vector<int32_t>{1, 1, 2, 1}));
  EXPECT_EQ(sub.GridCount(), 5);
}

TEST(TextureRoomFinder, HostileSeedsAndRunsAreSkippedOrClipped) {
  LogCapture log;
  const int32_t width = 4, height = 4;
  GridFlag flags(width * height);
  RoomAreaData area{.datas = {{.roomID = 3, .indexList = {-100, 14, 2}, .sizeList = {102, 1000, -7}},
                              {.roomID = 4, .indexList = {0, 0, 0}, .sizeList = {2000000000, 2000000000, 1}}}};
  const std::vector<RoomData> table = {
      {.id = 1, .px = -1, .py = 0},
      {.id = 2, .px = 1, .py = 4},
      {.id = 3, .px = 0, .py = 0, .useAreaData = 1},
  };
  std::vector<std::shared_ptr<Room>> rooms = RunJob(table, &area, flags, width, height, false);
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_TRUE(log.Has("room 1 has its seed (-1, 0) outside"));
  EXPECT_TRUE(log.Has("room 2 has its seed (1, 4) outside"));
  // Room 3 keeps the pixels 0, 1 and 14, 15 of its runs, those inside the picture.
  EXPECT_EQ(rooms[0]->GridIndexList(), (std::vector<int32_t>{0, 14}));
  EXPECT_EQ(rooms[0]->GridSizeList(), (std::vector<int32_t>{2, 2}));

  // Runs that claim more than the picture holds are not read: the region is filled from its seed instead.
  GridFlag fresh(width * height);
  rooms = RunJob({{.id = 4, .px = 3, .py = 3, .useAreaData = 1}}, &area, fresh, width, height, false);
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_TRUE(log.Has("the runs of room 4 cover"));
  EXPECT_EQ(rooms[0]->GridCount(), 16);
}

TEST(TextureRoomFinder, RacingWorkersShareNoPixelAndEachHoldsThePlainFillOfThePixelsItWon) {
  // Open areas with a seed every few rows, two of them on lines: the workers meet along many fronts, and whichever
  // reaches a pixel first takes it. Strokes with gaps, specks, an island and a one-pixel island give the fills
  // lines to go round and outlines to collect.
  const int32_t width = 96, height = 96;
  std::vector<uint8_t> lines(static_cast<size_t>(width * height), 0);
  const auto line = [&](int32_t x, int32_t y) { lines[static_cast<size_t>(x + y * width)] = GridFlag::kLineFlag; };
  for (int32_t x = 0; x < width; ++x) {
    if (x != 10 && x != 50) line(x, 30);
  }
  for (int32_t y = 0; y < 70; ++y) line(60, y);
  for (int32_t i = 20; i <= 30; ++i) {
    line(i, 50);
    line(i, 60);
    line(20, i + 30);
    line(30, i + 30);
  }
  for (const auto& [dx, dy] : {std::pair{-1, -1}, {0, -1}, {1, -1}, {-1, 0}, {1, 0}, {-1, 1}, {0, 1}, {1, 1}}) {
    line(80 + dx, 80 + dy);
  }
  std::minstd_rand random(5);
  for (int speck = 0; speck < 150; ++speck) {
    const int32_t i = static_cast<int32_t>(random() % static_cast<uint32_t>(width * height));
    if (i % width < 19 || i % width > 31 || i / width < 49 || i / width > 61) line(i % width, i / width);
  }
  lines[80 + 80 * width] = 0;
  std::vector<RoomData> table;
  int32_t id = 1;
  for (int32_t y = 0; y < height; y += 6) table.push_back({.id = id++, .px = (y * 37) % width, .py = y});
  table.push_back({.id = id++, .px = 25, .py = 55});
  table.push_back({.id = id++, .px = 80, .py = 80});
  ASSERT_TRUE(lines[54 + 30 * width] && lines[60 + 12 * width]) << "two seeds lie on lines";

  for (int run = 0; run < 200; ++run) {
    GridFlag flags(width * height);
    std::copy(lines.begin(), lines.end(), flags.Data());
    const std::vector<std::shared_ptr<Room>> rooms = RunJob(table, nullptr, flags, width, height, true);
    ASSERT_EQ(rooms.size(), table.size());
    // A seed that another region reached first belongs to both; every other pixel to one region at most.
    std::vector<int> owners(lines.size(), 0);
    for (const auto& room : rooms) room->ForEachGrid(false, [&](int32_t i) { ++owners[static_cast<size_t>(i)]; });
    for (const RoomData& entry : table) owners[static_cast<size_t>(entry.px + width * entry.py)] = 1;
    for (size_t i = 0; i < lines.size(); ++i) {
      ASSERT_LE(owners[i], 1) << "run " << run << ", pixel " << i;
      // No free pixel beside a region, or beside a seed, is left to nobody.
      if (owners[i] == 0) continue;
      const auto x = static_cast<int32_t>(i) % width, y = static_cast<int32_t>(i) / width;
      for (const auto& [nx, ny] : {std::pair{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}}) {
        if (nx < 0 || ny < 0 || nx >= width || ny >= height) continue;
        const auto next = static_cast<size_t>(nx + ny * width);
        ASSERT_TRUE(lines[next] || owners[next] > 0) << "run " << run << ", pixel " << next;
      }
    }
    // Each region is what the plain fill from its seed finds where the pixels the others won are used.
    for (size_t r = 0; r < rooms.size(); ++r) {
      std::vector<uint8_t> won = lines;
      for (uint8_t& flag : won) flag = flag ? flag : GridFlag::kUsedFlag;
      rooms[r]->ForEachGrid(false, [&](int32_t i) { won[static_cast<size_t>(i)] = lines[static_cast<size_t>(i)]; });
      ExpectRoomIs(*rooms[r], PlainFinder(won, width, height, true).Fill(table[r]), "run " + std::to_string(run));
    }
    if (HasFailure()) break;
  }
}

TEST(TextureRoomFinder, AStopInTheMiddleOfAFillKeepsThePartlyBuiltRegion) {
  // One open area far too large to fill before the stop comes.
  const int32_t width = 8192, height = 4096;
  GridFlag flags(width * height);
  TextureRoomFinder& finder = *TextureRoomFinder::Instance();
  finder.WaitForAllFinish();
  finder.ClearAll();
  finder.StartRun({{.id = 1, .px = 0, .py = 0}}, nullptr, &flags, width, height, true);
  while (!flags.CheckUsed(0)) std::this_thread::yield();
  finder.ForceStopAll();
  finder.WaitForAllFinish();
  std::vector<std::shared_ptr<Room>> rooms;
  finder.GetResult(rooms);
  finder.ClearAll();
  ASSERT_EQ(rooms.size(), 1u);
  EXPECT_LT(rooms[0]->GridCount(), width * height);
  // The region holds every pixel its fill claimed before it stopped, and nothing more.
  std::vector<uint8_t> inRoom(static_cast<size_t>(width * height), 0);
  rooms[0]->ForEachGrid(false, [&](int32_t i) { inRoom[static_cast<size_t>(i)] = GridFlag::kUsedFlag; });
  const uint8_t* claimed = flags.Data();
  for (uint8_t& flag : inRoom) flag ^= *claimed++;
  EXPECT_TRUE(std::all_of(inRoom.begin(), inRoom.end(), [](uint8_t flag) { return flag == 0; }))
      << "a pixel claimed is not the region's, or one of the region is unclaimed";
}

TEST(TextureRoomFinder, TheWorkersTakeTheTableInItsOrderSoAnEarlyRegionHasItsAreaBeforeALateSeedInIt) {
  // A narrow band (region 1) above a line, a large area (region 2) below it, and last a stray seed in the band
  // (region 3). The band is filled while the large area still is, so the stray seed finds its pixels taken. The
  // large area is some two thousand times the band, so that a worker held off the CPU on a busy machine still
  // fills the band first.
  const int32_t width = 4096, height = 4096, band = 2;
  const std::vector<RoomData> table = {
      {.id = 1, .px = 0, .py = 0}, {.id = 2, .px = 0, .py = band + 1}, {.id = 3, .px = width - 1, .py = band - 1}};
  for (int run = 0; run < 5; ++run) {
    GridFlag flags(width * height);
    for (int32_t x = 0; x < width; ++x) flags.MarkLine(x + width * band);
    std::map<int32_t, int32_t> sizes;
    for (const auto& room : RunJob(table, nullptr, flags, width, height, false))
      sizes[room->roomID] = room->GridCount();
    EXPECT_EQ(sizes[1], width * band) << "run " << run;
    EXPECT_EQ(sizes[3], 1) << "run " << run;
  }
}

TEST(TextureRoomFinder, WorkersAreNamedAndAStopLeftFromAnEarlierJobDoesNotCutTheNext) {
  TextureRoomFinder& finder = *TextureRoomFinder::Instance();
  finder.ForceStopAll();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  const RandomPicture picture(7);
  GridFlag flags(picture.width * picture.height);
  EXPECT_EQ(Find(picture, flags, true).size(), picture.Plain(true).size());
  EXPECT_EQ(FinderThreadsAlive(), TextureRoomFinder::kThreadCount);
}

TEST(TextureRoomFinder, AtQuitTheWorkersEndBeforeItReturnsAndALaterJobEndsAtOnceUntouched) {
  // Each test has a process of its own, so the quit ends this process's workers only.
  TextureRoomFinder& finder = *TextureRoomFinder::Instance();
  // One open area with a seed in every row: the workers are busy filling it when the quit comes.
  const int32_t width = 1500, height = 1500;
  std::vector<RoomData> table;
  for (int32_t y = 0; y < height; ++y) table.push_back({.id = y + 1, .px = (y * 37) % width, .py = y});
  auto busy = std::make_unique<GridFlag>(width * height);
  finder.StartRun(table, nullptr, busy.get(), width, height, true);
  finder.OnGameQuit();
  EXPECT_TRUE(finder.HasQuit());
  EXPECT_TRUE(finder.IsAllFinish());
  EXPECT_EQ(FinderThreadsAlive(), 0) << "a worker still running could write to flags that their owner let go";
  const std::vector<uint8_t> atQuit(busy->Data(), busy->Data() + width * height);
  std::this_thread::sleep_for(std::chrono::milliseconds(200));
  EXPECT_TRUE(std::equal(atQuit.begin(), atQuit.end(), busy->Data())) << "the flags changed after the quit";
  busy.reset();

  // A job that the painting worker starts after the quit ends at once, builds nothing and leaves the flags alone.
  const RandomPicture picture(3);
  GridFlag flags(picture.width * picture.height);
  std::copy(picture.flags.begin(), picture.flags.end(), flags.Data());
  EXPECT_TRUE(RunJob(picture.table, &picture.area, flags, picture.width, picture.height, true).empty());
  EXPECT_TRUE(std::equal(picture.flags.begin(), picture.flags.end(), flags.Data()));
}

}  // namespace
}  // namespace Tessary
