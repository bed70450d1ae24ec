/*
 * Fills the scrolling palette with one swatch per room group, lays the swatches out in a row,
 * scrolls them into view and keeps the current selection. InitData builds the row from swatches
 * already in the list, then from the pool, then from clones of the template. A click or an
 * automatic choice goes through ClearCurSelItem and OnSelectItem, and SendSelectBlockMsg then
 * tells the rest of the game. m_isPlayingAnimation marks a palette-wide animation: clicks are
 * ignored meanwhile, and steps that must not be lost wait in m_heldSteps until it ends.
 */
#include "ui/paint/block_panel.h"

#include <algorithm>

#include "common/events/ui_response.h"
#include "common/util/game_util.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/scroll_rect.h"
#include "picture/paint/paint_runtime_data.h"
#include "ui/paint/block_item.h"
#include "ui/paint/ui_config_helper.h"

namespace Tessary::UI {

ENGINE_COMPONENT(BlockPanel);

void BlockPanel::Bind(engine::Fields& fields) {
  fields("itemTemplate", itemTemplate)("rect_pool", rect_pool)("scrollRect", scrollRect);
}

void BlockPanel::OnInit() {
  engine::Node& strip = GetNode();
  // Read before the strip is resized below; afterwards Size would give the scaled height and the
  // factor would be applied twice.
  height_design = strip.Size().y;
  const float p = GameUtil::GetProportion_DesignSizeAndCanvasSize();
  spaceX = kSpaceDesign * p;
  strip.SetSizeWithCurrentAnchors(engine::Axis::Vertical, p * height_design);
  if (engine::ScrollRect* scroll = scrollRect.Get()) {
    if (engine::Node* content = scroll->Content().Get()) {
      content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, p * height_design);
    }
  }
  // The template serves only as a source for clones and must not show up as a swatch itself.
  if (itemTemplate) itemTemplate->GetNode().SetActive(false);
}

// Building.

void BlockPanel::InitData(const std::vector<std::shared_ptr<RuntimeRoomGroup>>& groups) {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::Node* content = scroll ? scroll->Content().Get() : nullptr;
  if (content) content->SetAnchoredPosition({0, content->AnchoredPosition().y});
  // State left by the previous row is cleared first: an old scroll would move the new content, a
  // flag still set would block clicks, and held steps refer to swatches about to be given other
  // groups.
  m_contentTween.Kill();
  m_isPlayingAnimation = false;
  m_heldSteps.clear();
  const bool hideFinished = UIConfigHelper::GetIsHideFinishedColorBlockSwitch();

  std::vector<engine::Ref<BlockItem>> unfinished, finished, hidden;
  for (const std::shared_ptr<RuntimeRoomGroup>& group : groups) {
    engine::Ref<BlockItem> item;
    // Swatches still in the list are used up from the front before GetItem is asked, which saves
    // moving them to the pool and back. Activate clears what the last group left on them.
    if (!m_itemList.empty()) {
      item = m_itemList.front();
      m_itemList.erase(m_itemList.begin());
      if (item) item->Activate();
    }
    if (!item) item = GetItem();
    if (!item) continue;
    item->Refresh(group);
    if (!item->isFinish()) {
      item->Show();
      unfinished.push_back(item);
    } else if (hideFinished) {
      item->Hide();
      hidden.push_back(item);
    } else {
      item->Show();
      finished.push_back(item);
    }
  }
  // What remains in the list here are the swatches that found no group, as when the new picture
  // has fewer colours.
  for (const engine::Ref<BlockItem>& left : m_itemList) RecycleItem(left);
  for (const engine::Ref<BlockItem>& item : hidden) RecycleItem(item);
  // Unfinished colours come first and finished ones after them, each part in the order of groups.
  // With groups 1 to 4, of which 1 and 3 are finished, the row reads 2, 4, 1, 3.
  m_itemList = std::move(unfinished);
  m_itemList.insert(m_itemList.end(), finished.begin(), finished.end());
  Layout();
}

engine::Ref<BlockItem> BlockPanel::GetItem() {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::Ref<engine::Node> content = scroll ? scroll->Content() : engine::Ref<engine::Node>();
  if (m_itemPool.empty()) {
    if (!itemTemplate) return {};
    engine::Ref<engine::Node> node = itemTemplate->GetNode().Clone(content);
    if (!node) return {};
    // The template was deactivated in OnInit, so its clone has to be switched on.
    node->SetActive(true);
    engine::Ref<BlockItem> item = node->GetComponent<BlockItem>();
    if (!item) return {};
    item->Init();
    // Set once per clone and kept through the pool, so a pooled swatch needs no new handler.
    item->btnHandler = [self = engine::Ref<BlockPanel>(this)](engine::Ref<BlockItem> clicked) {
      if (self) self->OnItemClick(std::move(clicked));
    };
    return item;
  }
  engine::Ref<BlockItem> item = m_itemPool.front();
  m_itemPool.erase(m_itemPool.begin());
  // The pooled swatch is gone, so the next is tried. Each call takes one entry out, and an empty
  // pool leads to cloning, so the recursion ends.
  if (!item) return GetItem();
  item->GetNode().SetParent(content, false);
  item->Activate();
  return item;
}

void BlockPanel::RecycleItem(const engine::Ref<BlockItem>& item) {
  if (!item) return;
  item->Recycle(rect_pool);
  m_itemPool.push_back(item);
}

void BlockPanel::RefreshItemActive() {
  const bool hideFinished = UIConfigHelper::GetIsHideFinishedColorBlockSwitch();
  for (const engine::Ref<BlockItem>& item : m_itemList) {
    if (!item) continue;
    // The swatch is only hidden and keeps its place in m_itemList, so it can be shown again there;
    // Layout then closes the gap.
    if (item->isFinish() && hideFinished) {
      item->Hide();
    } else {
      item->Show();
    }
  }
  Layout();
}

void BlockPanel::RefreshItemFillAmount(int groupId) {
  if (engine::Ref<BlockItem> item = FindItem(groupId)) item->RefreshFillAmount();
}

engine::Ref<BlockItem> BlockPanel::FindItem(int groupId) const {
  for (const engine::Ref<BlockItem>& item : m_itemList) {
    if (item && item->groupId() == groupId) return item;
  }
  return {};
}

int BlockPanel::GetItemIndex(int groupId) const {
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    if (m_itemList[i] && m_itemList[i]->groupId() == groupId) return static_cast<int>(i);
  }
  return -1;
}

// Layout.

std::vector<float> BlockPanel::Positions(float& contentWidth) const {
  // Walks the row from left to right with a gap before, between and after the shown swatches. With
  // a gap of 20 and two swatches 100 wide with pivot 0.5, the positions are 20 + 50 = 70 and 140 +
  // 50 = 190, and the content is 200 + 3 * 20 = 260 wide.
  std::vector<float> positions;
  float x = spaceX;
  int shown = 0;
  float widths = 0;
  for (const engine::Ref<BlockItem>& item : m_itemList) {
    if (!item || !item->isShow()) {
      // A placeholder that keeps the positions at the same indexes as m_itemList; PlaceItems skips
      // hidden swatches and does not use it.
      positions.push_back(0);
      continue;
    }
    const float width = item->size().x;
    positions.push_back(x + item->pivot().x * width);
    x += width + spaceX;
    widths += width;
    ++shown;
  }
  contentWidth = widths + static_cast<float>(shown + 1) * spaceX;
  return positions;
}

// Places the swatches at once, without a tween. The selection animations call it on their updates,
// since a growing swatch shifts those to its right.
void BlockPanel::Layout() {
  if (m_itemList.empty()) return;
  PlaceItems([](BlockItem& item, float x) {
    engine::Node& node = item.rectTransform();
    node.SetAnchoredPosition({x, node.AnchoredPosition().y});
  });
}

void BlockPanel::PlaceItems(const std::function<void(BlockItem&, float)>& place) {
  float width = 0;
  const std::vector<float> positions = Positions(width);
  for (size_t i = 0; i < m_itemList.size(); ++i) {
    BlockItem* item = m_itemList[i].Get();
    if (!item || !item->isShow()) continue;
    if (item->isCanLayout()) {
      place(*item, positions[i]);
    } else {
      // A swatch in flight or sliding keeps moving; its new x is only stored for
      // FinishAnimationImmediately.
      item->targetAnchorPosX(positions[i]);
    }
  }
  SetContentWidth(width);
}

void BlockPanel::SetContentWidth(float width) {
  engine::ScrollRect* scroll = scrollRect.Get();
  if (engine::Node* content = scroll ? scroll->Content().Get() : nullptr) {
    content->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
  }
}

void BlockPanel::LayoutWithEffect(Step onFinish) {
  if (m_itemList.empty()) return;
  if (m_isPlayingAnimation) {
    // Held rather than dropped: the finished colour's last steps wait on it.
    m_heldSteps.push_back([self = engine::Ref<BlockPanel>(this), onFinish = std::move(onFinish)]() mutable {
      if (self) self->LayoutWithEffect(std::move(onFinish));
    });
    return;
  }
  m_isPlayingAnimation = true;
  PlaceItems([](BlockItem& item, float x) {
    item.PlayMoveToTargetPosAnimation(x, item.rectTransform().AnchoredPosition().y, kLayoutSeconds);
  });
  const engine::Ref<BlockPanel> self(this);
  // One timer as long as the slides ends the whole layout, so there is no need to count the
  // swatches that arrive.
  engine::Sequence::Create(NodeRef()).AppendInterval(kLayoutSeconds).OnComplete([self, onFinish = std::move(onFinish)] {
    if (!self) return;
    // The flag is cleared before onFinish, so the handler can start another palette animation. If
    // it does, RunHeldSteps sees the flag set and leaves the held steps waiting.
    self->m_isPlayingAnimation = false;
    if (onFinish) onFinish();
    self->RunHeldSteps();
  });
}

// Runs the steps in the order they were held and stops as soon as one of them starts a new palette
// animation; the rest wait for its end.
void BlockPanel::RunHeldSteps() {
  while (!m_isPlayingAnimation && !m_heldSteps.empty()) {
    // Taken out of the list before it runs, because the step may itself add to m_heldSteps and
    // move the entries in memory.
    Step step = std::move(m_heldSteps.front());
    m_heldSteps.erase(m_heldSteps.begin());
    if (step) step();
  }
}

void BlockPanel::FinishAllItemAnimationImmediately() {
  for (const engine::Ref<BlockItem>& item : m_itemList) {
    if (item) item->FinishAnimationImmediately();
  }
}

void BlockPanel::MoveItemToLast(const engine::Ref<BlockItem>& item, Step onFinish) {
  if (!item || m_itemList.empty()) return;
  // Read before the list changes, while the back entry is still the swatch whose place is being
  // taken. Moving A in A, B, C sends it to where C stands, and the list becomes B, C, A at once,
  // long before the flight lands.
  const glm::vec2 target = m_itemList.back()->rectTransform().AnchoredPosition();
  item->PlayPopMoveToTargetPosAnimation(target.x, target.y, std::move(onFinish));
  std::erase(m_itemList, item);
  m_itemList.push_back(item);
}

void BlockPanel::PlayItemFinishAnimation(const engine::Ref<BlockItem>& item, Step onFinish) {
  if (item) item->PlayFinishAnimation(std::move(onFinish));
}

void BlockPanel::PlayItemCloseAnimation(const engine::Ref<BlockItem>& item, Step onFinish) {
  if (item) item->PlayCloseAnimation(std::move(onFinish));
}

// Visibility and scrolling.

float BlockPanel::ContentX() const {
  // The content sits at 0 when scrolled to the start and goes negative as the row scrolls left.
  // Without a scroll view the answer is 0.
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::Node* content = scroll ? scroll->Content().Get() : nullptr;
  return content ? content->AnchoredPosition().x : 0;
}

float BlockPanel::ContentWidth() const {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::Node* content = scroll ? scroll->Content().Get() : nullptr;
  return content ? content->Size().x : 0;
}

float BlockPanel::ViewportWidth() const {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::Node* viewport = scroll ? scroll->Viewport().Get() : nullptr;
  return viewport ? viewport->Size().x : 0;
}

bool BlockPanel::IsItemFullVisible(const engine::Ref<BlockItem>& item) const {
  float right = 0, left = 0;
  return IsItemFullVisible(item, right, left);
}

bool BlockPanel::IsItemFullVisible(const engine::Ref<BlockItem>& item, float& rightDis, float& leftDis) const {
  if (!item) return false;
  const engine::Node& node = item->rectTransform();
  const float ix = node.AnchoredPosition().x, w = node.Size().x, px = node.Pivot().x;
  const float cx = ContentX(), vw = ViewportWidth();
  // Adding the content's x turns a position in the row into one in the viewport. A swatch at 70,
  // 100 wide with pivot 0.5, has its left edge at -10 when the content is at -30, so it is cut
  // off. leftDis is negative when the left edge is outside, rightDis positive when the right edge
  // is.
  const float left = ix + cx - w * px;
  const float right = ix + cx + w * (1 - px);
  rightDis = right - vw;
  leftDis = left;
  return left >= 0 && right <= vw;
}

// Takes a shift but returns the content's final x, limited so that neither end of the row leaves a
// gap. With a viewport of 500, a row of 1200 and the content at -600, a shift of -200 would reach
// -800 and is cut to end at -700. A row narrower than the viewport stays at 0.
float BlockPanel::CalculateContentTargetMoveX(float shift) const {
  const float cx = ContentX(), vw = ViewportWidth(), width = ContentWidth();
  if (cx + shift > 0) shift = -cx;
  if (cx + shift < vw - width) shift = vw - width - cx;
  return vw > width ? 0 : cx + shift;
}

// With ownsAnimation the scroll counts as a palette animation, which refuses clicks and holds
// later steps. Without it the flag is left alone, so the player can pick another colour while the
// row is still scrolling.
void BlockPanel::MoveContentTo(float x, Step onFinish, bool ownsAnimation) {
  engine::ScrollRect* scroll = scrollRect.Get();
  engine::Ref<engine::Node> content = scroll ? scroll->Content() : engine::Ref<engine::Node>();
  if (!content) {
    if (ownsAnimation) EndAnimation();
    if (onFinish) onFinish();
    return;
  }
  // Stops the scroll view's own glide, which would otherwise pull against the tween.
  scroll->StopMovement();
  if (ownsAnimation) m_isPlayingAnimation = true;
  m_contentTween.Kill();
  const engine::Ref<BlockPanel> self(this);
  m_contentTween = engine::Tween::AnchorMoveX(content, x, kScrollSeconds)
                       .OnComplete([self, onFinish = std::move(onFinish), ownsAnimation] {
                         // Runs while the flag is still set, so a layout or centring requested by
                         // onFinish is held and then started by EndAnimation.
                         if (onFinish) onFinish();
                         if (self && ownsAnimation) self->EndAnimation();
                       });
}

void BlockPanel::EndAnimation() {
  m_isPlayingAnimation = false;
  RunHeldSteps();
}

// Without a selection the row goes back to its start, without a tween.
void BlockPanel::AdjustCurItemToMiddle(bool tween) {
  if (m_curSelItem) {
    AdjustItemToMiddle(m_curSelItem, tween, {});
    return;
  }
  engine::ScrollRect* scroll = scrollRect.Get();
  if (engine::Node* content = scroll ? scroll->Content().Get() : nullptr) {
    content->SetAnchoredPosition({0, content->AnchoredPosition().y});
  }
}

void BlockPanel::AdjustItemToMiddle(const engine::Ref<BlockItem>& item, bool tween, Step onFinish) {
  if (!item) return;
  if (m_isPlayingAnimation) {
    // Only a tweened request with a handler is worth waiting for, since other steps depend on that
    // handler; the rest are dropped while an animation runs.
    if (tween && onFinish) {
      m_heldSteps.push_back([self = engine::Ref<BlockPanel>(this), item, onFinish = std::move(onFinish)]() mutable {
        if (self) self->AdjustItemToMiddle(item, true, std::move(onFinish));
      });
    }
    return;
  }
  // The distance from the swatch to the middle of the viewport. For a viewport of 600, content at
  // 0 and a swatch at 500 it is 300 - 500 = -200, so the row moves left by 200 if its end allows.
  const float shift = ViewportWidth() / 2 - (ContentX() + item->rectTransform().AnchoredPosition().x);
  const float target = CalculateContentTargetMoveX(shift);
  if (!tween) {
    engine::ScrollRect* scroll = scrollRect.Get();
    if (engine::Node* content = scroll ? scroll->Content().Get() : nullptr) {
      content->SetAnchoredPosition({target, content->AnchoredPosition().y});
    }
    return;
  }
  MoveContentTo(target, std::move(onFinish), true);
}

// Scrolls so that the swatch next to this one is in view, on the side where this one lies: the
// left neighbour in the left half, the right one otherwise. Hidden swatches are passed over. At
// the end of the row there is no neighbour and the swatch itself is used.
void BlockPanel::AdjustItemToViewPos(const engine::Ref<BlockItem>& item, Step onFinish) {
  if (!item) {
    if (onFinish) onFinish();
    return;
  }
  const float ix = item->rectTransform().AnchoredPosition().x;
  const bool leftHalf = ix + ContentX() <= ViewportWidth() / 2;
  const auto at = std::find(m_itemList.begin(), m_itemList.end(), item);
  engine::Ref<BlockItem> neighbour;
  if (at != m_itemList.end()) {
    if (leftHalf) {
      for (auto it = at; it != m_itemList.begin();) {
        --it;
        if (*it && (*it)->isShow()) {
          neighbour = *it;
          break;
        }
      }
    } else {
      for (auto it = at + 1; it != m_itemList.end(); ++it) {
        if (*it && (*it)->isShow()) {
          neighbour = *it;
          break;
        }
      }
    }
  }
  if (!neighbour) neighbour = item;
  float rightDis = 0, leftDis = 0;
  if (IsItemFullVisible(neighbour, rightDis, leftDis)) {
    if (onFinish) onFinish();
    return;
  }
  // Moves by the part that is cut off plus one gap. With a gap of 20, leftDis -40 gives a shift of
  // 60 to the right, and rightDis 30 gives -50 to the left.
  const float shift = leftHalf ? -leftDis + spaceX : -(rightDis + spaceX);
  MoveContentTo(CalculateContentTargetMoveX(shift), std::move(onFinish), false);
}

// Selection.

void BlockPanel::OnItemClick(engine::Ref<BlockItem> item) {
  if (!item || item->isFinish() || m_isPlayingAnimation) return;
  // Clicking the selected swatch again does not clear it first; it replays the growth and sends
  // the message marked as a repeat.
  const bool isRepeat = item == m_curSelItem;
  if (!isRepeat) ClearCurSelItem();
  OnSelectItem(item);
  SendSelectBlockMsg(isRepeat, item->groupId(), TriggerType::Manual);
}

void BlockPanel::SelectItemByGroupId(int groupId) {
  if (groupId < 0 || m_isPlayingAnimation) return;
  // Unlike a click, asking for the colour already selected does nothing and sends no message.
  if (m_curSelItem && m_curSelItem->groupId() == groupId) return;
  engine::Ref<BlockItem> item = FindItem(groupId);
  if (!item || item->isFinish()) return;
  ClearCurSelItem();
  OnSelectItem(item);
  SendSelectBlockMsg(false, groupId, TriggerType::Manual);
}

void BlockPanel::SelectFirstItem() {
  engine::Ref<BlockItem> item = FindUnFinishItem(0);
  // When every colour is finished the present selection is left as it is.
  if (!item) return;
  ClearCurSelItem();
  OnSelectItem(item);
  SendSelectBlockMsg(false, item->groupId(), TriggerType::FirstAutoSelected);
}

void BlockPanel::SelectNextItem(int index) { SelectNextItem(FindUnFinishItem(index)); }

void BlockPanel::SelectNextItem(const engine::Ref<BlockItem>& item) {
  // The old selection goes even when no unfinished swatch is left, so the palette then has none
  // selected.
  ClearCurSelItem();
  if (!item) return;
  OnSelectItem(item);
  SendSelectBlockMsg(false, item->groupId(), TriggerType::AutoSelected);
}

// Looks from index to the end of the row, then backwards from just before index. With five
// swatches and index 3 the order is 3, 4, 2, 1, 0. An index past the end starts from the last
// swatch, and a negative one searches the whole row from the front.
engine::Ref<BlockItem> BlockPanel::FindUnFinishItem(int index) const {
  const int count = static_cast<int>(m_itemList.size());
  for (int i = std::max(index, 0); i < count; ++i) {
    if (m_itemList[i] && !m_itemList[i]->isFinish()) return m_itemList[i];
  }
  for (int i = std::min(index, count) - 1; i >= 0; --i) {
    if (m_itemList[i] && !m_itemList[i]->isFinish()) return m_itemList[i];
  }
  return {};
}

void BlockPanel::ClearCurSelItem() {
  if (m_curSelItem && m_curSelItem->isSelected()) {
    const engine::Ref<BlockPanel> self(this);
    m_curSelItem->PlaySelectAnimation(false, [self] {
      if (self) self->Layout();
    });
  }
  // Dropped at once while the shrinking still runs; the swatch finishes that animation without the
  // palette's help.
  m_curSelItem = {};
}

// The item must not be null. m_curSelItem is set before onSelItem runs, so that handler already
// sees the new selection, and the global message follows only after this method returns.
void BlockPanel::OnSelectItem(const engine::Ref<BlockItem>& item) {
  m_curSelItem = item;
  const engine::Ref<BlockPanel> self(this);
  item->PlaySelectAnimation(true, [self] {
    if (self) self->Layout();
  });
  AdjustItemToViewPos(item, {});
  if (onSelItem) onSelItem(item);
}

void BlockPanel::SendSelectBlockMsg(bool isRepeat, int groupId, TriggerType triggerType) {
  // With nobody listening, no arguments are built.
  if (!UIResponse::onClickColorBlock.HasHandlers()) return;
  auto args = std::make_shared<ClickColorBlockArgs>();
  args->isRepeat = isRepeat;
  args->groupId = groupId;
  args->triggerType = triggerType;
  UIResponse::onClickColorBlock(args);
}

}  // namespace Tessary::UI
