/*
 * Keeps a scrolling strip of many entries going with a small ring of items, and snaps it to an
 * entry after a drag. Two numberings run through the code: an index into `items`, which stays with
 * its node, and the entry id stored for it in `itemsId`, which changes as the strip scrolls.
 * Update reads the content position, works out how many lines have passed the head, and moves item
 * lines between the ends, or has Set2TargetPos lay out everything again. Drag events choose an
 * entry and start a tween, whose scrolling Update then follows like any other. Init must have
 * sized `itemsId` before positions or ids are used.
 */
#include "ui/widgets/drag/adsorb_scroll_rect_tool.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/util/game_util.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/widgets/drag/drag_call_back_scroll_rect.h"

namespace Tessary::UI {

ENGINE_COMPONENT(AdsorbScrollRectTool);

namespace {

// Length of the snapping tween in seconds, whatever distance it covers.
constexpr float kAdsorbSeconds = 0.4f;
constexpr float kDesignWidth = 1080;

}  // namespace

void AdsorbScrollRectTool::Awake() { canvasSize = GameUtil::GetUICanvasSize(); }

// The order matters: the content length and Init's line counts rest on the measured item size.
// With `autoInit` off, the owner has to call SetContentSize and Init itself. The swipe threshold
// is scaled once here, so on a canvas 1440 wide a setting of 1000 becomes about 1333.
void AdsorbScrollRectTool::Start() {
  if (isAdsorb && sr) {
    sr->onBeginDrag.Add(this, &AdsorbScrollRectTool::OnBeginDrag);
    sr->onEndDrag.Add(this, &AdsorbScrollRectTool::Adsorb);
  }
  if (autoInit) {
    itemsDirSize = ItemSizeAlong();
    SetContentSize();
    Init();
  }
  dragNextSpeed *= canvasSize.x / kDesignWidth;
}

// The first item stands for all of them, so items must be equal in size along the strip. Without a
// first item the size is 0.
float AdsorbScrollRectTool::ItemSizeAlong() const {
  if (items.empty() || !items.front()) return 0;
  const glm::vec2 size = items.front()->Size();
  return isHorizontal ? size.x : size.y;
}

void AdsorbScrollRectTool::SetContentSize() {
  engine::Node* content = sr ? sr->Content().Get() : nullptr;
  if (!content) return;
  // Rounds up so that a partly filled last line gets its full length: 10 entries at 3 per line
  // make 4 lines.
  const int lines = (realTarCount + std::max(countPerLine, 1) - 1) / std::max(countPerLine, 1);
  // Lines have one gap fewer than their number. With items of 300, spacing 20, no padding and 4
  // lines, this gives 1200 + 60 = 1260. The content never gets shorter than the canvas, which also
  // covers a strip without entries.
  const float length =
      std::max(itemsDirSize * lines + paddingHead + paddingTail + spacing * (lines - 1), CanvasAlong());
  content->SetSizeWithCurrentAnchors(isHorizontal ? engine::Axis::Horizontal : engine::Axis::Vertical, length);
}

// Gives every item the entry of its own index and puts the head back at item 0. It neither moves
// nodes nor calls `onIDChanged`, so the first fill is up to the owner; Set2TargetPos does the
// placing.
void AdsorbScrollRectTool::Init() {
  if (!autoInit) itemsDirSize = ItemSizeAlong();
  countPerLine = std::max(countPerLine, 1);
  nowHierarchyHeadIndex = calculateHierarchyHeadIndex = curShowingHierarchyIndex = 0;
  headMove2TailDis = 0.01f;
  itemsId.resize(items.size());
  for (int i = 0; i < ItemCount(); ++i) itemsId[static_cast<size_t>(i)] = i;
  // Rounds down, as only full lines of items can be moved, while the entry lines below round up to
  // include a partial last one.
  itemsLines = ItemCount() / countPerLine;
  realItemsLines = (realTarCount + countPerLine - 1) / countPerLine;
}

float AdsorbScrollRectTool::ScrollableLength() const {
  engine::Node* content = sr ? sr->Content().Get() : nullptr;
  if (!content) return 0;
  return (isHorizontal ? content->Size().x : content->Size().y) - CanvasAlong();
}

// Content moves left or up as the strip advances, so the horizontal sign is flipped to make
// progress positive on both axes. Pulling back past the head counts as 0.
float AdsorbScrollRectTool::Scrolled() const {
  engine::Node* content = sr ? sr->Content().Get() : nullptr;
  if (!content) return 0;
  const float scrolled = isHorizontal ? -content->AnchoredPosition().x : content->AnchoredPosition().y;
  return std::max(scrolled, 0.f);
}

float AdsorbScrollRectTool::ItemPlace(const engine::Node& item) const {
  return isHorizontal ? item.AnchoredPosition().x : -item.AnchoredPosition().y;
}

// The inverse of ItemPlace: vertical places grow downwards while anchored y grows upwards. The
// position across the strip is left alone.
void AdsorbScrollRectTool::PlaceItem(engine::Node& item, float place) const {
  glm::vec2 position = item.AnchoredPosition();
  (isHorizontal ? position.x : position.y) = isHorizontal ? place : -place;
  item.SetAnchoredPosition(position);
}

float AdsorbScrollRectTool::GetAnchorPosByLineIndex(int lineIndex) const {
  float pivot = 0;
  if (!items.empty() && items.front()) {
    // Vertical places count down from the top, so the pivot is measured from the top too.
    pivot = isHorizontal ? items.front()->Pivot().x : 1 - items.front()->Pivot().y;
  }
  return paddingHead + Pitch() * static_cast<float>(lineIndex) + itemsDirSize * pivot;
}

// Counts the lines wholly scrolled past the head. With padding 20 and pitch 320, a scroll of 700
// gives 679.99 / 320, so 2 lines. The small `headMove2TailDis` keeps a line that has only just
// reached the edge from counting.
int AdsorbScrollRectTool::GetHeadMovedLinesCount() const {
  const float pitch = Pitch();
  if (pitch <= 0) return 0;
  int lines = static_cast<int>((Scrolled() - headMove2TailDis - paddingHead) / pitch);
  lines = std::max(lines, 0);
  // Stops the count where the last item line already shows the last entry line; going on would
  // move items beyond the content.
  if (itemsLines < realItemsLines) lines = std::min(lines, realItemsLines - itemsLines);
  return lines;
}

// The items form a ring, so the head index repeats after every full round: with 5 items, one per
// line, 7 moved lines put item 2 at the head. When every entry has its own item, nothing turns and
// the head stays 0.
void AdsorbScrollRectTool::CalculateHeadIndex() {
  if (ItemCount() < realTarCount && itemsLines > 0) {
    calculateHierarchyHeadIndex = countPerLine * (curMovedLinesCount % itemsLines);
  } else {
    calculateHierarchyHeadIndex = 0;
  }
  if (calculateHierarchyHeadIndex < 0) engine::LogError("{}", curMovedLinesCount);
}

// Wraps round at most once, so the step may not exceed the number of items.
int AdsorbScrollRectTool::GetNextLineHierarchyIndex(int i, int addLine) const {
  int next = i + addLine * countPerLine;
  if (next >= ItemCount()) next -= ItemCount();
  return next;
}

int AdsorbScrollRectTool::GetLastLineHierarchyIndex(int i, int reduceLine) const {
  if (reduceLine == 0) return 0;
  int last = i - reduceLine * countPerLine;
  if (last < 0) last += ItemCount();
  return last;
}

// Relies on `curMovedLinesCount` being up to date, so callers refresh it first.
void AdsorbScrollRectTool::CheckCurShowingIndex() {
  if (items.empty() || itemsId.empty()) return;
  const int before = curShowingHierarchyIndex;
  CalculateHeadIndex();
  const float scrolled = Scrolled();
  if (curMovedLinesCount == 0) {
    curShowingHierarchyIndex = scrolled > itemsDirSize / 2 && ItemCount() > 1 ? 1 : 0;
  } else {
    // The switch comes half an item after the head line's start. With item size 300, padding 20,
    // spacing 20 and 2 moved lines, it lies at 150 + 20 + 640 = 810.
    const float next_at = itemsDirSize / 2 + paddingHead + Pitch() * static_cast<float>(curMovedLinesCount);
    curShowingHierarchyIndex =
        scrolled > next_at ? GetNextLineHierarchyIndex(calculateHierarchyHeadIndex, 1) : calculateHierarchyHeadIndex;
  }
  // A change of item index triggers the call, but the handler receives the entry id.
  if (curShowingHierarchyIndex != before && onCurShowingIndexChanged) {
    onCurShowingIndexChanged(itemsId[static_cast<size_t>(curShowingHierarchyIndex)]);
  }
}

void AdsorbScrollRectTool::Update() {
  if (items.empty() || itemsId.size() != items.size() || !sr || !sr->Content()) return;
  if (calculateShowingIndex) {
    curMovedLinesCount = GetHeadMovedLinesCount();
    CheckCurShowingIndex();
  }
  // Enough items for all entries means no line ever has to move, so only the showing index above
  // is tracked.
  if (maxShowCount >= realTarCount) return;
  const glm::vec2 position = sr->Content()->AnchoredPosition();
  if (glm::length(position - lastFrameContentPos) < 0.00001f) return;
  // The count is otherwise already fresh from the block above.
  if (!calculateShowingIndex) {
    curMovedLinesCount = GetHeadMovedLinesCount();
    CalculateHeadIndex();
  }
  CheckMoveHeadAndTail();
  lastFrameContentPos = position;
}

// The new id is stored before the handler runs, so a handler that reads ItemsId sees the new
// state. The old id goes along in the arguments.
void AdsorbScrollRectTool::SetItemsId(int i, int Id) {
  const int before = itemsId[static_cast<size_t>(i)];
  itemsId[static_cast<size_t>(i)] = Id;
  if (onIDChanged) onIDChanged(AdsorbSrToolArgs{i, before, Id});
  if (changeObjName && items[static_cast<size_t>(i)]) items[static_cast<size_t>(i)]->SetName(std::to_string(Id));
}

// The entry that would follow the tail must exist. With 5 items and 12 entries, head id 6 may
// become 11, but 7 may not become 12. Only the line's first id is tested, so a partial last line
// still moves in, and its spare items get ids past the last entry.
bool AdsorbScrollRectTool::IsCanMoveHeadID2Tail() const {
  return itemsId[static_cast<size_t>(nowHierarchyHeadIndex)] + ItemCount() < realTarCount;
}

// A tail id below the item count means the items already hold the first entries, so nothing comes
// before them.
bool AdsorbScrollRectTool::IsCanMoveTailID2Head() const {
  return itemsId[static_cast<size_t>(GetLastLineHierarchyIndex(nowHierarchyHeadIndex, 1))] >= ItemCount();
}

// Handles scrolling back by one line. The calculated head is then the present tail line, whose ids
// drop by the item count: with 5 items, going from 2 moved lines to 1 turns id 6 on item 1 into id
// 1. The first id is read before the loop overwrites it.
void AdsorbScrollRectTool::CheckMoveTail2Head() {
  if (nowHierarchyHeadIndex == calculateHierarchyHeadIndex || !IsCanMoveTailID2Head()) return;
  const int first_id = itemsId[static_cast<size_t>(calculateHierarchyHeadIndex)];
  const float place = GetAnchorPosByLineIndex(curMovedLinesCount);
  for (int c = 0; c < countPerLine; ++c) {
    const int index = calculateHierarchyHeadIndex + c;
    if (index >= ItemCount()) break;
    if (engine::Node* item = items[static_cast<size_t>(index)].Get()) PlaceItem(*item, place);
    SetItemsId(index, first_id + c - ItemCount());
  }
  nowHierarchyHeadIndex = calculateHierarchyHeadIndex;
}

void AdsorbScrollRectTool::CheckMoveHead2Tail() {
  if (nowHierarchyHeadIndex == calculateHierarchyHeadIndex || !IsCanMoveHeadID2Tail()) return;
  const int head_id = itemsId[static_cast<size_t>(nowHierarchyHeadIndex)];
  const float place = GetAnchorPosByLineIndex(curMovedLinesCount + itemsLines - 1);
  for (int c = 0; c < countPerLine; ++c) {
    const int index = nowHierarchyHeadIndex + c;
    if (index >= ItemCount()) break;
    if (engine::Node* item = items[static_cast<size_t>(index)].Get()) PlaceItem(*item, place);
    SetItemsId(index, head_id + ItemCount() + c);
  }
  nowHierarchyHeadIndex = calculateHierarchyHeadIndex;
}

// Compares where the head item stands with where the head line should be. An item too far along
// means the strip went back, one too far behind means it went on. One unit of slack absorbs
// rounding.
void AdsorbScrollRectTool::CheckMoveHeadAndTail() {
  engine::Node* head = items[static_cast<size_t>(nowHierarchyHeadIndex)].Get();
  if (!head) return;
  const float head_place = ItemPlace(*head);
  const float wanted = GetAnchorPosByLineIndex(curMovedLinesCount);
  if (head_place > wanted + 1) {
    CheckMoveTail2Head();
  } else if (head_place < wanted - 1) {
    CheckMoveHead2Tail();
  }
  // A fling past several lines in one frame leaves lines out of place: lay them all out again where the list is.
  for (int line = 0; line < itemsLines; ++line) {
    engine::Node* item = items[static_cast<size_t>(GetNextLineHierarchyIndex(nowHierarchyHeadIndex, line))].Get();
    if (item && std::abs(ItemPlace(*item) - GetAnchorPosByLineIndex(curMovedLinesCount + line)) > 1) {
      Set2TargetPos(Scrolled());
      return;
    }
  }
}

// Rebuilds ids and places from the scroll position alone, so it works for jumps of any length. The
// content has to move first, because the moved line count is read back from it.
void AdsorbScrollRectTool::Set2TargetPos(float contentTarPos) {
  engine::Node* content = sr ? sr->Content().Get() : nullptr;
  if (!content) {
    engine::LogError("滑动SR为空");
    return;
  }
  if (items.empty() || itemsId.size() != items.size()) {
    engine::LogError("滑动对象为空");
    return;
  }
  // The inner maximum keeps the upper bound from falling below 0, which std::clamp does not allow.
  const float target = std::clamp(contentTarPos, 0.f, std::max(ScrollableLength(), 0.f));
  glm::vec2 position = content->AnchoredPosition();
  (isHorizontal ? position.x : position.y) = isHorizontal ? -target : target;
  content->SetAnchoredPosition(position);
  curMovedLinesCount = GetHeadMovedLinesCount();
  CalculateHeadIndex();
  nowHierarchyHeadIndex = calculateHierarchyHeadIndex;
  const bool recycled = ItemCount() < realTarCount;
  for (int k = 0; k < ItemCount(); ++k) {
    const int index = (nowHierarchyHeadIndex + k) % ItemCount();
    // Walks the ring from the head. With 5 items and 7 moved lines, item 2 gets id 7 and item 1,
    // the last, gets id 11.
    const int id = recycled ? k + countPerLine * curMovedLinesCount : k;
    // Only items whose entry changed are reported, so the owner does not refill the rest; their
    // names are still refreshed.
    if (itemsId[static_cast<size_t>(index)] != id) {
      SetItemsId(index, id);
    } else if (changeObjName && items[static_cast<size_t>(index)]) {
      items[static_cast<size_t>(index)]->SetName(std::to_string(id));
    }
  }
  for (int line = 0; line < itemsLines; ++line) {
    const float place = GetAnchorPosByLineIndex(recycled ? line + curMovedLinesCount : line);
    for (int c = 0; c < countPerLine; ++c) {
      const int index = (nowHierarchyHeadIndex + line * countPerLine + c) % ItemCount();
      if (engine::Node* item = items[static_cast<size_t>(index)].Get()) PlaceItem(*item, place);
    }
  }
  // Remembering the new position keeps the next Update from taking this jump for a scroll.
  lastFrameContentPos = content->AnchoredPosition();
  sr->StopMovement();
  // Comes last because the handler is given an id from the `itemsId` just rewritten.
  CheckCurShowingIndex();
}

// Uses the id as a line number, which holds for one entry per line. Negative ids end up at the
// head through the clamp in Set2TargetPos.
void AdsorbScrollRectTool::Set2TagetIdPos(int itemId) {
  if (itemId < realTarCount) Set2TargetPos(paddingHead + Pitch() * static_cast<float>(itemId));
}

// With padding 20, pitch 320 and a scrollable length of 2000, entry 3 gives 980 / 2000 = 0.49.
// Entries near the end stop at 1, and content that cannot scroll gives 0 instead of dividing by
// it.
float AdsorbScrollRectTool::TargetOf(int id) const {
  const float scrollable = ScrollableLength();
  if (scrollable <= 0) return 0;
  return std::clamp((paddingHead + Pitch() * static_cast<float>(id)) / scrollable, 0.f, 1.f);
}

void AdsorbScrollRectTool::TweenTo(float normalized) {
  if (!sr) return;
  // The list's vertical position counts from its bottom, the strip's from its head.
  const float goal = isHorizontal ? normalized : 1 - normalized;
  const float from = isHorizontal ? sr->HorizontalNormalizedPosition() : sr->VerticalNormalizedPosition();
  engine::Ref<DragCallBackScrollRect> list = sr;
  const int axis = isHorizontal ? 0 : 1;
  // The former tween goes first, so that two never drive the list at once.
  adsorbTween.Kill();
  adsorbTween = engine::Tween::Float(NodeRef(), from, goal, kAdsorbSeconds, [list, axis](float value) {
                  if (list) list->SetNormalizedPosition(value, axis);
                }).OnComplete([self = engine::Ref<engine::Object>(this), this] {
    if (!self) return;
    // Cleared before MoveFinished, so a handler sees no tween playing and can start a new one
    // without it being wiped here.
    adsorbTween = {};
    if (sr) sr->StopMovement();
    MoveFinished();
  });
}

// The finger takes over from a running snap. The entry showing now is kept as the base for
// `dragOnlyOnePage`.
void AdsorbScrollRectTool::OnBeginDrag(engine::PointerEventData& event) {
  isDragging = true;
  adsorbTween.Kill();
  adsorbTween = {};
  beginDragPointerPos = event.position * (canvasSize.x / kDesignWidth);
  dragBeginTime = static_cast<float>(engine::Time::GameTime());
  if (!itemsId.empty()) onBegingDragChoosingIndex = itemsId[static_cast<size_t>(curShowingHierarchyIndex)];
}

// Chooses the entry to rest on once the finger lifts. By distance, the entry showing wins;
// otherwise a fast or long enough swipe turns one page from the base. The owner is told the choice
// as the tween starts, while MoveFinished reports its end.
void AdsorbScrollRectTool::Adsorb(engine::PointerEventData& event) {
  isDragging = false;
  if (!sr || itemsId.empty()) return;
  sr->StopMovement();
  const int showing = itemsId[static_cast<size_t>(curShowingHierarchyIndex)];
  int chosen = showing;
  float target = TargetOf(chosen);
  if (adsorbByDistance) {
    // Near the head the strip returns to 0, so that the head padding shows again instead of being
    // scrolled away.
    if (Scrolled() < itemsDirSize / 2 + paddingHead) target = 0;
  } else {
    // Counting from the entry at the start of the drag limits a long swipe to one page.
    const int base = dragOnlyOnePage ? onBegingDragChoosingIndex : showing;
    // Scaled as in OnBeginDrag, so that both positions are in the same unit.
    const glm::vec2 now = event.position * (canvasSize.x / kDesignWidth);
    if (isHorizontal) {
      const float elapsed = static_cast<float>(engine::Time::GameTime()) - dragBeginTime;
      // The mean speed over the whole drag, not the speed at release. A drag that took no time
      // counts as still.
      const float speed = elapsed > 0 ? (now.x - beginDragPointerPos.x) / elapsed : 0;
      // Moving right pulls earlier entries in, hence the step back.
      if (speed > dragNextSpeed) chosen = base - 1;
      if (speed < -dragNextSpeed) chosen = base + 1;
    } else {
      // Up the screen is on along a vertical strip.
      const float moved = now.y - beginDragPointerPos.y;
      // Vertical strips go by distance instead of speed: a fifth of the canvas height, 384 on a
      // height of 1920.
      if (moved > canvasSize.y / 5) chosen = base + 1;
      if (moved < -canvasSize.y / 5) chosen = base - 1;
    }
    chosen = std::clamp(chosen, 0, std::max(realTarCount - 1, 0));
    target = TargetOf(chosen);
  }
  TweenTo(target);
  if (onDragEndToChooseCatalog) onDragEndToChooseCatalog(chosen);
}

// Does not wrap: at either end the call does nothing, and no finish is reported.
void AdsorbScrollRectTool::Move2NextLast(bool isNext) {
  if (!sr || itemsId.empty()) return;
  const int id = itemsId[static_cast<size_t>(curShowingHierarchyIndex)] + (isNext ? 1 : -1);
  if (id < 0 || id >= realTarCount) return;
  sr->StopMovement();
  TweenTo(TargetOf(id));
}

// Leaves the strip where the tween had brought it and still reports the finish, so an owner
// waiting for it is not left hanging. Without a running tween nothing is reported.
void AdsorbScrollRectTool::KillAdsorbTween() {
  if (!adsorbTween.IsActive()) return;
  adsorbTween.Kill();
  adsorbTween = {};
  MoveFinished();
}

// Passes the index of the showing item, unlike `onCurShowingIndexChanged`, which passes an entry
// id; ItemsId translates between them.
void AdsorbScrollRectTool::MoveFinished() {
  if (onLeftRightMoveFinished) onLeftRightMoveFinished(curShowingHierarchyIndex);
}

void AdsorbScrollRectTool::DelayMoveFinished() {
  engine::Routines::Start(DelayMoveFinishedRoutine(), engine::Ref<engine::Object>(this));
}

// Waits for the next frame, so the handler reads the showing index as it stands then.
engine::Routine AdsorbScrollRectTool::DelayMoveFinishedRoutine() {
  co_await engine::NextFrame();
  MoveFinished();
}

void AdsorbScrollRectTool::Bind(engine::Fields& fields) {
  fields("isHorizontal", isHorizontal)("countPerLine", countPerLine)("realTarCount", realTarCount)(
      "maxShowCount", maxShowCount)("paddingHead", paddingHead)("paddingTail", paddingTail)("spacing", spacing)(
      "dragNextSpeed", dragNextSpeed)("calculateShowingIndex", calculateShowingIndex)("autoInit", autoInit)(
      "changeObjName", changeObjName)("isAdsorb", isAdsorb)("adsorbByDistance", adsorbByDistance)("dragOnlyOnePage",
                                                                                                  dragOnlyOnePage);
  // A layout may leave the list out, hence the null checks on `sr` before its use.
  fields.Optional("sr", sr);
  fields("items", items);
}

}  // namespace Tessary::UI
