#pragma once

#include <algorithm>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/anim/tween_path.h"
#include "engine/core/object.h"

namespace engine::detail {

struct TweenCallback {
  Ref<Object> owner;
  bool owned = false;  // Whether it belongs to `owner`, and so ends with it.
  std::function<void()> call;

  bool Live() const { return call && (!owned || owner); }
};

/// The state of one tween or sequence behind its handles. The runner owns it and deletes it some time after it is
/// killed, so that handles then read as empty.
///
/// Its position runs from 0 to the full duration: the delay, then each loop in turn. `Goto` moves it there in a
/// direction and shows the value; the loops passed on the way are walked one by one, so that a sequence fires the
/// callbacks of each.
class TweenCore : public Object {
 public:
  // Settings.
  float duration = 0;
  float delay = 0;
  int loops = 1;  // Negative: endless.
  LoopType loop_type = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool unscaled = false;
  bool auto_kill = true;
  Ref<Object> target;
  bool has_target = false;
  std::array<TweenCallback, 5> callbacks;

  // State.
  double position = 0;
  bool begun = false;  // Start values were read.
  bool playing = true;
  bool backwards = false;
  bool complete = false;  // At the end, having got there forwards.
  bool at_start = true;
  bool killed = false;
  bool nested = false;  // Driven by a sequence rather than by the runner.
  Ref<TweenCore> parent;

  bool Endless() const { return loops < 0; }
  double FullDuration() const;
  bool TargetGone() const { return has_target && !target; }

  void Goto(double to, bool forward, bool with_callbacks);
  /// One frame for a tween that the runner drives.
  void Step(double seconds);
  void CompleteNow(bool with_callbacks);
  void RewindNow();
  /// Marks it dead; `quiet` skips the kill callback, for a target that is gone.
  void Kill(bool quiet);
  void Fire(TweenEvent event);

 protected:
  /// Reads the start values.
  virtual void Begin() {}
  /// Shows progress `t` (0 to 1) of the current loop, reached moving `forward`. `inclusive`: the move starts
  /// afresh at a loop's start, so that a sequence's callback right there fires too.
  virtual void Render(double t, bool forward, bool with_callbacks, bool inclusive) = 0;
  virtual void KillInner(bool) {}
  /// Whether a move across several loops shows each loop's end on the way, as a sequence must for its callbacks.
  virtual bool WalksLoops() const { return false; }
  /// Runs a step of the tween's own work, logging a failure and ending the tween on it. Answers whether it worked.
  template <typename F>
  bool Guarded(const char* what, F&& work);

 private:
  long LoopOf(double active) const;
  double LoopProgress(long loop, double active) const;
};

/// A tween that writes one value, through `Apply` with the eased progress.
class LeafTween : public TweenCore {
 protected:
  void Render(double t, bool forward, bool with_callbacks, bool inclusive) override;
  virtual void Apply(float eased) = 0;
};

template <typename V>
class ValueTween final : public LeafTween {
 public:
  using Mix = V (*)(const V& from, const V& to, float eased);
  ValueTween(std::function<V()> get, std::function<void(V)> set, V end, Mix mix)
      : get_(std::move(get)), set_(std::move(set)), end_(end), mix_(mix) {}

 private:
  void Begin() override { start_ = get_(); }
  void Apply(float eased) override { set_(mix_(start_, end_, eased)); }

  std::function<V()> get_;
  std::function<void(V)> set_;
  V start_{};
  V end_;
  Mix mix_;
};

class PathTween final : public LeafTween {
 public:
  PathTween(Ref<Node> node, std::vector<glm::vec3> waypoints, PathType type, PathSpace space, int resolution)
      : node_(node), waypoints_(std::move(waypoints)), type_(type), space_(space), resolution_(resolution) {}

 private:
  void Begin() override;
  void Apply(float eased) override;

  Ref<Node> node_;
  std::vector<glm::vec3> waypoints_;
  PathType type_;
  PathSpace space_;
  int resolution_;
  TweenPath path_;
};

class SequenceCore final : public TweenCore {
 public:
  SequenceCore() { ease = Ease::Linear; }

  /// Places a tween, or with none a callback, at `start` seconds; a negative start means the current end.
  void Add(double start, Ref<TweenCore> tween, TweenCallback callback);
  void Extend(double seconds) { duration = static_cast<float>(std::max<double>(duration, seconds)); }
  bool Contains(const TweenCore* tween) const;

 private:
  struct Entry {
    double start = 0;
    Ref<TweenCore> tween;  // Empty for a callback.
    TweenCallback callback;
    bool reached = false;  // The timeline was at or past `start` when last shown.
  };

  void Render(double t, bool forward, bool with_callbacks, bool inclusive) override;
  void KillInner(bool quiet) override;
  bool WalksLoops() const override { return true; }
  void Visit(Entry& entry, double from, double to, bool forward, bool with_callbacks, bool inclusive);

  std::vector<Entry> entries_;  // By start time; those at one time in the order they came.
  double timeline_ = 0;         // The sequence time last shown.
};

/// Hands a new tween to the runner, which drives it from the next after-update phase.
Ref<TweenCore> AdoptTween(std::unique_ptr<TweenCore> tween);

}  // namespace engine::detail
