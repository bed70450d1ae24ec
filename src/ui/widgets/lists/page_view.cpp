/*
 * Shows one page at a time using at most two live page views, a main page and a backup beside it.
 * Dragging the main page off its place makes the per-frame check attach the neighbour on the
 * uncovered side. Releasing the drag, or calling ScrollToItem, picks a target page and tweens the
 * content to it. When the tween ends the target becomes the main page, the other view is recycled
 * and the content is laid out again around the new main page.
 */
#include "ui/widgets/lists/page_view.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"

namespace Tessary::UI {
namespace {

// How far (in canvas units) the main page must have left its place before its neighbour is attached.
constexpr float kRevealDistance = 1;
// A finger offset (in screen pixels) that turns no page either way.
constexpr float kNeutralOffset = 1;
// Animated page changes last this long at least and at most.
constexpr float kShortestChange = 0.2f;
constexpr float kLongestChange = 0.5f;

}  // namespace

ENGINE_COMPONENT(PageView);

// Sets the flag on the new holder alone; the page that held the slot before keeps its flag.
void PageView::set_mainItem(ItemRef item) {
  m_mainItem = item;
  if (Item* live = item.Get()) live->set_isMain(true);
}

void PageView::set_backupItem(ItemRef item) {
  m_backupItem = item;
  if (Item* live = item.Get()) live->set_isMain(false);
}

void PageView::AddData(Entry entry) {
  if (entry) ScrollView::AddData(std::move(entry));
}

void PageView::OnCheckInit() {
  if (!m_isInit) engine::LogError("PageView is not Init");
}

// Inserting is refused with an error and false, whatever the arguments; DeleteData below behaves
// the same way.
bool PageView::OnInsertData(int, Entry) {
  engine::LogError("PageView没有InsertData的功能");
  return false;
}

bool PageView::OnDeleteData(int) {
  engine::LogError("PageView没有DeleteData的功能");
  return false;
}

void PageView::ForeachItem(const std::function<void(Item&)>& handler) {
  if (Item* main = m_mainItem.Get()) handler(*main);
  if (Item* backup = m_backupItem.Get()) handler(*backup);
}

void PageView::RefreshItem() {
  ForeachItem([](Item& item) { item.Refresh(); });
}

void PageView::RecycleAllItem() {
  if (Item* main = m_mainItem.Get()) ReadyRecycleItem(*main);
  if (Item* backup = m_backupItem.Get()) ReadyRecycleItem(*backup);
  // The slots are emptied once their pages are handed back, so later steps do not work on recycled
  // views.
  m_mainItem.Reset();
  m_backupItem.Reset();
}

void PageView::DropBackup() {
  if (Item* backup = m_backupItem.Get()) ReadyRecycleItem(*backup);
  m_backupItem.Reset();
}

// ---- Building -----------------------------------------------------------------------------------------------------

void PageView::InitItem(int startIndex) {
  // This check just logs; building goes on even when the view is not initialised.
  OnCheckInit();
  const Entry entry = GetDataByIndex(startIndex);
  // A bad index or an empty list leaves the current pages in place, because the test comes before
  // the recycling.
  if (m_dataList.empty() || !entry) {
    engine::LogError("PageView InitItem failed, data is wrong");
    return;
  }
  if (isAutoScrolling()) engine::LogWarning("Warning: PageView在滑动中InitItem");
  RecycleAllItem();
  Item* main = GetItem(entry->GetTemplateName()).Get();
  if (!main) return;
  ActivateItem(*main, -1);
  set_mainItem(ItemRef(main));
  RefreshItem(*main, *entry);
  Layout();
}

// Makes room for the main page and one neighbour on either side, however long the list is. Five
// pages 1000 wide with a gap of 20 and no padding give 3 * 1000 + 40 = 3040. An empty list counts
// as one page, and without a main page the viewport size stands in.
void PageView::UpdateContentSize() {
  const int pages = std::clamp(DataCount(), 1, 3);
  Item* main = m_mainItem.Get();
  const glm::vec2 page = main ? main->rectTransform().Size() : ViewSize();
  if (Horizontal()) {
    SetContentWidth(page.x * pages + 2 * spaceX() + paddingLeft() + paddingRight());
  } else if (Vertical()) {
    SetContentHeight(page.y * pages + 2 * spaceY() + paddingTop() + paddingBottom());
  }
}

// The first page sits at the near edge, the last at the far edge and the others in the middle, so
// there is room on the sides where a neighbour exists. In a content 3040 wide, a middle page of
// 1000 spans 1020 to 2020, which leaves a page and a gap of 20 on both sides.
void PageView::OnLayout() {
  Item* main = m_mainItem.Get();
  if (!main) return;
  const int index = main->dataIndex();
  const int count = DataCount();
  const glm::vec2 content = ContentSize();
  const float left = static_cast<float>(paddingLeft());
  const float top = -static_cast<float>(paddingTop());
  if (Horizontal() || Vertical()) {
    if (index == 0) {
      main->SetAnchoredPositionByLeftTopPos({left, top});
    } else if (index == count - 1 && count > 1) {
      if (Horizontal()) {
        main->SetAnchoredPositionByRightTopPos({content.x - paddingRight(), top});
      } else {
        main->SetAnchoredPositionByLeftBottomPos({left, paddingBottom() - content.y});
      }
    } else if (Horizontal()) {
      main->SetAnchoredPositionByTopMiddlePos({content.x / 2, top});
    } else {
      main->SetAnchoredPositionByLeftMiddlePos({left, -content.y / 2});
    }
  }
  // The main page may have just moved within the content, so the content is shifted to bring it
  // back to the view.
  DoMoveToItem(*main);
}

// Jumps without a tween by taking the page's corner with its sign reversed: a page whose left edge
// is at 1020 puts the content at x = -1020.
void PageView::DoMoveToItem(Item& item) {
  engine::Node* content = Content().Get();
  if (!content) return;
  const ItemBounds page = item.GetBounds();
  glm::vec2 position = content->AnchoredPosition();
  if (Horizontal()) {
    position.x = -page.min().x;
  } else if (Vertical()) {
    position.y = -page.max().y;
  } else {
    position = {-page.min().x, -page.max().y};
  }
  content->SetAnchoredPosition(position);
}

void PageView::OnRefresh() {
  if (m_dataList.empty()) {
    engine::LogError("PageView Refresh failed, data is wrong");
    return;
  }
  Item* main = m_mainItem.Get();
  if (!main) {
    InitItem(0);
    return;
  }
  // The list may have shrunk below the current page; the last page is then built instead.
  if (main->dataIndex() >= DataCount()) {
    InitItem(DataCount() - 1);
    return;
  }
  const Entry main_entry = GetDataByIndex(main->dataIndex());
  // The entry may now ask for another template, so the item can be replaced and the slot is
  // written again below.
  main = MatchTemplate(main, *main_entry);
  if (!main) return;
  set_mainItem(ItemRef(main));
  RefreshItem(*main, *main_entry);
  Item* backup = m_backupItem.Get();
  if (!backup) return;
  const Entry backup_entry = GetDataByIndex(backup->dataIndex());
  if (!backup_entry) {
    DropBackup();
    return;
  }
  backup = MatchTemplate(backup, *backup_entry);
  if (!backup) {
    m_backupItem.Reset();
    return;
  }
  set_backupItem(ItemRef(backup));
  // The index is set first because both the linking order and the side of the main page are
  // decided by comparing indices.
  backup->set_dataIndex(backup_entry->index());
  LinkItem(backup->dataIndex() < main->dataIndex() ? backup : main,
           backup->dataIndex() < main->dataIndex() ? main : backup);
  RefreshItem(*backup, *backup_entry);
  PlaceBesideMain(*backup);
}

PageView::Item* PageView::MatchTemplate(Item* item, const IScrollViewItemDataHandler& entry) {
  if (item && item->originName() == entry.GetTemplateName()) return item;
  // Read before the item is handed back, since the replacement takes over its index.
  const int index = item ? item->dataIndex() : entry.index();
  if (item) ReadyRecycleItem(*item);
  Item* replacement = GetItem(entry.GetTemplateName()).Get();
  if (!replacement) return nullptr;
  ActivateItem(*replacement, -1);
  replacement->set_dataIndex(index);
  return replacement;
}

// ---- Neighbours ---------------------------------------------------------------------------------------------------

void PageView::LinkItem(Item* first, Item* second) {
  if (!first || !second) {
    if (m_debugLog) engine::LogWarning("Pageview => __LinkItem failed , item is null");
    return;
  }
  if (first == second || first->dataIndex() == second->dataIndex()) {
    if (m_debugLog) engine::LogWarning("Pageview => __LinkItem failed");
    return;
  }
  // Clears both links of both pages first, so neither keeps pointing at an earlier neighbour.
  // CheckItem trusts these links to tell which side the backup is on.
  for (Item* item : {first, second}) {
    item->set_preItem({});
    item->set_nextItem({});
  }
  first->set_nextItem(ItemRef(second));
  second->set_preItem(ItemRef(first));
}

// Works from the main page's current bounds, so the main page has to be placed first. With it at
// 1020 to 2020 and a gap of 20, the previous page ends at 1000 and the next begins at 2040. In a
// vertical view the previous page lies above.
void PageView::PlaceBesideMain(Item& item) {
  Item* main = m_mainItem.Get();
  if (!main) return;
  const ItemBounds page = main->GetBounds();
  const bool before = item.dataIndex() < main->dataIndex();
  if (Horizontal()) {
    if (before) {
      item.SetAnchoredPositionByRightTopPos({page.min().x - spaceX(), page.max().y});
    } else {
      item.SetAnchoredPositionByLeftTopPos({page.max().x + spaceX(), page.max().y});
    }
  } else if (before) {
    item.SetAnchoredPositionByLeftBottomPos({page.min().x, page.max().y + spaceY()});
  } else {
    item.SetAnchoredPositionByLeftTopPos({page.min().x, page.min().y - spaceY()});
  }
}

// Puts the page of any valid index directly beside the main one, not just a true neighbour: going
// from page 2 to page 7 places 7 where 3 would be, so the scroll covers a single step. The present
// backup view is reused when its template matches; otherwise it is recycled. Returns null when
// there is no entry, main page or view.
PageView::Item* PageView::PrepareBackup(int index) {
  const Entry entry = GetDataByIndex(index);
  Item* main = m_mainItem.Get();
  if (!entry || !main) return nullptr;
  Item* backup = m_backupItem.Get();
  if (!backup || backup->originName() != entry->GetTemplateName()) {
    DropBackup();
    backup = GetItem(entry->GetTemplateName()).Get();
    if (!backup) return nullptr;
    ActivateItem(*backup, -1);
  }
  set_backupItem(ItemRef(backup));
  backup->set_dataIndex(index);
  if (index < main->dataIndex()) {
    LinkItem(backup, main);
  } else {
    LinkItem(main, backup);
  }
  RefreshItem(*backup, *entry);
  PlaceBesideMain(*backup);
  return backup;
}

void PageView::CheckItem() {
  Item* main = m_mainItem.Get();
  if (!main) return;
  const ItemBounds page = main->GetViewportBounds();
  const int index = main->dataIndex();
  const Item* backup = m_backupItem.Get();
  // Compares links rather than indices. During a jump from page 2 to 7 the backup is linked as
  // next, so it is not replaced by page 3 halfway.
  const bool previous_is_backup = backup && main->preItem().Get() == backup;
  const bool next_is_backup = backup && main->nextItem().Get() == backup;
  int wanted = -1;
  // Measures how far the main page has left its place. In a horizontal view, d = -5 means it moved
  // left and the next page is needed, and d = 5 calls for the previous one. Vertically the signs
  // are reversed, as y grows upward.
  const float d = Horizontal() ? page.min().x - ViewLeft() : page.max().y - ViewTop();
  const bool toward_previous = Horizontal() ? d > kRevealDistance : d < -kRevealDistance;
  const bool toward_next = Horizontal() ? d < -kRevealDistance : d > kRevealDistance;
  if (!Horizontal() && !Vertical()) return;
  if (toward_previous) {
    if (index > 0 && !previous_is_backup) wanted = index - 1;
  } else if (toward_next) {
    if (index < DataCount() - 1 && !next_is_backup) wanted = index + 1;
  }
  if (wanted >= 0) PrepareBackup(wanted);
}

void PageView::OnLateUpdate() {
  CheckItem();
  ScrollView::OnLateUpdate();
}

// ---- Page changes -------------------------------------------------------------------------------------------------

void PageView::ScrollToItem(int index, std::function<void()> onFinish) {
  // A request with a bad index or during a running tween is dropped, and its onFinish is not
  // called.
  if (index < 0 || index >= DataCount() || m_isTweening) return;
  PageChange(index, moveTime, false, std::move(onFinish));
}

void PageView::PageChange(int index, float time, bool automatic, std::function<void()> onFinish) {
  Item* main = m_mainItem.Get();
  if (!main) {
    engine::LogError("__ScrollToItem, mainItem 意外的为 null");
    return;
  }
  Item* target = nullptr;
  // Asking for the main page's own index scrolls it back into place, which is how an undecided
  // drag is undone.
  if (index == main->dataIndex()) {
    target = main;
  } else if (Item* backup = m_backupItem.Get(); backup && index == backup->dataIndex()) {
    target = backup;
  } else {
    target = PrepareBackup(index);
  }
  if (target) DoAutoScrollToItem(*target, time, automatic, std::move(onFinish));
}

void PageView::DoAutoScrollToItem(Item& target, float time, bool automatic, std::function<void()> onFinish) {
  StopMovement();
  const ItemBounds page = target.GetBounds();
  glm::vec2 goal = ContentPosition();
  if (Horizontal()) {
    goal.x = -page.min().x;
  } else if (Vertical()) {
    goal.y = -page.max().y;
  }
  // The state of the change is stored before the event and the tween, because OnContentScrollEnd
  // reads it to finish the change.
  m_pageChanging = true;
  m_changeTarget = ItemRef(&target);
  m_changeAutomatic = automatic;
  m_changeFinish = std::move(onFinish);
  OnBeginScrollToItem.Raise(target, automatic);
  // The time is held between 0.2 and 0.5 seconds, so a flick of 0.05 seconds still animates for
  // 0.2. No callback is passed here; the stored one runs after the pages have been swapped.
  DoContentScroll(goal, std::clamp(time, kShortestChange, kLongestChange), nullptr);
}

void PageView::OnContentScrollEnd() {
  // Content scrolls that are not page changes end here without touching the pages.
  if (!m_pageChanging) return;
  m_pageChanging = false;
  Item* target = m_changeTarget.Get();
  m_changeTarget.Reset();
  // If the backup was the target, the old main page is recycled and the backup takes its place.
  // Otherwise the scroll went back to the main page and the backup is not needed.
  if (target && target == m_backupItem.Get()) {
    if (Item* old_main = m_mainItem.Get()) ReadyRecycleItem(*old_main);
    set_mainItem(ItemRef(target));
  } else {
    DropBackup();
  }
  // Clears just the slot: after a swap this view is the main page and must not be recycled.
  m_backupItem.Reset();
  // Moved out and cleared before it is called, so a callback that starts another page change does
  // not have its own callback wiped.
  std::function<void()> finish = std::move(m_changeFinish);
  m_changeFinish = nullptr;
  Item* main = m_mainItem.Get();
  if (!main) return;
  main->set_preItem({});
  main->set_nextItem({});
  // The new main page may belong at another place: going from the first page to the second of five
  // moves it from the near edge to the middle. Listeners are told after this, when the page is
  // settled.
  UpdateContentSize();
  OnLayout();
  OnFinishScrollToItem.Raise(*main, m_changeAutomatic);
  if (finish) finish();
}

void PageView::MoveToItem(int index) {
  const Entry entry = GetDataByIndex(index);
  if (!entry || m_isTweening) return;
  Item* main = m_mainItem.Get();
  if (main && index == main->dataIndex()) {
    DoMoveToItem(*main);
    return;
  }
  if (Item* backup = m_backupItem.Get(); backup && index == backup->dataIndex()) {
    DoMoveToItem(*backup);
    return;
  }
  // A page held by neither slot takes over the main slot without animation. The main view is
  // reused if its template matches, and the backup goes because it was placed for the old page.
  main = MatchTemplate(main, *entry);
  DropBackup();
  if (!main) {
    m_mainItem.Reset();
    return;
  }
  set_mainItem(ItemRef(main));
  main->set_preItem({});
  main->set_nextItem({});
  RefreshItem(*main, *entry);
  Layout();
}

// ---- Turning the page at the end of a drag ------------------------------------------------------------------------

void PageView::OnEndDrag(Touch& event) {
  if (!m_isCanDrag || m_isTweening || !m_isDrag) return;
  ScrollView::OnEndDrag(event);
  // The direction comes from the whole way between press and release, not from the last movement.
  const glm::vec2 offset = event.position - event.press_position;
  const float drag_time = m_dragEndTime - m_dragStartTime;
  if (Horizontal()) {
    HorizontalAutoAdjust(offset.x, drag_time);
  } else if (Vertical()) {
    VerticalAutoAdjust(offset.y, drag_time);
  }
}

// Dragging right asks for the previous page and dragging left for the next. A drag within the time
// limit is judged by its time and distance, a longer one by where the page ended up.
void PageView::HorizontalAutoAdjust(float dx, float dragTime) {
  Item* main = m_mainItem.Get();
  if (!main) return;
  const int index = main->dataIndex();
  // Pulling the first page right or the last page left has no page to turn to, so no page change
  // starts.
  if ((dx > kNeutralOffset && index == 0) || (dx < kNeutralOffset && index == DataCount() - 1)) {
    DropBackup();
    return;
  }
  if (dragTime <= m_maxLimitDragTime) {
    // Too brief or too short a drag counts as undecided and returns to the same page; other quick
    // drags turn one page, even if the page has hardly moved.
    if (dragTime < m_minlimitDragTime || std::abs(dx) < m_limitDragDistance) {
      PageChange(index, dragTime, true, nullptr);
    } else if (dx > kNeutralOffset) {
      PageChange(index - 1, dragTime, true, nullptr);
    } else if (dx < kNeutralOffset) {
      PageChange(index + 1, dragTime, true, nullptr);
    }
    return;
  }
  const ItemBounds page = main->GetViewportBounds();
  // After a slow drag the page turns once its trailing edge reaches the centre. In a view from 0
  // to 1000, a page dragged right to a left edge of 600 gives way to the previous one, while at
  // 300 it slides back.
  const float centre = (ViewLeft() + ViewRight()) / 2;
  if (dx > kNeutralOffset) {
    PageChange(page.min().x >= centre ? index - 1 : index, moveTime, true, nullptr);
  } else if (dx < kNeutralOffset) {
    PageChange(page.max().x <= centre ? index + 1 : index, moveTime, true, nullptr);
  }
}

// The same decision with the signs reversed, since the previous page lies above: dragging down, a
// negative dy, asks for it.
void PageView::VerticalAutoAdjust(float dy, float dragTime) {
  Item* main = m_mainItem.Get();
  if (!main) return;
  const int index = main->dataIndex();
  // At the ends the backup page stays attached.
  if ((dy < kNeutralOffset && index == 0) || (dy > kNeutralOffset && index == DataCount() - 1)) return;
  if (dragTime <= m_maxLimitDragTime) {
    if (dragTime < m_minlimitDragTime || std::abs(dy) < m_limitDragDistance) {
      PageChange(index, dragTime, true, nullptr);
    } else if (dy < kNeutralOffset) {
      PageChange(index - 1, dragTime, true, nullptr);
    } else if (dy > kNeutralOffset) {
      PageChange(index + 1, dragTime, true, nullptr);
    }
    return;
  }
  const ItemBounds page = main->GetViewportBounds();
  const float centre = (ViewTop() + ViewBottom()) / 2;
  if (dy < kNeutralOffset) {
    // In a view from 0 to 1600 the centre is 800, so a page whose top was pulled down to 700 turns
    // to the previous one and a top at 900 returns.
    PageChange(page.max().y <= centre ? index - 1 : index, moveTime, true, nullptr);
  } else if (dy > kNeutralOffset) {
    PageChange(page.min().y >= centre ? index + 1 : index, moveTime, true, nullptr);
  }
}

void PageView::Bind(engine::Fields& fields) {
  ScrollView::Bind(fields);
  fields("min_drag_time", m_minlimitDragTime)("max_drag_time", m_maxLimitDragTime)(
      "limit_drag_distance", m_limitDragDistance)("move_time", moveTime);
}

}  // namespace Tessary::UI
