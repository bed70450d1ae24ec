/*
 * Places items in a row inside a scroll rectangle's content and works out from the content's
 * position which one is in the middle. SetItems lays the row out and records a centre per item;
 * gridList and gridCenterList therefore run in parallel by index. The end of a drag arms the
 * Inertia state, Update waits there until the strip is slow enough, picks the nearest item and
 * lets Glide carry the content to it. UpdateScale rescales the items and also moves the selection,
 * so selection follows the content whatever moved it.
 */
#include "ui/widgets/lists/snap_scroll_view.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/scroll_rect.h"

namespace Tessary::UI {

ENGINE_COMPONENT(SnapScrollView);

void SnapScrollView::Init() {
  // Both Start and SetItems come here, in either order. Without a scroll rectangle isInited stays
  // false, so a later call tries again and Update does nothing until then.
  if (isInited) return;
  scrollRect = GetNode().GetComponent<engine::ScrollRect>();
  if (!scrollRect) return;
  isInited = true;
  contentRectTrans = scrollRect->Content();
  // Other set-ups are only logged and initialisation goes on. The centring maths counts x
  // rightwards from the content's left edge, hence the demand for a pivot at x 0.
  if (!scrollRect->Horizontal() || (contentRectTrans && contentRectTrans->Pivot().x > 0)) {
    engine::LogError("目前只支持横向从左往右列表");
  }
  engine::Ref<engine::Node> viewport = scrollRect->Viewport();
  scrollHalfSize = (viewport ? viewport->Size() : GetNode().Size()) * 0.5f;
  snapDecelerate = scrollRect->DecelerationRate();
}

void SnapScrollView::SetItems(std::vector<engine::Ref<ISnapScollViewItem>> items, int defaultIndex) {
  Init();
  gridList.clear();
  // Layout appends to this list, so it has to be empty first or the indices would no longer match
  // gridList.
  gridCenterList.clear();
  gridList = std::move(items);
  Layout();
  SetSelectIndex(defaultIndex);
}

void SnapScrollView::Layout() {
  float x = 0;
  float height = 0;
  const float half_width = scrollHalfSize.x;
  for (size_t i = 0; i < gridList.size(); ++i) {
    ISnapScollViewItem* item = gridList[i].Get();
    const glm::vec2 size = item ? item->GetItemSize() : glm::vec2(0);
    // The outer margins let the end items reach the middle. With a half width of 300, two items
    // 200 wide and a gap of 20, the margin is 200, the centres are 300 and 520, and the content is
    // 820 wide. An item wider than the viewport gets margin 0, not a negative one.
    const float margin = std::max(0.f, half_width - size.x / 2);
    if (i == 0) x += margin;
    const glm::vec2 centre(x + size.x / 2, 0);
    if (item) item->SetItemAnchorPos(centre);
    gridCenterList.push_back(centre);
    const float gap = i + 1 == gridList.size() ? margin : gridSpace;
    height = std::max(height, size.y);
    x += size.x + gap;
  }
  if (engine::Node* content = contentRectTrans.Get()) content->SetSizeDelta({x, height});
}

glm::vec2 SnapScrollView::CenteredPosition(int index) const {
  if (!ValidIndex(index)) return {0, 0};
  const glm::vec2 centre = gridCenterList[static_cast<size_t>(index)];
  // Moving the content left brings later items to the middle: with a half width of 300, the centre
  // at 520 needs x = -220.
  return {-(centre.x - scrollHalfSize.x), centre.y};
}

glm::vec2 SnapScrollView::ContentPosition() const {
  return contentRectTrans ? contentRectTrans->AnchoredPosition() : glm::vec2(0);
}

void SnapScrollView::SetContentPosition(glm::vec2 position) {
  if (engine::Node* content = contentRectTrans.Get()) content->SetAnchoredPosition(position);
}

// The index is not checked here: one outside the list puts the content at {0, 0} and is still
// stored and reported before UpdateScale looks for the item in the middle.
void SnapScrollView::SetSelectIndex(int index) {
  SetContentPosition(CenteredPosition(index));
  curSelectIndex = index;
  if (OnSelectGridChanged) OnSelectGridChanged(index);
  UpdateScale();
}

void SnapScrollView::SetCurrentIndex(int index) {
  if (ValidIndex(index)) SetSelectIndex(index);
}

void SnapScrollView::SnapMoveTo(int index, bool isAnimation) {
  if (!ValidIndex(index) || index == curSelectIndex) return;
  if (OnScrollStartDrag) OnScrollStartDrag();
  // Stops an earlier tween or glide, which would otherwise pull the content towards its own
  // target.
  BreakSnap();
  if (scrollRect) scrollRect->StopMovement();
  const glm::vec2 target = CenteredPosition(index);
  if (isAnimation && contentRectTrans) {
    m_moveTween =
        engine::Tween::AnchorMove(contentRectTrans, target, 0.5f).OnComplete(this, &SnapScrollView::StartSnap);
  } else {
    SetContentPosition(target);
    StartSnap();
  }
}

void SnapScrollView::BreakSnap() {
  snapState = SnapState::None;
  m_moveTween.Kill();
  m_moveTween = {};
}

void SnapScrollView::OnBeginDrag(engine::PointerEventData&) {
  if (OnScrollStartDrag) OnScrollStartDrag();
  BreakSnap();
}

void SnapScrollView::OnDrag(engine::PointerEventData&) {}

void SnapScrollView::OnEndDrag(engine::PointerEventData&) { StartSnap(); }

void SnapScrollView::StartSnap() {
  // The test for an empty list keeps Update from gliding to NearestIndex's -1.
  if (isSnap && !gridList.empty()) snapState = SnapState::Inertia;
}

int SnapScrollView::NearestIndex() const {
  const float centre = scrollHalfSize.x - ContentPosition().x;
  int nearest = -1;
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < gridCenterList.size(); ++i) {
    const float d = std::abs(centre - gridCenterList[i].x);
    // The strict comparison gives a tie to the lower index.
    if (d < best) {
      best = d;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

void SnapScrollView::UpdateScale() {
  const float centre = scrollHalfSize.x - ContentPosition().x;
  const float half_width = scrollHalfSize.x;
  int candidate = -1;
  float best = std::numeric_limits<float>::infinity();
  for (size_t i = 0; i < gridList.size(); ++i) {
    ISnapScollViewItem* item = gridList[i].Get();
    if (!item) continue;
    const float d = std::abs(centre - gridCenterList[i].x);
    // An item more than its own width beyond the viewport's edge keeps the scale it last had.
    if (d > half_width + item->GetItemSize().x) continue;
    // The curve's input is 0 in the middle and 1 at the viewport's edge; a zero half width would
    // divide by zero.
    item->SetItemInterp(scaleCurve.Evaluate(half_width > 0 ? d / half_width : 0));
    if (d < best) {
      best = d;
      candidate = static_cast<int>(i);
    }
  }
  if (candidate < 0 || candidate == curSelectIndex) return;
  curSelectIndex = candidate;
  if (OnSelectGridChanged) OnSelectGridChanged(candidate);
  if (OnScrollEndDrag) OnScrollEndDrag(candidate);
}

void SnapScrollView::Glide() {
  const glm::vec2 current = ContentPosition();
  // Moving by a share of the remaining distance never quite arrives, so the last unit is closed in
  // one jump.
  if (std::abs(current.x - snapTargetPos.x) < 1) {
    SetContentPosition(snapTargetPos);
    if (scrollRect) scrollRect->StopMovement();
    snapState = SnapState::None;
    UpdateScale();
    return;
  }
  SetContentPosition(current + (snapTargetPos - current) * std::clamp(snapDecelerate, 0.f, 1.f));
}

void SnapScrollView::Update() {
  if (!isInited) return;
  if (snapState == SnapState::Reverse) {
    Glide();
  } else if (snapState == SnapState::Inertia && scrollRect && std::abs(scrollRect->Velocity().x) < kSnapSpeed) {
    // Ends the coasting so that it does not work against the glide, which starts with the next
    // Update.
    scrollRect->StopMovement();
    snapState = SnapState::Reverse;
    snapTargetPos = CenteredPosition(NearestIndex());
  }
  if (contentRectTrans && contentRectTrans->HasChanged()) {
    // Cleared before UpdateScale, so that content moved by one of its callbacks is noticed on the
    // next frame.
    contentRectTrans->ClearChanged();
    UpdateScale();
  }
}

void SnapScrollView::SetScaleCurveText(std::string text) {
  // Text that does not parse leaves the current curve in place.
  if (auto curve = engine::Curve::Parse(text)) scaleCurve = *curve;
}

void SnapScrollView::Bind(engine::Fields& fields) {
  fields("gridSpace", gridSpace)("isSnap", isSnap);
  fields.Property("scaleCurve", this, &SnapScrollView::ScaleCurveText, &SnapScrollView::SetScaleCurveText);
}

}  // namespace Tessary::UI
