#pragma once

#include <functional>

#include "ui/widgets/lists/scroll_view.h"

namespace Tessary::UI {

/// A list that shows one whole page at a time and turns pages by swiping: a quick flick turns one page, a slow drag
/// turns it when dragged past the middle, otherwise the page slides back. Only two page items exist: the main one
/// (the current page) and a backup that shows the neighbour being revealed or the page a change moves to. The
/// content holds at most three page slots, and the main page sits in the first, middle or last one.
class PageView : public ScrollView {
 public:
  /// An animated page change starts: the target page, and whether a finger release started it.
  engine::Event<Item&, bool> OnBeginScrollToItem;
  /// It ended: the new main page.
  engine::Event<Item&, bool> OnFinishScrollToItem;

  /// Rebuilds the view on page `startIndex`.
  void InitItem(int startIndex = 0);
  /// The reference position is not used.
  void InitItem(int startIndex, glm::vec2) { InitItem(startIndex); }
  using ScrollView::ScrollToItem;
  void ScrollToItem(int index, std::function<void()> onFinish = nullptr) override;
  void MoveToItem(int index) override;
  void ForeachItem(const std::function<void(Item&)>& handler) override;
  using ScrollView::RefreshItem;
  void RefreshItem() override;
  void RecycleAllItem() override;
  void AddData(Entry entry);

  ItemRef mainItem() const { return m_mainItem; }
  void set_mainItem(ItemRef item);
  ItemRef backupItem() const { return m_backupItem; }
  void set_backupItem(ItemRef item);

  void OnEndDrag(Touch& event) override;
  void Bind(engine::Fields& fields) override;

  float m_minlimitDragTime = 0.03f;
  float m_maxLimitDragTime = 0.5f;
  float m_limitDragDistance = 100;
  float moveTime = 0.3f;

 protected:
  void OnLateUpdate() override;
  void OnCheckInit() override;
  void OnBeforeLayout() override { UpdateContentSize(); }
  void OnLayout() override;
  void UpdateContentSize() override;
  void OnScrollUpStep(bool) override { OnScrollUp.Raise(m_contentPreAnchoredPosition, ContentPosition()); }
  void OnScrollDownStep(bool) override { OnScrollDown.Raise(m_contentPreAnchoredPosition, ContentPosition()); }
  void OnScrollLeftStep(bool) override { OnScrollLeft.Raise(m_contentPreAnchoredPosition, ContentPosition()); }
  void OnScrollRightStep(bool) override { OnScrollRight.Raise(m_contentPreAnchoredPosition, ContentPosition()); }
  /// Pages have no preset positions.
  void OnCalculateItemPos() override {}
  void OnRefresh() override;
  bool OnInsertData(int index, Entry entry) override;
  bool OnDeleteData(int index) override;
  void OnContentScrollEnd() override;

 private:
  /// Attaches the backup page beside the main one while the finger drags.
  void CheckItem();
  /// The backup item, of the entry's template, bound to entry `index` and placed beside the main page.
  Item* PrepareBackup(int index);
  void PlaceBesideMain(Item& item);
  void LinkItem(Item* first, Item* second);
  /// Keeps `item` when it shows `entry`'s template, else swaps in one that does.
  Item* MatchTemplate(Item* item, const IScrollViewItemDataHandler& entry);
  void PageChange(int index, float time, bool automatic, std::function<void()> onFinish);
  /// Slides the content until the page's leading edge sits at the origin, within the change's time limits.
  void DoAutoScrollToItem(Item& target, float time, bool automatic, std::function<void()> onFinish);
  void DoMoveToItem(Item& item);
  void HorizontalAutoAdjust(float dx, float dragTime);
  void VerticalAutoAdjust(float dy, float dragTime);
  void DropBackup();

  ItemRef m_mainItem;
  ItemRef m_backupItem;
  // The page change that the running animated scroll makes.
  bool m_pageChanging = false;
  ItemRef m_changeTarget;
  bool m_changeAutomatic = false;
  std::function<void()> m_changeFinish;
};

}  // namespace Tessary::UI
