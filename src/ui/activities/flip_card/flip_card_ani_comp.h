#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/scene/component.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

/// Turns a card with two faces: the showing face turns edge-on, then the other turns to the viewer.
class FlipCardAniComp final : public engine::Component {
 public:
  enum class CardState : int { Front = 0, Back = 1 };
  /// The part of the flip that the showing face takes to turn away.
  static constexpr float kTurnAwayPart = 0.6f;

  void Bind(engine::Fields& fields) override;

  CardState State() const { return mCardState; }
  float DurationTime() const { return durationTime; }
  void DurationTime(float seconds) { durationTime = seconds; }
  bool OnAnimation() const { return static_cast<bool>(mSequence); }

  /// Snaps both faces to that state at once; nothing without both faces.
  void SetState(CardState state);
  /// Flips to that state; `onComplete` runs once at the end, or when the flip is cut short.
  void DoFilpCard(CardState state, std::function<void()> onComplete);
  /// Ends a running flip where it is and reports its completion.
  void KillAllAnimation();

  engine::Ref<engine::Node> rect_front;
  engine::Ref<engine::Node> rect_back;
  glm::vec3 frontRotateV3{0, 0, 0};
  glm::vec3 backRotateV3{0, 90, 0};

 protected:
  void OnDisable() override { KillAllAnimation(); }

 private:
  CardState mCardState = CardState::Front;
  float durationTime = 0.5f;
  engine::Sequence mSequence;
  std::function<void()> FinishAct;
};

}  // namespace Tessary::UI
