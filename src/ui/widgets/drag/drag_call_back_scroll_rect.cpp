/*
 * Follows one finger at a time by its pointer id, raising an event for each accepted step and then
 * keeping a copy of that event in lastData. The copy lets a drag be ended with no fresh pointer
 * event at hand, as when the game pauses.
 */
#include "ui/widgets/drag/drag_call_back_scroll_rect.h"

#include "common/system/game_system.h"

namespace Tessary::UI {

ENGINE_COMPONENT(DragCallBackScrollRect);

void DragCallBackScrollRect::OnBeginDrag(engine::PointerEventData& event) {
  if (isDragging) return;
  isDragging = true;
  draggingID = event.pointer_id;
  engine::ScrollRect::OnBeginDrag(event);
  onBeginDrag.Raise(event);
  lastData = event;
}

void DragCallBackScrollRect::OnDrag(engine::PointerEventData& event) {
  if (!isDragging || event.pointer_id != draggingID) return;
  if (!doNotDragSelf) engine::ScrollRect::OnDrag(event);
  onDrag.Raise(event);
  lastData = event;
}

void DragCallBackScrollRect::OnEndDrag(engine::PointerEventData& event) {
  // Another finger's end does not end this finger's drag, as its begin did not start one.
  if (isDragging && event.pointer_id != draggingID) return;
  engine::ScrollRect::OnEndDrag(event);
  isDragging = false;
  onEndDrag.Raise(event);
  lastData = event;
}

// isDragging stays true, so OnDrag goes on raising onDrag. Called from an onDrag handler, this
// ends the base drag with the event before the current one, since lastData is stored after the
// raise.
void DragCallBackScrollRect::UnativeDragging() {
  doNotDragSelf = true;
  if (lastData) engine::ScrollRect::OnEndDrag(*lastData);
}

void DragCallBackScrollRect::ReleaseDrag() {
  if (!lastData) return;
  // OnEndDrag writes to lastData, so it is given a copy, and the reset has to come after it.
  engine::PointerEventData last = *lastData;
  OnEndDrag(last);
  lastData.reset();
}

void DragCallBackScrollRect::Start() {
  if (auto system = Game::GameSystem::InstanceNotAutoCreate())
    system->onPauseGame.Add(this, &DragCallBackScrollRect::OnPauseGame);
}

void DragCallBackScrollRect::OnDestroy() {
  if (auto system = Game::GameSystem::InstanceNotAutoCreate()) {
    system->onPauseGame.Remove(this, &DragCallBackScrollRect::OnPauseGame);
  }
}

void DragCallBackScrollRect::OnPauseGame() {
  if (isDragging) ReleaseDrag();
}

}  // namespace Tessary::UI
