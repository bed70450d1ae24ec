/*
 * Interpolates a node's local position or scale over several frames, and runs actions after a
 * wait, using coroutines. Tweens run on the window itself. Delayed actions run on the window or on
 * the UI manager, and the routine checks the window's node after the waiting, just before the
 * action.
 */
#include "framework/windows/base_ui_tween.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "framework/windows/ui_manager.h"

namespace Game::UI {
namespace {

// A target already missing at the start still gets its completion, but one lost midway ends the
// routine without it. Progress grows by frame time over duration: from 0 to 10 in 0.5 seconds, a
// first frame of 0.1 gives progress 0.2 and an unshaped value of 2.
engine::Routine TweenLocal(engine::Ref<engine::Node> target, Action onComplete, std::optional<engine::Curve> curve,
                           glm::vec3 from, glm::vec3 to, float duration, bool scale) {
  auto apply = [&target, scale](glm::vec3 value) {
    if (scale) {
      target->SetLocalScale(value);
    } else {
      target->SetLocalPosition(value);
    }
  };
  if (!target) {
    if (onComplete) onComplete();
    co_return;
  }
  // Keeps the division below away from zero, so a zero or negative duration ends after about one
  // frame.
  duration = std::max(duration, 0.0001f);
  const bool shaped = curve && curve->Keys().size() > 1;
  float progress = 0;
  apply(from);
  while (true) {
    co_await engine::NextFrame{};
    if (!target) co_return;
    progress += engine::Time::DeltaTime() / duration;
    const float t = shaped ? curve->Evaluate(progress) : std::clamp(progress, 0.0f, 1.0f);
    apply(from + (to - from) * t);
    if (progress >= 1) {
      // Lands exactly on the end value, whatever the curve gave for a progress past 1.
      apply(to);
      if (onComplete) onComplete();
      co_return;
    }
  }
}

engine::Routine DelayThenRun(engine::Ref<engine::Node> window, float delay, bool waitForEndOfFrame, Action action) {
  co_await engine::Seconds(std::max(delay, 0.0f));
  if (waitForEndOfFrame) co_await engine::EndOfFrame{};
  if (window && !window->IsDestroying()) action();
}

engine::Routine NextFrameThenRun(engine::Ref<engine::Node> window, Action action) {
  co_await engine::NextFrame{};
  if (window && !window->IsDestroying()) action();
}

}  // namespace

engine::RoutineHandle BaseUITween::MoveTo(engine::Ref<engine::Node> target, Action onComplete,
                                          std::optional<engine::Curve> curve, glm::vec3 from, glm::vec3 to,
                                          float duration) {
  return StartRoutine(TweenLocal(target, std::move(onComplete), std::move(curve), from, to, duration, false));
}

engine::RoutineHandle BaseUITween::ScaleTo(engine::Ref<engine::Node> target, Action onComplete,
                                           std::optional<engine::Curve> curve, glm::vec3 from, glm::vec3 to,
                                           float duration) {
  return StartRoutine(TweenLocal(target, std::move(onComplete), std::move(curve), from, to, duration, true));
}

void BaseUITween::DelayDoAction(float delay, bool dependentSelf, bool waitForEndOfFrame, Action action) {
  // Calling an empty std::function throws, so an empty action starts no routine.
  if (!action) return;
  engine::Routine routine = DelayThenRun(NodeRef(), delay, waitForEndOfFrame, std::move(action));
  if (dependentSelf) {
    StartRoutine(std::move(routine));
  } else {
    UIManager::Instance()->StartRoutine(std::move(routine));
  }
}

void BaseUITween::DelayDoActionNextFrame(Action action) {
  if (!action) return;
  UIManager::Instance()->StartRoutine(NextFrameThenRun(NodeRef(), std::move(action)));
}

}  // namespace Game::UI
