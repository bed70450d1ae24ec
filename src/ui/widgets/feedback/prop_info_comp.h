#pragma once

#include <deque>
#include <functional>

#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// A prop counter: an icon and a number that counts up, and reward icons that fly into it. The icons come from a
/// pool of copies of its own icon, so repeated rewards make no new objects. Each animation marks the counter busy
/// while it runs; a one-shot action runs just before the icons start moving, another when they have arrived.
class BasePropInfoComp : public engine::Component {
 public:
  using Action = std::function<void()>;

  void Init() {}
  /// Shows the count; 1000 or more reads "999+".
  virtual void OnRefreshCount(int count);
  void SetCountText(const std::string& txt);
  /// Counts from `startNum` to `endNum` over 0.2 s and up to 0.3 s more for a larger step, then waits 0.2 s.
  void PlayCountTextAni(int startNum, int endNum, Action onFinish);
  void StopCountTextAni();
  /// One icon flies from a world point into the counter.
  virtual void PlayIconMoveAni_Add(glm::vec3 worldPos_start, float delayMove, float moveTime, Action onFinish);
  /// Several icons gather from around a world point into the counter, one after another.
  void PlayIconMoveAni_Add_Mult(glm::vec3 worldPos_start, float scale_start, int count, Action onFinish);
  /// Several icons burst out from a world point, then gather into the counter.
  void PlayIconMoveAni_Add_Mult_Sankai(glm::vec3 worldPos_start, float scale_start, int count, Action onFinish);
  /// Icons leave the counter for `exterRect` (or the screen's centre), each a fresh copy of `iconPrefab`.
  void PlayIconMoveAni_Reduce(engine::Ref<engine::Node> iconPrefab, int count, engine::Ref<engine::Node> exterRect,
                              Action onFinish);
  void SetIconBeforeMoveHandle(Action action) { onBeforeIconMoveAction = std::move(action); }
  void SetIconFinishMoveHandle(Action action) { onFinishIconMoveAction = std::move(action); }
  bool AnimationgIng() const { return animationIng; }
  /// An idle flying icon, active, or a new copy of the counter's icon.
  virtual engine::Ref<engine::Node> PopCoinIcon();
  void PushCoinIcon(engine::Ref<engine::Node> obj);
  size_t IdleIcons() const { return coinIconObjQueue.size(); }
  engine::Ref<engine::Node> Icon() const { return icon; }

  void Bind(engine::Fields& fields) override;

 protected:
  void RunBeforeMove();
  void RunFinishMove();
  /// The icon's place, in the space of its parent, where the flying icons live.
  glm::vec3 LocalOf(glm::vec3 world) const;

  engine::Ref<engine::Node> icon;
  engine::Ref<engine::Node> numTxtBgRect;
  engine::Ref<engine::Label> numTxt;
  std::deque<engine::Ref<engine::Node>> coinIconObjQueue;
  engine::Sequence m_tween_countText;
  bool animationIng = false;
  Action onBeforeIconMoveAction;
  Action onFinishIconMoveAction;

 private:
  void Finish(Action onFinish);
  /// Starts a burst of `count` flying icons; with nothing to fly it runs `onFinish` at once and returns false.
  bool BeginBurst(int count, Action& onFinish);
  /// Ends the flights of `sequence`: once it completes, the finish handler runs, then `onFinish`.
  void EndFlightsWith(engine::Sequence& sequence, Action onFinish);
  /// Gives `flying` back to the idle icons at `at` seconds into `sequence`.
  void ReturnIconAt(engine::Sequence& sequence, float at, engine::Ref<engine::Node> flying);

  Action m_countFinish;
};

/// The hint counter, which reads "∞" while the player has unlimited hints.
class HintPropInfoComp : public BasePropInfoComp {
 public:
  void OnRefreshCount(int count) override;

  /// The number's background width for "∞".
  static constexpr float kUnlimitedBackgroundWidth = 45;
};

}  // namespace Tessary::UI
