#include "picture/tasks/task.h"

namespace Tessary {

Task::Task(std::string name) : m_Name(std::move(name)) {}

void Task::OnFinish(float costTime) {
  m_CostTime = costTime;
  m_IsCompleted = true;
  bool stopped = false;
  {
    std::lock_guard lock(m_Lock_ForceStop);
    stopped = IsForceStopped();
  }
  if (stopped || !onComplete) return;
  // A copy runs, since a completion commonly disposes of its task, and with it of `onComplete` and its captures.
  const std::function<void(Task&)> complete = onComplete;
  complete(*this);
}

void Task::Dispose() {
  onComplete = nullptr;
  m_IsDisposed = true;
}

void Task::ForceStop() {
  std::lock_guard lock(m_Lock_ForceStop);
  m_IsForceStop.store(true, std::memory_order_release);
}

}  // namespace Tessary
