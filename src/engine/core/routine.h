#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

#include "engine/core/object.h"

namespace engine {

/// A routine: a C++20 coroutine that runs across frames. It runs at once up to its first wait when started, then one
/// step each frame. It takes its arguments by value; a capturing lambda is never a routine, since its captures die
/// with the lambda object.
///
///   engine::Routine FadeOut(engine::Ref<Image> image) {
///     co_await engine::Seconds(0.5);
///     image->SetAlpha(0);
///   }
class [[nodiscard]] Routine {
 public:
  struct promise_type {
    std::exception_ptr failure;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { failure = std::current_exception(); }
  };
  using Handle = std::coroutine_handle<promise_type>;

  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept;
  ~Routine();

  /// Gives up the coroutine frame to a runner.
  Handle Release() { return std::exchange(handle_, {}); }

  /// As a wait: runs the inner routine at once, in the same step, and goes on when it ends.
  bool await_ready() const noexcept { return false; }
  bool await_suspend(std::coroutine_handle<>) noexcept;
  void await_resume() const noexcept {}

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  Handle handle_;
};

/// Identifies a started routine. It reads as not running once the routine ended or was stopped.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool Running() const;
  /// Stops the routine where it waits; `finish` runs its finish callback as if it had ended.
  void Stop(bool finish = false) const;
  /// Runs it to its end at once, skipping every wait. Gives up after a million steps.
  void RunToEnd() const;
  /// Called once when the routine ends by itself or through `Stop(true)` or `RunToEnd`.
  void OnFinish(std::function<void()> callback) const;
  explicit operator bool() const { return Running(); }
  bool operator==(const RoutineHandle&) const = default;

  /// As a wait: goes on once the other routine is no longer running.
  bool await_ready() const noexcept { return !Running(); }
  bool await_suspend(std::coroutine_handle<>) const noexcept;
  void await_resume() const noexcept {}

 private:
  friend class Routines;
  explicit RoutineHandle(uint64_t id) : id_(id) {}
  uint64_t id_ = 0;
};

namespace detail {
enum class WaitKind { NextFrame, GameSeconds, RealSeconds, EndOfFrame, Poll, Now };
/// Records what the routine being stepped waits for. Only waits call it.
void WaitFor(WaitKind kind, double seconds = 0, std::function<bool()> done = {});
}  // namespace detail

/// Waits until the next frame.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const { detail::WaitFor(detail::WaitKind::NextFrame); }
  void await_resume() const noexcept {}
};

/// Waits until after the frame has been drawn.
struct EndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const { detail::WaitFor(detail::WaitKind::EndOfFrame); }
  void await_resume() const noexcept {}
};

/// Waits for game seconds, which stand still on pause. Reusable: each wait starts afresh.
struct Seconds {
  double seconds;
  explicit Seconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const { detail::WaitFor(detail::WaitKind::GameSeconds, seconds); }
  void await_resume() const noexcept {}
};

/// Waits for real seconds, which run on during a pause, though the routine goes on only once frames run again.
struct RealSeconds {
  double seconds;
  explicit RealSeconds(double s) : seconds(s) {}
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<>) const { detail::WaitFor(detail::WaitKind::RealSeconds, seconds); }
  void await_resume() const noexcept {}
};

/// Waits, asking once a frame, until `done` answers true; also serves asynchronous operations and stepped work.
///
/// The test is let go as soon as it has answered true, whether at once or after some frames, so that what it captures
/// lives no longer than the wait. When it answers false at once it moves into the runner.
///
/// g++ 12 destroys a lambda or braced temporary written inside a `co_await` operand twice. Capture only references,
/// `this` or plain values in a test written there; a test that captures a shared pointer or a string is named first:
///
///   const auto loaded = [request] { return request->IsDone(); };
///   co_await engine::WaitUntil(loaded);
struct WaitUntil {
  mutable std::function<bool()> done;
  explicit WaitUntil(std::function<bool()> d) : done(std::move(d)) {}
  bool await_ready() const {
    if (!done()) return false;
    done = nullptr;
    return true;
  }
  void await_suspend(std::coroutine_handle<>) const { detail::WaitFor(detail::WaitKind::Poll, 0, std::move(done)); }
  void await_resume() const noexcept {}
};

/// Waits while `busy` answers true.
inline WaitUntil WaitWhile(std::function<bool()> busy) {
  return WaitUntil([busy = std::move(busy)] { return !busy(); });
}

/// The runner of all routines. Each routine has an owner and stops when the owner is destroyed; a component's also
/// stop when its node is deactivated.
class Routines {
 public:
  static RoutineHandle Start(Routine routine, Ref<Object> owner);
  /// Stops every routine of `owner`, without finish callbacks.
  static void StopAll(const Object* owner);
  static size_t Count();

  /// Steps every routine whose wait is over; `end_of_frame` steps those that wait for the end of the frame.
  /// The frame loop calls both once a frame.
  static void Step(bool end_of_frame = false);
  /// Ends every routine. For the end of the program and of tests.
  static void Clear();
};

}  // namespace engine
