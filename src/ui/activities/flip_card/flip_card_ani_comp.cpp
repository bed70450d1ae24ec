/*
 * Turns a two-faced card by rotating each face between a visible angle and an edge-on one. Both
 * SetState and DoFilpCard first go through KillAllAnimation, so at most one flip runs and the
 * callback of an interrupted one is heard before the state changes.
 */
#include "ui/activities/flip_card/flip_card_ani_comp.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {
namespace {

void FaceTo(engine::Node& face, glm::vec3 degrees) {
  const glm::quat local = glm::quat(glm::radians(degrees));
  // The angles are world rotations: take the parent's out.
  engine::Node* parent = face.ParentPtr();
  const glm::quat parentWorld = parent ? glm::quat_cast(parent->LocalToWorld()) : glm::quat(1, 0, 0, 0);
  // World rotation is parent times local, so the parent's inverse gives the local one: under a
  // parent turned 30 degrees about Y, a target of 90 becomes a local 60.
  face.SetLocalRotation(glm::inverse(glm::normalize(parentWorld)) * local);
}

}  // namespace

ENGINE_COMPONENT(FlipCardAniComp);

void FlipCardAniComp::Bind(engine::Fields& fields) {
  fields.Optional("rect_front", rect_front).Optional("rect_back", rect_back);
  fields("durationTime", durationTime)("frontRotateV3", frontRotateV3)("backRotateV3", backRotateV3);
}

void FlipCardAniComp::SetState(CardState state) {
  if (!rect_front || !rect_back) return;
  KillAllAnimation();
  mCardState = state;
  if (state == CardState::Back) {
    FaceTo(*rect_front, backRotateV3);
    FaceTo(*rect_back, frontRotateV3);
    rect_front->SetAsLastSibling();
  } else {
    FaceTo(*rect_front, frontRotateV3);
    FaceTo(*rect_back, backRotateV3);
    rect_back->SetAsLastSibling();
  }
}

void FlipCardAniComp::DoFilpCard(CardState state, std::function<void()> onComplete) {
  if (!rect_front || !rect_back) return;
  // Must come before the new callback is stored, or that callback would be reported at once as cut
  // short.
  KillAllAnimation();
  mCardState = state;
  FinishAct = std::move(onComplete);
  const bool toBack = state == CardState::Back;
  engine::Ref<engine::Node> showing = toBack ? rect_front : rect_back;
  engine::Ref<engine::Node> coming = toBack ? rect_back : rect_front;
  // With the default 0.5 s, the showing face takes 0.3 s to turn away and the coming face the
  // remaining 0.2 s.
  const float away = kTurnAwayPart * durationTime;
  mSequence = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  mSequence.Insert(0, engine::Tween::Rotate(showing, backRotateV3, away).SetEase(engine::Ease::InSine));
  mSequence.Insert(away, engine::Tween::Rotate(coming, frontRotateV3, durationTime - away));
  mSequence.OnComplete([this] {
    mSequence = {};
    std::function<void()> finish = std::move(FinishAct);
    FinishAct = {};
    if (finish) finish();
    SetState(mCardState);
  });
}

void FlipCardAniComp::KillAllAnimation() {
  if (mSequence) mSequence.Kill();
  mSequence = {};
  // Moved out before the call, so a callback that comes back into this component cannot run a
  // second time.
  std::function<void()> finish = std::move(FinishAct);
  FinishAct = {};
  if (finish) finish();
}

}  // namespace Tessary::UI
