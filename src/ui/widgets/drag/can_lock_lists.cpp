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

void CanLockPageView::OnBeginDrag(Touch& event) {
  m_BeginDragEventData = event;
  PageView::OnBeginDrag(event);
}

void CanLockPageView::OnDrag(Touch& event) {
  if (m_Lock) return;
  PageView::OnDrag(event);
}

void CanLockPageView::OnEndDrag(Touch& event) {
  if (m_Lock) {
    m_Lock = false;
    Still(event);
    if (m_BeginDragEventData) event.position = event.press_position = m_BeginDragEventData->press_position;
  }
  PageView::OnEndDrag(event);
}

void CanLockScrollView::Awake() { CanLockScrollRectCtrl::Instance()->RegistersToCtrl(*this); }

void CanLockScrollView::OnBeginDrag(Touch& event) {
  m_BeginDragEventData = event;
  GalleryScrollView::OnBeginDrag(event);
}

void CanLockScrollView::OnDrag(Touch& event) {
  if (m_Lock) return;
  GalleryScrollView::OnDrag(event);
}

void CanLockScrollView::OnEndDrag(Touch& event) {
  if (m_Lock) {
    m_Lock = false;
    Still(event);
    if (m_BeginDragEventData) {
      event.position = m_BeginDragEventData->position;
      event.press_position = m_BeginDragEventData->press_position;
    }
    m_BeginDragEventData.reset();
  }
  GalleryScrollView::OnEndDrag(event);
}

void CanLockScrollRectCtrl::RegistersToCtrl(CanLockPageView& list) {
  const engine::Ref<CanLockPageView> ref(&list);
  if (std::find(m_CanLockScrollPageList.begin(), m_CanLockScrollPageList.end(), ref) != m_CanLockScrollPageList.end()) {
    return;
  }
  m_CanLockScrollPageList.push_back(ref);
  list.OnTouchScrollBegin.Add(this, &CanLockScrollRectCtrl::OnTouchScrollBegin);
}

void CanLockScrollRectCtrl::RegistersToCtrl(CanLockScrollView& list) {
  const engine::Ref<CanLockScrollView> ref(&list);
  if (std::find(m_CanLockScrollViewList.begin(), m_CanLockScrollViewList.end(), ref) != m_CanLockScrollViewList.end()) {
    return;
  }
  m_CanLockScrollViewList.push_back(ref);
  list.OnTouchScrollBegin.Add(this, &CanLockScrollRectCtrl::OnTouchScrollBegin);
}

void CanLockScrollRectCtrl::SwitchLock(bool lock) {
  m_HaveLock = lock;
  std::erase_if(m_CanLockScrollPageList, [](const auto& list) { return !list; });
  std::erase_if(m_CanLockScrollViewList, [](const auto& list) { return !list; });
  for (const auto& list : m_CanLockScrollPageList) list->SwitchLock(lock);
  for (const auto& list : m_CanLockScrollViewList) list->SwitchLock(lock);
}

void CanLockScrollRectCtrl::OnDragBegin() {
  if (m_HaveLock && !m_HaveDragAfterLongPress) m_HaveDragAfterLongPress = true;
}

}  // namespace Tessary::UI
