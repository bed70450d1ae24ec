#pragma once

#include "minigames/sort/sort_drag_handler.h"
#include "minigames/sort/storage_jar_item.h"

namespace Tessary {

/// The finger on the jar puzzle.
class JarGameHandler final : public SortDragHandler<StorageJarItem> {};

}  // namespace Tessary
