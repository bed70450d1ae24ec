#pragma once

#include <cstdint>
#include <vector>

namespace Tessary {

/// One colour group of a picture container: the regions that take one colour.
struct RoomGroupData {
  int32_t id = 0;
  std::vector<int32_t> roomIds;
  int32_t R = 0;
  int32_t G = 0;
  int32_t B = 0;
  /// The sub-colour; all three 0 means the group has none.
  int32_t SR = 0;
  int32_t SG = 0;
  int32_t SB = 0;
};

}  // namespace Tessary
