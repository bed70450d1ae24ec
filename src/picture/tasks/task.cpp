#include "picture/tasks/task.h"

namespace Tessary {

Task::Task(std::string name) : name_(std::move(name)) {}

void Task::OnFinish(float costTime) {
  costTime_ = costTime;
  isCompleted_ = true;
  bool stopped = false;
  {
    std::lock_guard lock(lockForceStop_);
    stopped = IsForceStopped();
  }
  if (stopped || !onComplete) return;
  // A copy runs, since a completion commonly disposes of its task, and with it of `onComplete` and its captures.
  const std::function<void(Task&)> complete = onComplete;
  complete(*this);
}

void Task::Dispose() {
  onComplete = nullptr;
  isDisposed_ = true;
}

void Task::ForceStop() {
  std::lock_guard lock(lockForceStop_);
  isForceStop_.store(true, std::memory_order_release);
}

}  // namespace Tessary
