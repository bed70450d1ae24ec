#pragma once

#include <functional>

#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/ui/widgets/button.h"

namespace Game::UI {

/// The app's button: it shrinks while pressed and grows back on release, can cool down after a click, and can
/// tell a long press, which then swallows the click. A button inside a locked window ignores clicks, as the
/// window's other buttons do.
class ScaleButton : public engine::Button {
 public:
  std::function<void()> onTriggerLongPressHandler;
  std::function<void()> onTriggerPointerDownHandler;
  std::function<void()> onTriggerPointerUpHandler;

  void Show();
  void Hide();

  bool isTouch() const { return m_isTouch; }
  float clickScale() const { return m_clickScale; }
  void clickScale(float scale) { m_clickScale = scale; }
  float clickInterval() const { return m_clickInterval; }
  void clickInterval(float seconds) { m_clickInterval = seconds; }
  bool clickIntervalEnable() const { return m_clickIntervalEnable; }
  void clickIntervalEnable(bool enable) { m_clickIntervalEnable = enable; }
  float clickTweenTime() const { return m_clickTweenTime; }
  void clickTweenTime(float seconds) { m_clickTweenTime = seconds; }
  bool tweenerEnable() const { return m_tweenerEnable; }
  void tweenerEnable(bool enable) { m_tweenerEnable = enable; }
  bool longPressEnable() const { return m_longPressEnable; }
  void longPressEnable(bool enable) { m_longPressEnable = enable; }
  float triggerLongPressingTime() const { return m_triggerLongPressingTime; }
  void triggerLongPressingTime(float seconds) { m_triggerLongPressingTime = seconds; }
  /// Off shows the button as disabled while it still takes presses.
  bool virtualInteractable() const { return m_virtualInteractable; }
  void virtualInteractable(bool interactable);

  /// The long press fires once a press, from `ButtonManager`.
  void OnTriggerLongPress();

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerClick(engine::PointerEventData& event) override;
  void OnPointerExit(engine::PointerEventData& event) override;

  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void OnEnable() override;

 protected:
  void DoStateTransition(SelectionState state, bool instant) override;

 private:
  void BeginTouch();
  void EndTouch();
  void StopTweens();

  int m_pointerId = 0;
  bool m_isTouch = false;
  float m_clickScale = 0.9f;
  float m_clickInterval = 0.2f;
  bool m_clickIntervalEnable = false;
  float m_clickTweenTime = 0.2f;
  bool m_tweenerEnable = true;
  bool m_longPressEnable = false;
  float m_triggerLongPressingTime = 0.4f;
  bool m_isTriggeredLongPress = false;
  bool m_virtualInteractable = true;
  bool m_isCanTriggerClickEvent = false;
  engine::Tween m_pointerDownTweener;
  engine::Tween m_pointerUpTweener;
  glm::vec3 m_originScale{1, 1, 1};
};

}  // namespace Game::UI
