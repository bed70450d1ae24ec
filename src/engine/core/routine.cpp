/*
 * Runs coroutines in steps across frames, out of one process-wide table keyed by routine id. Start
 * moves a coroutine's handle into a State and steps it to its first wait; Step later resumes those
 * whose wait is over. While Resume runs a coroutine it publishes the State as `current`, and a
 * wait reached inside writes its kind and its deadline or test there through WaitFor. Since a
 * routine may start or stop others, ids are passed around and the State is looked up afresh.
 */
#include "engine/core/routine.h"

#include <map>
#include <memory>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace engine {
namespace {

using detail::WaitKind;

struct State {
  uint64_t id = 0;
  Ref<Object> owner;
  bool owned = false;                  // Whether it had an owner, whose end ends the routine.
  std::vector<Routine::Handle> stack;  // The innermost nested routine is at the back.
  WaitKind wait = WaitKind::Now;
  double until = 0;
  std::function<bool()> poll;
  std::function<void()> on_finish;
  uint64_t last_frame = ~uint64_t{0};
  // Above zero while Resume is running this routine; Stop, End and Step then leave its state in
  // the table, since its coroutine frames are in use.
  int stepping = 0;
  bool stopped = false;

  // Frames that failed or were stopped are still on the stack and go here. Nested ones are not
  // destroyed twice, because await_suspend emptied the Routine that held them.
  ~State() {
    for (Routine::Handle handle : stack) handle.destroy();
  }
};

struct Runner {
  std::map<uint64_t, std::unique_ptr<State>> states;  // In start order, which is the stepping order.
  uint64_t next_id = 1;
  State* current = nullptr;
};

Runner& TheRunner() {
  // Never destroyed: nodes left at exit still stop their routines from their teardown.
  static Runner* runner = new Runner;
  return *runner;
}

State* Find(uint64_t id) {
  auto& states = TheRunner().states;
  auto found = states.find(id);
  return found == states.end() ? nullptr : found->second.get();
}

void Erase(uint64_t id) {
  auto& states = TheRunner().states;
  auto found = states.find(id);
  if (found == states.end()) return;
  // Taken out of the table before it is destroyed: destructors of the coroutine's locals may call
  // back into the runner, and must find the entry gone.
  std::unique_ptr<State> state = std::move(found->second);
  states.erase(found);
}

bool WaitIsOver(State& state) {
  switch (state.wait) {
    case WaitKind::Now:
    case WaitKind::NextFrame:
    case WaitKind::EndOfFrame:
      return true;
    case WaitKind::GameSeconds:
      return Time::GameTime() >= state.until;
    case WaitKind::RealSeconds:
      return Time::RealtimeSinceStartup() >= state.until;
    case WaitKind::Poll:
      try {
        return state.poll();
      } catch (const std::exception& failure) {
        LogException("routine wait failed: {}", failure.what());
        // Answering true sends the stopped routine through StepOne, where Resume runs nothing and
        // End erases it.
        state.stopped = true;
        state.on_finish = nullptr;
        return true;
      } catch (...) {
        LogException("routine wait failed: unknown exception");
        state.stopped = true;
        state.on_finish = nullptr;
        return true;
      }
  }
  return true;
}

/// Runs the routine up to its next wait. Answers whether it still runs.
bool Resume(State& state) {
  Runner& runner = TheRunner();
  state.last_frame = Time::FrameCount();
  ++state.stepping;
  while (!state.stack.empty() && !state.stopped) {
    Routine::Handle top = state.stack.back();
    state.wait = WaitKind::Now;
    state.poll = nullptr;  // A polled wait is over: what its test holds is let go before the routine goes on.
    // Saved and put back, since the routine may start another one, whose first step runs inside
    // this one.
    State* outer = std::exchange(runner.current, &state);
    top.resume();
    runner.current = outer;
    if (top.done()) {
      if (std::exception_ptr failure = top.promise().failure) {
        try {
          std::rethrow_exception(failure);
        } catch (const std::exception& error) {
          LogException("routine failed: {}", error.what());
        } catch (...) {
          LogException("routine failed: unknown exception");
        }
        // A failure in a nested routine ends the whole stack; the outer routines do not see the
        // exception.
        state.stopped = true;
        state.on_finish = nullptr;
        break;
      }
      top.destroy();
      state.stack.pop_back();
      continue;  // The outer routine goes on in the same step.
    }
    // Still Now after awaiting a Routine, which has pushed the inner one, so the loop runs that in
    // this same step.
    if (state.wait != WaitKind::Now) break;
  }
  --state.stepping;
  return !state.stack.empty() && !state.stopped;
}

/// Ends a routine that has no more steps, running its finish callback when it ended by itself or was asked to.
void End(uint64_t id, bool finish) {
  State* state = Find(id);
  if (!state || state->stepping > 0) return;
  // Moved out first, because Erase destroys the State. The callback thus runs with the routine
  // already gone from the table.
  std::function<void()> callback = finish ? std::move(state->on_finish) : nullptr;
  Erase(id);
  if (callback) {
    try {
      callback();
    } catch (const std::exception& failure) {
      LogException("routine finish callback failed: {}", failure.what());
    } catch (...) {
      LogException("routine finish callback failed: unknown exception");
    }
  }
}

void StepOne(uint64_t id) {
  State* state = Find(id);
  // Passing true is right for a stopped routine too: a failure or a Stop without finish has
  // cleared its callback.
  if (state && !Resume(*state)) End(id, true);
}

}  // namespace

Routine& Routine::operator=(Routine&& other) noexcept {
  if (this != &other) {
    if (handle_) handle_.destroy();
    handle_ = std::exchange(other.handle_, {});
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

bool Routine::await_suspend(std::coroutine_handle<>) noexcept {
  State* state = TheRunner().current;
  if (!state || !handle_) {
    // Outside the runner the inner routine cannot run. It goes now rather than with the awaitable, which g++ 12 may
    // destroy twice.
    if (Handle inner = Release()) inner.destroy();
    return false;
  }
  // The State now owns the inner frame; returning true hands control back to Resume, which finds
  // it on top.
  state->stack.push_back(Release());
  state->wait = WaitKind::Now;
  return true;
}

bool RoutineHandle::Running() const {
  const State* state = Find(id_);
  return state && !state->stopped;
}

void RoutineHandle::Stop(bool finish) const {
  State* state = Find(id_);
  if (!state || state->stopped) return;
  state->stopped = true;
  if (!finish) state->on_finish = nullptr;
  // A routine that stops itself is just marked here; it runs on to its next suspension, and then
  // StepOne or RunToEnd ends it.
  if (state->stepping == 0) End(id_, true);
}

void RoutineHandle::RunToEnd() const {
  constexpr int kMostSteps = 1'000'000;
  for (int step = 0; step < kMostSteps; ++step) {
    State* state = Find(id_);
    if (!state || state->stopped || state->stepping > 0) return;
    // Resume does not ask WaitIsOver, which is how the waits are skipped.
    if (!Resume(*state)) {
      End(id_, true);
      return;
    }
  }
  LogError("routine {} did not end after {} steps", id_, kMostSteps);
}

void RoutineHandle::OnFinish(std::function<void()> callback) const {
  if (State* state = Find(id_)) state->on_finish = std::move(callback);
}

bool RoutineHandle::await_suspend(std::coroutine_handle<>) const noexcept {
  const uint64_t id = id_;
  detail::WaitFor(WaitKind::Poll, 0, [id] { return !RoutineHandle(id).Running(); });
  return true;
}

namespace detail {

void WaitFor(WaitKind kind, double seconds, std::function<bool()> done) {
  State* state = TheRunner().current;
  if (!state) {
    LogError("a routine waited outside the runner");
    return;
  }
  state->wait = kind;
  state->poll = std::move(done);
  // Seconds(0.5) awaited at game time 10 gives 10.5, and WaitIsOver holds the routine back until
  // the clock reaches that.
  if (kind == WaitKind::GameSeconds) state->until = Time::GameTime() + seconds;
  if (kind == WaitKind::RealSeconds) state->until = Time::RealtimeSinceStartup() + seconds;
}

}  // namespace detail

RoutineHandle Routines::Start(Routine routine, Ref<Object> owner) {
  Runner& runner = TheRunner();
  Routine::Handle handle = routine.Release();
  if (!handle) return {};
  const uint64_t id = runner.next_id++;
  auto state = std::make_unique<State>();
  state->id = id;
  state->owner = owner;
  // Kept apart from the handle, which reads empty both for no owner and for a dead one.
  state->owned = static_cast<bool>(owner);
  state->stack.push_back(handle);
  runner.states.emplace(id, std::move(state));
  StepOne(id);
  return RoutineHandle(id);
}

void Routines::StopAll(const Object* owner) {
  // Ids are gathered first, since Stop erases from the map being walked.
  std::vector<uint64_t> ids;
  for (const auto& [id, state] : TheRunner().states) {
    if (state->owner.Get() == owner) ids.push_back(id);
  }
  for (uint64_t id : ids) RoutineHandle(id).Stop();
}

size_t Routines::Count() { return TheRunner().states.size(); }

void Routines::Step(bool end_of_frame) {
  Runner& runner = TheRunner();
  // A snapshot: routines started during this pass are not in it, and ones ended meanwhile are
  // skipped by Find.
  std::vector<uint64_t> ids;
  ids.reserve(runner.states.size());
  for (const auto& [id, state] : runner.states) ids.push_back(id);
  const uint64_t frame = Time::FrameCount();
  for (uint64_t id : ids) {
    State* state = Find(id);
    if (!state || state->stepping > 0) continue;
    if (state->owned && !state->owner) {
      Erase(id);  // Its owner is gone: it ends quietly.
      continue;
    }
    if ((state->wait == WaitKind::EndOfFrame) != end_of_frame) continue;
    // The end-of-frame pass is exempt: a routine that reached EndOfFrame in frame 7 has last_frame
    // 7 and must still go on in frame 7.
    if (!end_of_frame && state->last_frame == frame) continue;  // It ran this frame already.
    if (WaitIsOver(*state)) StepOne(id);
  }
}

void Routines::Clear() { TheRunner().states.clear(); }

}  // namespace engine
