/*
 * Adds scale and fade tweens for an icon to a sequence owned by the caller, which decides when it
 * plays.
 */
#include "ui/paint/tool_tips.h"

#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"

namespace Tessary::UI {
namespace {

constexpr float kPulseScale = 1.8f;
constexpr float kPulseAlpha = 0.8f;
constexpr float kPulseHalf = 0.2f;
constexpr int kPulses = 2;

}  // namespace

void InsertToolPulse(engine::Sequence& sequence, float at, const engine::Ref<engine::Node>& iconImage) {
  engine::Ref<engine::Graphic> graphic =
      iconImage ? iconImage->GetComponent<engine::Graphic>() : engine::Ref<engine::Graphic>();
  for (int i = 0; i < kPulses; ++i) {
    // One pulse takes two halves of 0.2 seconds. With `at` 1 the pulses start at 1.0 and 1.4, and
    // the last ends at 1.8.
    const float start = at + static_cast<float>(i) * 2 * kPulseHalf;
    sequence.Insert(start, engine::Tween::Scale(iconImage, kPulseScale, kPulseHalf))
        .Insert(start + kPulseHalf, engine::Tween::Scale(iconImage, 1.f, kPulseHalf));
    // An icon without a graphic still pulses in size, only without dimming.
    if (graphic) {
      sequence.Insert(start, engine::Tween::Fade(graphic, kPulseAlpha, kPulseHalf))
          .Insert(start + kPulseHalf, engine::Tween::Fade(graphic, 1.f, kPulseHalf));
    }
  }
}

}  // namespace Tessary::UI
