#include "picture/model/grid_core_data.h"

namespace Tessary {

std::shared_ptr<GridCoreData> GridCoreData::current;

void GridCoreData::ClearCurrent() {
  if (!current) return;
  current->Dispose();
  current.reset();
}

void GridCoreData::Dispose() {
  // Assigning empty vectors frees their memory, which `= {}` would keep.
  lineFactors = std::vector<uint8_t>();
  roomIDs = std::vector<uint16_t>();
}

}  // namespace Tessary
