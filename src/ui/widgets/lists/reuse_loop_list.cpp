/*
 * Recycles pooled items along one scroll axis. Each appended entry gets its place from the length
 * so far; Refresh then returns items whose entries left the window, updates the run of entries in
 * view for a vertical list and takes pooled items for entries in the run that lack one. Entry and
 * item point at each other, and an entry with an item counts as shown, so both links must be cut
 * when an item goes back to the pool. Scrolling triggers the light refresh, new data the full one.
 * Appending only grows the content, so Refresh must follow it.
 */
#include "ui/widgets/lists/reuse_loop_list.h"

#include <cmath>

#include "common/util/game_util.h"
#include "engine/core/log.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace Tessary::UI {

ENGINE_COMPONENT(ReuseLoopList);

// ---- ReuseLoopItemData -------------------------------------------------------------------------------------------

void ReuseLoopItemData::SetAnchorPosition(float position) {
  // Vertical content grows downwards, so an entry appended at 300 is kept as -300 there and as 300
  // in a horizontal list.
  m_anchorPosition = m_isHorizontal ? std::abs(position) : -std::abs(position);
}

bool ReuseLoopItemData::IsHideUpside(glm::vec2 contentPos) const {
  // The entry's far edge must pass the window's top: with the content at y 250 and a length of
  // 100, an entry at -100 gives 50 and is hidden, one at -200 gives -50 and is not.
  return m_isHorizontal || contentPos.y + m_anchorPosition - m_length > 0;
}

bool ReuseLoopItemData::IsHideDownside(glm::vec2 contentPos, float windowLength) const {
  return m_isHorizontal || contentPos.y + m_anchorPosition < -windowLength;
}

bool ReuseLoopItemData::IsHideLeftSide(glm::vec2 contentPos) const {
  return !m_isHorizontal || contentPos.x + m_anchorPosition + m_length < 0;
}

bool ReuseLoopItemData::IsHideRightSide(glm::vec2 contentPos, float windowLength) const {
  return !m_isHorizontal || contentPos.x + m_anchorPosition > windowLength;
}

bool ReuseLoopItemData::IsVisible(glm::vec2 contentPos, float windowLength) const {
  // Each hide test answers true for an entry of the other axis, so only the pair for the entry's
  // own axis may be asked.
  if (m_isHorizontal) return !IsHideLeftSide(contentPos) && !IsHideRightSide(contentPos, windowLength);
  return !IsHideUpside(contentPos) && !IsHideDownside(contentPos, windowLength);
}

// ---- ReuseLoopListItem -------------------------------------------------------------------------------------------

void ReuseLoopListItem::SetData(engine::Ref<ReuseLoopList> list, std::shared_ptr<ReuseLoopItemData> data,
                                RefreshMode mode) {
  m_parentRLL = std::move(list);
  m_data = std::move(data);
  ReuseItemRefresh(mode);
}

void ReuseLoopListItem::ReuseItemRefresh(RefreshMode mode) {
  if (!m_data) return;
  engine::Node& node = GetNode();
  glm::vec2 position = node.AnchoredPosition();
  (m_data->IsHorizontal() ? position.x : position.y) = m_data->AnchorPosition();
  node.SetAnchoredPosition(position);
  OnRefresh(mode);
}

void ReuseLoopListItem::OnPop() {
  if (!m_rect) m_rect = NodeRef();
  // The flag outlives trips through the pool, so OnInit runs once per item and not at each reuse.
  if (!m_init) {
    m_init = true;
    OnInit();
  }
  SpecialObjectItem::OnPop();
}

void ReuseLoopListItem::OnPushBack() {
  // Cuts the entry's link too, otherwise Refresh would take the entry for shown and never give it
  // an item again.
  if (m_data) m_data->SetItem({});
  m_data.reset();
  SpecialObjectItem::OnPushBack();
}

// ---- ReuseLoopList -----------------------------------------------------------------------------------------------

void ReuseLoopList::Initialization(engine::Ref<engine::ScrollRect> scrollRect, engine::Ref<engine::Node> spawnTrans,
                                   bool isHorizontal, float offset) {
  m_scrollRect = std::move(scrollRect);
  m_spawnTrans = std::move(spawnTrans);
  m_isHorizontal = isHorizontal;
  if (offset < 0) offset = GameUtil::GetUICanvasSize().y;
  m_offset = offset;
  // Subscribes at most once, so repeated calls do not make one scroll event refresh twice.
  if (!m_haveInit && m_scrollRect) {
    m_haveInit = true;
    m_scrollRect->on_value_changed.Add(this, &ReuseLoopList::OnValueChanged);
  }
}

void ReuseLoopList::OnValueChanged(glm::vec2) {
  if (!m_scrollRect) return;
  const glm::vec2 velocity = m_scrollRect->Velocity();
  // The speed along the list's axis must be strictly greater, so equal speeds, a standstill
  // included, do not refresh.
  const bool along =
      m_isHorizontal ? std::abs(velocity.x) > std::abs(velocity.y) : std::abs(velocity.x) < std::abs(velocity.y);
  if (along && Refresh(RefreshMode::Min)) __OnReuseItem();
}

void ReuseLoopList::EnsureData() {
  if (!m_data) m_data = std::make_shared<ReuseLoopData>();
}

void ReuseLoopList::ResizeContent() {
  // The length travels with the data, so SetData can restore the content size when this data is
  // handed over later.
  if (m_data) m_data->m_contentHeight = m_contentHeight;
  engine::Node* content = m_scrollRect ? m_scrollRect->Content().Get() : nullptr;
  if (content) {
    content->SetSizeWithCurrentAnchors(m_isHorizontal ? engine::Axis::Horizontal : engine::Axis::Vertical,
                                       m_contentHeight);
  }
}

void ReuseLoopList::AppendData(std::shared_ptr<ReuseLoopItemData> data) {
  if (!data) return;
  EnsureData();
  // The entry starts at the length reached so far, so it is placed before its own length is added.
  // Lengths 100 and 50 start at 0 and 100 and make the content 150 long.
  data->SetAnchorPosition(m_contentHeight);
  m_contentHeight += data->Length();
  m_data->m_list.push_back(std::move(data));
  ResizeContent();
}

void ReuseLoopList::AppendSpace(float value) {
  EnsureData();
  m_contentHeight += value;
  ResizeContent();
}

void ReuseLoopList::SetData(std::shared_ptr<ReuseLoopData> data) {
  if (!data) return;
  m_data = std::move(data);
  m_contentHeight = m_data->m_contentHeight;
  ResizeContent();
  // Indices from the old data may lie beyond the new list, which Refresh would reject.
  m_startIndex = m_endIndex = 0;
  Refresh(RefreshMode::Max);
}

void ReuseLoopList::ClearData() {
  m_startIndex = m_endIndex = 0;
  m_contentHeight = 0;
  m_data.reset();
}

void ReuseLoopList::Clear() {
  for (const engine::Ref<ReuseLoopListItem>& item : m_showItems) {
    if (!item) continue;
    if (item->Data()) item->Data()->SetItem({});
    SpecialObjPool::Instance()->PushBack(engine::Ref<ISpecialObjPoolItem>(item));
  }
  m_showItems.clear();
  // A full refresh relies on this reset: MoveWindow then searches again from entry 0.
  m_startIndex = m_endIndex = 0;
}

void ReuseLoopList::ReloadShowedItems() {
  for (const engine::Ref<ReuseLoopListItem>& item : m_showItems) {
    if (item) item->OnRefresh(RefreshMode::Max);
  }
}

engine::Ref<ReuseLoopListItem> ReuseLoopList::FindItemByName(const std::string& name) const {
  for (const engine::Ref<ReuseLoopListItem>& item : m_showItems) {
    if (item && item->IsItemCtrlStr(name)) return item;
  }
  return {};
}

glm::vec2 ReuseLoopList::ContentPosition() const {
  engine::Node* content = m_scrollRect ? m_scrollRect->Content().Get() : nullptr;
  return content ? content->AnchoredPosition() : glm::vec2(0);
}

bool ReuseLoopList::Visible(int index, glm::vec2 contentPos) const {
  const ReuseLoopItemData* entry = m_data->m_list[static_cast<size_t>(index)].get();
  return entry && entry->IsVisible(contentPos, m_offset);
}

// Adjusts the previous run instead of searching the whole list. With entries of 100, a window of
// 300 and the content at 250, a run of 0..0 becomes 2..5: both ends skip the entries above the
// window, then the end extends while entries are visible. Scrolling back to 0 turns it into 0..3.
bool ReuseLoopList::MoveWindow(glm::vec2 pos) {
  const auto& list = m_data->m_list;
  const int count = static_cast<int>(list.size());
  auto below = [&](int i) { return list[static_cast<size_t>(i)]->IsHideDownside(pos, m_offset); };
  auto above = [&](int i) { return list[static_cast<size_t>(i)]->IsHideUpside(pos); };

  int start = m_startIndex;
  if (Visible(start, pos)) {
    while (start > 0 && Visible(start - 1, pos)) --start;
  } else if (below(start)) {
    while (start > 0 && !Visible(start, pos)) --start;
    while (start > 0 && Visible(start - 1, pos)) --start;
  } else if (above(start)) {
    // A separate counter leaves the start where it was when no later entry is in view.
    int i = start;
    while (i < count && !Visible(i, pos)) ++i;
    if (i < count) start = i;
  }

  int end = m_endIndex;
  if (Visible(end, pos)) {
    while (end + 1 < count && Visible(end + 1, pos)) ++end;
  } else if (below(end)) {
    while (end > 0 && !Visible(end, pos)) --end;
  } else if (above(end)) {
    int i = end;
    while (i < count && !Visible(i, pos)) ++i;
    if (i < count) {
      while (i + 1 < count && Visible(i + 1, pos)) ++i;
      end = i;
    }
  }
  // The members still hold the previous run here, so a failed search does not disturb them.
  if (end < start) return false;
  m_startIndex = start;
  m_endIndex = end;
  return true;
}

engine::Ref<engine::Node> ReuseLoopList::TemplateFor(const std::string& path) {
  if (auto found = m_dic.find(path); found != m_dic.end() && found->second) return found->second;
  if (!m_templates) {
    // Templates wait here, hidden, for the pool to copy them.
    m_templates = engine::Node::Create("templates", NodeRef());
    m_templates->SetActive(false);
  }
  auto layout = engine::Layouts::Find(path, false);
  if (!layout || !*layout) return {};
  auto made = (*layout)->Instantiate(m_templates);
  if (!made) return {};
  // Only a success is cached, so a path that failed is tried again at the next request.
  m_dic[path] = *made;
  return *made;
}

bool ReuseLoopList::Refresh(RefreshMode mode) {
  // This hook runs on every call, OnAfterRefresh only when none of the early returns below is
  // taken.
  OnBeforeRefresh(mode);
  if (!m_data) {
    engine::LogWarning("Refresh but m_data or m_data.list is null!");
    return false;
  }
  const int count = static_cast<int>(m_data->m_list.size());
  if (count == 0) {
    Clear();
    return false;
  }
  if (m_startIndex >= count || m_endIndex >= count || m_endIndex < m_startIndex) {
    engine::LogError("{}>?{}:{}", m_startIndex, m_endIndex, count);
    return false;
  }
  const glm::vec2 pos = ContentPosition();
  if (mode == RefreshMode::Max) {
    Clear();
  } else {
    // Walks backwards so that erasing an item does not shift the ones still to be visited.
    for (size_t i = m_showItems.size(); i-- > 0;) {
      engine::Ref<ReuseLoopListItem> item = m_showItems[i];
      const std::shared_ptr<ReuseLoopItemData> entry = item ? item->Data() : nullptr;
      if (!entry) {
        engine::LogError("ReuseLoopList m_data is null");
        continue;
      }
      if (entry->IsVisible(pos, m_offset)) continue;
      entry->SetItem({});
      SpecialObjPool::Instance()->PushBack(engine::Ref<ISpecialObjPoolItem>(item));
      m_showItems.erase(m_showItems.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  if (!m_isHorizontal && !MoveWindow(pos)) return false;

  bool taken = false;
  for (int i = m_startIndex; i <= m_endIndex; ++i) {
    const std::shared_ptr<ReuseLoopItemData>& entry = m_data->m_list[static_cast<size_t>(i)];
    // Entries that already have an item are skipped, so the light refresh does not refill items
    // that stay in view.
    if (!entry || entry->Item()) continue;
    const std::string path = entry->GetResourcePathFromEnum();
    if (path.empty()) {
      engine::LogError("ReuseItem Path NUll!");
      // Stopping leaves the rest of the run without items; those taken so far stay, and
      // OnAfterRefresh still runs.
      break;
    }
    engine::Ref<engine::Node> objTemplate = TemplateFor(path);
    if (!objTemplate) {
      engine::LogError("ReuseItem Path Load NUll!");
      break;
    }
    engine::Ref<ReuseLoopListItem> item =
        engine::Cast<ReuseLoopListItem>(SpecialObjPool::Instance()->GetItem(m_spawnTrans, objTemplate));
    if (!item) {
      engine::LogError("ReuseLoopList Translate error");
      break;
    }
    // The entry is linked first, so OnRefresh, called from SetData, can reach the item through it.
    // FindItemByName finds the item only after that first refresh.
    entry->SetItem(item);
    item->SetData(engine::Ref<ReuseLoopList>(this), entry, mode);
    m_showItems.push_back(item);
    taken = true;
  }
  OnAfterRefresh(mode);
  return taken;
}

}  // namespace Tessary::UI
