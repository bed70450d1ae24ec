#pragma once

#include <functional>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/anim/curve.h"
#include "engine/core/routine.h"
#include "framework/windows/base_window_component.h"
#include "framework/windows/ui_action.h"

namespace engine {
class Node;
}

namespace Game::UI {

/// Small moves, scales and delays that every window may run on itself.
class BaseUITween : public BaseWindowComponent {
 public:
  /// Moves `target`'s local position from `from` to `to` over `duration` seconds of game time, shaped by `curve`
  /// when it has more than one key (and then not clamped), else in a straight line. Runs on this window: it stops
  /// when the window is deactivated or destroyed. A missing target only runs `onComplete`.
  engine::RoutineHandle MoveTo(engine::Ref<engine::Node> target, Action onComplete, std::optional<engine::Curve> curve,
                               glm::vec3 from, glm::vec3 to, float duration);
  /// The same for the local scale.
  engine::RoutineHandle ScaleTo(engine::Ref<engine::Node> target, Action onComplete, std::optional<engine::Curve> curve,
                                glm::vec3 from, glm::vec3 to, float duration);

  void DelayDoAction(float delay, Action action) { DelayDoAction(delay, false, false, std::move(action)); }
  void DelayDoAction(float delay, bool dependentSelf, Action action) {
    DelayDoAction(delay, dependentSelf, false, std::move(action));
  }
  /// Runs `action` after max(delay, 0) seconds of game time, then at the end of that frame when asked, while the
  /// window's node still exists. It runs on this window when `dependentSelf` is set, else on the window manager,
  /// so that it outlives the window's deactivation.
  void DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, Action action);
  /// Runs `action` in the next frame while the window's node still exists, on the window manager.
  void DelayDoActionNextFrame(Action action);
};

}  // namespace Game::UI
