#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace Tessary {

/// The pixel grid of one picture: line factors and the region that owns each pixel. Pixels are addressed by
/// (gx, gy) or by the grid index gx + gy * width; row 0 is the bottom row of the picture.
class GridCoreData {
 public:
  /// The region id of a pixel that no region owns (lines and unclaimed pixels).
  static constexpr uint16_t kNoRoom = 0xFFFF;

  /// The grid of the picture being processed or painted, or none. Set and cleared on the main thread only.
  static std::shared_ptr<GridCoreData> current;
  /// Drops the current grid's arrays and forgets it.
  static void ClearCurrent();

  int32_t width = 0;
  int32_t height = 0;
  int32_t length = 0;
  /// 0 (no line) to 255 (full line) per pixel.
  std::vector<uint8_t> lineFactors;
  /// The owning region's id per pixel, or `kNoRoom`.
  std::vector<uint16_t> roomIDs;

  int32_t GetGX(int32_t gridIndex) const { return gridIndex % width; }
  int32_t GetGY(int32_t gridIndex) const { return gridIndex / width; }
  int32_t GetGridIndex(int32_t gx, int32_t gy) const { return gx + gy * width; }
  bool Inside(int32_t gx, int32_t gy) const { return gx >= 0 && gy >= 0 && gx < width && gy < height; }

  void Dispose();
};

}  // namespace Tessary
