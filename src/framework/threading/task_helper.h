#pragma once

#include <functional>

namespace Game {

/// Two shortcuts for handing work to another thread.
class TaskHelper {
 public:
  /// Runs the action once on a pool thread; an empty one is ignored. The action must touch no engine object and no
  /// preference setter, and hands its result back through `DispatchMainQueue`.
  static void DispatchThread(std::function<void()> action);
  /// Posts the action to the main-thread queue; an empty one is ignored. Any thread.
  static void DispatchMainQueue(std::function<void()> action);

  TaskHelper() = delete;
};

}  // namespace Game
