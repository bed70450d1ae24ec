#pragma once

#include <atomic>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "engine/scene/component.h"
#include "picture/tasks/task.h"

namespace Tessary {

/// Runs tasks one after another on a worker thread of its own, started with the first task, and hands their
/// completions back to the main thread, where it runs them every frame. A queued task wakes the worker at once.
class BaseTaskManager : public engine::Component {
 public:
  /// The worker's sleep while it has nothing to do; a new task wakes it earlier.
  static constexpr std::chrono::milliseconds kIdleSleep{70};

  void AddTask(std::shared_ptr<Task> task);
  /// A task made of two actions: `onRun` on the worker, `onFinish` on the main thread.
  void AddTask(std::function<void()> onRun, std::function<void()> onFinish);
  /// Queues an action for the main thread's next drain; callable from any thread.
  void DispatchMainLoop(std::function<void()> action);

  int GetTaskQueueCount() const;
  std::optional<std::string> GetCurrentRunningTaskName() const;
  /// The worker's name; none gives an unnamed thread.
  virtual std::string GetThreadName() const { return {}; }
  /// Whether the worker thread was started.
  bool IsThreadStarted() const { return m_IsInit; }

  void Awake() override;
  /// Runs every completion queued so far, and those they queue, in order.
  void Update() override;
  /// Stops the worker after the task in progress, which is force-stopped; queued tasks never run.
  void OnDestroy() override;

  /// A task of two actions.
  class GenericTask final : public Task {
   public:
    GenericTask(std::function<void()> onRun, std::function<void()> onFinish);
    void Start() override {}
    void Run() override;
    /// Completes, disposes itself and only then calls the finish action.
    void OnFinish(float costTime) override;
    void Dispose() override;

   private:
    std::function<void()> m_OnRun;
    std::function<void()> m_OnFinish;
  };

 protected:
  ~BaseTaskManager() override;

 private:
  void CheckInit();
  void RunTask();
  void StopThread();

  std::mutex m_MainLoopQueueLock;
  std::deque<std::function<void()>> m_MainDispatchQueue;
  std::thread m_RunThread;
  mutable std::mutex m_TaskQueueLock;
  std::condition_variable taskQueueChanged_;
  std::deque<std::shared_ptr<Task>> m_TaskQueue;
  std::shared_ptr<Task> m_CurrentRunningTask;
  std::string m_CurrentRunningTaskName;
  bool m_IsInit = false;
  std::atomic<bool> m_Start = false;
};

}  // namespace Tessary
