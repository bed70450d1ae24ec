/*
 * Gives pressed objects a smaller scale and restores it on release, by two different means. In the
 * PressScaleBase family the pointer events only set direction flags and Update changes the scale,
 * while subclasses decide which node is scaled and whether a press counts. The other two
 * components leave the motion to tweens and kill the opposing one when the direction changes.
 */
#include "ui/widgets/press/press_scale.h"

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"

namespace Tessary::UI {

ENGINE_COMPONENT(BtnClickScale);
ENGINE_COMPONENT(ButtonClickScale);
ENGINE_COMPONENT(ButtonClickScaleTween);
ENGINE_COMPONENT(MousePointer);

engine::Ref<engine::Node> PressScaleBase::Target() const { return scaleTar ? scaleTar : NodeRef(); }

engine::Ref<engine::Node> BtnClickScale::Target() const {
  if (scaleTar) return scaleTar;
  if (targetButton) return targetButton->NodeRef();
  return NodeRef();
}

void PressScaleBase::OnPointerDown(engine::PointerEventData&) {
  if (!ShouldRespond()) return;
  scalingDown = true;
  scalingUp = false;
}

void PressScaleBase::OnPointerUp(engine::PointerEventData&) {
  scalingDown = false;
  // ShouldRespond is not asked here. After a refused press the target is normally still at
  // normalScale, so the growing ends on the next Update.
  scalingUp = true;
}

void PressScaleBase::Update() {
  engine::Ref<engine::Node> target = Target();
  // With neither flag set the scale is not written, which leaves the node free for other code to
  // scale.
  if (!target || (!scalingDown && !scalingUp)) return;
  const float goal = scalingDown ? clickDownScale : normalScale;
  if (smooth <= 0) {
    target->SetLocalScale({goal, goal, goal});
    scalingDown = scalingUp = false;
    return;
  }
  // With smooth 2 and a frame of 0.02 s the step is 0.04: a press goes from 1 to 0.96, then would
  // reach 0.92, passes 0.95 and is set to exactly 0.95.
  const float step = smooth * engine::Time::DeltaTime() * (scalingDown ? -1.f : 1.f);
  glm::vec3 scale = target->LocalScale() + glm::vec3(step);
  // Only x is compared, yet arrival writes the goal to all three axes, so a non-uniform scale ends
  // uniform.
  const bool arrived = scalingDown ? scale.x <= clickDownScale : scale.x >= normalScale;
  if (arrived) {
    scale = glm::vec3(goal);
    scalingDown = scalingUp = false;
  }
  target->SetLocalScale(scale);
}

void PressScaleBase::Bind(engine::Fields& fields) {
  fields("click_down_scale", clickDownScale)("normal_scale", normalScale)("smooth", smooth);
  fields.Optional("scale_target", scaleTar);
}

void BtnClickScale::Bind(engine::Fields& fields) {
  PressScaleBase::Bind(fields);
  fields.Optional("target_button", targetButton);
}

engine::Ref<engine::Node> ButtonClickScaleTween::Target() const { return scaleTar ? scaleTar : NodeRef(); }

void ButtonClickScaleTween::OnPointerDown(engine::PointerEventData&) {
  // A growing tween left running would pull the same node the other way.
  scaleUpT.Kill();
  scaleDownT = engine::Tween::Scale(Target(), clickDownScale, tweenTime);
}

void ButtonClickScaleTween::OnPointerUp(engine::PointerEventData&) {
  scaleDownT.Kill();
  scaleUpT = engine::Tween::Scale(Target(), normalScale, tweenTime);
}

void ButtonClickScaleTween::Bind(engine::Fields& fields) {
  fields("normal_scale", normalScale)("click_down_scale", clickDownScale)("tween_time", tweenTime);
  fields.Optional("scale_target", scaleTar);
}

// Gives OnDisable a scale to restore even if no press ever came.
void MousePointer::Awake() { orginalLocalScale = GetNode().LocalScale(); }

void MousePointer::OnPointerDown(engine::PointerEventData&) {
  orginalLocalScale = GetNode().LocalScale();
  m_pointerUp = true;
  m_timer = 0;
}

void MousePointer::Update() {
  if (!m_pointerUp || itemStatus != ItemStatus::normal) return;
  m_timer += engine::Time::DeltaTime();
  m_AmplifyScaleTween.Kill();
  m_ResetScaleTween.Kill();
  m_AmplifyScaleTween =
      engine::Tween::Scale(NodeRef(), orginalLocalScale * m_toScale, m_TweenTime).SetEase(engine::Ease::Linear);
}

void MousePointer::Release() {
  // Cleared first, or the next Update would kill the restoring tween and shrink the object again.
  m_pointerUp = false;
  m_AmplifyScaleTween.Kill();
  m_ResetScaleTween = engine::Tween::Scale(NodeRef(), orginalLocalScale, m_TweenTime).SetEase(engine::Ease::Linear);
}

void MousePointer::OnPointerUp(engine::PointerEventData&) { Release(); }

void MousePointer::OnPointerExit(engine::PointerEventData&) {
  // A pointer can leave without having pressed, and then there is nothing to restore.
  if (m_pointerUp) Release();
}

void MousePointer::OnDisable() {
  m_pointerUp = false;
  m_AmplifyScaleTween.Kill();
  m_ResetScaleTween.Kill();
  // Written directly because both tweens have just been killed and nothing else would finish the
  // restore.
  GetNode().SetLocalScale(orginalLocalScale);
}

void MousePointer::Bind(engine::Fields& fields) { fields("tween_time", m_TweenTime)("to_scale", m_toScale); }

}  // namespace Tessary::UI
