/*
 * Runs actions and routines on one shared component. A delay or frame count is wrapped in a small
 * coroutine that waits and then calls the action, and every start here goes through one helper,
 * which returns an empty handle when the controller is gone. Wrapping a routine for later control
 * starts nothing.
 */
#include "framework/routines/coroutine_controller.h"

#include <algorithm>

#include "framework/routines/coroutine_info.h"

namespace Game {
namespace {

// The action is taken by value so that it lives in the coroutine's frame; a reference could dangle
// after the first wait.
engine::Routine Delayed(bool real_time, double seconds, CoroutineController::Action action) {
  if (real_time) {
    co_await engine::RealSeconds(seconds);
  } else {
    co_await engine::Seconds(seconds);
  }
  action();
}

engine::Routine AfterFrames(int frames, CoroutineController::Action action) {
  for (int i = 0; i < frames; ++i) co_await engine::NextFrame{};
  action();
}

engine::RoutineHandle StartOnController(engine::Routine routine) {
  engine::Ref<CoroutineController> controller = CoroutineController::Instance();
  if (!controller) return {};  // Gone with the app's end.
  return engine::Routines::Start(std::move(routine), controller);
}

}  // namespace

ENGINE_COMPONENT(CoroutineController);

engine::RoutineHandle CoroutineController::DelayDoAction(float delay, Action action) {
  return DelayDoAction(false, delay, std::move(action));
}

engine::RoutineHandle CoroutineController::DelayDoAction(bool realTime, float delay, Action action) {
  // Calling an empty std::function throws, so it is turned away before a routine exists.
  if (!action) return {};
  return StartOnController(Delayed(realTime, std::max(delay, 0.0f), std::move(action)));
}

void CoroutineController::DelayDoActionNextFrame(Action action) {
  if (action) StartOnController(AfterFrames(1, std::move(action)));
}

void CoroutineController::DelayDoActionOnMultiFrame(int frames, Action action) {
  if (!action) return;
  if (frames <= 0) {
    action();
    return;
  }
  StartOnController(AfterFrames(frames, std::move(action)));
}

engine::RoutineHandle CoroutineController::DoCoroutine(engine::Routine routine) {
  return StartOnController(std::move(routine));
}

std::shared_ptr<CoroutineInfo> CoroutineController::CreateCoroutine(engine::Routine routine) {
  // Made with make_shared because starting it later locks weak_from_this, which needs a shared
  // owner.
  auto info = std::make_shared<CoroutineInfo>(std::move(routine));
  if (!info->HasRoutine()) return nullptr;
  return info;
}

}  // namespace Game
