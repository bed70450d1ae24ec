/*
 * Filters drags before the base scroller sees them. The overrides check the touch flag and call
 * the matching Call form, which applies the direction test and the distance limit. The verdict
 * reached when a drag begins stays in `ignore` for the drag and end events that follow.
 */
#include "framework/widgets/my_scroll_rect.h"

#include <cmath>

#include <glm/geometric.hpp>

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/ui/events/pointer_event.h"

namespace CFrameWork {

ENGINE_COMPONENT(MyScrollRect);

void MyScrollRect::Bind(engine::Fields& fields) {
  ScrollRect::Bind(fields);
  fields("open_min_dis_limit", OpenMinDisLimit)("min_dis_limit", MinDisLimit)("open_x_ignore", OpenXIgnore);
  fields("open_auto_send_scroll_event", OpenAutoSendScrollEvent)("send_list", sendList);
}

void MyScrollRect::CheckSection(const engine::PointerEventData& event) {
  if (!OpenXIgnore) return;
  const float dx = std::abs(event.position.x - event.press_position.x);
  const float dy = std::abs(event.position.y - event.press_position.y);
  // With the press at (100, 100) and the finger at (130, 110), dx is 30 and dy 10, so a vertical
  // scroller ignores the drag. Equal distances ignore nothing.
  ignore = (Vertical() && dx > dy) || (dx < dy && Horizontal());
}

bool MyScrollRect::FarEnough(const engine::PointerEventData& event) const {
  return glm::distance(event.position, event.press_position) >= MinDisLimit;
}

void MyScrollRect::OnBeginDrag(engine::PointerEventData& event) {
  if (!_allowPlayerTouch) return;
  m_dragStartTime = static_cast<float>(engine::Time::GameTime());
  CallOnBeginDrag(event);
}

void MyScrollRect::CallOnBeginDrag(engine::PointerEventData& event) {
  CheckSection(event);
  if (ignore) return;
  // The limit itself counts as far enough: at 50, a move of (30, 40) starts the drag.
  if (OpenMinDisLimit && !FarEnough(event)) {
    MaskOnBeginDrag = true;
    return;
  }
  if (onDragBegin) onDragBegin(event);
  ScrollRect::OnBeginDrag(event);
}

void MyScrollRect::OnDrag(engine::PointerEventData& event) {
  if (!_allowPlayerTouch) return;
  CallOnDrag(event);
  if (!OpenAutoSendScrollEvent) return;
  for (const engine::Ref<MyScrollRect>& other : sendList) {
    // Enters through the other's `OnDrag`, so its own touch flag, `ignore` and send list apply.
    // Lists must not form a loop, or the calls would never end.
    if (other) other->OnDrag(event);
  }
}

void MyScrollRect::CallOnDrag(engine::PointerEventData& event) {
  if (ignore) return;
  if (OpenMinDisLimit && MaskOnBeginDrag) {
    if (!FarEnough(event)) return;
    MaskOnBeginDrag = false;
    // The held-back begin has to reach the base scroller before its first drag, which follows with
    // this same event.
    ScrollRect::OnBeginDrag(event);
  }
  if (onDraging) onDraging(event);
  ScrollRect::OnDrag(event);
}

void MyScrollRect::OnEndDrag(engine::PointerEventData& event) {
  if (!_allowPlayerTouch) return;
  m_dragEndTime = static_cast<float>(engine::Time::GameTime());
  CallOnEndDrag(event);
  if (!OpenAutoSendScrollEvent) return;
  for (const engine::Ref<MyScrollRect>& other : sendList) {
    if (other) other->OnEndDrag(event);
  }
}

void MyScrollRect::CallOnEndDrag(engine::PointerEventData& event) {
  if (!ignore) ScrollRect::OnEndDrag(event);
  if (onDragEnd) onDragEnd(event);
}

}  // namespace CFrameWork
