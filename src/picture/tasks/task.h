#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <string>

namespace Tessary {

/// A piece of heavy work: `Run` goes on a task manager's worker thread, `OnFinish` comes back on the main thread.
/// Tasks are shared: the manager holds them while they wait, run and complete.
class Task : public std::enable_shared_from_this<Task> {
 public:
  /// `name` is the concrete task's class name.
  explicit Task(std::string name);
  virtual ~Task() = default;
  Task(const Task&) = delete;
  Task& operator=(const Task&) = delete;

  const std::string& Name() const { return m_Name; }
  void SetName(std::string name) { m_Name = std::move(name); }
  /// -1 until completed.
  float CostTime() const { return m_CostTime; }
  bool IsCompleted() const { return m_IsCompleted; }

  /// Called on the main thread when the task completes, unless it was force-stopped.
  std::function<void(Task&)> onComplete;

  /// Queues the task somewhere.
  virtual void Start() = 0;
  /// The body, on the worker thread. A body checks `IsForceStopped` where it can stop.
  virtual void Run() = 0;
  /// Main thread: records the cost, marks the task completed and calls `onComplete` unless force-stopped.
  /// Subclasses do their own completion first and then call this.
  virtual void OnFinish(float costTime);
  /// Forgets `onComplete`.
  virtual void Dispose();
  /// From any thread. Subclasses add their own stopping.
  virtual void ForceStop();

  bool IsForceStopped() const { return m_IsForceStop.load(std::memory_order_acquire); }
  bool IsDisposed() const { return m_IsDisposed; }

 private:
  std::string m_Name;
  float m_CostTime = -1;
  bool m_IsCompleted = false;
  std::recursive_mutex m_Lock_ForceStop;
  std::atomic<bool> m_IsForceStop = false;
  bool m_IsDisposed = false;
};

}  // namespace Tessary
