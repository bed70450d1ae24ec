/*
 * Adds a press animation, long press and click cool-down to the engine's button. A press runs
 * down, up, click: down records the pointer and registers the long press, up ends the touch and
 * arms the click, and click uses that arming up. `ButtonManager` keeps the long-press and
 * cool-down entries, while the flags here decide whether an event counts.
 */
#include "framework/ui/scale_button.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "framework/ui/button_manager.h"

namespace Game::UI {

ENGINE_COMPONENT(ScaleButton);

void ScaleButton::Bind(engine::Fields& fields) {
  Button::Bind(fields);
  fields("click_scale", m_clickScale)("click_interval", m_clickInterval)("click_interval_enable",
                                                                         m_clickIntervalEnable);
  fields("click_tween_time", m_clickTweenTime)("tweener_enable", m_tweenerEnable)("long_press_enable",
                                                                                  m_longPressEnable);
  fields("long_press_time", m_triggerLongPressingTime);
  fields.Property("virtual_interactable", this, &ScaleButton::virtualInteractable, &ScaleButton::virtualInteractable);
}

void ScaleButton::Awake() {
  Button::Awake();
  // This authored scale is the base for both tweens and for the reset in `OnEnable`, so it must be
  // read before anything shrinks the node.
  m_originScale = GetNode().LocalScale();
}

// A button hidden in mid-press may get no release, so enabling it again drops the touch and
// restores the full scale.
void ScaleButton::OnEnable() {
  Button::OnEnable();
  m_isTouch = false;
  StopTweens();
  GetNode().SetLocalScale(m_originScale);
}

void ScaleButton::Show() { GetNode().SetActive(true); }
void ScaleButton::Hide() { GetNode().SetActive(false); }

// Both tweens drive the same scale, so both are stopped before a new one starts; otherwise they
// would pull against each other.
void ScaleButton::StopTweens() {
  m_pointerDownTweener.Kill();
  m_pointerUpTweener.Kill();
}

void ScaleButton::BeginTouch() {
  m_isTouch = true;
  if (m_tweenerEnable) {
    StopTweens();
    // Scales from the original, not the current size, so quick repeated presses do not add up. An
    // original scale of 2 with a click scale of 0.9 shrinks to 1.8.
    m_pointerDownTweener = engine::Tween::Scale(NodeRef(), m_originScale * m_clickScale, m_clickTweenTime);
  }
  if (onTriggerPointerDownHandler) onTriggerPointerDownHandler();
}

void ScaleButton::EndTouch() {
  if (m_tweenerEnable) {
    StopTweens();
    m_pointerUpTweener = engine::Tween::Scale(NodeRef(), m_originScale, m_clickTweenTime);
  }
  if (onTriggerPointerUpHandler) onTriggerPointerUpHandler();
  // Cleared after the handler, so `isTouch` still answers true inside it.
  m_isTouch = false;
}

void ScaleButton::OnPointerDown(engine::PointerEventData& event) {
  // A second pointer is ignored while the first holds the button.
  if (!IsInteractable() || m_isTouch) return;
  Button::OnPointerDown(event);
  m_pointerId = event.pointer_id;
  BeginTouch();
  // Disarms any click left over from an earlier press; only a matching release arms it again.
  m_isCanTriggerClickEvent = false;
  if (m_longPressEnable)
    ButtonManager::Instance()->AddLongPressItem(engine::Ref<ScaleButton>(this), m_triggerLongPressingTime);
  m_isTriggeredLongPress = false;
}

void ScaleButton::OnPointerUp(engine::PointerEventData& event) {
  // Only the pointer that began the press may end it.
  if (event.pointer_id != m_pointerId || !m_isTouch) return;
  if (!IsInteractable()) {
    m_isTouch = false;
    return;
  }
  Button::OnPointerUp(event);
  EndTouch();
  m_isCanTriggerClickEvent = true;
  // Removing an entry is no reason to create the manager, so this asks for an existing one only.
  if (engine::Ref<ButtonManager> manager = ButtonManager::InstanceNotAutoCreate()) {
    manager->RemoveLongPressItem(engine::Ref<ScaleButton>(this));
  }
}

void ScaleButton::OnPointerClick(engine::PointerEventData& event) {
  if (!IsInteractable() || !m_isCanTriggerClickEvent) return;
  // Used up before the remaining checks, so one press yields at most one click, even when that
  // click is then refused.
  m_isCanTriggerClickEvent = false;
  if (m_isTriggeredLongPress || !ClickAllowed()) return;  // A gated click starts no cool-down either.
  Button::OnPointerClick(event);
  if (m_clickIntervalEnable)
    ButtonManager::Instance()->AddClickInterval(engine::Ref<engine::Button>(this), m_clickInterval);
}

// Leaving the button cancels the pending long press but keeps the touch, so the release can still
// grow it back.
void ScaleButton::OnPointerExit(engine::PointerEventData& event) {
  Button::OnPointerExit(event);
  if (engine::Ref<ButtonManager> manager = ButtonManager::InstanceNotAutoCreate()) {
    manager->RemoveLongPressItem(engine::Ref<ScaleButton>(this));
  }
}

void ScaleButton::OnTriggerLongPress() {
  if (m_isTriggeredLongPress) return;
  // Set before the handler runs, so a repeated call from inside it does nothing, and the click
  // that follows is swallowed.
  m_isTriggeredLongPress = true;
  if (onTriggerLongPressHandler) onTriggerLongPressHandler();
}

void ScaleButton::virtualInteractable(bool interactable) {
  if (m_virtualInteractable == interactable) return;
  m_virtualInteractable = interactable;
  RefreshState(true);
}

// Swaps only the state that is displayed; the interactable checks in the pointer methods do not
// read `m_virtualInteractable`.
void ScaleButton::DoStateTransition(SelectionState state, bool instant) {
  Button::DoStateTransition(m_virtualInteractable ? state : SelectionState::Disabled, instant);
}

}  // namespace Game::UI
