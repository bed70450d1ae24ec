/*
 * Moves an object along with the pointer and forwards pointer events to handlers. The shared
 * s_current names the item being dragged: OnBeginDrag claims it, and OnDrag and OnEndDrag ignore
 * an item that does not hold it.
 */
#include "ui/widgets/sort/z_drag_item.h"

#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/rect_utility.h"

namespace Tessary::UI {

ENGINE_COMPONENT(ZDragItem);

void ZDragItem::Awake() {
  if (!draggingObj) draggingObj = NodeRef();
}

std::any ZDragItem::GetCustomData() const { return GetCustomDataHandle ? GetCustomDataHandle() : CustomData; }

void ZDragItem::OnBeginDrag(engine::PointerEventData& event) {
  if (!IsActiveAndEnabled() || !enableDrag || !draggingObj || s_current) return;
  s_current = engine::Ref<ZDragItem>(this);
  SetDraggedPosition(event);
  onBeginDragHandle();
}

void ZDragItem::OnDrag(engine::PointerEventData& event) {
  if (s_current.Get() != this) return;
  SetDraggedPosition(event);
  onDragHandle(event);
}

void ZDragItem::OnEndDrag(engine::PointerEventData&) {
  if (s_current.Get() != this) return;
  // Released before the handler runs, so the handler already sees no item being dragged.
  s_current.Reset();
  onEndDragHandle();
}

void ZDragItem::OnPointerDown(engine::PointerEventData&) { onPointerDownHandle(); }

void ZDragItem::OnPointerUp(engine::PointerEventData&) { onPointerUpHandle(); }

void ZDragItem::OnDestroy() {
  // An item destroyed during its drag gives up the claim, as OnBeginDrag refuses while s_current
  // is set.
  if (s_current.Get() == this) s_current.Reset();
}

void ZDragItem::SetDraggedPosition(engine::PointerEventData& event) {
  if (event.pointer_enter) m_DraggingPlane = event.pointer_enter;
  // The last node entered stays the plane when the pointer is over nothing; before there is one,
  // the parent serves.
  engine::Node* plane = m_DraggingPlane ? m_DraggingPlane.Get() : draggingObj->ParentPtr();
  if (!plane) return;
  if (auto world = engine::ScreenPointToWorldPoint(*plane, event.position)) draggingObj->SetWorldPosition(*world);
}

}  // namespace Tessary::UI
