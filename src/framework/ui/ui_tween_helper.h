#pragma once

#include <functional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/ease.h"
#include "engine/anim/tween.h"
#include "engine/core/object.h"

namespace engine {
class Graphic;
class Node;
}  // namespace engine

namespace Game::UI {

/// The stock window and panel animations. Each builds one sequence on its target and runs `onComplete` when the
/// whole of it has ended; the pop-up forms run in real time, through a pause.
///
///   void EnterAnimation(const UIWindowContextData&, Action onComplete) override {
///     UITweenHelper::PopupOpen(panel, BgMask(), 0.6f, std::move(onComplete));
///   }
class UITweenHelper {
 public:
  using Action = std::function<void()>;
  using Target = engine::Ref<engine::Node>;
  using Mask = engine::Ref<engine::Graphic>;

  static engine::Sequence PopupOpen(Target target, Action onComplete) {
    return PopupOpen(target, {}, 0.6f, std::move(onComplete));
  }
  /// Grows from 0.7 with a little overshoot while the panel's canvas group and the mask fade in.
  static engine::Sequence PopupOpen(Target target, Mask bgMask, float bgMaskAlpha, Action onComplete);
  static engine::Sequence PopupClose(Target target, Action onComplete) {
    return PopupClose(target, {}, std::move(onComplete));
  }
  /// Shrinks to 0.85 while the panel and the mask fade out; the scale is back at 1 afterwards.
  static engine::Sequence PopupClose(Target target, Mask bgMask, Action onComplete);
  static engine::Sequence PopupOpen2(Target target, Action onComplete) {
    return PopupOpen2(target, {}, std::move(onComplete));
  }
  /// Springs up from half size past its own and settles, as the mask fades back to its alpha.
  static engine::Sequence PopupOpen2(Target target, Mask bgMask, Action onComplete);
  static engine::Sequence PopupClose2(Target target, Action onComplete) {
    return PopupClose2(target, {}, std::move(onComplete));
  }
  /// Swells a little, then shrinks to nothing; afterwards the target is inactive with its scale and the mask's
  /// alpha as they were.
  static engine::Sequence PopupClose2(Target target, Mask bgMask, Action onComplete);

  /// Slides in from one canvas width to the right, the graphic fading in.
  static engine::Sequence ScreenRightToCenter(Target target, Mask graphic, Action onComplete);
  static engine::Sequence ScreenCenterToRight(Target target, Mask graphic, Action onComplete);
  static engine::Sequence ScreenLeftToCenter(Target target, Action onComplete);
  /// Slides out to the left; afterwards back at x 0.
  static engine::Sequence ScreenCenterToLeft(Target target, Action onComplete);
  static engine::Sequence ScreenBottomToCenter(Target target, Action onComplete);
  /// Slides out downwards; afterwards back at y 0.
  static engine::Sequence ScreenCenterToBottom(Target target, Action onComplete);

  static engine::Sequence DoAnchorPathToTargetPos(Target target, glm::vec2 targetPos, engine::Ease ease,
                                                  Action onComplete) {
    return DoAnchorPathToTargetPos(target, targetPos, 0, 0.8f, ease, std::move(onComplete));
  }
  /// A reward flying to its counter: it pops up, flies along a parabola (straight up or down when the target is
  /// above or below), then shrinks and fades a little on arrival.
  static engine::Sequence DoAnchorPathToTargetPos(Target target, glm::vec2 targetPos, float delayMove, float duration,
                                                  engine::Ease ease, Action onComplete);
  /// The same flight without the pop, the rectangle taking `targetSize` on the way.
  static engine::Sequence DoAnchorPathToTargetPos2(Target target, glm::vec2 targetPos, glm::vec2 targetSize,
                                                   float duration, engine::Ease ease, Action onComplete);
  /// A flight in local space along a curl below the target, bending left (1) or right (2).
  static engine::Sequence DoLocalPathToTargetPos1(Target target, glm::vec3 targetPos, engine::Ease ease,
                                                  Action onComplete);
  static engine::Sequence DoLocalPathToTargetPos2(Target target, glm::vec3 targetPos, engine::Ease ease,
                                                  Action onComplete);
  /// The five points of those flights: start, three points of the curl, target.
  static std::vector<glm::vec3> LocalPath(glm::vec3 from, glm::vec3 to, bool left);

  /// Grows by `factor` and back, 0.2 s each way.
  static engine::Sequence DoScaleEffect(Target target, float factor, Action onComplete);
  /// Fades the target's canvas group, added when missing, from 0 to 1 (or 1 to 0) over `animTime`.
  static engine::Sequence CanvasAlphaOpen(Target target, Action onComplete, float animTime);
  static engine::Sequence CanvasAlphaClose(Target target, Action onComplete, float animTime);
};

}  // namespace Game::UI
