/*
 * Lays entries out in rows or columns of a fixed cell count and shows those in the viewport. The
 * layout pass fills preset positions, which refresh and the scroll steps then compare with the
 * view edges. A scroll step recycles views at the end that leaves, adds views at the end that
 * enters, and then raises its event. Both the layout and the early exits depend on entries
 * following one another along the scroll axis.
 */
#include "ui/widgets/lists/grid_view.h"

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Tessary::UI {
namespace {

constexpr int kMaxStrandPasses = 10;

}  // namespace

ENGINE_COMPONENT(GridView);

void GridView::OnCalculateItemPos() {
  // With fewer than one cell per line the pass is skipped and the preset positions stay as they
  // were.
  if (straightCount < 1) return;
  ScrollView::OnCalculateItemPos();
}

// Three cells per row of 100 x 100 without gaps or padding give (0, 0), (100, 0), (200, 0), then
// (0, -100). The row's height is taken from its last cell.
void GridView::OnCalculateItemPosByVertical() {
  const float left = static_cast<float>(paddingLeft());
  float x = left;
  float y = -static_cast<float>(paddingTop());
  int k = 0;
  float previous_height = 0;
  for (const Entry& entry : m_dataList) {
    const glm::vec2 size = GetSize(*entry);
    if (entry->IsSpaceItem()) {
      // With k above zero the row is unfinished and y still points at its top; after a full row y
      // has already moved. In the example above, a fourth cell at (0, -100) followed by a spacer
      // 50 high puts the spacer at (0, -200) and the next cell at (0, -250).
      if (k > 0) y -= previous_height + spaceY();
      entry->set_presetPos({left, y});
      y -= size.y + spaceY();
      k = 0;
      x = left;
    } else {
      entry->set_presetPos({x, y});
      if (++k < straightCount) {
        x += size.x + spaceX();
      } else {
        y -= size.y + spaceY();
        k = 0;
        x = left;
      }
    }
    previous_height = size.y;
  }
}

// The same walk with the axes swapped: cells go down a column, and x moves on by the last cell's
// width. Two 100 x 100 cells per column, 10 spacing and no padding start the second column at x =
// 110.
void GridView::OnCalculateItemPosByHorizontal() {
  const float left = static_cast<float>(paddingLeft());
  const float top = -static_cast<float>(paddingTop());
  float x = left;
  float y = top;
  int k = 0;
  float previous_width = 0;
  for (const Entry& entry : m_dataList) {
    const glm::vec2 size = GetSize(*entry);
    if (entry->IsSpaceItem()) {
      // Around a spacer the gap is the left padding, not the column spacing.
      if (k > 0) x += previous_width + left;
      entry->set_presetPos({x, top});
      x += size.x + left;
      y = top;
      k = 0;
    } else {
      entry->set_presetPos({x, y});
      if (++k < straightCount) {
        y -= size.y + spaceY();
      } else {
        x += size.x + spaceX();
        y = top;
        k = 0;
      }
    }
    previous_width = size.x;
  }
}

void GridView::OnRefresh() {
  RecycleAllItem();
  bool in_run = false;
  for (const Entry& entry : m_dataList) {
    if (!entry->IsPresetPosValid()) continue;
    if (!InView(entry->presetPos(), GetSize(*entry))) {
      // The visible entries are taken as one unbroken run, so the first hidden one after it ends
      // the search.
      if (in_run) break;
      continue;
    }
    in_run = true;
    if (Item* item = GetItem(entry->GetTemplateName()).Get()) {
      ActivateItem(*item, -1);
      RefreshItem(*item, *entry);
      PlaceAtPreset(*item, *entry);
      AppendToChain(*item);
    }
  }
}

void GridView::CheckLastStrandIsNeedUpdate() {
  Item* tail = m_lastItem.Get();
  if (!tail || !tail->isUsing()) return;
  const glm::vec2 c = ContentPosition();
  int passes = 0;
  for (int i = tail->dataIndex() + 1; i < DataCount(); ++i) {
    // When the cap is reached the remaining entries wait for a later call, which starts again from
    // the tail of that time.
    if (passes == kMaxStrandPasses) {
      if (m_debugLog) engine::LogInfo("__CheckLastItemIsNeedUpdate, 循环超过了10次，请检查代码");
      return;
    }
    const IScrollViewItemDataHandler& entry = *m_dataList[static_cast<size_t>(i)];
    const glm::vec2 at = entry.presetPos();
    if (Horizontal() ? c.x + at.x > ViewRight() : c.y + at.y < ViewBottom()) return;
    Item* item = GetItem(entry.GetTemplateName()).Get();
    // Stopping here, rather than going on to the next entry, keeps the chain free of holes.
    if (!item) return;
    ActivateItem(*item, -1);
    RefreshItem(*item, entry);
    AppendToChain(*item);
    PlaceAtPreset(*item, entry);
    ++passes;
  }
}

void GridView::CheckFirstStrandIsNeedUpdate() {
  Item* head = m_firstItem.Get();
  if (!head || !head->isUsing()) return;
  const glm::vec2 c = ContentPosition();
  int passes = 0;
  for (int i = head->dataIndex() - 1; i >= 0; --i) {
    if (passes == kMaxStrandPasses) {
      if (m_debugLog) engine::LogInfo("__CheckFirstItemIsNeedUpdate, 循环超过了10次，请检查代码");
      return;
    }
    const IScrollViewItemDataHandler& entry = *m_dataList[static_cast<size_t>(i)];
    const glm::vec2 at = entry.presetPos();
    const glm::vec2 size = GetSize(entry);
    // Compares the entry's far side, its right or bottom edge, with the near view edge, so a
    // partly visible entry is still shown.
    if (Horizontal() ? c.x + at.x + size.x < ViewLeft() : c.y + at.y - size.y > ViewTop()) return;
    Item* item = GetItem(entry.GetTemplateName()).Get();
    if (!item) return;
    ActivateItem(*item, 0);
    RefreshItem(*item, entry);
    // Walking backward and prepending keeps the chain in index order, as appending does at the
    // tail.
    PrependToChain(*item);
    PlaceAtPreset(*item, entry);
    ++passes;
  }
}

// Content moving up takes the head out of view and brings entries in after the tail. Views are
// recycled before new ones are requested, and the event is raised last, even without a check, so
// listeners see the updated views.
void GridView::OnScrollUpStep(bool isCheck) {
  if (isCheck) {
    CheckFirstStrandIsNeedRecycle();
    CheckLastStrandIsNeedUpdate();
    RefreshIfNothingShown();
  }
  OnScrollUp.Raise(m_contentPreAnchoredPosition, ContentPosition());
}

void GridView::OnScrollLeftStep(bool isCheck) {
  if (isCheck) {
    CheckFirstStrandIsNeedRecycle();
    CheckLastStrandIsNeedUpdate();
    RefreshIfNothingShown();
  }
  OnScrollLeft.Raise(m_contentPreAnchoredPosition, ContentPosition());
}

// The mirror case: the tail leaves and entries before the head come in.
void GridView::OnScrollDownStep(bool isCheck) {
  if (isCheck) {
    CheckLastStrandIsNeedRecycle();
    CheckFirstStrandIsNeedUpdate();
    RefreshIfNothingShown();
  }
  OnScrollDown.Raise(m_contentPreAnchoredPosition, ContentPosition());
}

void GridView::OnScrollRightStep(bool isCheck) {
  if (isCheck) {
    CheckLastStrandIsNeedRecycle();
    CheckFirstStrandIsNeedUpdate();
    RefreshIfNothingShown();
  }
  OnScrollRight.Raise(m_contentPreAnchoredPosition, ContentPosition());
}

void GridView::Bind(engine::Fields& fields) {
  ScrollView::Bind(fields);
  fields("straight_count", straightCount);
}

}  // namespace Tessary::UI
