#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/event.h"
#include "engine/core/routine.h"

namespace Game {

/// A routine wrapped so that it can be paused, resumed, stopped with or without a finished event, or run to its end
/// at once. The wrapper runs on the `CoroutineController` and advances the routine one step at a time, passing on
/// whatever the routine waits for. Main thread only. Made with `CoroutineController::CreateCoroutine` or
/// `std::make_shared`: the wrapper keeps the info alive while it runs.
///
/// A stopped wrapper ends at its next step, after the wait that the routine yielded last: a routine stopped during a
/// 5 s wait ends, and raises `onFinished` when asked to, once those 5 s are over. After its end the info holds no
/// routine and no handlers, so a second `Start` runs an empty wrapper that ends at its first step.
class CoroutineInfo final : public std::enable_shared_from_this<CoroutineInfo> {
 public:
  using FinishedDelegate = engine::Event<>;

  explicit CoroutineInfo(engine::Routine routine);
  ~CoroutineInfo();
  CoroutineInfo(const CoroutineInfo&) = delete;
  CoroutineInfo& operator=(const CoroutineInfo&) = delete;

  bool isRunning() const { return m_Running; }
  bool isPaused() const { return m_Paused; }
  /// True only while `ExecuteToEnd` runs.
  bool isExecutingToEnd() const { return m_IsExecutingToEnd; }
  bool HasRoutine() const { return static_cast<bool>(m_Coroutine); }

  /// Starts the wrapper; returns its handle, or an empty one when already running.
  engine::RoutineHandle Start();
  /// The routine does not advance until `Unpause`; a wait it had yielded is then already over.
  void Pause() { m_Paused = true; }
  void Unpause() { m_Paused = false; }
  /// Ends the wrapper at its next step, raising `onFinished` then when `callFinishEvent` is set.
  void Stop(bool callFinishEvent);
  /// Runs the routine, and every routine that it waits for, to its end now, skipping every wait; then raises
  /// `onFinished` when `callFinishEvent` is set. A running wrapper ends without raising it again.
  void ExecuteToEnd(bool callFinishEvent);
  /// Drops the routine and the finished handlers.
  void Dispose();

  /// Raised when the wrapper ends by itself or through `Stop(true)`, and by `ExecuteToEnd(true)`.
  FinishedDelegate onFinished;

 private:
  enum class Advance { Yielded, Ended, Failed };
  struct RunningGuard;

  static engine::Routine Wrapper(std::shared_ptr<CoroutineInfo> info, uint64_t generation);
  engine::RoutineHandle StartWrapper();
  Advance Step();
  void Finish(bool raise);
  void DropRoutine();

  engine::Routine::Handle m_Coroutine;
  bool m_Running = false;
  bool m_Paused = false;
  bool m_CallFinishEvent = false;
  bool m_IsExecutingToEnd = false;
  engine::RoutineHandle wrapper_;
  uint64_t generation_ = 0;  // Of the current wrapper; an older one that is still waiting ends quietly.
  bool advancing_ = false;   // The routine is being resumed, so dropping it waits until that returns.
  bool drop_pending_ = false;
};

}  // namespace Game
