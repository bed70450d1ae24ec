#pragma once

#include <concepts>
#include <cstdint>
#include <functional>
#include <type_traits>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/ease.h"
#include "engine/anim/tween_path.h"
#include "engine/core/color.h"
#include "engine/core/object.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Node;
class Sequence;

/// How a tween repeats: from the start again, or back and forth (3 loops: to, back, to).
enum class LoopType { Restart, Yoyo };
enum class PathSpace { World, Local };

namespace detail {
class TweenCore;
enum class TweenEvent { Start, Update, Complete, Rewind, Kill };
}  // namespace detail

/// What single tweens and sequences share: their settings, callbacks and controls. A handle is a small value that
/// reads as dead once its tween has ended, and every control on a dead handle does nothing, so a window may keep
/// one in a field and kill it whenever it likes.
///
/// A tween runs from the frame after it is made, in the after-update phase, and reads its start value only then,
/// when it first runs (for a tween in a sequence: when the sequence reaches it). It ends quietly, with no callbacks,
/// when its target is destroyed, and keeps running while the target is inactive. Of two tweens on one property the
/// one made later wins. A failing callback is logged as an exception and the tween goes on; a failing setter ends it.
template <typename Self>
class TweenControls {
 public:
  Self& SetEase(Ease ease);
  /// Waits this long before the first start; loops do not wait again.
  Self& SetDelay(float seconds);
  /// A count of plays, or -1 for endless ones. Tweens inside sequences loop a finite number of times.
  Self& SetLoops(int loops, LoopType type = LoopType::Restart);
  /// Runs on real time, through pauses, rather than on game time.
  Self& SetUnscaledTime(bool unscaled = true);
  /// Off: the tween stays after completing, to be rewound, played backwards or restarted, until killed.
  Self& SetAutoKill(bool auto_kill);

  /// Once, when the tween first runs, after its start values were read.
  Self& OnStart(std::function<void()> callback) {
    return On(detail::TweenEvent::Start, {}, false, std::move(callback));
  }
  /// Every frame that the tween moves.
  Self& OnUpdate(std::function<void()> callback) {
    return On(detail::TweenEvent::Update, {}, false, std::move(callback));
  }
  /// Whenever it reaches its end playing forwards, and when it is completed by hand.
  Self& OnComplete(std::function<void()> callback) {
    return On(detail::TweenEvent::Complete, {}, false, std::move(callback));
  }
  /// When it is rewound, or reaches its start playing backwards.
  Self& OnRewind(std::function<void()> callback) {
    return On(detail::TweenEvent::Rewind, {}, false, std::move(callback));
  }
  /// When it is killed, by hand or after completing, but not when it ends because its target is gone.
  Self& OnKill(std::function<void()> callback) { return On(detail::TweenEvent::Kill, {}, false, std::move(callback)); }

  /// The same callbacks as methods of an object; they do nothing once the object is gone.
  template <typename T>
  requires std::derived_from<T, Object> Self& OnStart(T* target, void (T::*method)()) {
    return On(detail::TweenEvent::Start, Ref<Object>(target), true, Bound(target, method));
  }
  template <typename T>
  requires std::derived_from<T, Object> Self& OnUpdate(T* target, void (T::*method)()) {
    return On(detail::TweenEvent::Update, Ref<Object>(target), true, Bound(target, method));
  }
  template <typename T>
  requires std::derived_from<T, Object> Self& OnComplete(T* target, void (T::*method)()) {
    return On(detail::TweenEvent::Complete, Ref<Object>(target), true, Bound(target, method));
  }
  template <typename T>
  requires std::derived_from<T, Object> Self& OnRewind(T* target, void (T::*method)()) {
    return On(detail::TweenEvent::Rewind, Ref<Object>(target), true, Bound(target, method));
  }
  template <typename T>
  requires std::derived_from<T, Object> Self& OnKill(T* target, void (T::*method)()) {
    return On(detail::TweenEvent::Kill, Ref<Object>(target), true, Bound(target, method));
  }

  // Controls. A tween inside a sequence is driven by the sequence and ignores them, except `Kill`.
  /// Goes on in the direction it was playing.
  void Play() const;
  void Pause() const;
  void PlayForward() const;
  void PlayBackwards() const;
  /// Back to the start values, paused. A tween that never ran is left alone.
  void Rewind() const;
  /// From the very start again, delay included, playing forwards.
  void Restart() const;
  /// Jumps to the end and, unless told not to, runs the callbacks on the way: those of a sequence's steps and the
  /// completion. An endless tween completes at the end of its current back-and-forth.
  void Complete(bool with_callbacks = true) const;
  /// Ends the tween where it is, without its completion unless `complete`.
  void Kill(bool complete = false) const;

  /// Not yet killed, by hand, by completion or by its target's end.
  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  /// Seconds of one play, or of all its loops (infinite for endless ones), without the delay.
  float Duration(bool include_loops = true) const;
  /// Seconds played so far, delay and loops included.
  float Elapsed() const;

  explicit operator bool() const { return IsActive(); }
  bool operator==(const TweenControls& other) const { return core_ == other.core_; }
  /// Stays the same for the tween's whole life; 0 for an empty handle.
  uint64_t Id() const;

 protected:
  TweenControls() = default;
  explicit TweenControls(Ref<detail::TweenCore> core) : core_(core) {}

  Self& On(detail::TweenEvent event, Ref<Object> owner, bool owned, std::function<void()> callback);
  template <typename T>
  static std::function<void()> Bound(T* target, void (T::*method)()) {
    return [target, method] { (target->*method)(); };
  }
  detail::TweenCore* Core() const;

  Ref<detail::TweenCore> core_;

  friend class Sequence;
};

/// One tween of one value. The property forms read and write a node or graphic, which is also the target; given
/// none, or a destroyed one, they make no tween and answer a dead handle, which a sequence ignores.
///
///   engine::Tween::Scale(icon, 1.2f, 0.3f).SetEase(engine::Ease::OutBack).SetLoops(2, engine::LoopType::Yoyo);
///   pulse_ = engine::Tween::Fade(glow, 0, 0.5f).OnComplete(this, &HintTip::OnFaded);
class Tween : public TweenControls<Tween> {
 public:
  Tween() = default;
  Tween(const Sequence& sequence);

  /// A number from `from` to `to`, handed to `on_value` on every step. `owner` ends it when destroyed.
  static Tween Float(Ref<Object> owner, float from, float to, float duration, std::function<void(float)> on_value);
  /// Rounds to the nearest whole number.
  static Tween Int(Ref<Object> owner, int from, int to, float duration, std::function<void(int)> on_value);
  /// Any value read through `get` when the tween starts and written through `set`; float, int, Color, glm::vec2
  /// and glm::vec3.
  template <typename V>
  static Tween To(Ref<Object> owner, std::type_identity_t<std::function<V()>> get,
                  std::type_identity_t<std::function<void(V)>> set, V end, float duration);

  static Tween Scale(Ref<Node> node, glm::vec3 scale, float duration);
  static Tween Scale(Ref<Node> node, float scale, float duration);
  /// To local Euler angles in degrees, each the short way round: from 350 to 10 turns 20 degrees.
  static Tween Rotate(Ref<Node> node, glm::vec3 degrees, float duration);
  static Tween Move(Ref<Node> node, glm::vec3 world_position, float duration);
  static Tween MoveX(Ref<Node> node, float world_x, float duration);
  static Tween MoveY(Ref<Node> node, float world_y, float duration);
  static Tween LocalMove(Ref<Node> node, glm::vec3 position, float duration);
  static Tween LocalMoveX(Ref<Node> node, float x, float duration);
  static Tween LocalMoveY(Ref<Node> node, float y, float duration);
  static Tween AnchorMove(Ref<Node> node, glm::vec2 anchored_position, float duration);
  static Tween AnchorMoveX(Ref<Node> node, float x, float duration);
  static Tween AnchorMoveY(Ref<Node> node, float y, float duration);
  static Tween SizeDelta(Ref<Node> node, glm::vec2 size_delta, float duration);
  static Tween Fade(Ref<Graphic> graphic, float alpha, float duration);
  /// Fades a whole subtree through its group's alpha.
  static Tween Fade(Ref<CanvasGroup> group, float alpha, float duration);
  static Tween ColorTo(Ref<Graphic> graphic, Color color, float duration);
  /// Along a path from where the node is when the tween starts through `waypoints`; a first waypoint at the start
  /// itself is skipped. The ease runs over the whole path, at an even speed along it.
  static Tween Path(Ref<Node> node, std::vector<glm::vec3> waypoints, float duration,
                    PathType type = PathType::CatmullRom, PathSpace space = PathSpace::World, int resolution = 10);

 private:
  friend class Sequence;
  explicit Tween(Ref<detail::TweenCore> core) : TweenControls(core) {}
};

/// A timeline of tweens, nested sequences, intervals and callbacks. Its length is its last end; a callback placed
/// after that lengthens it. Its own ease, linear unless set, bends the whole timeline on top of the tweens' own.
///
///   engine::Sequence::Create(window)
///       .Insert(0, engine::Tween::Scale(panel, 1, 0.25f).SetEase(engine::Ease::OutBack))
///       .Insert(0, engine::Tween::Fade(mask, 0.6f, 0.21f).SetEase(engine::Ease::OutCubic))
///       .AppendCallback(this, &Popup::OnOpened)
///       .SetUnscaledTime();
class Sequence : public TweenControls<Sequence> {
 public:
  Sequence() = default;
  /// A new sequence; a destroyed `owner` ends it quietly, like a tween's target.
  static Sequence Create(Ref<Object> owner = {});

  /// Adds at the current end. A tween already in a sequence, or dead, is not added.
  Sequence& Append(const Tween& tween);
  /// Adds at `time` seconds from the start, beside whatever runs then.
  Sequence& Insert(float time, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> callback);
  Sequence& InsertCallback(float time, std::function<void()> callback);
  template <typename T>
  requires std::derived_from<T, Object> Sequence& AppendCallback(T* target, void (T::*method)()) {
    return AddCallback(-1, Ref<Object>(target), true, Bound(target, method));
  }
  template <typename T>
  requires std::derived_from<T, Object> Sequence& InsertCallback(float time, T* target, void (T::*method)()) {
    return AddCallback(time, Ref<Object>(target), true, Bound(target, method));
  }

 private:
  friend class Tween;
  explicit Sequence(Ref<detail::TweenCore> core) : TweenControls(core) {}
  /// At `time`, or at the current end for a negative time.
  Sequence& Place(float time, const Tween& tween);
  Sequence& AddCallback(float time, Ref<Object> owner, bool owned, std::function<void()> callback);
};

/// The runner of all tweens, which the frame calls after the updates.
class Tweens {
 public:
  /// Kills every tween and sequence whose target is `target`, completing them first when asked; answers how many.
  /// Tweens inside sequences go with their sequence, not by their own target.
  static int Kill(const Ref<Object>& target, bool complete = false);
  /// Live tweens and sequences, not counting those inside sequences.
  static size_t Count();
  /// Ends every tween without callbacks. For the end of the program and of tests.
  static void Clear();
};

}  // namespace engine
