/*
 * Forwards the engine's pointer callbacks to `std::function` members, passing the listener's node
 * along. `Get` reuses a listener already on the node, so assigning an action through it replaces
 * the earlier one. Each forwarder tests its action first, because calling an empty `std::function`
 * throws.
 */
#include "framework/ui/pointer_listeners.h"

namespace Game::UI {

ENGINE_COMPONENT(UIEventListener);
ENGINE_COMPONENT(UIClickListener);
ENGINE_COMPONENT(UIPressListener);

void UIEventListener::OnPointerClick(engine::PointerEventData& event) {
  if (onClick) onClick(NodeRef(), event);
}
void UIEventListener::OnPointerDown(engine::PointerEventData& event) {
  if (onPress) onPress(NodeRef(), true, event);
}
// Shares `onPress` with the pointer-down callback; the flag alone tells the two apart.
void UIEventListener::OnPointerUp(engine::PointerEventData& event) {
  if (onPress) onPress(NodeRef(), false, event);
}
void UIEventListener::OnPointerEnter(engine::PointerEventData& event) {
  if (onHover) onHover(NodeRef(), true, event);
}
// The leaving half of `onHover`, told by false.
void UIEventListener::OnPointerExit(engine::PointerEventData& event) {
  if (onHover) onHover(NodeRef(), false, event);
}
void UIEventListener::OnBeginDrag(engine::PointerEventData& event) {
  if (onBeginDrag) onBeginDrag(NodeRef(), event);
}
void UIEventListener::OnDrag(engine::PointerEventData& event) {
  if (onDrag) onDrag(NodeRef(), event);
}
void UIEventListener::OnEndDrag(engine::PointerEventData& event) {
  if (onEndDrag) onEndDrag(NodeRef(), event);
}

void UIClickListener::OnPointerClick(engine::PointerEventData& event) {
  if (onClick) onClick(NodeRef(), event);
}

// Uses the same action type as `UIEventListener`, so one handler can serve both classes.
void UIPressListener::OnPointerDown(engine::PointerEventData& event) {
  if (onPress) onPress(NodeRef(), true, event);
}
void UIPressListener::OnPointerUp(engine::PointerEventData& event) {
  if (onPress) onPress(NodeRef(), false, event);
}

}  // namespace Game::UI
