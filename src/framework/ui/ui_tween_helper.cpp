/*
 * Builds ready-made UI animations: popups that open and close, screens that slide, items that fly
 * to a spot, pulses and fades. A builder that needs a start pose sets it at once, then inserts
 * tweens at fixed times into one sequence and returns it. A missing target still yields a sequence
 * with the callback attached, so a caller can wait for the end in the same way. Where a node must
 * rest in another pose than the one it ends in, the completion handler restores it before calling
 * the caller's callback.
 */
#include "framework/ui/ui_tween_helper.h"

#include <cmath>

#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/graphics/graphic.h"
#include "framework/windows/ui_manager.h"

namespace Game::UI {
namespace {

using Action = UITweenHelper::Action;

// Animates the alpha through a getter and a setter that each keep their own reference to the
// group. A missing group gives an empty tween.
engine::Tween FadeGroup(engine::Ref<engine::CanvasGroup> group, float alpha, float duration) {
  if (!group) return {};
  return engine::Tween::To<float>(
      group, [group] { return group->Alpha(); }, [group](float value) { group->SetAlpha(value); }, alpha, duration);
}

// Attaches the callback only when there is one, since calling an empty std::function throws.
engine::Sequence Finish(engine::Sequence sequence, Action onComplete) {
  if (onComplete) sequence.OnComplete(std::move(onComplete));
  return sequence;
}

// Asks for the manager without creating one, so building a tween never brings a manager to life.
// With no manager, a fixed portrait size sets the slide distance.
glm::vec2 CanvasSize() {
  engine::Ref<UIManager> manager = UIManager::InstanceNotAutoCreate();
  return manager ? manager->GetCanvasActiveSize() : glm::vec2(1080, 1920);
}

engine::Ref<engine::Graphic> GraphicOf(const engine::Ref<engine::Node>& target) {
  return target ? target->GetComponent<engine::Graphic>() : engine::Ref<engine::Graphic>();
}

/// The screens' slides: along x (`kAcross`) or y (`kUpright`) of the local position, in a fixed time.
constexpr int kAcross = 0;
// The two values are also indices into the position vector, 0 for x and 1 for y, so they cannot be
// renumbered freely.
constexpr int kUpright = 1;
constexpr float kSlideSeconds = 0.3f;

// Changes one component and keeps the other two, so a slide along x leaves the node's height and
// depth alone.
void SetLocalAxis(const engine::Ref<engine::Node>& target, int axis, float value) {
  if (!target) return;
  glm::vec3 position = target->LocalPosition();
  position[axis] = value;
  target->SetLocalPosition(position);
}

/// Puts the target at `from` on the axis and slides it to `to`.
engine::Sequence Slide(const engine::Ref<engine::Node>& target, int axis, float from, float to) {
  engine::Sequence sequence = engine::Sequence::Create(target);
  // Placed now rather than when the sequence plays, or the target could be seen at its old
  // position first.
  SetLocalAxis(target, axis, from);
  sequence.Insert(0, axis == kAcross ? engine::Tween::LocalMoveX(target, to, kSlideSeconds)
                                     : engine::Tween::LocalMoveY(target, to, kSlideSeconds));
  return sequence;
}

/// Ends a slide out with the target back at 0 on its axis, ready to come in again.
engine::Sequence FinishBackAtCentre(engine::Sequence sequence, engine::Ref<engine::Node> target, int axis,
                                    Action onComplete) {
  // The reset and the callback share one handler to fix their order: the callback already finds
  // the node back at 0.
  sequence.OnComplete([target, axis, onComplete] {
    SetLocalAxis(target, axis, 0);
    if (onComplete) onComplete();
  });
  return sequence;
}

}  // namespace

// Grows the popup from 0.7 to full size in 0.25 seconds, overshooting a little through OutBack.
// The canvas group, if the node has one, and the mask fade in over 0.21 seconds, so both are fully
// visible just before the scale settles. The scale ends at 1 whatever it was before the call.
engine::Sequence UITweenHelper::PopupOpen(Target target, Mask bgMask, float bgMaskAlpha, Action onComplete) {
  engine::Sequence sequence = engine::Sequence::Create(target);
  if (target) target->SetLocalScale({0.7f, 0.7f, 0.7f});
  sequence.Insert(0, engine::Tween::Scale(target, 1, 0.25f).SetEase(engine::Ease::OutBack));
  if (engine::Ref<engine::CanvasGroup> group = target ? target->GetComponent<engine::CanvasGroup>() : nullptr) {
    group->SetAlpha(0);
    sequence.Insert(0, FadeGroup(group, 1, 0.21f).SetEase(engine::Ease::OutCubic));
  }
  if (bgMask) {
    bgMask->SetAlpha(0);
    sequence.Insert(0, engine::Tween::Fade(bgMask, bgMaskAlpha, 0.21f).SetEase(engine::Ease::OutCubic));
  }
  // Popups must still move when game time is slowed or paused.
  sequence.SetUnscaledTime();
  return Finish(sequence, std::move(onComplete));
}

// Shrinks the popup to 0.85 while it fades. The fades start at 0.08 and last 0.17 seconds, so they
// end at 0.25 together with the scale.
engine::Sequence UITweenHelper::PopupClose(Target target, Mask bgMask, Action onComplete) {
  engine::Sequence sequence = engine::Sequence::Create(target);
  sequence.Insert(0, engine::Tween::Scale(target, 0.85f, 0.25f).SetEase(engine::Ease::InBack));
  if (engine::Ref<engine::CanvasGroup> group = target ? target->GetComponent<engine::CanvasGroup>() : nullptr) {
    sequence.Insert(0.08f, FadeGroup(group, 0, 0.17f).SetEase(engine::Ease::InCubic));
  }
  if (bgMask) sequence.Insert(0.08f, engine::Tween::Fade(bgMask, 0, 0.17f).SetEase(engine::Ease::InCubic));
  sequence.SetUnscaledTime();
  sequence.OnComplete([target, onComplete] {
    // Only the scale is put back. The alphas stay at 0, and PopupOpen sets its own starting values
    // for them.
    if (target) target->SetLocalScale({1, 1, 1});
    if (onComplete) onComplete();
  });
  return sequence;
}

engine::Sequence UITweenHelper::PopupOpen2(Target target, Mask bgMask, Action onComplete) {
  engine::Sequence sequence = engine::Sequence::Create(target);
  if (!target) return Finish(sequence, std::move(onComplete));
  target->SetActive(true);
  // The scale found here is the one the popup ends at, so the node must be at its resting scale
  // when this is called. From a scale of 1 it goes 0.5, then 1.1 at 0.3 seconds, then 1 at 0.5.
  const glm::vec3 s = target->LocalScale();
  target->SetLocalScale({0.5f, 0.5f, 1});
  sequence.Insert(
      0, engine::Tween::Scale(target, glm::vec3(s.x + 0.1f, s.y + 0.1f, s.z), 0.3f).SetEase(engine::Ease::Linear));
  sequence.Insert(0.3f, engine::Tween::Scale(target, s, 0.2f).SetEase(engine::Ease::Linear));
  if (bgMask) {
    // Read before it is zeroed, because the fade ends at the alpha the mask had on entry.
    const float alpha = bgMask->Alpha();
    bgMask->SetAlpha(0);
    sequence.Insert(0, engine::Tween::Fade(bgMask, alpha, 0.3f).SetEase(engine::Ease::Linear));
  }
  // The pieces are linear, so the sequence's own ease is the only curve.
  sequence.SetEase(engine::Ease::InOutSine).SetUnscaledTime();
  return Finish(sequence, std::move(onComplete));
}

engine::Sequence UITweenHelper::PopupClose2(Target target, Mask bgMask, Action onComplete) {
  engine::Sequence sequence = engine::Sequence::Create(target);
  if (!target) return Finish(sequence, std::move(onComplete));
  const glm::vec3 s = target->LocalScale();
  const float alpha = bgMask ? bgMask->Alpha() : 0;
  sequence.Insert(
      0, engine::Tween::Scale(target, glm::vec3(s.x + 0.1f, s.y + 0.1f, s.z), 0.2f).SetEase(engine::Ease::Linear));
  sequence.Insert(0.2f, engine::Tween::Scale(target, glm::vec3(0, 0, 1), 0.3f).SetEase(engine::Ease::Linear));
  if (bgMask) sequence.Insert(0.08f, engine::Tween::Fade(bgMask, 0, 0.42f).SetEase(engine::Ease::Linear));
  sequence.SetEase(engine::Ease::InOutSine).SetUnscaledTime();
  // PopupOpen2 takes the scale and mask alpha it finds as its end values. Without this restore,
  // the next opening would grow towards a scale of 0 and fade towards an invisible mask. The node
  // is hidden first, so the restored scale does not show.
  sequence.OnComplete([target, s, bgMask, alpha, onComplete] {
    if (target) {
      target->SetActive(false);
      target->SetLocalScale(s);
    }
    if (bgMask) bgMask->SetAlpha(alpha);
    if (onComplete) onComplete();
  });
  return sequence;
}

engine::Sequence UITweenHelper::ScreenRightToCenter(Target target, Mask graphic, Action onComplete) {
  // Starts one canvas width to the right, so a target as wide as the canvas begins fully outside
  // it.
  engine::Sequence sequence = Slide(target, kAcross, CanvasSize().x, 0);
  if (graphic) {
    const float alpha = graphic->Alpha();
    graphic->SetAlpha(0);
    sequence.Insert(0, engine::Tween::Fade(graphic, alpha, kSlideSeconds));
  }
  return Finish(sequence, std::move(onComplete));
}

engine::Sequence UITweenHelper::ScreenCenterToRight(Target target, Mask graphic, Action onComplete) {
  engine::Sequence sequence = Slide(target, kAcross, 0, CanvasSize().x);
  if (graphic) sequence.Insert(0, engine::Tween::Fade(graphic, 0, kSlideSeconds));
  return Finish(sequence, std::move(onComplete));
}

engine::Sequence UITweenHelper::ScreenLeftToCenter(Target target, Action onComplete) {
  return Finish(Slide(target, kAcross, -CanvasSize().x, 0), std::move(onComplete));
}

engine::Sequence UITweenHelper::ScreenCenterToLeft(Target target, Action onComplete) {
  // The axis given to the finish must be the one slid along, or the node would stay off the
  // canvas.
  return FinishBackAtCentre(Slide(target, kAcross, 0, -CanvasSize().x), target, kAcross, std::move(onComplete));
}

engine::Sequence UITweenHelper::ScreenBottomToCenter(Target target, Action onComplete) {
  // A negative y puts the start one canvas height below the centre.
  return Finish(Slide(target, kUpright, -CanvasSize().y, 0), std::move(onComplete));
}

engine::Sequence UITweenHelper::ScreenCenterToBottom(Target target, Action onComplete) {
  return FinishBackAtCentre(Slide(target, kUpright, 0, -CanvasSize().y), target, kUpright, std::move(onComplete));
}

namespace {

/// The move of a fly-to: a parabola through the start whose vertex lies there, or a straight line when the
/// target is (nearly) straight above or below.
engine::Tween AnchorPath(engine::Ref<engine::Node> target, glm::vec2 to, float duration, engine::Ease ease) {
  if (!target) return {};
  const glm::vec2 from = target->AnchoredPosition();
  const float dx = to.x - from.x;
  // A tiny `dx` would make the parabola's factor huge, and zero would divide by zero. Less than
  // one unit of sideways travel therefore takes the straight line.
  if (dx > -1 && dx < 1) return engine::Tween::AnchorMove(target, to, duration).SetEase(ease);
  // Chosen so that the curve passes through the target. From (0, 0) to (200, 100) it is 100 /
  // 40000 = 0.0025, which gives a height of 25 halfway across and 100 at the end.
  const float a = (to.y - from.y) / (dx * dx);
  // The tween runs over the horizontal offset, so the ease shapes the sideways motion and the
  // height follows from it.
  return engine::Tween::Float(target, 0, dx, duration,
                              [target, from, a](float t) {
                                if (target) target->SetAnchoredPosition({from.x + t, from.y + a * t * t});
                              })
      .SetEase(ease);
}

// Shrinks the target to 0.8 of `scale` and dims its graphic to 0.6 within 0.1 seconds of landing.
// The resting scale is passed in because a caller may have halved the node's own scale by the time
// this runs.
void Arrive(engine::Sequence& sequence, float at, engine::Ref<engine::Node> target, glm::vec3 scale) {
  sequence.Insert(at, engine::Tween::Scale(target, scale * 0.8f, 0.1f));
  if (engine::Ref<engine::Graphic> graphic = GraphicOf(target)) {
    sequence.Insert(at, engine::Tween::Fade(graphic, 0.6f, 0.1f));
  }
}

}  // namespace

engine::Sequence UITweenHelper::DoAnchorPathToTargetPos(Target target, glm::vec2 targetPos, float delayMove,
                                                        float duration, engine::Ease ease, Action onComplete) {
  engine::Sequence sequence = engine::Sequence::Create(target);
  if (!target) return Finish(sequence, std::move(onComplete));
  // Taken before the halving below, since both the growth and the landing are measured from the
  // resting scale.
  const glm::vec3 scale = target->LocalScale();
  target->SetLocalScale(scale * 0.5f);
  sequence.Insert(0, engine::Tween::Scale(target, scale, 0.2f));
  // The flight waits for the 0.2 seconds of growth as well as for the delay. With a delay of 0.5
  // and a duration of 0.6 it runs from 0.7 to 1.3, and the landing ends at 1.4.
  sequence.Insert(delayMove + 0.2f, AnchorPath(target, targetPos, duration, ease));
  Arrive(sequence, delayMove + 0.2f + duration, target, scale);
  return Finish(sequence, std::move(onComplete));
}

// The same flight with no growth or delay: the node changes size on the way and starts its landing
// once `duration` has passed.
engine::Sequence UITweenHelper::DoAnchorPathToTargetPos2(Target target, glm::vec2 targetPos, glm::vec2 targetSize,
                                                         float duration, engine::Ease ease, Action onComplete) {
  engine::Sequence sequence = engine::Sequence::Create(target);
  if (!target) return Finish(sequence, std::move(onComplete));
  const glm::vec3 scale = target->LocalScale();
  sequence.Insert(0, engine::Tween::SizeDelta(target, targetSize, duration));
  sequence.Insert(0, AnchorPath(target, targetPos, duration, ease));
  Arrive(sequence, duration, target, scale);
  return Finish(sequence, std::move(onComplete));
}

// Returns five points: the start, three on a dipping curl and the target. The curl follows a
// circle centred at the target's x and the start's y, with the horizontal distance as its radius.
std::vector<glm::vec3> UITweenHelper::LocalPath(glm::vec3 from, glm::vec3 to, bool left) {
  const float r = std::abs(to.x - from.x);
  std::vector<glm::vec3> points{from};
  for (int i = 1; i <= 3; ++i) {
    // The arc must leave from the start's side of the circle, so `left` fits a start to the left
    // of the target. The angles are then 198, 216 and 234 degrees; otherwise they are 342, 324 and
    // 306, which mirrors the curl.
    const float degrees = left ? 180 + 90.0f * i / 5 : 360 - 90.0f * i / 5;
    const float theta = degrees / 360 * 2 * 3.14f;  // The curl has always been drawn with 3.14.
    // Each step sinks 10 units more than the circle. From (0, 0) to x = 100 with `left`, the first
    // point is about (5, -41). Depth stays at the start's value until the last point.
    points.push_back({to.x + r * std::cos(theta), from.y + r * std::sin(theta) - 10.0f * i, from.z});
  }
  points.push_back(to);
  return points;
}

namespace {

// Plays the shared flight along a ready path: growth from half size until 0.2, then travel until
// 1.0. The shrinking and dimming run from 0.5 to 0.8, so they finish while the node is still
// moving.
engine::Sequence LocalFlight(engine::Ref<engine::Node> target, std::vector<glm::vec3> path, engine::Ease ease,
                             Action onComplete) {
  engine::Sequence sequence = engine::Sequence::Create(target);
  if (!target) {
    if (onComplete) sequence.OnComplete(std::move(onComplete));
    return sequence;
  }
  const glm::vec3 scale = target->LocalScale();
  target->SetLocalScale(scale * 0.5f);
  sequence.Insert(0, engine::Tween::Scale(target, scale, 0.2f));
  sequence.Insert(0.2f,
                  engine::Tween::Path(target, std::move(path), 0.8f, engine::PathType::Linear, engine::PathSpace::Local)
                      .SetEase(ease));
  sequence.Insert(0.5f, engine::Tween::Scale(target, scale * 0.8f, 0.3f));
  if (engine::Ref<engine::Graphic> graphic = GraphicOf(target)) {
    sequence.Insert(0.5f, engine::Tween::Fade(graphic, 0.6f, 0.3f));
  }
  if (onComplete) sequence.OnComplete(std::move(onComplete));
  return sequence;
}

}  // namespace

engine::Sequence UITweenHelper::DoLocalPathToTargetPos1(Target target, glm::vec3 targetPos, engine::Ease ease,
                                                        Action onComplete) {
  // The zero only fills in for a missing target, in which case LocalFlight ignores the path.
  const glm::vec3 from = target ? target->LocalPosition() : glm::vec3(0);
  return LocalFlight(target, LocalPath(from, targetPos, true), ease, std::move(onComplete));
}

engine::Sequence UITweenHelper::DoLocalPathToTargetPos2(Target target, glm::vec3 targetPos, engine::Ease ease,
                                                        Action onComplete) {
  const glm::vec3 from = target ? target->LocalPosition() : glm::vec3(0);
  // Mirrors the curl of DoLocalPathToTargetPos1, for a start to the right of the target.
  return LocalFlight(target, LocalPath(from, targetPos, false), ease, std::move(onComplete));
}

// Pulses the node once and returns it to the scale it had on entry. With a factor of 1.2 and a
// scale of 1 it reaches 1.2 at 0.2 seconds and is back at 1 by 0.4.
engine::Sequence UITweenHelper::DoScaleEffect(Target target, float factor, Action onComplete) {
  engine::Sequence sequence = engine::Sequence::Create(target);
  if (!target) return Finish(sequence, std::move(onComplete));
  const glm::vec3 scale = target->LocalScale();
  sequence.Insert(0, engine::Tween::Scale(target, scale * factor, 0.2f));
  sequence.Insert(0.2f, engine::Tween::Scale(target, scale, 0.2f));
  return Finish(sequence, std::move(onComplete));
}

namespace {

// Fades the whole node through its canvas group, adding one when it is missing; an added group
// stays on the node afterwards. The alpha jumps to `from` at once, whatever it was, so a
// half-faded node does not continue from where it stood.
engine::Sequence CanvasFade(engine::Ref<engine::Node> target, float from, float to, float animTime, Action onComplete) {
  engine::Sequence sequence = engine::Sequence::Create(target);
  if (target) {
    engine::Ref<engine::CanvasGroup> group = target->GetComponent<engine::CanvasGroup>();
    if (!group) group = target->AddComponent<engine::CanvasGroup>();
    group->SetAlpha(from);
    sequence.Insert(0, FadeGroup(group, to, animTime).SetEase(engine::Ease::Linear));
  }
  if (onComplete) sequence.OnComplete(std::move(onComplete));
  return sequence;
}

}  // namespace

engine::Sequence UITweenHelper::CanvasAlphaOpen(Target target, Action onComplete, float animTime) {
  return CanvasFade(target, 0, 1, animTime, std::move(onComplete));
}

// Only the alpha changes. The node is still active at 0, so deactivating it is up to `onComplete`.
engine::Sequence UITweenHelper::CanvasAlphaClose(Target target, Action onComplete, float animTime) {
  return CanvasFade(target, 1, 0, animTime, std::move(onComplete));
}

}  // namespace Game::UI
