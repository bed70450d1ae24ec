#include <memory>
#include <vector>

#include "engine/anim/tween.h"
#include "engine/anim/tween_core.h"
#include "engine/core/log.h"
#include "engine/core/logged_call.h"
#include "engine/core/time.h"
#include "engine/scene/frame.h"

namespace engine {
namespace {

/// Owns the frame system that drives the tweens.
class TweenSystem final : public Object {};

struct Runner {
  // In the order they were made, which is the order they run in, so that a later tween wins.
  std::vector<std::unique_ptr<detail::TweenCore>> tweens;
  Ref<Object> system;
  bool stepping = false;
};

Runner& TheRunner() {
  static Runner runner;
  return runner;
}

void Sweep() {
  std::erase_if(TheRunner().tweens, [](const auto& tween) { return tween->killed; });
}

void StepAll() {
  Runner& runner = TheRunner();
  runner.stepping = true;
  const size_t count = runner.tweens.size();  // Tweens made meanwhile start with the next frame.
  for (size_t i = 0; i < count; ++i) {
    detail::TweenCore& tween = *runner.tweens[i];
    if (tween.killed || tween.nested) continue;
    if (tween.TargetGone()) {
      tween.Kill(true);
      continue;
    }
    if (!tween.playing) continue;
    const double seconds = tween.unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (seconds <= 0) continue;
    if (!RunLogged([&] { tween.Step(seconds); }, [] { return "tween"; })) tween.Kill(true);
  }
  runner.stepping = false;
  Sweep();
}

void EnsureSystem() {
  Runner& runner = TheRunner();
  if (runner.system) return;
  runner.system = New<TweenSystem>();
  Frame::AddSystem(Frame::Phase::AfterUpdate, runner.system, StepAll);
}

}  // namespace

namespace detail {

Ref<TweenCore> AdoptTween(std::unique_ptr<TweenCore> tween) {
  EnsureSystem();
  Ref<TweenCore> handle(tween.get());
  TheRunner().tweens.push_back(std::move(tween));
  return handle;
}

}  // namespace detail

int Tweens::Kill(const Ref<Object>& target, bool complete) {
  Runner& runner = TheRunner();
  std::vector<Ref<detail::TweenCore>> matching;
  for (const auto& tween : runner.tweens) {
    if (!tween->killed && !tween->nested && tween->has_target && tween->target == target) {
      matching.emplace_back(tween.get());
    }
  }
  // Completion callbacks may make or kill tweens, so the list is taken first.
  int killed = 0;
  for (const Ref<detail::TweenCore>& ref : matching) {
    detail::TweenCore* tween = ref.Get();
    if (!tween || tween->killed) continue;
    if (complete) tween->CompleteNow(true);
    tween->Kill(false);
    ++killed;
  }
  return killed;
}

size_t Tweens::Count() {
  size_t count = 0;
  for (const auto& tween : TheRunner().tweens) {
    if (!tween->killed && !tween->nested) ++count;
  }
  return count;
}

void Tweens::Clear() {
  Runner& runner = TheRunner();
  for (const auto& tween : runner.tweens) tween->killed = true;
  if (!runner.stepping) runner.tweens.clear();
}

}  // namespace engine
