/*
 * Lets two crossed scroll lists share one drag, sending it to the list that runs along its
 * direction. A list not marked normal hands its drag events to a DragDirectionEvent, which fixes
 * the direction at the start and forwards every step to the chosen list through its `_Custom`
 * methods. Calling the plain handlers there would lead straight back to the arbiter. Init has to
 * connect the lists first, since an unmarked list without an arbiter ignores drags.
 */
#include "ui/widgets/drag/custom_drag_scoll_rect.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"

namespace Tessary::UI {

ENGINE_COMPONENT(CustomDragScollRect);
ENGINE_COMPONENT(DragDirectionEvent);

void CustomDragScollRect::OnBeginDrag(engine::PointerEventData& event) {
  if (m_isNormalScrollRect) {
    engine::ScrollRect::OnBeginDrag(event);
  } else if (DragDirectionEvent* arbiter = m_myDragDirectionEvent.Get()) {
    arbiter->OnReceiveBeginDrag(event);
  }
}

void CustomDragScollRect::OnDrag(engine::PointerEventData& event) {
  if (m_isNormalScrollRect) {
    engine::ScrollRect::OnDrag(event);
  } else if (DragDirectionEvent* arbiter = m_myDragDirectionEvent.Get()) {
    arbiter->OnReceiveDrag(event);
  }
}

void CustomDragScollRect::OnEndDrag(engine::PointerEventData& event) {
  if (m_isNormalScrollRect) {
    engine::ScrollRect::OnEndDrag(event);
  } else if (DragDirectionEvent* arbiter = m_myDragDirectionEvent.Get()) {
    arbiter->OnReceiveEndDrag(event);
  }
}

void CustomDragScollRect::Bind(engine::Fields& fields) {
  engine::ScrollRect::Bind(fields);
  fields("normal", m_isNormalScrollRect);
}

void DragDirectionEvent::Awake() {
  if (!m_currentScrollRect) m_currentScrollRect = GetNode().GetComponent<CustomDragScollRect>();
}

// Both lists get the same arbiter, so a drag is judged alike whichever of them receives it.
void DragDirectionEvent::Init() {
  const engine::Ref<DragDirectionEvent> self(this);
  if (CustomDragScollRect* current = m_currentScrollRect.Get()) current->SetDDE(self);
  if (CustomDragScollRect* target = m_targetScrollRect.Get()) target->SetDDE(self);
}

CustomDragScollRect* DragDirectionEvent::Chosen() const {
  // With a horizontal current list, an upward drag compares true with true and so goes to the
  // target; a leftward one goes to the current list.
  const bool vertical = m_currentDirection == Direction::Up || m_currentDirection == Direction::Down;
  // Along the current list's own axis the drag is the current list's; across it, the target list's.
  return vertical != m_ishorizontalScrollRect ? m_currentScrollRect.Get() : m_targetScrollRect.Get();
}

// Sets the direction and the axis before Chosen reads them. Neither changes until the next begin,
// so one list gets the whole drag even if the finger turns.
void DragDirectionEvent::OnReceiveBeginDrag(engine::PointerEventData& event) {
  m_beginPos = event.position;
  const glm::vec2 d = event.delta;
  // A delta of (3, -4) has a ratio of 1.33 and counts as vertical, here Down. An exact diagonal
  // counts as horizontal, and x = 0 is handled apart to avoid dividing by it.
  const bool vertical = d.x != 0 ? std::abs(d.y / d.x) > 1 : d.y != 0;
  m_currentDirection =
      vertical ? (d.y > 0 ? Direction::Up : Direction::Down) : (d.x < 0 ? Direction::Left : Direction::Right);
  const CustomDragScollRect* current = m_currentScrollRect.Get();
  // Without a current list the axis counts as vertical, so sideways drags still reach the target.
  m_ishorizontalScrollRect = current && current->Horizontal();
  if (CustomDragScollRect* chosen = Chosen()) chosen->OnBeginDrag_Custom(event);
}

void DragDirectionEvent::OnReceiveDrag(engine::PointerEventData& event) {
  if (CustomDragScollRect* chosen = Chosen()) chosen->OnDrag_Custom(event);
}

void DragDirectionEvent::OnReceiveEndDrag(engine::PointerEventData& event) {
  if (CustomDragScollRect* chosen = Chosen()) chosen->OnEndDrag_Custom(event);
}

void DragDirectionEvent::Bind(engine::Fields& fields) {
  fields.Optional("current", m_currentScrollRect).Optional("target", m_targetScrollRect);
}

}  // namespace Tessary::UI
