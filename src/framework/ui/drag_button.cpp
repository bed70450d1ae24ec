/*
 * Moves the button with the pointer that pressed it and holds back the click after a drag. A press
 * records the pointer and the button's position, and each drag is measured from there. The move
 * flag outlasts the release, because the click handler still reads it; the next press clears it.
 */
#include "framework/ui/drag_button.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/pointer_event.h"

namespace Game::UI {

ENGINE_COMPONENT(DragButton);

void DragButton::OnPointerDown(engine::PointerEventData& event) {
  Button::OnPointerDown(event);
  // A second finger does not replace the recorded pointer or position.
  if (_isPress) return;
  _isPress = true;
  _isMove = false;
  _pointerId = event.pointer_id;
  _pos = GetNode().WorldPosition();
}

void DragButton::OnDrag(engine::PointerEventData& event) {
  if (!_isPress || event.pointer_id != _pointerId) return;
  const engine::Canvas* canvas = engine::Canvas::Of(GetNode());
  if (!canvas) return;
  _isMove = true;
  // The finger's movement since the press, in the UI's world, added to where the button was.
  glm::vec3 moved = canvas->ScreenToWorld(event.position) - canvas->ScreenToWorld(event.press_position);
  moved.z = 0;
  GetNode().SetWorldPosition(glm::vec3(_pos.x + moved.x, _pos.y + moved.y, 0));
}

void DragButton::OnPointerUp(engine::PointerEventData& event) {
  Button::OnPointerUp(event);
  if (event.pointer_id == _pointerId) _isPress = false;
}

void DragButton::OnPointerClick(engine::PointerEventData& event) {
  if (!_isMove) Button::OnPointerClick(event);
}

}  // namespace Game::UI
