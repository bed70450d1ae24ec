/*
 * Packs entries of mixed sizes into a vertical list and keeps views just for the part near the
 * viewport. The layout pass gives the entries a position and a reading-order number, then sorts
 * the data by that number. Refresh and the scroll checks rely on this order: entry tops never rise
 * as the index grows, so a walk can stop early. Views are linked in a chain whose head and tail
 * mark the shown range, and the checks extend it at either end.
 */
#include "ui/widgets/lists/gallery_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <deque>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {
namespace {

// Room for rounding when slots are fitted into the row.
constexpr float kFitTolerance = 0.01f;
// Longer lists of heads and tails than this in a frame are a fault worth an error.
constexpr int kMaxRecyclePasses = 20;

}  // namespace

ENGINE_COMPONENT(GalleryScrollView);

// The content is at least as tall as the viewport and the configured minimum: 900 units of rows in
// a 1600 viewport give 1600 when the minimum is smaller.
void GalleryScrollView::SetContentHeight(float height) {
  ScrollView::SetContentHeight(std::max({height, ViewSize().y, MinContentHeigth}));
}

void GalleryScrollView::UpdateContentSize() {
  if (Vertical()) SetContentHeight(m_contentHeight);
}

// Places entries from the top down, with y falling below zero. With 400 x 400 base cells, no gaps
// or padding and a 1200 wide view, an 800 x 800 block sits at (0, 0) as number 0 and reserves
// (800, 0) as 1 and (800, -400) as 2. The next two base entries take those slots, and the row
// after starts at y = -800.
void GalleryScrollView::OnCalculateItemPosByVertical() {
  const float x0 = static_cast<float>(paddingLeft());
  const glm::vec2 base = m_baseItemSize;
  const float limit = ViewSize().x - paddingRight() + kFitTolerance;
  float y = -static_cast<float>(paddingTop());
  int next_id = 0;
  std::deque<PosData> slots;
  for (const Entry& entry : m_dataList) {
    auto* gallery = dynamic_cast<IGalleryScrollViewItemDataHandler*>(entry.get());
    if (!gallery) continue;
    const glm::vec2 size = GetSize(*entry);
    // An entry that fills a slot swaps this number for the slot's, and slots may stay empty, so
    // the numbers can have gaps. Their order is what counts.
    gallery->set_id(next_id++);
    if (gallery->isBaseItem() && !slots.empty()) {
      entry->set_presetPos(slots.front().pos);
      gallery->set_id(slots.front().id);
      slots.pop_front();
    } else if (gallery->isBaseItem()) {
      entry->set_presetPos({x0, y});
      for (float x = x0 + size.x + spaceX(); x + base.x <= limit; x += base.x + spaceX()) {
        slots.push_back({next_id++, {x, y}});
      }
      y -= size.y + spaceY();
    } else {
      entry->set_presetPos({x0, y});
      const float x = x0 + size.x + spaceX();
      if (x + base.x <= limit) {
        // A bigger block gets one column of slots, while a base row above reserves as many as fit
        // its width. A slot may reach below the block by up to one row gap, which still keeps it
        // above the next row.
        for (float top = y; top - base.y >= y - size.y - spaceY(); top -= base.y + spaceY()) {
          slots.push_back({next_id++, {x, top}});
        }
      }
      y -= size.y + spaceY();
    }
    entry->set_index(gallery->id());
  }
  m_contentHeight = std::abs(y) + paddingBottom();
  // A base entry can fill a slot reserved before a later block, so data order and reading order
  // may differ until this sort.
  std::stable_sort(m_dataList.begin(), m_dataList.end(),
                   [](const Entry& a, const Entry& b) { return a->index() < b->index(); });
  RefreshDataIndex();
}

void GalleryScrollView::ShowEntry(const IScrollViewItemDataHandler& entry, bool asHead) {
  Item* item = GetItem(entry.GetTemplateName()).Get();
  if (!item) return;
  ActivateItem(*item, asHead ? 0 : -1);
  RefreshItem(*item, entry);
  if (asHead) {
    PrependToChain(*item);
  } else {
    AppendToChain(*item);
  }
  PlaceAtPreset(*item, entry);
}

void GalleryScrollView::OnRefresh() {
  RecycleAllItem();
  if (m_dataList.empty()) {
    engine::LogError("GalleryScrollView => __Refresh fail, data is wrong");
    return;
  }
  const float cy = ContentPosition().y;
  for (const Entry& entry : m_dataList) {
    if (!entry->IsPresetPosValid()) continue;
    if (Vertical()) {
      const float top = cy + entry->presetPos().y;
      if (top < ViewBottom()) break;
      // Entries above the view are skipped rather than ending the loop, since the visible ones
      // come after them.
      if (top - GetSize(*entry).y > ViewTop()) continue;
    }
    ShowEntry(*entry, false);
  }
}

void GalleryScrollView::CheckFirstItemIsNeedRecycle() { RecycleHeadWhileOutside(kMaxRecyclePasses, true); }

void GalleryScrollView::CheckLastItemIsNeedRecycle() { RecycleTailWhileOutside(kMaxRecyclePasses, true); }

bool GalleryScrollView::CheckFirstItemIsNeedUpdate() {
  Item* head = m_firstItem.Get();
  if (!Vertical() || !head || !head->isUsing()) return false;
  const float cy = ContentPosition().y;
  // Heights differ, so a short entry can be out of view while a tall block before it still reaches
  // in. The walk therefore goes on past hidden entries until one ends two viewport heights above
  // the top edge.
  const float far_above = 2 * ViewSize().y;
  int lowest = -1;
  for (int i = head->dataIndex() - 1; i >= 0; --i) {
    const IScrollViewItemDataHandler& entry = *m_dataList[static_cast<size_t>(i)];
    const float d = (cy + entry.presetPos().y - GetSize(entry).y) - ViewTop();
    if (d <= 0) {
      lowest = i;
    } else if (d >= far_above) {
      break;
    }
  }
  if (lowest < 0) return false;
  // Hidden entries between the head and the lowest visible one are shown too, so the chain covers
  // an unbroken range of indices.
  for (int i = head->dataIndex() - 1; i >= lowest; --i) ShowEntry(*m_dataList[static_cast<size_t>(i)], true);
  return true;
}

bool GalleryScrollView::CheckLastItemIsNeedUpdate() {
  Item* tail = m_lastItem.Get();
  if (!Vertical() || !tail || !tail->isUsing()) return false;
  const float cy = ContentPosition().y;
  bool added = false;
  for (int i = tail->dataIndex() + 1; i < DataCount(); ++i) {
    const IScrollViewItemDataHandler& entry = *m_dataList[static_cast<size_t>(i)];
    if (cy + entry.presetPos().y < ViewBottom()) break;
    ShowEntry(entry, false);
    added = true;
  }
  return added;
}

void GalleryScrollView::ScrollToPos(glm::vec2 pos, float time, std::function<void()> onFinish) {
  // A request during a tween or drag is dropped, and its onFinish is not called.
  if (m_isTweening || m_isDrag) return;
  StopMovement();
  m_isTweening = true;
  m_scrollToPosFinish = std::move(onFinish);
  engine::Tween tween = Horizontal() ? engine::Tween::AnchorMoveX(Content(), pos.x, time)
                                     : engine::Tween::AnchorMoveY(Content(), pos.y, time);
  tween.OnComplete(this, &GalleryScrollView::OnScrollToPosDone);
}

void GalleryScrollView::OnScrollToPosDone() {
  m_isTweening = false;
  // The flag and the stored callback are cleared before the call, so the callback can start
  // another scroll without losing the new one's callback.
  std::function<void()> finish = std::move(m_scrollToPosFinish);
  m_scrollToPosFinish = nullptr;
  if (finish) finish();
}

void GalleryScrollView::Bind(engine::Fields& fields) {
  ScrollView::Bind(fields);
  fields("base_item_size", m_baseItemSize)("min_content_height", MinContentHeigth);
}

}  // namespace Tessary::UI
