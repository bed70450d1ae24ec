#pragma once

#include <cstdint>
#include <vector>

namespace Tessary {

/// The pixels of one region as runs: each run starts at a pixel index (rows from the bottom) and spans a length.
struct RoomAreaRawData {
  int32_t roomID = 0;
  std::vector<int32_t> indexList;
  std::vector<int32_t> sizeList;
};

/// The region-area block of a picture container: exact pixels for regions that a flood fill cannot find.
struct RoomAreaData {
  std::vector<RoomAreaRawData> datas;
};

}  // namespace Tessary
