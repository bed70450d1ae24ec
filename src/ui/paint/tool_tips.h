#pragma once

#include "engine/anim/tween.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// The pulse that the hint and bucket tips share: the icon grows to 1.8 and back while it dims to 0.8 and back,
/// twice, placed on `sequence` from `at` seconds.
void InsertToolPulse(engine::Sequence& sequence, float at, const engine::Ref<engine::Node>& iconImage);

}  // namespace Tessary::UI
