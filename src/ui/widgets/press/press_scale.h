#pragma once

#include "engine/anim/tween.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "ui/widgets/core/handler.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// What the per-frame press feedbacks share: a press shrinks the target towards `clickDownScale`, a release grows
/// it back to `normalScale`, at `smooth` scale units a second, or at once when `smooth` is not above 0. A press
/// always wins over a growing that is still under way.
class PressScaleBase : public engine::Component, public engine::IPointerDownHandler, public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void Update() override;
  void Bind(engine::Fields& fields) override;

  float clickDownScale = 0.95f;
  float normalScale = 1;
  float smooth = -1;
  engine::Ref<engine::Node> scaleTar;

 protected:
  virtual engine::Ref<engine::Node> Target() const;
  virtual bool ShouldRespond() const { return true; }

  bool scalingDown = false;
  bool scalingUp = false;
};

/// Press feedback for a button: it scales `scaleTar`, else the target button's object, else its own.
class BtnClickScale : public PressScaleBase {
 public:
  void Bind(engine::Fields& fields) override;
  engine::Ref<engine::Button> targetButton;

 protected:
  engine::Ref<engine::Node> Target() const override;
};

/// Press feedback that a predicate may turn off for presses (releases still grow back).
class ButtonClickScale : public PressScaleBase {
 public:
  Handler<bool()> isShouldResponse;

 protected:
  bool ShouldRespond() const override { return !isShouldResponse || isShouldResponse(); }
};

/// Press feedback by tweens: shrink to `clickDownScale` on press, back to `normalScale` on release. No layout places it
/// yet: it waits for a pressable node that shrinks by tweens rather than as a button does.
class ButtonClickScaleTween : public engine::Component,
                              public engine::IPointerDownHandler,
                              public engine::IPointerUpHandler {
 public:
  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void Bind(engine::Fields& fields) override;

  float normalScale = 1;
  float clickDownScale = 0.9f;
  float tweenTime = 0.2f;
  engine::Ref<engine::Node> scaleTar;

 private:
  engine::Ref<engine::Node> Target() const;

  engine::Tween scaleDownT;
  engine::Tween scaleUpT;
};

/// Shrinks its object a little while held and restores it on release or when the finger leaves. No layout places it
/// yet: it waits for a pressable node that is not a button.
class MousePointer : public engine::Component,
                     public engine::IPointerDownHandler,
                     public engine::IPointerUpHandler,
                     public engine::IPointerExitHandler {
 public:
  enum class ItemStatus { normal = 0, isScaling = 1, pointerExit = 2 };

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerExit(engine::PointerEventData& event) override;
  void Awake() override;
  void Update() override;
  void OnDisable() override;
  void Bind(engine::Fields& fields) override;

  ItemStatus itemStatus = ItemStatus::normal;
  float m_TweenTime = 0.05f;
  float m_toScale = 0.95f;

 private:
  void Release();

  bool m_pointerUp = false;
  float m_timer = 0;
  engine::Tween m_AmplifyScaleTween;
  engine::Tween m_ResetScaleTween;
  glm::vec3 orginalLocalScale{1, 1, 1};
};

}  // namespace Tessary::UI
