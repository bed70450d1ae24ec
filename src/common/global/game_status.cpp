/*
 * Answers whether painting is under way through a query slot.
 */
#include "common/global/game_status.h"

#include "common/slots.h"

namespace Tessary {

// An unset slot counts as not painting and is never called.
bool GameStatus::isInPainting() { return CommonSlots::paintingQuery && CommonSlots::paintingQuery(); }

}  // namespace Tessary
