#pragma once

namespace Tessary {

/// Fills every slot through which a level calls up into a higher one (the `slots.h` of each level), before start-up
/// creates its first manager. Each filling reads what it reaches when it is called, so it answers for whatever
/// screen or controller exists at that moment.
void FillSlots();

}  // namespace Tessary
