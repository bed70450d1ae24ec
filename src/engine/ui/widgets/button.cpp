/*
 * Raises `on_click` for a pointer click once the button's own state and a single gate shared by
 * all buttons both agree.
 */
#include "engine/ui/widgets/button.h"

#include "engine/ui/events/pointer_event.h"

namespace engine {

ENGINE_COMPONENT(Button);

namespace {
Button::ClickGate click_gate = nullptr;
}

void Button::SetClickGate(ClickGate gate) { click_gate = gate; }

bool Button::ClickAllowed() const { return !click_gate || click_gate(*this); }

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable() || !ClickAllowed()) return;
  on_click.Raise();
}

}  // namespace engine
