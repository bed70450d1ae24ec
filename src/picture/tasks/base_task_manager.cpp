/*
 * Runs queued tasks one by one on a lazily started worker thread and brings their completions back
 * to the main thread. AddTask queues, RunTask takes a task and runs it, then posts its OnFinish
 * through DispatchMainLoop, and Update drains those posts. One mutex guards the task queue and the
 * running task, another the completions, and the two are never held together. CheckInit works
 * without a lock, so AddTask relies on its callers not racing for the first task.
 */
#include "picture/tasks/base_task_manager.h"

#include <pthread.h>

#include "engine/core/log.h"
#include "engine/core/logged_call.h"
#include "engine/scene/node.h"

namespace Tessary {

// Repeating StopThread after OnDestroy is harmless, as the thread is no longer joinable;
// destroying a joinable std::thread would end the program.
BaseTaskManager::~BaseTaskManager() { StopThread(); }

void BaseTaskManager::Awake() {
  if (!GetNode().ParentPtr()) engine::Scenes::KeepAcrossLoads(GetNode());
}

void BaseTaskManager::AddTask(std::shared_ptr<Task> task) {
  if (!task) return;
  CheckInit();
  {
    std::lock_guard lock(m_TaskQueueLock);
    m_TaskQueue.push_back(std::move(task));
  }
  taskQueueChanged_.notify_one();
}

void BaseTaskManager::AddTask(std::function<void()> onRun, std::function<void()> onFinish) {
  if (!onRun) return;
  AddTask(std::make_shared<GenericTask>(std::move(onRun), std::move(onFinish)));
}

void BaseTaskManager::DispatchMainLoop(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(m_MainLoopQueueLock);
  m_MainDispatchQueue.push_back(std::move(action));
}

int BaseTaskManager::GetTaskQueueCount() const {
  std::lock_guard lock(m_TaskQueueLock);
  return static_cast<int>(m_TaskQueue.size());
}

std::optional<std::string> BaseTaskManager::GetCurrentRunningTaskName() const {
  std::lock_guard lock(m_TaskQueueLock);
  if (!m_CurrentRunningTask) return std::nullopt;
  return m_CurrentRunningTaskName;
}

void BaseTaskManager::Update() {
  // One action at a time, so that the worker can queue the next completion while this one runs; an action queued
  // meanwhile still runs in this drain.
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(m_MainLoopQueueLock);
      if (m_MainDispatchQueue.empty()) return;
      // The action is moved out so that it runs unlocked; one that calls DispatchMainLoop would
      // otherwise deadlock on the non-recursive mutex.
      action = std::move(m_MainDispatchQueue.front());
      m_MainDispatchQueue.pop_front();
    }
    if (action) engine::RunLogged(action, [this] { return fmt::format("{}: a task's completion", ClassName()); });
  }
}

void BaseTaskManager::OnDestroy() { StopThread(); }

void BaseTaskManager::CheckInit() {
  if (m_IsInit) return;
  m_IsInit = true;
  // Set before the thread exists, or RunTask could see false and leave at once.
  m_Start = true;
  m_RunThread = std::thread([this, name = GetThreadName()] {
    if (!name.empty()) pthread_setname_np(pthread_self(), name.c_str());
    RunTask();
  });
}

void BaseTaskManager::RunTask() {
  while (m_Start) {
    std::shared_ptr<Task> task;
    {
      std::unique_lock lock(m_TaskQueueLock);
      if (m_TaskQueue.empty()) {
        m_CurrentRunningTask.reset();
        m_CurrentRunningTaskName.clear();
        // The predicate is checked under the lock, so a task added just before the wait is not
        // missed; `continue` then tests m_Start again.
        taskQueueChanged_.wait_for(lock, kIdleSleep, [this] { return !m_TaskQueue.empty() || !m_Start; });
        continue;
      }
      task = std::move(m_TaskQueue.front());
      m_TaskQueue.pop_front();
      m_CurrentRunningTask = task;
      m_CurrentRunningTaskName = task->Name();
    }
    engine::RunLogged([&] { task->Run(); }, [&] { return fmt::format("{}: task {}", GetThreadName(), task->Name()); });
    // The captured pointer keeps the task alive until the main thread completes it. No time is
    // measured here, so the cost passed is -1.
    DispatchMainLoop([task] { task->OnFinish(-1); });
    std::lock_guard lock(m_TaskQueueLock);
    m_CurrentRunningTask.reset();
    m_CurrentRunningTaskName.clear();
  }
}

void BaseTaskManager::StopThread() {
  std::shared_ptr<Task> running;
  {
    std::lock_guard lock(m_TaskQueueLock);
    // Changed under the lock so that a worker about to sleep cannot miss the notification.
    m_Start = false;
    running = m_CurrentRunningTask;
  }
  taskQueueChanged_.notify_all();
  if (running) running->ForceStop();
  // Blocks the caller until the running task's Run returns.
  if (m_RunThread.joinable()) m_RunThread.join();
}

BaseTaskManager::GenericTask::GenericTask(std::function<void()> onRun, std::function<void()> onFinish)
    : Task("GenericTask"), m_OnRun(std::move(onRun)), m_OnFinish(std::move(onFinish)) {}

void BaseTaskManager::GenericTask::Run() {
  if (m_OnRun) m_OnRun();
}

void BaseTaskManager::GenericTask::OnFinish(float costTime) {
  // Copied first, because Dispose clears m_OnFinish. Unlike onComplete, this action also runs for
  // a force-stopped task.
  std::function<void()> finish = m_OnFinish;
  Task::OnFinish(costTime);
  Dispose();
  if (finish) finish();
}

void BaseTaskManager::GenericTask::Dispose() {
  Task::Dispose();
  m_OnRun = nullptr;
  m_OnFinish = nullptr;
}

}  // namespace Tessary
