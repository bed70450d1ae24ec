#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"

namespace Game {

class CoroutineInfo;

/// The shared routine runner, for code that is not itself a component: delays, waits and step-per-frame loops run
/// on this one persistent component, and stop when it ends with the app. Every operation belongs to the main thread
/// and ignores an empty action or routine. An action here has no owner of its own, so it holds `Ref`s, never `this`.
class CoroutineController final : public EngineSingleton<CoroutineController> {
 public:
  using Action = std::function<void()>;

  /// Runs the action after max(delay, 0) seconds of game time, which stands still while the time scale is 0.
  static engine::RoutineHandle DelayDoAction(float delay, Action action);
  /// The same in real time when `realTime` is set.
  static engine::RoutineHandle DelayDoAction(bool realTime, float delay, Action action);
  /// Runs the action in the next frame.
  static void DelayDoActionNextFrame(Action action);
  /// Runs the action `frames` frames later; at once, inside the call, for 0 or fewer.
  static void DelayDoActionOnMultiFrame(int frames, Action action);
  /// Starts the routine on the controller.
  static engine::RoutineHandle DoCoroutine(engine::Routine routine);
  /// Wraps the routine, without starting it, so that it can be paused, stopped or run to its end.
  static std::shared_ptr<CoroutineInfo> CreateCoroutine(engine::Routine routine);

 private:
  void OnInit() override {}
};

}  // namespace Game
