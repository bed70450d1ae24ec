#pragma once

namespace Tessary {

/// Whether the highlighted colour group may blink: the preference "HighlightFlashStatus" when it is set, otherwise
/// only for players who first installed a version below 7.5.0.
bool HighlightFlashSwitch();

}  // namespace Tessary
