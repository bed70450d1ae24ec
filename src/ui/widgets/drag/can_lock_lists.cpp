/*
 * Turns a drag that ends under a lock into one without movement, and spreads the lock to all
 * registered lists. Each list registers with the shared controller in Awake. SwitchLock then sets
 * the flag on every list still alive, and the list's own OnEndDrag clears it again before handing
 * the altered event to its base class. The controller also listens for scroll begins, to learn
 * whether a drag followed the long press.
 */
#include "ui/widgets/drag/can_lock_lists.h"

#include <algorithm>

namespace Tessary::UI {
namespace {

// The end of a drag while locked, turned into one that did not move.
void Still(engine::PointerEventData& event) {
  event.scroll_delta = {0, 0};
  event.delta = {0, 0};
}

}  // namespace

ENGINE_COMPONENT(CanLockPageView);
ENGINE_COMPONENT(CanLockScrollView);

void CanLockPageView::Awake() { CanLockScrollRectCtrl::Instance()->RegistersToCtrl(*this); }

void CanLockPageView::OnEndDrag(Touch& event) {
  // The end of a drag uses up this list's lock only; the controller's `m_HaveLock` stays until
  // SwitchLock.
  if (m_Lock) {
    m_Lock = false;
    Still(event);
    // Equal positions make the distance from press to release zero.
    if (m_BeginDragEventData) event.position = event.press_position = m_BeginDragEventData->press_position;
  }
  PageView::OnEndDrag(event);
}

void CanLockScrollView::Awake() { CanLockScrollRectCtrl::Instance()->RegistersToCtrl(*this); }

void CanLockScrollView::OnEndDrag(Touch& event) {
  if (m_Lock) {
    m_Lock = false;
    Still(event);
    if (m_BeginDragEventData) {
      // Goes back to where the drag began, which can differ from where the finger first pressed.
      event.position = m_BeginDragEventData->position;
      event.press_position = m_BeginDragEventData->press_position;
    }
    m_BeginDragEventData.reset();
  }
  GalleryScrollView::OnEndDrag(event);
}

template <typename List>
void CanLockScrollRectCtrl::Register(std::vector<engine::Ref<List>>& lists, List& list) {
  const engine::Ref<List> ref(&list);
  // A second registration would add the scroll handler twice.
  if (std::find(lists.begin(), lists.end(), ref) != lists.end()) return;
  lists.push_back(ref);
  list.OnTouchScrollBegin.Add(this, &CanLockScrollRectCtrl::OnTouchScrollBegin);
}

void CanLockScrollRectCtrl::RegistersToCtrl(CanLockPageView& list) { Register(m_CanLockScrollPageList, list); }

void CanLockScrollRectCtrl::RegistersToCtrl(CanLockScrollView& list) { Register(m_CanLockScrollViewList, list); }

void CanLockScrollRectCtrl::SwitchLock(bool lock) {
  m_HaveLock = lock;
  // Dead references must go first, as the loops below use each one unchecked.
  std::erase_if(m_CanLockScrollPageList, [](const auto& list) { return !list; });
  std::erase_if(m_CanLockScrollViewList, [](const auto& list) { return !list; });
  for (const auto& list : m_CanLockScrollPageList) list->SwitchLock(lock);
  for (const auto& list : m_CanLockScrollViewList) list->SwitchLock(lock);
}

// Once set, the mark stays until the next OnLongPress, even after the lock is released.
void CanLockScrollRectCtrl::OnDragBegin() {
  if (m_HaveLock && !m_HaveDragAfterLongPress) m_HaveDragAfterLongPress = true;
}

}  // namespace Tessary::UI
