/*
 * Drops clicks while the button is inactive or not interactable, else raises `on_click`.
 */
#include "engine/ui/button.h"

#include "engine/ui/pointer_event.h"

namespace engine {

ENGINE_COMPONENT(Button);

void Button::OnPointerClick(PointerEventData&) {
  if (!IsActiveAndEnabled() || !IsInteractable()) return;
  on_click.Raise();
}

}  // namespace engine
