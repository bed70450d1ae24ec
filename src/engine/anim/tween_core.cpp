/*
 * Moves tweens along their own clocks and turns each move into written values and callbacks. Step,
 * CompleteNow, RewindNow and a sequence moving its inner tweens go through Goto, which takes a
 * position in seconds, delay and loops included. Goto cuts the move into loops and hands Render a
 * progress from 0 to 1; a single value eases and applies it, while a sequence maps it onto its
 * timeline and calls Goto on the tweens inside. Callbacks and setters can kill the tween midway,
 * so killed is tested again after them.
 */
#include "engine/anim/tween_core.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/geometric.hpp>

#include "engine/core/log.h"
#include "engine/core/logged_call.h"
#include "engine/scene/node.h"

namespace engine::detail {
namespace {

constexpr long kMostLoopsWalked = 10000;  // A huge jump through tiny loops shows only the last ones.
// Measured in the units of the path's own space, world or local.
constexpr float kSameWaypoint = 1e-3f;

const char* EventName(TweenEvent event) {
  switch (event) {
    case TweenEvent::Start:
      return "start";
    case TweenEvent::Update:
      return "update";
    case TweenEvent::Complete:
      return "complete";
    case TweenEvent::Rewind:
      return "rewind";
    case TweenEvent::Kill:
      return "kill";
  }
  return "callback";
}

// The result of RunLogged is dropped, so a failing callback leaves the tween running; Guarded, by
// contrast, kills it.
void RunCallback(const TweenCallback& callback, const char* what) {
  if (!callback.Live()) return;
  const std::function<void()> call = callback.call;  // The callback may replace itself.
  RunLogged(call, [what] { return fmt::format("tween {} callback", what); });
}

}  // namespace

template <typename F>
bool TweenCore::Guarded(const char* what, F&& work) {
  if (RunLogged(std::forward<F>(work), [what] { return fmt::format("tween {}", what); })) return true;
  Kill(true);
  return false;
}

double TweenCore::FullDuration() const {
  if (Endless()) return std::numeric_limits<double>::infinity();
  return delay + static_cast<double>(std::max(duration, 0.f)) * std::max(loops, 1);
}

long TweenCore::LoopOf(double active) const {
  // A position right at a loop's end belongs to that loop, so the end of the last one shows the end value.
  if (active <= 0 || duration <= 0) return 0;
  long loop = static_cast<long>(std::ceil(active / duration)) - 1;
  // Rounding can lift the quotient just past the last loop, so it is held there.
  if (!Endless()) loop = std::min<long>(loop, std::max(loops, 1) - 1);
  return std::max<long>(loop, 0);
}

// Divides by the duration, so callers must rule out zero first, as Goto does. On odd yoyo loops
// progress runs from 1 down to 0.
double TweenCore::LoopProgress(long loop, double active) const {
  const double local = std::clamp((active - static_cast<double>(loop) * duration) / duration, 0.0, 1.0);
  return loop_type == LoopType::Yoyo && (loop % 2) == 1 ? 1 - local : local;
}

void TweenCore::Goto(double to, bool forward, bool with_callbacks) {
  if (killed) return;
  if (TargetGone()) {
    Kill(true);
    return;
  }
  const double full = FullDuration();
  to = std::clamp(to, 0.0, full);
  double from = position;
  // Stored even while the delay still runs, because Step counts on from it.
  position = to;
  bool inclusive = false;
  if (!begun) {
    if (to < delay) return;
    begun = true;
    if (!Guarded("start", [this] { Begin(); })) return;
    if (with_callbacks) Fire(TweenEvent::Start);
    if (killed) return;
    // The first move starts at the delay's end, and inclusive makes a sequence callback at time 0
    // count as crossed.
    from = delay;
    inclusive = true;
  }

  const double active_from = std::max(0.0, from - delay);
  const double active_to = std::max(0.0, to - delay);
  if (duration <= 0) {
    Render(forward ? 1 : 0, forward, with_callbacks, inclusive);
  } else {
    const long last = LoopOf(active_to);
    // Without loop walking only the loop landed in is rendered, which is enough when passing
    // through the others has no effect.
    const long first = WalksLoops() ? LoopOf(active_from) : last;
    const bool restart = loop_type == LoopType::Restart;
    if (forward) {
      // For a duration of 1, going from 0.5 to 2.25 renders loop 0 to 1, loop 1 to 1 and loop 2 to
      // 0.25, so sequence steps in the passed loops still run.
      for (long loop = std::max(first, last - kMostLoopsWalked); loop <= last && !killed; ++loop) {
        if (loop != first) {
          // A restarting loop jumps back to its start without callbacks; a back-and-forth one goes on from there.
          if (restart) Render(0, true, false, false);
          inclusive = restart;
        }
        const double until = loop == last ? active_to : static_cast<double>(loop + 1) * duration;
        Render(LoopProgress(loop, until), true, with_callbacks, inclusive);
        inclusive = false;
      }
    } else {
      // The mirror image: each passed loop is rendered down to its start, and a restarting one
      // first jumps to its end.
      for (long loop = first; loop >= std::max(last, first - kMostLoopsWalked) && !killed; --loop) {
        if (loop != first) {
          if (restart) Render(1, false, false, false);
          inclusive = restart;
        }
        const double until = loop == last ? active_to : static_cast<double>(loop) * duration;
        Render(LoopProgress(loop, until), false, with_callbacks, inclusive);
        inclusive = false;
      }
    }
  }
  if (killed) return;

  if (with_callbacks) Fire(TweenEvent::Update);
  // The flag makes completion fire once per arrival; moving away clears it, so a replay fires
  // again.
  if (forward && to >= full) {
    if (!complete) {
      complete = true;
      if (with_callbacks) Fire(TweenEvent::Complete);
    }
  } else {
    complete = false;
  }
  if (!forward && to <= 0) {
    if (!at_start) {
      at_start = true;
      if (with_callbacks) Fire(TweenEvent::Rewind);
    }
  } else {
    at_start = false;
  }
}

void TweenCore::Step(double seconds) {
  // Goto clamps the position, so overshooting either end is harmless here.
  Goto(backwards ? position - seconds : position + seconds, !backwards, true);
  if (killed) return;
  if (!backwards && complete) {
    if (auto_kill) {
      Kill(false);
    } else {
      playing = false;
    }
  } else if (backwards && position <= 0) {
    // Reaching the start only stops the tween, whatever auto_kill says, so it can be played again.
    playing = false;
  }
}

void TweenCore::CompleteNow(bool with_callbacks) {
  if (killed) return;
  if (!Endless()) {
    Goto(FullDuration(), true, with_callbacks);
  } else {
    // End on a forward pass, so that the value is the end value.
    const double active = std::max(0.0, position - delay);
    long loop = LoopOf(active);
    // With loops of 1 second, 1.5 seconds in is loop 1, the way back; stepping to loop 2 makes the
    // target 3 seconds.
    if (loop_type == LoopType::Yoyo && loop % 2 == 1) ++loop;
    Goto(delay + static_cast<double>(loop + 1) * duration, true, with_callbacks);
    if (killed) return;
    // An endless tween's full length is infinite, so Goto never marks it complete and it is done
    // here.
    if (!complete) {
      complete = true;
      if (with_callbacks) Fire(TweenEvent::Complete);
    }
  }
  if (killed) return;
  playing = false;
  backwards = false;
  if (auto_kill && !nested) Kill(false);
}

void TweenCore::RewindNow() {
  if (killed) return;
  // Goto runs without callbacks because the rewind event is fired below, even for a tween that
  // never began.
  if (begun) Goto(0, false, false);
  if (killed) return;
  playing = false;
  backwards = false;
  complete = false;
  at_start = true;
  Fire(TweenEvent::Rewind);
}

void TweenCore::Kill(bool quiet) {
  if (killed) return;
  // Set before any callback runs, so a kill from inside one returns at once. Fire is mute from
  // here on, which is why the kill callback is run directly.
  killed = true;
  playing = false;
  KillInner(quiet);
  if (!quiet) RunCallback(callbacks[static_cast<size_t>(TweenEvent::Kill)], "kill");
}

void TweenCore::Fire(TweenEvent event) {
  if (killed) return;
  RunCallback(callbacks[static_cast<size_t>(event)], EventName(event));
}

// Single values.

void LeafTween::Render(double t, bool, bool, bool) {
  // Tested again after Goto's own check, since the start callback may have destroyed the target.
  if (TargetGone()) {
    Kill(true);
    return;
  }
  // The eased value is not clamped, so an overshooting ease can pass the end value.
  Guarded("setter", [&] { Apply(Evaluate(ease, static_cast<float>(t))); });
}

void PathTween::Begin() {
  const glm::vec3 start = space_ == PathSpace::World ? node_->WorldPosition() : node_->LocalPosition();
  std::vector<glm::vec3> points{start};
  for (size_t i = 0; i < waypoints_.size(); ++i) {
    if (i == 0 && glm::distance(waypoints_[0], start) < kSameWaypoint) continue;
    points.push_back(waypoints_[i]);
  }
  path_ = TweenPath(std::move(points), type_, resolution_);
}

void PathTween::Apply(float eased) {
  const glm::vec3 point = path_.At(eased);
  if (space_ == PathSpace::World) {
    node_->SetWorldPosition(point);
  } else {
    node_->SetLocalPosition(point);
  }
}

// Sequences.

void SequenceCore::Add(double start, Ref<TweenCore> tween, TweenCallback callback) {
  // Entries stay sorted by start, and upper_bound puts equal starts in the order they were added,
  // which Render relies on to let the later one win.
  if (start < 0) start = duration;
  double end = start;
  if (TweenCore* inner = tween.Get()) end += inner->FullDuration();
  Entry entry{start, tween, std::move(callback)};
  const auto at = std::upper_bound(entries_.begin(), entries_.end(), start,
                                   [](double time, const Entry& other) { return time < other.start; });
  entries_.insert(at, std::move(entry));
  Extend(end);
}

bool SequenceCore::Contains(const TweenCore* tween) const {
  // Counting itself lets a caller refuse a cycle, on which this recursion would not end.
  if (tween == this) return true;
  for (const Entry& entry : entries_) {
    const TweenCore* inner = entry.tween.Get();
    if (inner == tween) return true;
    if (const auto* sequence = dynamic_cast<const SequenceCore*>(inner); sequence && sequence->Contains(tween)) {
      return true;
    }
  }
  return false;
}

void SequenceCore::Render(double t, bool forward, bool with_callbacks, bool inclusive) {
  const double from = timeline_;
  // Clamped, unlike a single value's ease, so the timeline stays within its length.
  const double to = duration > 0 ? duration * std::clamp(Evaluate(ease, static_cast<float>(t)), 0.f, 1.f) : 0;
  timeline_ = to;
  // The timeline may run against the play direction: on a restarting loop's jump back, or under a back ease.
  forward = to > from || (to == from && forward);
  // Forwards the earlier steps go first, so that a later tween on the same property wins; backwards the other way
  // round, so that rewinding ends on the earliest start values. Steps added meanwhile wait for the next move.
  const size_t count = entries_.size();
  for (size_t k = 0; k < count && !killed; ++k) {
    const size_t i = forward ? k : count - 1 - k;
    if (i >= entries_.size()) break;
    Visit(entries_[i], from, to, forward, with_callbacks, inclusive);
  }
}

void SequenceCore::Visit(Entry& entry, double from, double to, bool forward, bool with_callbacks, bool inclusive) {
  if (!entry.tween) {
    if (!with_callbacks) return;
    const double at = entry.start;
    // The range leaves out its starting point: a callback at 1 runs on the move from 0.5 to 1, not
    // again from 1 to 1.5.
    const bool crossed = forward ? (from < at || (inclusive && from == at)) && at <= to
                                 : (at < from || (inclusive && from == at)) && to <= at;
    if (crossed) RunCallback(entry.callback, "sequence");
    return;
  }
  TweenCore* inner = entry.tween.Get();
  if (!inner || inner->killed) return;
  const bool reached = to >= entry.start;
  const double local = std::clamp(to - entry.start, 0.0, inner->FullDuration());
  // A tween not yet reached is left unbegun, so that its start value is read only when its turn
  // comes.
  if (!inner->begun) {
    // A finished tween keeps the same local time and is skipped, so it does not overwrite later
    // ones. The reached flag matters for zero-length tweens, whose local time is 0 on both sides
    // of their start.
    if (!reached) return;
  } else if (local == inner->position && reached == entry.reached) {
    return;
  }
  entry.reached = reached;
  // Moved by Goto rather than Step, so completing does not kill an inner tween and it can still be
  // rewound or looped.
  inner->Goto(local, forward, with_callbacks);
}

void SequenceCore::KillInner(bool quiet) {
  for (Entry& entry : entries_) {
    if (TweenCore* inner = entry.tween.Get()) inner->Kill(quiet);
  }
}

}  // namespace engine::detail
