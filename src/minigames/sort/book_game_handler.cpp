/*
 * Holds the handler's ENGINE_COMPONENT line; its behaviour comes from SortDragHandler.
 */
#include "minigames/sort/book_game_handler.h"

namespace Tessary {

ENGINE_COMPONENT(BookGameHandler);

}  // namespace Tessary
