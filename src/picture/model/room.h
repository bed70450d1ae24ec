#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "picture/model/color32.h"
#include "picture/model/room_bounds.h"

namespace Tessary {

class GridCoreData;

/// One paintable region: its colour, its pixels (a plain list or runs of consecutive grid indices), its outline,
/// its number centre and its bounds. Sub-colour regions hang under the region they are drawn on.
class Room {
 public:
  enum class RoomGridStructureType : uint8_t { NormalList = 0, CompressedList = 1 };

  explicit Room(RoomGridStructureType gridStructureType);

  Color32 color;
  int32_t roomID = -1;
  int32_t groupID = -1;
  /// For a sub-colour region, the id of the region it is drawn on; -1 otherwise.
  int32_t parentRoomID = -1;
  std::vector<std::shared_ptr<Room>> subRooms;
  int32_t centerGrid = -1;
  /// Radius of the largest square around the centre inside the region: its size for numbers, hints and the bucket.
  int32_t centerGridRadius = 0;
  RoomBounds bounds;
  bool isValid = false;
  bool isNotPaintColor = false;

  RoomGridStructureType GridStructureType() const { return gridStructureType_; }
  int32_t GridCount() const;
  void Add(int32_t gridIndex);
  void InitIndexAndSizeList(int32_t length);
  void AddIndexAndSize(int32_t index, int32_t size);
  /// Counts pixels that a builder stores as runs, as `Add` counts one.
  void AddGridCount(int32_t count) { gridCount_ += count; }
  void SetOutline(std::vector<int32_t> outlineGridArray) { outlineGrids_ = std::move(outlineGridArray); }

  const std::vector<int32_t>& Grids() const { return grids_; }
  const std::vector<int32_t>& OutlineGrids() const { return outlineGrids_; }
  const std::vector<int32_t>& GridIndexList() const { return gridIndexList; }
  const std::vector<int32_t>& GridSizeList() const { return gridSizeList; }

  /// Every pixel of the region in order, then, when `includeOutline`, every outline entry (repeats included).
  template <typename F>
  void ForEachGrid(bool includeOutline, F&& onForEach) const {
    if (gridStructureType_ == RoomGridStructureType::NormalList) {
      for (int32_t grid : grids_) onForEach(grid);
    } else {
      ForEachRun([&](int32_t start, int32_t size) {
        for (int32_t i = start; i < start + size; ++i) onForEach(i);
      });
    }
    if (includeOutline) {
      for (int32_t grid : outlineGrids_) onForEach(grid);
    }
  }
  template <typename F>
  void ForEachGrid(F&& onForEach) const {
    ForEachGrid(true, std::forward<F>(onForEach));
  }
  /// The pixels as runs (start, size); the plain form gives one run per pixel. The outline is not included.
  template <typename F>
  void ForEachRun(F&& onRun) const {
    if (gridStructureType_ == RoomGridStructureType::NormalList) {
      for (int32_t grid : grids_) onRun(grid, 1);
      return;
    }
    const size_t runs = std::min(gridIndexList.size(), gridSizeList.size());
    for (size_t r = 0; r < runs; ++r) onRun(gridIndexList[r], gridSizeList[r]);
  }

  bool CanPaint() const { return isValid && !isNotPaintColor; }
  /// Whether the current grid gives this pixel to this region.
  bool Contains(int32_t gridIndex) const;
  bool Contains(int32_t gx, int32_t gy) const;
  /// As `Contains`, and the pixel's line factor is at most 9.
  bool ContainsAndValid(int32_t gx, int32_t gy) const;

  /// Image mode: colour and validity from the picture's colours, one per grid index, and the current grid.
  void CalcRoomColorAndValid(std::span<const Color32> allColors, int32_t smallRoomDiff);
  void CalcRoomColorAndValid(std::span<const Color32> allColors, int32_t smallRoomDiff, const GridCoreData& grid);
  /// Image mode: the centre pixel and its radius, tested against the current grid.
  void CalcCenter();
  void CalcCenter(const GridCoreData& grid);

  void AddSubColorRoom(std::shared_ptr<Room> room);

 private:
  std::vector<int32_t> grids_;
  std::vector<int32_t> outlineGrids_;
  std::vector<int32_t> gridIndexList;
  std::vector<int32_t> gridSizeList;
  int32_t gridCount_ = 0;
  RoomGridStructureType gridStructureType_;
};

}  // namespace Tessary
