/*
 * Makes tweens and sequences and implements the handles that control them. A factory wraps a
 * getter, a setter and an end value, or a path, in a core object, passes its ownership to
 * AdoptTween and returns a handle that refers to it. Controls reach the core through Core(), so on
 * a dead handle the setters do nothing and the queries give false or 0; Id alone looks at the
 * reference directly. Placing a tween in a Sequence marks it as nested, and from then on its own
 * playback controls are ignored.
 */
#include "engine/anim/tween.h"

#include <cmath>
#include <limits>
#include <memory>

#include "engine/anim/tween_core.h"
#include "engine/core/log.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/graphic.h"

namespace engine {
namespace {

// Plain interpolation for floats and vectors. An eased value outside 0 to 1 carries the result
// past the ends, as nothing is clamped here.
template <typename V>
V Mix(const V& from, const V& to, float eased) {
  return from + (to - from) * eased;
}

template <>
int Mix(const int& from, const int& to, float eased) {
  // Works in double, as a float cannot hold every large int, and rounds to the nearest: from 0 to
  // 5 at 0.5 gives 2.5, which becomes 3. A plain cast would cut it to 2 and reach the end value
  // late.
  return static_cast<int>(std::lround(from + static_cast<double>(to - from) * eased));
}

template <>
Color Mix(const Color& from, const Color& to, float eased) {
  return Lerp(from, to, eased);
}

/// Each angle the short way round.
glm::vec3 MixAngles(const glm::vec3& from, const glm::vec3& to, float eased) {
  glm::vec3 result;
  for (int i = 0; i < 3; ++i) {
    // The remainder lies between -180 and 180. From 350 to 10 the difference of -340 becomes a
    // turn of 20, so the angle ends at 370, equal to 10. A full turn from 0 to 360 becomes 0 and
    // does not move at all.
    const float turn = std::remainder(to[i] - from[i], 360.f);
    result[i] = from[i] + turn * eased;
  }
  return result;
}

// Shared by the factories that tween a value. `mix` defaults to the type's own Mix; Rotate passes
// MixAngles instead.
template <typename V>
Ref<detail::TweenCore> MakeValue(Ref<Object> target, std::function<V()> get, std::function<void(V)> set, V end,
                                 float duration, typename detail::ValueTween<V>::Mix mix = &Mix<V>) {
  auto tween = std::make_unique<detail::ValueTween<V>>(std::move(get), std::move(set), end, mix);
  tween->duration = duration;
  // Records whether there was a target to begin with, which an empty reference alone could not
  // tell later.
  tween->has_target = static_cast<bool>(target);
  tween->target = target;
  return detail::AdoptTween(std::move(tween));
}

}  // namespace

// Controls.

template <typename Self>
detail::TweenCore* TweenControls<Self>::Core() const {
  // The one gate for the controls: null for an empty handle, for a killed tween and for one whose
  // target is gone, even while the core object itself still exists.
  detail::TweenCore* core = core_.Get();
  return core && !core->killed && !core->TargetGone() ? core : nullptr;
}

template <typename Self>
Self& TweenControls<Self>::SetEase(Ease ease) {
  if (auto* core = Core()) core->ease = ease;
  return static_cast<Self&>(*this);
}

template <typename Self>
Self& TweenControls<Self>::SetDelay(float seconds) {
  // A negative delay counts as none.
  if (auto* core = Core()) core->delay = std::max(0.f, seconds);
  return static_cast<Self&>(*this);
}

template <typename Self>
Self& TweenControls<Self>::SetLoops(int loops, LoopType type) {
  if (auto* core = Core()) {
    // Zero loops would mean no play at all, so it becomes one. Negative counts are kept as given.
    core->loops = loops == 0 ? 1 : loops;
    core->loop_type = type;
  }
  return static_cast<Self&>(*this);
}

template <typename Self>
Self& TweenControls<Self>::SetUnscaledTime(bool unscaled) {
  if (auto* core = Core()) core->unscaled = unscaled;
  return static_cast<Self&>(*this);
}

template <typename Self>
Self& TweenControls<Self>::SetAutoKill(bool auto_kill) {
  if (auto* core = Core()) core->auto_kill = auto_kill;
  return static_cast<Self&>(*this);
}

template <typename Self>
Self& TweenControls<Self>::On(detail::TweenEvent event, Ref<Object> owner, bool owned, std::function<void()> callback) {
  // There is one place per event, so a second callback for the same event replaces the first.
  if (auto* core = Core()) core->callbacks[static_cast<size_t>(event)] = {owner, owned, std::move(callback)};
  return static_cast<Self&>(*this);
}

template <typename Self>
void TweenControls<Self>::Play() const {
  // A nested tween is left alone, since its sequence drives it. The direction stays as it was,
  // unlike in PlayForward and PlayBackwards.
  if (auto* core = Core(); core && !core->nested) core->playing = true;
}

template <typename Self>
void TweenControls<Self>::Pause() const {
  if (auto* core = Core(); core && !core->nested) core->playing = false;
}

template <typename Self>
void TweenControls<Self>::PlayForward() const {
  if (auto* core = Core(); core && !core->nested) {
    core->backwards = false;
    core->playing = true;
  }
}

template <typename Self>
void TweenControls<Self>::PlayBackwards() const {
  if (auto* core = Core(); core && !core->nested) {
    core->backwards = true;
    core->playing = true;
  }
}

template <typename Self>
void TweenControls<Self>::Rewind() const {
  if (auto* core = Core(); core && !core->nested) core->RewindNow();
}

template <typename Self>
void TweenControls<Self>::Restart() const {
  auto* core = Core();
  if (!core || core->nested) return;
  // Only a tween that has begun has moved away from its start and needs the jump back.
  if (core->begun) core->Goto(0, false, false);
  // The tween may have been killed during the jump, and must not be set playing again then.
  if (core->killed) return;
  core->complete = false;
  core->backwards = false;
  core->playing = true;
}

template <typename Self>
void TweenControls<Self>::Complete(bool with_callbacks) const {
  if (auto* core = Core(); core && !core->nested) core->CompleteNow(with_callbacks);
}

template <typename Self>
void TweenControls<Self>::Kill(bool complete) const {
  auto* core = Core();
  if (!core) return;
  // A nested tween is not run to its end first, as its time belongs to the sequence, but it is
  // still killed below.
  if (complete && !core->nested) core->CompleteNow(true);
  core->Kill(false);
}

template <typename Self>
bool TweenControls<Self>::IsActive() const {
  return Core() != nullptr;
}

template <typename Self>
bool TweenControls<Self>::IsPlaying() const {
  const auto* core = Core();
  if (!core) return false;
  // A nested tween's own playing flag says nothing, so it counts as playing while its direct
  // parent plays and it is itself between beginning and completion.
  if (core->nested) {
    const detail::TweenCore* parent = core->parent.Get();
    return parent && !parent->killed && parent->playing && core->begun && !core->complete;
  }
  // A completed tween still counts as playing when it runs backwards, since it then has its whole
  // length to go.
  return core->playing && !(core->complete && !core->backwards);
}

template <typename Self>
bool TweenControls<Self>::IsComplete() const {
  const auto* core = Core();
  // A killed tween gives false here even if it reached its end first, as Core() no longer returns
  // it.
  return core && core->complete;
}

template <typename Self>
float TweenControls<Self>::Duration(bool include_loops) const {
  const auto* core = Core();
  if (!core) return 0;
  // The length of a single pass. With loops, 2 s played 3 times gives 6; the delay is in neither
  // figure.
  if (!include_loops) return core->duration;
  if (core->Endless()) return std::numeric_limits<float>::infinity();
  return core->duration * static_cast<float>(std::max(core->loops, 1));
}

template <typename Self>
float TweenControls<Self>::Elapsed() const {
  const auto* core = Core();
  return core ? static_cast<float>(core->position) : 0;
}

template <typename Self>
uint64_t TweenControls<Self>::Id() const {
  // Goes past Core() on purpose of identity: a killed tween keeps its id for as long as its core
  // object exists.
  const detail::TweenCore* core = core_.Get();
  return core ? core->InstanceId() : 0;
}

// The member templates are defined in this source file, so other sources can link only to the
// handle types instantiated here.
template class TweenControls<Tween>;
template class TweenControls<Sequence>;

// Tweens.

Tween::Tween(const Sequence& sequence) : TweenControls(sequence.core_) {}

// The getter returns the captured `from`, so a tween with a fixed start runs through the same
// MakeValue as one that reads a live value.
Tween Tween::Float(Ref<Object> owner, float from, float to, float duration, std::function<void(float)> on_value) {
  return Tween(MakeValue<float>(
      owner, [from] { return from; }, std::move(on_value), to, duration));
}

Tween Tween::Int(Ref<Object> owner, int from, int to, float duration, std::function<void(int)> on_value) {
  return Tween(MakeValue<int>(
      owner, [from] { return from; }, std::move(on_value), to, duration));
}

// The type_identity_t wrappers keep the two functions out of deduction, so lambdas convert freely
// and V comes from `end` alone. An end of 1.f therefore makes a float tween, while 1 makes an int
// tween that moves in whole steps.
template <typename V>
Tween Tween::To(Ref<Object> owner, std::type_identity_t<std::function<V()>> get,
                std::type_identity_t<std::function<void(V)>> set, V end, float duration) {
  return Tween(MakeValue<V>(owner, std::move(get), std::move(set), end, duration));
}

// To links from other sources only for the types listed here; a new value type needs its own line,
// and a Mix that suits it.
template Tween Tween::To<float>(Ref<Object>, std::function<float()>, std::function<void(float)>, float, float);
template Tween Tween::To<int>(Ref<Object>, std::function<int()>, std::function<void(int)>, int, float);
template Tween Tween::To<Color>(Ref<Object>, std::function<Color()>, std::function<void(Color)>, Color, float);
template Tween Tween::To<glm::vec2>(Ref<Object>, std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2,
                                    float);
template Tween Tween::To<glm::vec3>(Ref<Object>, std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3,
                                    float);

Tween Tween::Scale(Ref<Node> node, glm::vec3 scale, float duration) {
  // A null node gives an empty handle, on which chained calls such as SetEase do nothing. The
  // other node and graphic factories do the same.
  if (!node) return {};
  return Tween(MakeValue<glm::vec3>(
      node, [node] { return node->LocalScale(); }, [node](glm::vec3 v) { node->SetLocalScale(v); }, scale, duration));
}

Tween Tween::Scale(Ref<Node> node, float scale, float duration) { return Scale(node, glm::vec3(scale), duration); }

// Each axis turns the short way: from 0 to 350 it goes back by 10 degrees. Whole spins cannot be
// made with this.
Tween Tween::Rotate(Ref<Node> node, glm::vec3 degrees, float duration) {
  if (!node) return {};
  return Tween(MakeValue<glm::vec3>(
      node, [node] { return node->LocalEulerAngles(); }, [node](glm::vec3 v) { node->SetLocalEulerAngles(v); }, degrees,
      duration, &MixAngles));
}

Tween Tween::Move(Ref<Node> node, glm::vec3 world_position, float duration) {
  if (!node) return {};
  // Start and steps are both in world space, so the path does not bend with a parent that moves
  // meanwhile.
  return Tween(MakeValue<glm::vec3>(
      node, [node] { return node->WorldPosition(); }, [node](glm::vec3 v) { node->SetWorldPosition(v); },
      world_position, duration));
}

Tween Tween::MoveX(Ref<Node> node, float world_x, float duration) {
  if (!node) return {};
  return Tween(MakeValue<float>(
      node, [node] { return node->WorldPosition().x; }, [node](float x) { node->SetWorldX(x); }, world_x, duration));
}

Tween Tween::MoveY(Ref<Node> node, float world_y, float duration) {
  if (!node) return {};
  return Tween(MakeValue<float>(
      node, [node] { return node->WorldPosition().y; }, [node](float y) { node->SetWorldY(y); }, world_y, duration));
}

Tween Tween::LocalMove(Ref<Node> node, glm::vec3 position, float duration) {
  if (!node) return {};
  return Tween(MakeValue<glm::vec3>(
      node, [node] { return node->LocalPosition(); }, [node](glm::vec3 v) { node->SetLocalPosition(v); }, position,
      duration));
}

Tween Tween::LocalMoveX(Ref<Node> node, float x, float duration) {
  if (!node) return {};
  return Tween(MakeValue<float>(
      node, [node] { return node->LocalPosition().x; },
      [node](float v) {
        // The position is read afresh at each step and only x is replaced, so a LocalMoveY or
        // other code can change y and z at the same time.
        glm::vec3 position = node->LocalPosition();
        position.x = v;
        node->SetLocalPosition(position);
      },
      x, duration));
}

Tween Tween::LocalMoveY(Ref<Node> node, float y, float duration) {
  if (!node) return {};
  return Tween(MakeValue<float>(
      node, [node] { return node->LocalPosition().y; },
      [node](float v) {
        glm::vec3 position = node->LocalPosition();
        position.y = v;
        node->SetLocalPosition(position);
      },
      y, duration));
}

Tween Tween::AnchorMove(Ref<Node> node, glm::vec2 anchored_position, float duration) {
  if (!node) return {};
  return Tween(MakeValue<glm::vec2>(
      node, [node] { return node->AnchoredPosition(); }, [node](glm::vec2 v) { node->SetAnchoredPosition(v); },
      anchored_position, duration));
}

Tween Tween::AnchorMoveX(Ref<Node> node, float x, float duration) {
  if (!node) return {};
  return Tween(MakeValue<float>(
      node, [node] { return node->AnchoredPosition().x; },
      [node](float v) {
        // Takes the current y at each step, so it can run beside AnchorMoveY without undoing its
        // work.
        node->SetAnchoredPosition({v, node->AnchoredPosition().y});
      },
      x, duration));
}

Tween Tween::AnchorMoveY(Ref<Node> node, float y, float duration) {
  if (!node) return {};
  return Tween(MakeValue<float>(
      node, [node] { return node->AnchoredPosition().y; },
      [node](float v) {
        node->SetAnchoredPosition({node->AnchoredPosition().x, v});
      },
      y, duration));
}

Tween Tween::SizeDelta(Ref<Node> node, glm::vec2 size_delta, float duration) {
  if (!node) return {};
  return Tween(MakeValue<glm::vec2>(
      node, [node] { return node->SizeDelta(); }, [node](glm::vec2 v) { node->SetSizeDelta(v); }, size_delta,
      duration));
}

Tween Tween::Fade(Ref<Graphic> graphic, float alpha, float duration) {
  if (!graphic) return {};
  return Tween(MakeValue<float>(
      graphic, [graphic] { return graphic->Alpha(); }, [graphic](float a) { graphic->SetAlpha(a); }, alpha, duration));
}

Tween Tween::Fade(Ref<CanvasGroup> group, float alpha, float duration) {
  if (!group) return {};
  return Tween(MakeValue<float>(
      group, [group] { return group->Alpha(); }, [group](float a) { group->SetAlpha(a); }, alpha, duration));
}

Tween Tween::ColorTo(Ref<Graphic> graphic, Color color, float duration) {
  if (!graphic) return {};
  return Tween(MakeValue<Color>(
      graphic, [graphic] { return graphic->GetColor(); }, [graphic](Color c) { graphic->SetColor(c); }, color,
      duration));
}

Tween Tween::Path(Ref<Node> node, std::vector<glm::vec3> waypoints, float duration, PathType type, PathSpace space,
                  int resolution) {
  if (!node) return {};
  // A path needs its own kind of core, so the duration and target that MakeValue would fill in are
  // set by hand. The target is known to exist here, after the check above.
  auto tween = std::make_unique<detail::PathTween>(node, std::move(waypoints), type, space, resolution);
  tween->duration = duration;
  tween->has_target = true;
  tween->target = node;
  return Tween(detail::AdoptTween(std::move(tween)));
}

// Sequences.

Sequence Sequence::Create(Ref<Object> owner) {
  auto sequence = std::make_unique<detail::SequenceCore>();
  // A sequence may go without an owner; this flag then stays false, so the empty target is not
  // taken for one that has been destroyed.
  sequence->has_target = static_cast<bool>(owner);
  sequence->target = owner;
  return Sequence(detail::AdoptTween(std::move(sequence)));
}

// Clamped to 0 because Place uses a negative time as the mark for appending.
Sequence& Sequence::Insert(float time, const Tween& tween) { return Place(std::max(0.f, time), tween); }

Sequence& Sequence::Append(const Tween& tween) { return Place(-1, tween); }

Sequence& Sequence::Place(float time, const Tween& tween) {
  // The cast relies on a Sequence handle holding a SequenceCore, as Create gives it.
  auto* sequence = static_cast<detail::SequenceCore*>(Core());
  detail::TweenCore* inner = tween.Core();
  if (!sequence || !inner) return *this;
  // Refuses a tween that already has a parent, one this sequence already holds, and a sequence
  // that contains this one, which would make the two drive each other in a circle.
  if (inner->nested || sequence->Contains(inner) ||
      (dynamic_cast<detail::SequenceCore*>(inner) && static_cast<detail::SequenceCore*>(inner)->Contains(sequence))) {
    LogWarning("Sequence: a tween can be in one sequence only, once");
    return *this;
  }
  if (inner->Endless()) {
    LogWarning("Sequence: an endless tween plays once inside a sequence");
    // An endless child has no finite length, so nothing could be placed after it.
    inner->loops = 1;
  }
  // From here on the tween's own Play, Pause, Rewind, Restart and Complete do nothing, while Kill
  // still works.
  inner->nested = true;
  inner->parent = Ref<detail::TweenCore>(sequence);
  sequence->Add(time, Ref<detail::TweenCore>(inner), {});
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto* sequence = static_cast<detail::SequenceCore*>(Core())) {
    // Only the length grows, with no entry added: a 2 s sequence given 0.5 becomes 2.5 s long. A
    // negative interval adds nothing.
    sequence->Extend(sequence->duration + std::max(0.f, seconds));
  }
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> callback) {
  return AddCallback(-1, {}, false, std::move(callback));
}

Sequence& Sequence::InsertCallback(float time, std::function<void()> callback) {
  return AddCallback(std::max(0.f, time), {}, false, std::move(callback));
}

Sequence& Sequence::AddCallback(float time, Ref<Object> owner, bool owned, std::function<void()> callback) {
  if (auto* sequence = static_cast<detail::SequenceCore*>(Core())) {
    // The counterpart of Place: the tween reference is left empty and the callback filled in, with
    // the same negative time for appending.
    sequence->Add(time, {}, {owner, owned, std::move(callback)});
  }
  return *this;
}

}  // namespace engine
