#pragma once

#include <optional>
#include <vector>

#include "engine/ui/events/pointer_event.h"
#include "framework/singleton/singleton.h"
#include "ui/widgets/lists/gallery_scroll_view.h"
#include "ui/widgets/lists/page_view.h"

namespace Tessary::UI {

/// What the lockable lists share: the lock, drag steps ignored while it holds, and the begin of the current drag,
/// from which the drag that ends while locked is turned into one that did not move.
template <typename List>
class CanLockList : public List {
 public:
  using Touch = typename List::Touch;

  void SwitchLock(bool lock) { m_Lock = lock; }
  bool IsLocked() const { return m_Lock; }

  void OnBeginDrag(Touch& event) override {
    m_BeginDragEventData = event;
    List::OnBeginDrag(event);
  }
  void OnDrag(Touch& event) override {
    if (!m_Lock) List::OnDrag(event);
  }

 protected:
  bool m_Lock = false;
  std::optional<engine::PointerEventData> m_BeginDragEventData;
};

/// A home page view that a long-press menu can freeze: the drag that ends while locked leaves it on its page.
class CanLockPageView : public CanLockList<PageView> {
 public:
  void Awake() override;
  void OnEndDrag(Touch& event) override;
};

/// A picture list that a long-press menu can freeze: the drag that ends while locked leaves it where it was.
class CanLockScrollView : public CanLockList<GalleryScrollView> {
 public:
  void Awake() override;
  void OnEndDrag(Touch& event) override;
};

/// Freezes every lockable list while a picture's long-press menu is open, and remembers whether the finger went on
/// to drag after the long press (the cell then keeps the menu when the finger lifts).
class CanLockScrollRectCtrl final : public Game::Singleton<CanLockScrollRectCtrl> {
 public:
  void RegistersToCtrl(CanLockPageView& list);
  void RegistersToCtrl(CanLockScrollView& list);
  void SwitchLock(bool lock);
  void OnLongPress() { m_HaveDragAfterLongPress = false; }
  void OnDragBegin();
  bool HaveLock() const { return m_HaveLock; }
  bool HaveDragAfterLongPress() const { return m_HaveDragAfterLongPress; }

 private:
  friend class Game::Singleton<CanLockScrollRectCtrl>;
  CanLockScrollRectCtrl() = default;
  void OnTouchScrollBegin(glm::vec2, engine::PointerEventData&) { OnDragBegin(); }
  template <typename List>
  void Register(std::vector<engine::Ref<List>>& lists, List& list);

  bool m_HaveLock = false;
  bool m_HaveDragAfterLongPress = false;
  std::vector<engine::Ref<CanLockPageView>> m_CanLockScrollPageList;
  std::vector<engine::Ref<CanLockScrollView>> m_CanLockScrollViewList;
};

}  // namespace Tessary::UI
