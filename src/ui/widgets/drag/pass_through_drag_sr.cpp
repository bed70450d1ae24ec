/*
 * Listens to the inner list's drag events and keeps one of three states per gesture: undecided,
 * locked to the inner list, or handed to the list behind. The child's end event puts both flags
 * back to undecided.
 */
#include "ui/widgets/drag/pass_through_drag_sr.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "ui/widgets/drag/drag_call_back_scroll_rect.h"

namespace Tessary::UI {
namespace {

// A step this much more along one axis than the other decides whose drag it is.
constexpr float kDecidingRatio = 1.5f;

}  // namespace

ENGINE_COMPONENT(PassThroughDragSr);

void PassThroughDragSr::Start() {
  DragCallBackScrollRect* child = childSr.Get();
  if (!child) return;
  child->onBeginDrag.Add(this, &PassThroughDragSr::OnChildBeginDrag);
  child->onDrag.Add(this, &PassThroughDragSr::OnChildDrag);
  child->onEndDrag.Add(this, &PassThroughDragSr::OnChildEndDrag);
}

void PassThroughDragSr::OnChildBeginDrag(engine::PointerEventData&) {
  if (DragCallBackScrollRect* child = childSr.Get()) child->ActiveDragging();
}

void PassThroughDragSr::OnChildDrag(engine::PointerEventData& event) {
  engine::ScrollRect* behind = behindSr.Get();
  if (behindDrag) {
    if (behind) behind->OnDrag(event);
    return;
  }
  if (lockBehindDrag) return;
  const float dx = event.delta.x;
  const float dy = event.delta.y;
  // With a delta of (6, 3) the ratio is 2 and the drag is handed over; (3, 6) locks it to the
  // child; (4, 3) gives 1.33 and 0.75, decides nothing, and the next step is judged afresh.
  // Testing for zero first avoids dividing by it.
  if (dy != 0 && std::abs(dx / dy) <= kDecidingRatio) {
    if (dx == 0 || std::abs(dy / dx) > kDecidingRatio) lockBehindDrag = true;
    return;
  }
  if (behind) behind->OnBeginDrag(event);
  // The child stops moving but still raises onDrag, which is what feeds the list behind from the
  // next step on.
  if (DragCallBackScrollRect* child = childSr.Get()) child->UnativeDragging();
  behindDrag = true;
}

void PassThroughDragSr::OnChildEndDrag(engine::PointerEventData& event) {
  if (DragCallBackScrollRect* child = childSr.Get()) child->ActiveDragging();
  lockBehindDrag = false;
  if (behindDrag) {
    behindDrag = false;
    if (engine::ScrollRect* behind = behindSr.Get()) behind->OnEndDrag(event);
  }
}

void PassThroughDragSr::Bind(engine::Fields& fields) { fields("behind", behindSr)("child", childSr); }

}  // namespace Tessary::UI
