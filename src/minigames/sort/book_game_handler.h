#pragma once

#include "minigames/sort/sort_drag_handler.h"
#include "minigames/sort/storage_book_item.h"

namespace Tessary {

/// The finger on the book puzzle: lifts the book drawn on top under it, slides it along the shelf and drops it.
class BookGameHandler final : public SortDragHandler<StorageBookItem> {};

}  // namespace Tessary
