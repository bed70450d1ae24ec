/*
 * Keeps a scrolling list that builds items just for the data entries in view and reuses them as
 * the content moves. `Init` measures the canvas and viewport and must run before `Refresh`, which
 * gives the entries preset positions, sizes the content and builds the visible items. Shown items
 * form a doubly linked chain in data order between `m_firstItem` and `m_lastItem`. When the
 * content moves, `LateUpdate` takes items off the end that left the view and adds items at the
 * other end. Removed items wait in `m_waitRecycleItemList` until the end of that update, then go
 * to `m_itemPoolList`. Content y grows as the list scrolls down its data, while item positions
 * inside the content run negative from its top-left corner.
 */
#include "ui/widgets/lists/scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/pointer_event.h"

namespace Tessary::UI {
namespace {

// A move of this much or less in a frame is no scroll.
constexpr float kScrollEpsilon = 0.1f;
// The head and tail loops stop after this many items a frame; a bigger move is a full re-layout.
constexpr int kMaxUpkeepPasses = 10;
// Below this squared speed a fling has stopped.
constexpr float kStoppedSpeedSquared = 1e-10f;

}  // namespace

ENGINE_COMPONENT(ScrollView);

// ---- Set-up -------------------------------------------------------------------------------------------------------

void ScrollView::Init() {
  // The flag is set before `OnInit` runs, so a nested or repeated call returns here and the
  // content is not reset twice.
  if (m_isInit) return;
  m_isInit = true;
  OnInit();
}

// The canvas comes first and the templates last. Two enabled directions are only reported: set-up
// goes on, and the layout methods that test `Horizontal()` first then treat the list as
// horizontal.
void ScrollView::OnInit() {
  if (Horizontal() && Vertical())
    engine::LogError("ScrollView can't have double direction, please set single direction");
  CheckCanvas();
  InitViewport();
  InitContent();
  CheckTemplate();
}

void ScrollView::OnCheckInit() {
  if (!m_isInit) engine::LogError("ScrollView is not Init");
}

// Finds the visible area in canvas units and the factor from screen pixels to those units. A
// 1920x1080 screen under a root canvas scaled by 1.5 gives a canvas size of 1280x720 and a factor
// of about 0.667 on both axes. Without a canvas, one pixel counts as one unit.
void ScrollView::CheckCanvas() {
  const glm::vec2 screen = engine::Screen::Size();
  engine::Canvas* canvas = engine::Canvas::Of(GetNode());
  if (!canvas) {
    m_rootCanvas.Reset();
    m_canvasSize = screen;
    m_scale_Canvas_Screen = {1, 1};
    return;
  }
  engine::Canvas& root = canvas->RootCanvas();
  m_rootCanvas = engine::Ref<engine::Canvas>(&root);
  // A zero or negative scale factor is replaced by 1, which keeps the division below defined.
  const float scale = root.ScaleFactor() > 0 ? root.ScaleFactor() : 1.f;
  m_canvasSize = screen / scale;
  m_scale_Canvas_Screen = {screen.x > 0 ? m_canvasSize.x / screen.x : 1.f,
                           screen.y > 0 ? m_canvasSize.y / screen.y : 1.f};
}

// Reads the anchored position as the viewport's top-left corner and derives centre and half
// extents from it. A 400x600 viewport at (0, 0) gets centre (200, -300) and extents (200, 300).
void ScrollView::InitViewport() {
  engine::Ref<engine::Node> viewport = Viewport();
  if (!viewport) return;
  const glm::vec2 size = viewport->Size();
  const glm::vec2 top_left = viewport->AnchoredPosition();
  m_viewportBounds.center = {top_left.x + size.x / 2, top_left.y - size.y / 2, 0};
  m_viewportBounds.extents = {size.x / 2, size.y / 2, 0};
}

void ScrollView::InitContent() {
  engine::Node* content = Content().Get();
  if (!content) return;
  // The size is read before the anchors change and written back afterwards, because the size of a
  // stretched node depends on its anchors. With both anchors at the top-left point, the size delta
  // is the whole size.
  const glm::vec2 size = content->Size();
  content->SetAnchors({0, 1}, {0, 1});
  content->SetPivot({0, 1});
  content->SetSizeDelta(size);
  content->SetAnchoredPosition({0, 0});
  // The saved position must match the reset, or the next `OnLateUpdate` would take the reset for a
  // scroll.
  m_contentPreAnchoredPosition = {0, 0};
}

// An explicitly bound template list wins; the children of the template pool are used only when
// that list is empty.
void ScrollView::CheckTemplate() {
  if (m_templateList.empty() && rect_templatePool) {
    for (size_t i = 0; i < rect_templatePool->ChildCount(); ++i) m_templateList.push_back(rect_templatePool->Child(i));
  }
  if (m_templateList.empty() && m_debugLog) engine::LogWarning("ScrollView => the template list is empty");
}

// ---- Data ---------------------------------------------------------------------------------------------------------

void ScrollView::AddData(Entry entry) {
  if (!entry) {
    engine::LogError("ScrollView => __AddData, data is null");
    return;
  }
  // The index is the count before the push, so the entry's index equals its position in the list.
  // Adding shows nothing by itself; the caller runs `Refresh` once its entries are in.
  entry->set_index(DataCount());
  m_dataList.push_back(std::move(entry));
}

void ScrollView::InsertData(int index, Entry entry) {
  OnInsertData(index, std::move(entry));
  Refresh(true);
}

void ScrollView::DeleteData(int index) {
  OnDeleteData(index);
  Refresh(true);
}

// Accepts an index from 0 to `DataCount()` inclusive, the last meaning an append. A null entry or
// an index outside that range changes nothing and returns false.
bool ScrollView::OnInsertData(int index, Entry entry) {
  if (!entry || index < 0 || index > DataCount()) return false;
  m_dataList.insert(m_dataList.begin() + index, std::move(entry));
  RefreshDataIndex();
  return true;
}

bool ScrollView::OnDeleteData(int index) {
  if (index < 0 || index >= DataCount()) return false;
  m_dataList.erase(m_dataList.begin() + index);
  RefreshDataIndex();
  return true;
}

// Rewrites every index after an insertion or removal. The scroll upkeep finds neighbours through
// an item's data index plus or minus one, so a stale index would bring in the wrong entry.
void ScrollView::RefreshDataIndex() {
  for (size_t i = 0; i < m_dataList.size(); ++i) m_dataList[i]->set_index(static_cast<int>(i));
}

// Drops the entries but leaves the shown items in place, unlike `Clear`.
void ScrollView::ClearData() { m_dataList.clear(); }

void ScrollView::Clear() {
  RecycleAllItem();
  m_dataList.clear();
}

void ScrollView::Release() {
  // Recycling first moves the shown items to the waiting list, so the loop below releases shown,
  // waiting and pooled items alike.
  RecycleAllItem();
  for (std::vector<ItemRef>* list : {&m_itemPoolList, &m_waitRecycleItemList}) {
    for (const ItemRef& item : *list) {
      if (Item* live = item.Get()) live->Release();
    }
    list->clear();
  }
  m_dataList.clear();
}

ScrollView::Entry ScrollView::GetDataByIndex(int index) const {
  if (index < 0 || index >= DataCount()) return nullptr;
  return m_dataList[static_cast<size_t>(index)];
}

// The order matters: positions and content size are computed first, the clamp then uses the new
// size, and `OnRefresh` picks the visible entries from the clamped position. Without the clamp,
// deleting entries near the end could leave the view past the content.
void ScrollView::Refresh(bool isClamp) {
  OnCheckInit();
  OnCalculateItemPos();
  if (isClamp) ClampContentPosition();
  OnRefresh();
}

void ScrollView::Layout() {
  OnBeforeLayout();
  OnLayout();
  OnAfterLayout();
}

void ScrollView::RefreshItem() {
  ForeachItem([](Item& item) { item.Refresh(); });
}

void ScrollView::ForeachItem(const std::function<void(Item&)>& handler) {
  for (ItemRef item = m_firstItem; Item* live = item.Get();) {
    // The next link is read before the handler runs, so a handler may recycle the item it is
    // given, which clears that item's links.
    item = live->nextItem();
    handler(*live);
  }
}

ScrollView::ItemRef ScrollView::FindItem(const std::any& para) {
  for (ItemRef item = m_firstItem; Item* live = item.Get(); item = live->nextItem()) {
    if (live->IsMatch(para)) return item;
  }
  return {};
}

// Empties the chain into the waiting list. The items stay under the content until
// `RecycleWaitingItems`, so a rebuild in the same frame can take them back through `GetItem`.
void ScrollView::RecycleAllItem() {
  for (ItemRef item = m_firstItem; Item* live = item.Get();) {
    item = live->nextItem();
    ReadyRecycleItem(*live);
  }
  m_firstItem.Reset();
  m_lastItem.Reset();
}

// With no item shown, answers with the place the first entry would take, which is the padding
// corner.
glm::vec2 ScrollView::GetFirstItemLeftTopPos() {
  Item* head = m_firstItem.Get();
  if (!head) return {static_cast<float>(paddingLeft()), -static_cast<float>(paddingTop())};
  const ItemBounds bounds = head->GetBounds();
  return {bounds.min().x, bounds.max().y};
}

// Returns 0 for an empty chain too, so a result of 0 does not prove that the first entry is shown.
int ScrollView::GetFirstItemIndex() {
  Item* head = m_firstItem.Get();
  return head ? head->dataIndex() : 0;
}

// ---- Layout pass --------------------------------------------------------------------------------------------------

glm::vec2 ScrollView::GetSize(const IScrollViewItemDataHandler& entry) const {
  if (entry.IsSizeValid()) return entry.size();
  for (const engine::Ref<engine::Node>& node : m_templateList) {
    if (const engine::Node* live = node.Get(); live && live->Name() == entry.GetTemplateName()) return live->Size();
  }
  return {0, 0};
}

// Without data it returns early, leaving the content at its former size.
void ScrollView::OnCalculateItemPos() {
  if (m_dataList.empty()) return;
  if (Horizontal()) {
    OnCalculateItemPosByHorizontal();
  } else if (Vertical()) {
    OnCalculateItemPosByVertical();
  }
  UpdateContentSize();
}

void ScrollView::OnCalculateItemPosByHorizontal() {
  float x = static_cast<float>(paddingLeft());
  for (const Entry& entry : m_dataList) {
    entry->set_presetPos({x, -static_cast<float>(paddingTop())});
    x += GetSize(*entry).x + spaceX();
  }
}

// Runs down from the top padding, so positions are negative. With padding 10, spacing 5 and
// entries 100 high, the presets are -10, -115 and -220.
void ScrollView::OnCalculateItemPosByVertical() {
  float y = -static_cast<float>(paddingTop());
  for (const Entry& entry : m_dataList) {
    entry->set_presetPos({static_cast<float>(paddingLeft()), y});
    y -= GetSize(*entry).y + spaceY();
  }
}

// Needs the preset positions just computed, since the last entry marks the content's end. For a
// last entry at -220 that is 100 high, with bottom padding 10, the height is |-220 - 100| + 10 =
// 330.
void ScrollView::UpdateContentSize() {
  if (m_dataList.empty()) return;
  const IScrollViewItemDataHandler& last = *m_dataList.back();
  const glm::vec2 size = GetSize(last);
  if (Horizontal()) {
    SetContentWidth(last.presetPos().x + size.x + paddingRight());
  } else if (Vertical()) {
    SetContentHeight(std::abs(last.presetPos().y - size.y) + paddingBottom());
  }
}

// The content is kept at least as wide as the view, so the scroll range in
// `GetClampContentPosition` cannot turn negative.
void ScrollView::SetContentWidth(float width) {
  if (engine::Node* content = Content().Get()) {
    content->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, std::max(width, ViewSize().x));
  }
}

void ScrollView::SetContentHeight(float height) {
  if (engine::Node* content = Content().Get()) {
    content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, std::max(height, ViewSize().y));
  }
}

glm::vec2 ScrollView::ContentPosition() const {
  const engine::Node* content = Content().Get();
  return content ? content->AnchoredPosition() : glm::vec2(0);
}

glm::vec2 ScrollView::ContentSize() const {
  const engine::Node* content = Content().Get();
  return content ? content->Size() : glm::vec2(0);
}

// ---- Building the shown items -------------------------------------------------------------------------------------

bool ScrollView::InView(glm::vec2 cursor, glm::vec2 size) const {
  const glm::vec2 c = ContentPosition();
  return !(c.x + cursor.x + size.x < ViewLeft() || c.y + cursor.y - size.y > ViewTop() ||
           c.y + cursor.y < ViewBottom() || c.x + cursor.x > ViewRight());
}

// Rebuilds the chain from the first entry onwards, passing over entries ahead of the view and
// stopping at the first position beyond its far edge. An entry for which no item can be made
// leaves a gap, but the cursor still moves past it.
void ScrollView::OnRefresh() {
  RecycleAllItem();
  if (m_dataList.empty()) {
    engine::LogError("ScrollView => __Refresh fail, data length is 0");
    return;
  }
  const glm::vec2 c = ContentPosition();
  glm::vec2 cursor(paddingLeft(), -paddingTop());
  for (const Entry& entry : m_dataList) {
    const glm::vec2 size = GetSize(*entry);
    // A valid preset overrides the running cursor; without one, the cursor carries on from the
    // previous entry's size and spacing.
    if (entry->IsPresetPosValid()) cursor = entry->presetPos();
    if (InView(cursor, size)) {
      if (Item* item = GetItem(entry->GetTemplateName()).Get()) {
        ActivateItem(*item, -1);
        // Data goes in before the item is placed, because `RefreshItem` may change its size.
        RefreshItem(*item, *entry);
        item->SetAnchoredPositionByLeftTopPos(cursor);
        AppendToChain(*item);
      }
    }
    if (Horizontal()) {
      cursor.x += size.x + spaceX();
      if (c.x + cursor.x > ViewRight()) break;
    } else {
      cursor.y -= size.y + spaceY();
      if (c.y + cursor.y < ViewBottom()) break;
    }
  }
}

// ---- Per-frame upkeep ---------------------------------------------------------------------------------------------

void ScrollView::LateUpdate() {
  // The base class runs first, so any movement it applies this frame is already in the content
  // position when the upkeep compares it with the saved one.
  engine::ScrollRect::LateUpdate();
  // Nothing is measured before `Init`, so there is nothing to keep up yet.
  if (m_isInit && Content()) OnLateUpdate();
  // Comes last, so items taken off during the upkeep can be reused in the same frame before the
  // rest are parked in the pool.
  RecycleWaitingItems();
}

// Compares the content position with the one saved last time. A move of a whole view or more
// rebuilds the list, and the step is then told to skip its item checks: in a 600 high view, a move
// of 650 refreshes and still raises the direction event. The saved position is updated last
// because the events pass it as the previous position.
void ScrollView::OnLateUpdate() {
  const glm::vec2 previous = m_contentPreAnchoredPosition;
  if (Vertical()) {
    const float d = ContentPosition().y - previous.y;
    const bool jumped = std::abs(d) >= ViewSize().y;
    if (jumped) Refresh(true);
    if (d > kScrollEpsilon) {
      OnScrollUpStep(!jumped);
    } else if (d < -kScrollEpsilon) {
      OnScrollDownStep(!jumped);
    }
  }
  if (Horizontal()) {
    const float d = ContentPosition().x - previous.x;
    const bool jumped = std::abs(d) >= ViewSize().x;
    if (jumped) Refresh(true);
    if (d > kScrollEpsilon) {
      OnScrollRightStep(!jumped);
    } else if (d < -kScrollEpsilon) {
      OnScrollLeftStep(!jumped);
    }
  }
  // Read again here because a refresh above may have clamped the content.
  const glm::vec2 current = ContentPosition();
  if (engine::Node* sub = m_subContent.Get(); sub && sub->ActiveSelf()) sub->SetAnchoredPosition(current);
  OnValueChanged.Raise(previous, current);
  if (m_isDrag || isAutoScrolling()) OnScrolling.Raise(m_isDrag, previous, current);
  m_contentPreAnchoredPosition = current;
}

// Content moving up exposes later entries, so the head is trimmed and the tail extended. Trimming
// goes first: a freed item enters the waiting list, where `GetItem` looks before it clones a
// template.
void ScrollView::OnScrollUpStep(bool isCheck) {
  if (isCheck) {
    CheckFirstItemIsNeedRecycle();
    if (CheckLastItemIsNeedUpdate()) OnReuseItem.Raise(MoveDirection::Up);
    RefreshIfNothingShown();
  }
  OnScrollUp.Raise(m_contentPreAnchoredPosition, ContentPosition());
}

void ScrollView::OnScrollDownStep(bool isCheck) {
  if (isCheck) {
    CheckLastItemIsNeedRecycle();
    if (CheckFirstItemIsNeedUpdate()) OnReuseItem.Raise(MoveDirection::Down);
    RefreshIfNothingShown();
  }
  OnScrollDown.Raise(m_contentPreAnchoredPosition, ContentPosition());
}

void ScrollView::OnScrollLeftStep(bool isCheck) {
  if (isCheck) {
    CheckFirstItemIsNeedRecycle();
    if (CheckLastItemIsNeedUpdate()) OnReuseItem.Raise(MoveDirection::Left);
    RefreshIfNothingShown();
  }
  OnScrollLeft.Raise(m_contentPreAnchoredPosition, ContentPosition());
}

// Content moving right exposes earlier entries, so this trims the tail and extends the head, as
// `OnScrollDownStep` does for a vertical list.
void ScrollView::OnScrollRightStep(bool isCheck) {
  if (isCheck) {
    CheckLastItemIsNeedRecycle();
    if (CheckFirstItemIsNeedUpdate()) OnReuseItem.Raise(MoveDirection::Right);
    RefreshIfNothingShown();
  }
  OnScrollRight.Raise(m_contentPreAnchoredPosition, ContentPosition());
}

void ScrollView::CheckFirstItemIsNeedRecycle() { RecycleHeadWhileOutside(kMaxUpkeepPasses, false); }

void ScrollView::CheckLastItemIsNeedRecycle() { RecycleTailWhileOutside(kMaxUpkeepPasses, false); }

// Removes items from the head while they lie wholly before the view, at most `maxPasses` in one
// call. An item touching the edge stays.
void ScrollView::RecycleHeadWhileOutside(int maxPasses, bool logAsError) {
  for (int pass = 1;; ++pass) {
    Item* head = m_firstItem.Get();
    if (!head || !head->isUsing()) return;
    const ItemBounds box = head->GetViewportBounds();
    const bool before = Horizontal() ? box.max().x < ViewLeft() : box.min().y > ViewTop();
    if (!before) return;
    // The head moves on before the item is recycled, since `ReadyRecycleItem` clears its links. If
    // the chain runs empty, both ends are reset together.
    m_firstItem = head->nextItem();
    if (!m_firstItem) m_lastItem.Reset();
    ReadyRecycleItem(*head);
    if (pass == maxPasses) {
      if (logAsError) {
        engine::LogError("__CheckFirstItemIsNeedRecycle, 循环超过了{}次，请检查代码", maxPasses);
      } else if (m_debugLog) {
        engine::LogInfo("__CheckFirstItemIsNeedRecycle, 循环超过了{}次，请检查代码", maxPasses);
      }
      return;
    }
  }
}

// Mirror of the head loop: drops items lying wholly past the right or bottom edge and moves the
// tail back through `preItem`.
void ScrollView::RecycleTailWhileOutside(int maxPasses, bool logAsError) {
  for (int pass = 1;; ++pass) {
    Item* tail = m_lastItem.Get();
    if (!tail || !tail->isUsing()) return;
    const ItemBounds box = tail->GetViewportBounds();
    const bool after = Horizontal() ? box.min().x > ViewRight() : box.max().y < ViewBottom();
    if (!after) return;
    m_lastItem = tail->preItem();
    if (!m_lastItem) m_firstItem.Reset();
    ReadyRecycleItem(*tail);
    if (pass == maxPasses) {
      if (logAsError) {
        engine::LogError("__CheckLastItemIsNeedRecycle, 循环超过了{}次，请检查代码", maxPasses);
      } else if (m_debugLog) {
        engine::LogInfo("__CheckLastItemIsNeedRecycle, 循环超过了{}次，请检查代码", maxPasses);
      }
      return;
    }
  }
}

// When a move has emptied the chain, the update checks have no neighbour to extend from, so the
// visible items are rebuilt from the data.
void ScrollView::RefreshIfNothingShown() {
  if (!m_dataList.empty() && !m_firstItem) OnRefresh();
}

// Adds earlier entries in front of the head while there is a gap before it, stopping at entry 0,
// at a failed item or at the pass limit. Returns whether anything was added, so the caller raises
// `OnReuseItem` once per step rather than once per item.
bool ScrollView::CheckFirstItemIsNeedUpdate() {
  bool added = false;
  for (int pass = 1;; ++pass) {
    Item* head = m_firstItem.Get();
    if (!head || !head->isUsing() || head->dataIndex() <= 0) return added;
    const ItemBounds box = head->GetViewportBounds();
    const bool gap = Horizontal() ? box.min().x > ViewLeft() : box.max().y < ViewTop();
    if (!gap) return added;
    const Entry entry = GetDataByIndex(head->dataIndex() - 1);
    if (!entry) return added;
    Item* item = GetItem(entry->GetTemplateName()).Get();
    if (!item) return added;
    const ItemBounds old_head = head->GetBounds();
    ActivateItem(*item, 0);
    RefreshItem(*item, *entry);
    PrependToChain(*item);
    // Without a preset, the new item is placed against the old head. If that head's top is at -105
    // and the spacing is 5, the new item's bottom goes to -100.
    if (entry->IsPresetPosValid()) {
      PlaceAtPreset(*item, *entry);
    } else if (Horizontal()) {
      item->SetAnchoredPositionByRightTopPos({old_head.min().x - spaceX(), old_head.max().y});
    } else {
      item->SetAnchoredPositionByLeftBottomPos({old_head.min().x, old_head.max().y + spaceY()});
    }
    added = true;
    if (pass == kMaxUpkeepPasses) {
      if (m_debugLog) engine::LogInfo("__CheckFirstItemIsNeedUpdate, 循环超过了10次，请检查代码");
      return added;
    }
  }
}

// The same loop at the other end, stopping at the last entry. Without a preset, an old tail whose
// bottom is at -220 with spacing 5 puts the new top at -225.
bool ScrollView::CheckLastItemIsNeedUpdate() {
  bool added = false;
  for (int pass = 1;; ++pass) {
    Item* tail = m_lastItem.Get();
    if (!tail || !tail->isUsing() || tail->dataIndex() >= DataCount() - 1) return added;
    const ItemBounds box = tail->GetViewportBounds();
    const bool gap = Horizontal() ? box.max().x < ViewRight() : box.min().y > ViewBottom();
    if (!gap) return added;
    const Entry entry = GetDataByIndex(tail->dataIndex() + 1);
    if (!entry) return added;
    Item* item = GetItem(entry->GetTemplateName()).Get();
    if (!item) return added;
    const ItemBounds old_tail = tail->GetBounds();
    ActivateItem(*item, -1);
    RefreshItem(*item, *entry);
    AppendToChain(*item);
    if (entry->IsPresetPosValid()) {
      PlaceAtPreset(*item, *entry);
    } else if (Horizontal()) {
      item->SetAnchoredPositionByLeftTopPos({old_tail.max().x + spaceX(), old_tail.max().y});
    } else {
      item->SetAnchoredPositionByLeftTopPos({old_tail.min().x, old_tail.min().y - spaceY()});
    }
    added = true;
    if (pass == kMaxUpkeepPasses) {
      if (m_debugLog) engine::LogInfo("__CheckLastItemIsNeedUpdate, 循环超过了10次，请检查代码");
      return added;
    }
  }
}

// ---- Item supply --------------------------------------------------------------------------------------------------

ScrollView::ItemRef ScrollView::GetItem(const std::string& templateName) {
  for (std::vector<ItemRef>* list : {&m_waitRecycleItemList, &m_itemPoolList}) {
    for (auto it = list->begin(); it != list->end(); ++it) {
      if (Item* item = it->Get(); item && item->originName() == templateName) {
        ItemRef found = *it;
        list->erase(it);
        return found;
      }
    }
  }
  return CreateItem(templateName);
}

// Clones the first live template of that name under the item pool. A copy without an item
// component is destroyed, and the result is then an empty reference, which callers must check.
ScrollView::ItemRef ScrollView::CreateItem(const std::string& templateName) {
  for (const engine::Ref<engine::Node>& node : m_templateList) {
    const engine::Node* source = node.Get();
    if (!source || source->Name() != templateName) continue;
    engine::Ref<engine::Node> copy = source->Clone(rect_itemPool);
    ItemRef item = copy->GetComponent<IScrollViewItemHandler>();
    if (!item) {
      engine::Destroy(copy);
      break;
    }
    item->Create(templateName);
    item->Init();
    return item;
  }
  engine::LogError("ScrollView => no template named '{}' with an IScrollViewItemHandler item component", templateName);
  return {};
}

// A negative `siblingIndex` puts the item last and 0 puts it first, which keeps the order of the
// nodes in step with the chain as items join either end.
void ScrollView::ActivateItem(Item& item, int siblingIndex) {
  item.set_status(ItemStatus::Using);
  engine::Node& node = item.rectTransform();
  engine::Ref<engine::Node> content = Content();
  if (content && node.ParentPtr() != content.Get()) node.SetParent(content, false);
  if (siblingIndex < 0) {
    node.SetAsLastSibling();
  } else {
    node.SetSiblingIndex(siblingIndex);
  }
  item.Activate();
  OnActivateItem.Raise(item);
}

void ScrollView::RefreshItem(Item& item, const IScrollViewItemDataHandler& entry) {
  OnBeforeRefreshItem.Raise(item);
  if (entry.IsSizeValid()) item.SetSize(entry.size());
  item.RefreshData(entry.index(), entry.GetData());
  OnAfterRefreshItem.Raise(item);
}

// Takes the item out of the chain by joining its neighbours and queues it for the pool. It does
// not touch `m_firstItem` or `m_lastItem`, so callers that remove an end must move that end
// themselves.
void ScrollView::ReadyRecycleItem(Item& item) {
  if (!rect_itemPool) engine::LogError("ScrollView itemPool is null");
  Item* pre = item.preItem().Get();
  Item* next = item.nextItem().Get();
  if (pre) pre->set_nextItem(next ? ItemRef(next) : ItemRef());
  if (next) next->set_preItem(pre ? ItemRef(pre) : ItemRef());
  item.set_preItem({});
  item.set_nextItem({});
  item.set_status(ItemStatus::WaitRecycle);
  item.MarkDirty();
  m_waitRecycleItemList.emplace_back(&item);
}

void ScrollView::RecycleWaitingItems() {
  if (m_waitRecycleItemList.empty()) return;
  std::vector<ItemRef> waiting;
  // The list is swapped out before the loop, so items queued by a handler during the pass go into
  // the emptied member list and do not disturb the iteration.
  waiting.swap(m_waitRecycleItemList);
  for (const ItemRef& ref : waiting) {
    Item* item = ref.Get();
    if (!item) continue;
    item->set_status(ItemStatus::Standby);
    item->set_objName(item->originName());
    if (rect_itemPool) item->rectTransform().SetParent(rect_itemPool, false);
    item->Recycle();
    m_itemPoolList.push_back(ref);
    OnRecycleItem.Raise(*item);
  }
}

// Expects an item with both links cleared, as `ReadyRecycleItem` leaves them. If either end is
// missing, the item becomes the whole chain.
void ScrollView::AppendToChain(Item& item) {
  Item* tail = m_lastItem.Get();
  if (!tail || !m_firstItem) {
    m_firstItem = m_lastItem = ItemRef(&item);
    return;
  }
  tail->set_nextItem(ItemRef(&item));
  item.set_preItem(m_lastItem);
  m_lastItem = ItemRef(&item);
}

void ScrollView::PrependToChain(Item& item) {
  Item* head = m_firstItem.Get();
  if (!head || !m_lastItem) {
    m_firstItem = m_lastItem = ItemRef(&item);
    return;
  }
  head->set_preItem(ItemRef(&item));
  item.set_nextItem(m_firstItem);
  m_firstItem = ItemRef(&item);
}

// ---- Moving the content -------------------------------------------------------------------------------------------

void ScrollView::ResetContentAnchoredPosition() { SetContentAnchoredPosition({0, 0}); }

// Just the clamped path limits the position to the content; the other writes it as given.
void ScrollView::SetContentPosition(glm::vec2 pos, bool isClamp) {
  if (isClamp) {
    SetContentAnchoredPosition(GetClampContentPosition(pos));
  } else if (engine::Node* content = Content().Get()) {
    content->SetAnchoredPosition(pos);
  }
}

void ScrollView::ClampContentPosition() { SetContentPosition(ContentPosition(), true); }

// Limits the scroll axis and leaves the other alone. A view of 600 over content of 1000 allows y
// from 0 to 400 when vertical, and x from -400 to 0 when horizontal.
glm::vec2 ScrollView::GetClampContentPosition(glm::vec2 pos) const {
  const glm::vec2 view = ViewSize();
  const glm::vec2 content = ContentSize();
  if (Horizontal()) {
    if (pos.x > 0) pos.x = 0;
    if (pos.x < view.x - content.x) pos.x = view.x - content.x;
  } else if (Vertical()) {
    if (pos.y < 0) pos.y = 0;
    if (pos.y > content.y - view.y) pos.y = content.y - view.y;
  }
  return pos;
}

// Centres the entry in the view, then keeps the content within its range. With a 600 high view and
// content of 2000, an entry at -900 that is 100 high gives 900 - 300 + 50 = 650, while one at -10
// gives -240, held at 0. The inner `min` and `max` keep the lower limit from passing the upper
// one, as `std::clamp` requires.
glm::vec2 ScrollView::CalculateContentTargetPosByItem(const IScrollViewItemDataHandler& entry) {
  const glm::vec2 view = ViewSize();
  const glm::vec2 content = ContentSize();
  const glm::vec2 size = GetSize(entry);
  glm::vec2 target = ContentPosition();
  if (Horizontal()) {
    target.x = std::clamp(view.x / 2 - entry.presetPos().x - size.x / 2, std::min(view.x - content.x, 0.f), 0.f);
  } else if (Vertical()) {
    target.y = std::clamp(-entry.presetPos().y - view.y / 2 + size.y / 2, 0.f, std::max(content.y - view.y, 0.f));
  }
  return target;
}

void ScrollView::ScrollToItem(int index, std::function<void()> onFinish) {
  ScrollToItem(index, 0.5f, std::move(onFinish));
}

// Does nothing for a bad index, a running tween or an entry not yet laid out; `onFinish` is not
// called in those cases.
void ScrollView::ScrollToItem(int index, float time, std::function<void()> onFinish) {
  const Entry entry = GetDataByIndex(index);
  if (!entry || m_isTweening || !entry->IsPresetPosValid()) return;
  DoContentScroll(CalculateContentTargetPosByItem(*entry), time, std::move(onFinish));
}

void ScrollView::ScrollToPos(glm::vec2 pos, float time, std::function<void()> onFinish) {
  if (m_isTweening) return;
  const glm::vec2 now = ContentPosition();
  // The axis that does not scroll keeps its present value, whatever the caller passed for it.
  if (Horizontal()) {
    pos.y = now.y;
  } else if (Vertical()) {
    pos.x = now.x;
  } else {
    return;
  }
  DoContentScroll(pos, time, std::move(onFinish));
}

// Jumps without a tween. The next `OnLateUpdate` sees the difference from the saved position and
// brings the shown items up to date.
void ScrollView::MoveToItem(int index) {
  const Entry entry = GetDataByIndex(index);
  if (!entry || m_isTweening) return;
  SetContentAnchoredPosition(CalculateContentTargetPosByItem(*entry));
}

void ScrollView::StopScroll(bool isInvokeComplete) {
  m_seq.Kill(isInvokeComplete);
  m_seq = {};
  m_isTweening = false;
}

// The previous sequence is killed before its finish callback is replaced, and leftover fling speed
// is stopped so that it does not pull against the tween. While `m_isTweening` is set, drags and
// further scroll requests are ignored.
void ScrollView::DoContentScroll(glm::vec2 target, float time, std::function<void()> onFinish) {
  m_seq.Kill();
  m_isTweening = true;
  StopMovement();
  m_seqFinish = std::move(onFinish);
  m_seq = engine::Sequence::Create(engine::Ref<engine::Object>(this))
              .Append(engine::Tween::AnchorMove(Content(), target, time).SetEase(engine::Ease::Linear))
              .OnComplete(this, &ScrollView::OnSequenceComplete);
}

// The tween state is cleared and the callback moved out before it is called, so the callback may
// itself start another scroll and store a new finish callback.
void ScrollView::OnSequenceComplete() {
  m_isTweening = false;
  m_seq = {};
  OnContentScrollEnd();
  std::function<void()> finish = std::move(m_seqFinish);
  m_seqFinish = nullptr;
  if (finish) finish();
}

// The speed is compared squared, which avoids a square root; the limit of 1e-10 corresponds to a
// speed of 1e-5.
bool ScrollView::isAutoScrolling() const {
  const glm::vec2 v = Velocity();
  return v.x * v.x + v.y * v.y >= kStoppedSpeedSquared || m_isTweening;
}

// ---- Drag routing -------------------------------------------------------------------------------------------------

engine::ScrollRect* ScrollView::EnclosingScrollRect() const {
  const engine::Node* parent = GetNode().ParentPtr();
  return parent ? parent->GetComponentInParent<engine::ScrollRect>().Get() : nullptr;
}

ScrollView* ScrollView::EnclosingScrollView() const {
  const engine::Node* parent = GetNode().ParentPtr();
  return parent ? parent->GetComponentInParent<ScrollView>().Get() : nullptr;
}

void ScrollView::TouchScrollBegin(glm::vec2 pressPos, Touch& event) { OnTouchScrollBegin.Raise(pressPos, event); }

void ScrollView::TouchScroll(glm::vec2 prePos, glm::vec2 curPos, Touch& event) {
  OnTouchScroll.Raise(prePos, curPos, event);
}

void ScrollView::TouchScrollEnd(glm::vec2 prePos, glm::vec2 curPos, Touch& event) {
  OnTouchScrollEnd.Raise(prePos, curPos, event);
}

void ScrollView::OnScroll(Touch& event) {
  engine::ScrollRect::OnScroll(event);
  OnWheelScroll.Raise(event.scroll_delta);
}

// The enclosing scroll rect is told of the start too, because which of the two takes the drag is
// decided only later, in `OnDrag`.
void ScrollView::OnBeginDrag(Touch& event) {
  if (!m_isCanDrag || m_isTweening) return;
  m_isDrag = true;
  m_dragStartTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
  engine::ScrollRect::OnBeginDrag(event);
  TouchScrollBegin(event.press_position, event);
  m_preTouchPos = event.press_position;
  if (engine::ScrollRect* outer = EnclosingScrollRect()) outer->OnBeginDrag(event);
  m_isTriggerScroll = false;
  m_isTriggerParentScroll = false;
}

// A drag begins undecided and settles on this list or the outer one; once settled, later events go
// straight there. While undecided, the offset is measured from the press position, so slow
// movement adds up until it reaches `m_dragX` or `m_dragY`.
void ScrollView::OnDrag(Touch& event) {
  if (!m_isDrag || m_isTweening) return;
  if (m_isTriggerScroll) {
    engine::ScrollRect::OnDrag(event);
    TouchScroll(m_preTouchPos, event.position, event);
  } else if (m_isTriggerParentScroll) {
    if (engine::ScrollRect* outer = EnclosingScrollRect()) outer->OnDrag(event);
  } else {
    const glm::vec2 offset = TransformScreenVectorToCanvasVector(event.position - event.press_position);
    // The larger component picks the axis, and a tie counts as horizontal. In a vertical list, an
    // offset of (30, 10) is sideways, so the event goes to the enclosing scroll rect.
    const bool along_y = std::abs(offset.y) > std::abs(offset.x);
    const bool scrolls = along_y ? Vertical() : Horizontal();
    if (!scrolls) {
      // The outer rect handles the event before its trigger flags are read, because that very call
      // may set them. The drag stays with the outer list only once that list, or one further out,
      // has begun to scroll.
      if (engine::ScrollRect* outer = EnclosingScrollRect()) outer->OnDrag(event);
      const ScrollView* outer_list = EnclosingScrollView();
      m_isTriggerParentScroll = outer_list && (outer_list->isTriggerScroll() || outer_list->isTriggerParentScroll());
    } else if (along_y ? std::abs(offset.y) >= m_dragY : std::abs(offset.x) >= m_dragX) {
      engine::ScrollRect::OnDrag(event);
      TouchScroll(m_preTouchPos, event.position, event);
      m_isTriggerScroll = true;
    }
  }
  m_preTouchPos = event.position;
}

// The end goes to the outer scroll rect unless this list took the drag. The trigger flags are
// cleared after that test, ready for the next drag.
void ScrollView::OnEndDrag(Touch& event) {
  if (!m_isDrag || m_isTweening) return;
  m_dragEndTime = static_cast<float>(engine::Time::RealtimeSinceStartup());
  engine::ScrollRect::OnEndDrag(event);
  TouchScrollEnd(m_preTouchPos, event.position, event);
  m_isDrag = false;
  if (!m_isTriggerScroll) {
    if (engine::ScrollRect* outer = EnclosingScrollRect()) outer->OnEndDrag(event);
  }
  m_isTriggerScroll = false;
  m_isTriggerParentScroll = false;
}

// The names tie saved settings to members. The sub content and both pools are optional, so code
// using them checks for an empty reference; an active sub content follows the content position on
// every upkeep pass.
void ScrollView::Bind(engine::Fields& fields) {
  engine::ScrollRect::Bind(fields);
  fields("debug_log", m_debugLog)("drag_x", m_dragX)("drag_y", m_dragY)("space", m_space);
  fields("padding_left", m_padding.left)("padding_right", m_padding.right)("padding_top", m_padding.top)(
      "padding_bottom", m_padding.bottom);
  fields.Optional("sub_content", m_subContent)
      .Optional("template_pool", rect_templatePool)
      .Optional("item_pool", rect_itemPool);
  fields("templates", m_templateList);
}

}  // namespace Tessary::UI
