/*
 * Stores a region's pixels and derives its colour, its validity and its centre from the picture's
 * colours and the grid. `CalcRoomColorAndValid` has to come before `CalcCenter`, because
 * `CanPaint` decides which radius test the centre search uses. Both read the plain pixel list,
 * which `Add` fills only for `NormalList`. Membership tests compare ids in the grid and do not
 * look at that list.
 */
#include "picture/model/room.h"

#include <algorithm>
#include <random>

#include "engine/core/log.h"
#include "picture/model/grid_core_data.h"
#include "picture/model/paint_color_util.h"
#include "picture/model/room_color_calculator.h"

namespace Tessary {
namespace {

// A line factor above this hides a pixel from the centre search.
constexpr uint8_t kMostCenterLineFactor = 9;
constexpr Color32 kWhite{255, 255, 255, 255};
// With this tolerance, a pixel whose channels are all 253 or more counts as white.
constexpr int kWhiteDiff = 2;
constexpr int32_t kRadiusProbeStep = 100;
constexpr int kMostRadiusSteps = 50;
// From this square size on, the precise test also walks the centre's row and column and the inner diamond.
constexpr int32_t kDiamondTestSize = 21;

// Rejects the unset id -1 and everything from `kNoRoom` up, so a grid entry of `kNoRoom` never
// matches a region.
bool HoldsId(int32_t roomID) { return roomID >= 0 && roomID < GridCoreData::kNoRoom; }

/// The radius tests of the image-mode centre search, against one grid.
class CenterSearch {
 public:
  // Keeps references only, so the region and the grid must outlive the search.
  CenterSearch(const Room& room, const GridCoreData& grid) : room_(room), grid_(grid) {}

  // False beyond the grid's edge as well, which is what finally stops a growing radius.
  bool Inside(int32_t gx, int32_t gy) const {
    if (!grid_.Inside(gx, gy)) return false;
    const size_t index = static_cast<size_t>(grid_.GetGridIndex(gx, gy));
    if (index >= grid_.roomIDs.size() || index >= grid_.lineFactors.size()) return false;
    return HoldsId(room_.roomID) && grid_.roomIDs[index] == room_.roomID &&
           grid_.lineFactors[index] <= kMostCenterLineFactor;
  }

  // Checks just eight points, the corners and edge middles of the square of radius `r`, so foreign
  // pixels between them go unseen.
  bool Approximate(int32_t gx, int32_t gy, int32_t r) const {
    for (int i = -1; i <= 1; ++i) {
      for (int j = -1; j <= 1; ++j) {
        if ((i != 0 || j != 0) && !Inside(gx + i * r, gy + j * r)) return false;
      }
    }
    return true;
  }

  // Tests only the points between the two ends. From (0, 10) to (10, 20) in 10 segments, step 5
  // lands on (5, 15).
  bool SegmentCheck(int32_t startX, int32_t endX, int32_t startY, int32_t endY, int32_t segmentCount) const {
    if (segmentCount < 2) return true;
    for (int32_t i = 1; i < segmentCount; ++i) {
      const float t = std::clamp(static_cast<float>(i) / static_cast<float>(segmentCount), 0.f, 1.f);
      const auto x = static_cast<int32_t>(static_cast<float>(startX) + static_cast<float>(endX - startX) * t);
      const auto y = static_cast<int32_t>(static_cast<float>(startY) + static_cast<float>(endY - startY) * t);
      if (!Inside(x, y)) return false;
    }
    return true;
  }

  // Walks the whole border first, then samples the interior at random. Passing therefore makes a
  // clear square likely, not certain.
  bool Precise(int32_t gx, int32_t gy, int32_t r, std::mt19937& random) const {
    const int32_t left = gx - r, right = gx + r, bottom = gy - r, top = gy + r;
    for (int32_t y = bottom; y <= top; ++y) {
      if (!Inside(left, y) || !Inside(right, y)) return false;
    }
    for (int32_t x = left; x <= right; ++x) {
      if (!Inside(x, top) || !Inside(x, bottom)) return false;
    }
    // Compares the span: `r` = 10 gives 20 and skips this part, `r` = 11 gives 22 and runs it.
    if (2 * r >= kDiamondTestSize) {
      for (int32_t x = left; x <= right; ++x) {
        if (!Inside(x, gy)) return false;
      }
      for (int32_t y = bottom; y <= top; ++y) {
        if (!Inside(gx, y)) return false;
      }
      // The four segments join the middles of the square's edges into a diamond.
      if (!SegmentCheck(left, gx, gy, top, r) || !SegmentCheck(left, gx, gy, bottom, r) ||
          !SegmentCheck(gx, right, bottom, gy, r) || !SegmentCheck(gx, right, top, gy, r)) {
        return false;
      }
    }
    // At radius 0 there is no interior, and the distributions below need a lower bound not above
    // the upper one.
    if (right <= left + 1 || top <= bottom + 1) return true;
    std::uniform_int_distribution<int32_t> column(left + 1, right - 1);
    std::uniform_int_distribution<int32_t> row(bottom + 1, top - 1);
    for (int32_t s = 0; s < 2 * r; ++s) {
      const int32_t x = column(random);
      const int32_t y = row(random);
      if (!Inside(x, y)) return false;
    }
    return true;
  }

  // Steps outward by 100 until a test fails, then bisects, taking it that smaller squares pass
  // when a larger one does. For a true radius of 37, `hi` stops at 100, the middles 50, 25, 37,
  // 43, 40 and 38 are tried, and `lo` = 37 with `hi` = 38 returns 37. The result is 0 when no
  // tried radius passes.
  int32_t RadiusTest(int32_t gridIndex, std::mt19937* random) const {
    const int32_t gx = grid_.GetGX(gridIndex), gy = grid_.GetGY(gridIndex);
    auto test = [&](int32_t r) { return random ? Precise(gx, gy, r, *random) : Approximate(gx, gy, r); };
    int32_t hi = kRadiusProbeStep;
    while (test(hi)) hi += kRadiusProbeStep;
    int32_t lo = 0;
    for (int step = 0; step < kMostRadiusSteps && hi - lo >= 2; ++step) {
      const int32_t mid = (lo + hi) / 2;
      (test(mid) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
  }

 private:
  const Room& room_;
  const GridCoreData& grid_;
};

}  // namespace

Room::Room(RoomGridStructureType gridStructureType) : gridStructureType_(gridStructureType) {}

// The run form keeps no pixel list, so its count is the total from `Add` and `AddGridCount`.
int32_t Room::GridCount() const {
  return gridStructureType_ == RoomGridStructureType::CompressedList ? gridCount_ : static_cast<int32_t>(grids_.size());
}

void Room::Add(int32_t gridIndex) {
  if (gridStructureType_ == RoomGridStructureType::NormalList) grids_.push_back(gridIndex);
  ++gridCount_;
}

void Room::InitIndexAndSizeList(int32_t length) {
  gridIndexList.clear();
  gridSizeList.clear();
  // A negative length would turn into a huge size in the cast, hence the clamp to 0.
  gridIndexList.reserve(static_cast<size_t>(std::max(length, 0)));
  gridSizeList.reserve(static_cast<size_t>(std::max(length, 0)));
}

void Room::AddIndexAndSize(int32_t index, int32_t size) {
  if (gridStructureType_ != RoomGridStructureType::CompressedList) return;
  gridIndexList.push_back(index);
  gridSizeList.push_back(size);
}

bool Room::Contains(int32_t gridIndex) const {
  const GridCoreData* grid = GridCoreData::current.get();
  if (gridIndex < 0 || !grid || gridIndex >= grid->length) return false;
  if (static_cast<size_t>(gridIndex) >= grid->roomIDs.size()) return false;
  return HoldsId(roomID) && grid->roomIDs[gridIndex] == roomID;
}

bool Room::Contains(int32_t gx, int32_t gy) const {
  const GridCoreData* grid = GridCoreData::current.get();
  if (!grid || !grid->Inside(gx, gy)) return false;
  const int32_t index = grid->GetGridIndex(gx, gy);
  if (static_cast<size_t>(index) >= grid->roomIDs.size()) {
    engine::LogError("Room.Contains({0},{1}) fail,gridIndex={2}, roomIDs.Length={3}", gx, gy, index,
                     grid->roomIDs.empty() ? -1 : static_cast<int64_t>(grid->roomIDs.size()));
    return false;
  }
  return HoldsId(roomID) && grid->roomIDs[index] == roomID;
}

bool Room::ContainsAndValid(int32_t gx, int32_t gy) const {
  const GridCoreData* grid = GridCoreData::current.get();
  return grid && CenterSearch(*this, *grid).Inside(gx, gy);
}

void Room::CalcRoomColorAndValid(std::span<const Color32> allColors, int32_t smallRoomDiff) {
  if (const GridCoreData* grid = GridCoreData::current.get()) CalcRoomColorAndValid(allColors, smallRoomDiff, *grid);
}

// Only pixels with line factor 0 feed the colour, but one transparent or near-white pixel anywhere
// in the list sets `isNotPaintColor`.
void Room::CalcRoomColorAndValid(std::span<const Color32> allColors, int32_t smallRoomDiff, const GridCoreData& grid) {
  RoomColorCalculator calculator;
  int32_t counted = 0;
  bool notPaint = false;
  for (int32_t index : grids_) {
    if (index < 0 || static_cast<size_t>(index) >= allColors.size()) continue;
    const Color32 pixel = allColors[index];
    if (static_cast<size_t>(index) < grid.lineFactors.size() && grid.lineFactors[index] == 0) {
      calculator.AddColor(pixel);
      ++counted;
    }
    if (pixel.a == 0 || PaintColorUtil::IsSameRGB(pixel, kWhite, kWhiteDiff)) notPaint = true;
  }
  isNotPaintColor = notPaint;
  // The count must exceed the limit: with `smallRoomDiff` 5, five pixels leave the region invalid
  // and six let it have a colour. A negative limit acts as 0.
  if (counted > std::max(smallRoomDiff, 0)) {
    isValid = calculator.TryCalcColor(color);
  } else {
    color = {0, 0, 0, 255};
    isValid = false;
  }
}

void Room::CalcCenter() {
  if (const GridCoreData* grid = GridCoreData::current.get()) CalcCenter(*grid);
}

void Room::CalcCenter(const GridCoreData& grid) {
  const CenterSearch search(*this, grid);
  // Seeding with the id makes the random samples repeat, so the same region on the same grid gets
  // the same centre.
  std::mt19937 random(static_cast<uint32_t>(roomID));
  std::mt19937* precise = CanPaint() ? &random : nullptr;
  int32_t bestRadius = -1, bestGrid = -1;
  for (int32_t index : grids_) {
    const int32_t radius = search.RadiusTest(index, precise);
    // Starting from -1 lets a pixel of radius 0 become the centre, and ties keep the earlier
    // pixel. An empty list leaves both results at -1.
    if (radius > bestRadius) {
      bestRadius = radius;
      bestGrid = index;
    }
  }
  centerGrid = bestGrid;
  centerGridRadius = bestRadius;
}

void Room::AddSubColorRoom(std::shared_ptr<Room> room) {
  // The id is copied now, so this region's `roomID` must already be final; `room` must not be
  // null.
  room->parentRoomID = roomID;
  subRooms.push_back(std::move(room));
}

}  // namespace Tessary
