/*
 * Polls a task once a frame and disposes of it after completion, holding a shared pointer so that
 * it outlives the wait.
 */
#include "picture/tasks/task_extension.h"

#include "framework/routines/coroutine_controller.h"
#include "picture/tasks/task.h"

namespace Tessary {
namespace {

engine::Routine DisposeWhenCompleted(std::shared_ptr<Task> task, std::function<void()> onDispose) {
  while (!task->IsCompleted()) co_await engine::NextFrame();
  task->Dispose();
  if (onDispose) onDispose();
}

}  // namespace

engine::RoutineHandle TaskExtension::DisposeOnComplete(std::shared_ptr<Task> task, std::function<void()> onDispose) {
  // Without a task, onDispose never runs.
  if (!task) return {};
  return Game::CoroutineController::DoCoroutine(DisposeWhenCompleted(std::move(task), std::move(onDispose)));
}

}  // namespace Tessary
