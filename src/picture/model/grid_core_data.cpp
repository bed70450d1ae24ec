#include "picture/model/grid_core_data.h"

namespace Tessary {

std::shared_ptr<GridCoreData> GridCoreData::current;

void GridCoreData::ClearCurrent() {
  if (!current) return;
  current->Dispose();
  current.reset();
}

void GridCoreData::Dispose() {
  lineFactors = {};
  roomIDs = {};
}

}  // namespace Tessary
