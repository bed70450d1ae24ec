#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace Tessary {

/// A named marker over some regions of a picture. The container carries it; the game does not read it.
struct ImageItemData {
  std::string itemName;
  std::string itemType;
  std::vector<int32_t> roomdIds;
  int32_t cx = 0;
  int32_t cy = 0;
};

}  // namespace Tessary
