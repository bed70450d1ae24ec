#pragma once

#include "engine/anim/tween.h"
#include "engine/ui/canvas/canvas_group.h"

namespace Tessary::UI {

/// A tween of a canvas group's alpha, which ends with the group.
inline engine::Tween FadeGroup(engine::Ref<engine::CanvasGroup> group, float alpha, float duration) {
  if (!group) return {};
  return engine::Tween::To<float>(
      engine::Ref<engine::Object>(group.Get()), [group] { return group ? group->Alpha() : 0.f; },
      [group](float value) {
        if (engine::CanvasGroup* live = group.Get()) live->SetAlpha(value);
      },
      alpha, duration);
}

}  // namespace Tessary::UI
