#include "picture/tasks/base_task_manager.h"

#include <pthread.h>

#include <exception>

#include "engine/core/log.h"
#include "engine/scene/node.h"

namespace Tessary {

BaseTaskManager::~BaseTaskManager() { StopThread(); }

void BaseTaskManager::Awake() {
  if (!GetNode().ParentPtr()) engine::Scenes::KeepAcrossLoads(GetNode());
}

void BaseTaskManager::AddTask(std::shared_ptr<Task> task) {
  if (!task) return;
  CheckInit();
  {
    std::lock_guard lock(taskQueueLock_);
    taskQueue_.push_back(std::move(task));
  }
  taskQueueChanged_.notify_one();
}

void BaseTaskManager::AddTask(std::function<void()> onRun, std::function<void()> onFinish) {
  if (!onRun) return;
  AddTask(std::make_shared<GenericTask>(std::move(onRun), std::move(onFinish)));
}

void BaseTaskManager::DispatchMainLoop(std::function<void()> action) {
  if (!action) return;
  std::lock_guard lock(mainLoopQueueLock_);
  mainDispatchQueue_.push_back(std::move(action));
}

int BaseTaskManager::GetTaskQueueCount() const {
  std::lock_guard lock(taskQueueLock_);
  return static_cast<int>(taskQueue_.size());
}

std::optional<std::string> BaseTaskManager::GetCurrentRunningTaskName() const {
  std::lock_guard lock(taskQueueLock_);
  if (!currentRunningTask_) return std::nullopt;
  return currentRunningTaskName_;
}

void BaseTaskManager::Update() {
  // One action at a time, so that the worker can queue the next completion while this one runs; an action queued
  // meanwhile still runs in this drain.
  for (;;) {
    std::function<void()> action;
    {
      std::lock_guard lock(mainLoopQueueLock_);
      if (mainDispatchQueue_.empty()) return;
      action = std::move(mainDispatchQueue_.front());
      mainDispatchQueue_.pop_front();
    }
    try {
      if (action) action();
    } catch (const std::exception& failure) {
      engine::LogException("{}: a task's completion failed: {}", ClassName(), failure.what());
    }
  }
}

void BaseTaskManager::OnDestroy() { StopThread(); }

void BaseTaskManager::CheckInit() {
  if (isInit_) return;
  isInit_ = true;
  start_ = true;
  runThread_ = std::thread([this, name = GetThreadName()] {
    if (!name.empty()) pthread_setname_np(pthread_self(), name.c_str());
    RunTask();
  });
}

void BaseTaskManager::RunTask() {
  while (start_) {
    std::shared_ptr<Task> task;
    {
      std::unique_lock lock(taskQueueLock_);
      if (taskQueue_.empty()) {
        currentRunningTask_.reset();
        currentRunningTaskName_.clear();
        taskQueueChanged_.wait_for(lock, kIdleSleep, [this] { return !taskQueue_.empty() || !start_; });
        continue;
      }
      task = std::move(taskQueue_.front());
      taskQueue_.pop_front();
      currentRunningTask_ = task;
      currentRunningTaskName_ = task->Name();
    }
    try {
      task->Run();
    } catch (const std::exception& failure) {
      engine::LogException("{}: task {} failed: {}", GetThreadName(), task->Name(), failure.what());
    }
    DispatchMainLoop([task] { task->OnFinish(-1); });
    std::lock_guard lock(taskQueueLock_);
    currentRunningTask_.reset();
    currentRunningTaskName_.clear();
  }
}

void BaseTaskManager::StopThread() {
  std::shared_ptr<Task> running;
  {
    std::lock_guard lock(taskQueueLock_);
    start_ = false;
    running = currentRunningTask_;
  }
  taskQueueChanged_.notify_all();
  if (running) running->ForceStop();
  if (runThread_.joinable()) runThread_.join();
}

BaseTaskManager::GenericTask::GenericTask(std::function<void()> onRun, std::function<void()> onFinish)
    : Task("GenericTask"), onRun_(std::move(onRun)), onFinish_(std::move(onFinish)) {}

void BaseTaskManager::GenericTask::Run() {
  if (onRun_) onRun_();
}

void BaseTaskManager::GenericTask::OnFinish(float costTime) {
  std::function<void()> finish = onFinish_;
  Task::OnFinish(costTime);
  Dispose();
  if (finish) finish();
}

void BaseTaskManager::GenericTask::Dispose() {
  Task::Dispose();
  onRun_ = nullptr;
  onFinish_ = nullptr;
}

}  // namespace Tessary
