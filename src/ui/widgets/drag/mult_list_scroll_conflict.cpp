/*
 * Settles at the begin of a drag, in curDir, which way it runs, and each later step asks Passing()
 * whether that matches the other list's direction. Awake can read that direction from the list
 * itself.
 */
#include "ui/widgets/drag/mult_list_scroll_conflict.h"

#include <cmath>

#include "engine/scene/fields.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace Tessary::UI {

ENGINE_COMPONENT(MultListScrollConflict);

MultListScrollConflict::GesTureType MultListScrollConflict::getShoushiCondition(const engine::PointerEventData& event) {
  // A tie counts as vertical: a delta of (3, -3) compares 3 > 3 and fails.
  return std::abs(event.delta.x) > std::abs(event.delta.y) ? GesTureType::Horizontal : GesTureType::Vertical;
}

void MultListScrollConflict::Awake() {
  if (!IsAutoSetOtherScrollRectDir) return;
  const engine::ScrollRect* other = otherScrollRect.Get();
  if (!other) {
    otherScrollRectDir = GesTureType::Other;
  } else if (other->Vertical()) {
    // Tested first, so a list that scrolls both ways counts as vertical.
    otherScrollRectDir = GesTureType::Vertical;
  } else if (other->Horizontal()) {
    otherScrollRectDir = GesTureType::Horizontal;
  } else {
    // A begin sets only Horizontal or Vertical, so no drag matches Other.
    otherScrollRectDir = GesTureType::Other;
  }
}

void MultListScrollConflict::OnBeginDrag(engine::PointerEventData& event) {
  curDir = getShoushiCondition(event);
  if (Passing()) otherScrollRect->OnBeginDrag(event);
}

void MultListScrollConflict::OnDrag(engine::PointerEventData& event) {
  if (Passing()) otherScrollRect->OnDrag(event);
}

void MultListScrollConflict::OnEndDrag(engine::PointerEventData& event) {
  if (Passing()) otherScrollRect->OnEndDrag(event);
  // Cleared after the end is passed on, because Passing() reads it.
  curDir = GesTureType::Other;
}

void MultListScrollConflict::Bind(engine::Fields& fields) {
  fields.Optional("other", otherScrollRect);
  fields("auto_direction", IsAutoSetOtherScrollRectDir)("other_direction", otherScrollRectDir);
}

}  // namespace Tessary::UI
