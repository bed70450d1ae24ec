#include "framework/threading/task_helper.h"

#include "framework/threading/main_loop.h"
#include "framework/threading/thread_pool.h"

namespace Game {

void TaskHelper::DispatchThread(std::function<void()> action) {
  if (action) ThreadPool::Run(std::move(action));
}

void TaskHelper::DispatchMainQueue(std::function<void()> action) {
  if (action) MainLoop::DispatchMainQueue(std::move(action));
}

}  // namespace Game
