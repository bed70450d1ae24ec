#include "framework/routines/coroutine_info.h"

#include <coroutine>
#include <exception>

#include "engine/core/log.h"
#include "framework/routines/coroutine_controller.h"

namespace Game {
namespace {

/// Suspends the wrapper while keeping what the wrapped routine's step asked the runner for: its wait, or the nested
/// routine that it pushed, which the runner then runs above the wrapper.
struct SameWait {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const noexcept {}
  void await_resume() const noexcept {}
};

}  // namespace

/// Clears the running flag however the wrapper ends, also when the runner drops it with its owner.
struct CoroutineInfo::RunningGuard {
  CoroutineInfo* info;
  uint64_t generation;
  ~RunningGuard() {
    if (info->generation_ == generation) info->m_Running = false;
  }
};

CoroutineInfo::CoroutineInfo(engine::Routine routine) : m_Coroutine(routine.Release()) {}

CoroutineInfo::~CoroutineInfo() {
  if (m_Coroutine) m_Coroutine.destroy();
}

engine::RoutineHandle CoroutineInfo::Start() {
  if (m_Running) return {};
  m_Running = true;
  m_CallFinishEvent = true;
  wrapper_ = StartWrapper();
  return wrapper_;
}

void CoroutineInfo::Stop(bool callFinishEvent) {
  m_Running = false;
  m_Paused = false;
  m_CallFinishEvent = callFinishEvent;
}

void CoroutineInfo::ExecuteToEnd(bool callFinishEvent) {
  m_Running = false;
  m_Paused = false;
  m_CallFinishEvent = false;
  m_IsExecutingToEnd = true;
  // The wrapper, whether it already waits or starts now, advances the routine without waiting while this runs.
  engine::RoutineHandle runner = wrapper_.Running() ? wrapper_ : StartWrapper();
  runner.RunToEnd();
  m_IsExecutingToEnd = false;
  Finish(callFinishEvent);
}

void CoroutineInfo::Dispose() {
  DropRoutine();
  onFinished.Clear();
}

engine::RoutineHandle CoroutineInfo::StartWrapper() {
  std::shared_ptr<CoroutineInfo> self = weak_from_this().lock();
  if (!self) {
    engine::LogError("CoroutineInfo: start a wrapped routine made with make_shared");
    m_Running = false;
    return {};
  }
  const uint64_t generation = ++generation_;
  engine::Ref<CoroutineController> controller = CoroutineController::Instance();
  return engine::Routines::Start(Wrapper(std::move(self), generation), controller);
}

engine::Routine CoroutineInfo::Wrapper(std::shared_ptr<CoroutineInfo> info, uint64_t generation) {
  RunningGuard guard{info.get(), generation};
  for (;;) {
    if (info->generation_ != generation) co_return;  // Replaced by a later start.
    if (!info->m_IsExecutingToEnd) {
      if (!info->m_Running) break;
      if (info->m_Paused) {
        co_await engine::NextFrame{};
        continue;
      }
    }
    const Advance advance = info->Step();
    if (advance == Advance::Failed) {
      info->m_Running = false;
      info->Dispose();
      co_return;
    }
    if (advance == Advance::Ended) {
      info->m_Running = false;
      break;
    }
    co_await SameWait{};
  }
  if (!info->m_IsExecutingToEnd) info->Finish(info->m_CallFinishEvent);
}

CoroutineInfo::Advance CoroutineInfo::Step() {
  if (!m_Coroutine) return Advance::Ended;
  advancing_ = true;
  m_Coroutine.resume();
  advancing_ = false;
  if (m_Coroutine.done()) {
    const std::exception_ptr failure = m_Coroutine.promise().failure;
    DropRoutine();
    if (!failure) return Advance::Ended;
    try {
      std::rethrow_exception(failure);
    } catch (const std::exception& error) {
      engine::LogException("wrapped routine failed: {}", error.what());
    } catch (...) {
      engine::LogException("wrapped routine failed");
    }
    return Advance::Failed;
  }
  if (drop_pending_) {
    DropRoutine();
    return Advance::Ended;
  }
  return Advance::Yielded;
}

void CoroutineInfo::Finish(bool raise) {
  if (raise && onFinished.HasHandlers()) onFinished.Raise();
  Dispose();
}

void CoroutineInfo::DropRoutine() {
  if (advancing_) {
    drop_pending_ = true;  // The routine called this from its own step.
    return;
  }
  drop_pending_ = false;
  if (m_Coroutine) m_Coroutine.destroy();
  m_Coroutine = {};
}

}  // namespace Game
