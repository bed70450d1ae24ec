#pragma once

#include <functional>
#include <memory>

#include "engine/core/routine.h"

namespace Tessary {

class Task;

struct TaskExtension {
  /// Waits, frame by frame on the shared routine host, until the task has completed, then disposes it and calls
  /// `onDispose`.
  static engine::RoutineHandle DisposeOnComplete(std::shared_ptr<Task> task, std::function<void()> onDispose = {});
};

}  // namespace Tessary
