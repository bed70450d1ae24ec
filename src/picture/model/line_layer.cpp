/*
 * Visits the line factors of whichever grid is current at the call; without a grid or an action it
 * does nothing.
 */
#include "picture/model/line_layer.h"

#include "picture/model/grid_core_data.h"

namespace Tessary {

void LineLayer::ForEachGrid(const std::function<void(int32_t)>& action) const {
  const GridCoreData* grid = GridCoreData::current.get();
  if (!action || !grid) return;
  const int32_t count = static_cast<int32_t>(grid->lineFactors.size());
  for (int32_t i = 0; i < count; ++i) {
    if (IsLine(grid->lineFactors[i])) action(i);
  }
}

}  // namespace Tessary
