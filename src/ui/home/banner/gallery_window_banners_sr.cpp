/*
 * Keeps the banners in a ring by changing only their x positions: moving never reorders the
 * vector, while headIndex and tailIndex tell which entries lie furthest left and right. Drags and
 * Snap both go through MoveTars, which shifts the ring, wraps an end banner that left the view and
 * looks up the nearest one. The end of a drag and MoveToNext only settle choosingIndex and raise
 * isMovingToNext; the travel itself happens in Snap, one step per Tick. SetViewSize has to come
 * before any layout, because the item width is the distance between neighbours.
 */
#include "ui/home/banner/gallery_window_banners_sr.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/pointer_event.h"
#include "ui/home/banner/banner_base_item.h"

namespace Tessary::UI {
namespace {

// The design width that pointer movements are measured against.
constexpr float kDesignWidth = 1080;
// A banner counts as out of view once it is this share of the view beyond its edge.
constexpr float kOutOfViewShare = 0.99f;
constexpr float kSnapDone = 0.1f;

}  // namespace

ENGINE_COMPONENT(GalleryWindowBannersSr);

void GalleryWindowBannersSr::Bind(engine::Fields& fields) {
  fields("min_speed", minSpeed)("max_speed", maxSpeed)("default_speed", defaultSpeed);
}

float GalleryWindowBannersSr::X(int i) const {
  const Banner& banner = moveTars[static_cast<size_t>(i)];
  return banner ? banner->GetNode().AnchoredPosition().x : 0.f;
}

void GalleryWindowBannersSr::SetX(int i, float x) {
  const Banner& banner = moveTars[static_cast<size_t>(i)];
  if (!banner) return;
  engine::Node& node = banner->GetNode();
  node.SetAnchoredPosition({x, node.AnchoredPosition().y});
}

int GalleryWindowBannersSr::NextIndex(int i) const {
  const int n = static_cast<int>(moveTars.size());
  return i + 1 >= n ? 0 : i + 1;
}

// An empty ring gives 0; without the early return the wrap would give -1.
int GalleryWindowBannersSr::PreIndex(int i) const {
  const int n = static_cast<int>(moveTars.size());
  if (n == 0) return 0;
  return i - 1 < 0 ? n - 1 : i - 1;
}

void GalleryWindowBannersSr::SetChoosing(int index) {
  choosingIndex = index;
  onChoosingIndexChanged(index);
}

void GalleryWindowBannersSr::SetMoveTars(const std::vector<Banner>& list) {
  moveTars = list;
  choosingIndex = 0;
  SetupTarsPos();
}

// The stored indices are not shifted for the new entry, so SetChooseBanner has to follow before
// the ring moves again.
void GalleryWindowBannersSr::InsertTar(int index, Banner banner) {
  index = std::clamp(index, 0, static_cast<int>(moveTars.size()));
  moveTars.insert(moveTars.begin() + index, std::move(banner));
}

void GalleryWindowBannersSr::RemoveTar(const Banner& banner) {
  auto found = std::find(moveTars.begin(), moveTars.end(), banner);
  if (found != moveTars.end()) moveTars.erase(found);
}

// Four banners of width w land at 0, w, 2w and 3w, then the last goes to -w so that both sides of
// the centre are filled. Two banners stay at 0 and w, since wrapping would only empty the right
// side.
void GalleryWindowBannersSr::SetupTarsPos() {
  const int n = static_cast<int>(moveTars.size());
  for (int i = 0; i < n; ++i) SetX(i, itemSize.x * static_cast<float>(i));
  headIndex = 0;
  tailIndex = std::max(n - 1, 0);
  if (n > 2) TailToHead();
}

void GalleryWindowBannersSr::TailToHead() {
  SetX(tailIndex, X(headIndex) - itemSize.x);
  headIndex = tailIndex;
  tailIndex = PreIndex(tailIndex);
}

void GalleryWindowBannersSr::HeadToTail() {
  SetX(headIndex, X(tailIndex) + itemSize.x);
  tailIndex = headIndex;
  headIndex = NextIndex(headIndex);
}

void GalleryWindowBannersSr::FindNearest() {
  int best = 0;
  float bestDistance = 0;
  for (int i = 0; i < static_cast<int>(moveTars.size()); ++i) {
    const float distance = std::abs(X(i));
    if (i == 0 || distance < bestDistance) {
      best = i;
      bestDistance = distance;
    }
  }
  curShowingIndex = best;
}

void GalleryWindowBannersSr::MoveTars(float d) {
  if (moveTars.size() < 2) return;
  for (int i = 0; i < static_cast<int>(moveTars.size()); ++i) SetX(i, X(i) + d);
  const float w = itemSize.x;
  const float view = kOutOfViewShare * canvasSize.x;
  // 2 * X - w is twice the left edge of the tail, compared with nearly twice half the view. With a
  // view of 1080 and a width of 1000, the tail wraps once its x passes 1034.6.
  if (d > 0 && 2 * X(tailIndex) - w > view) {
    TailToHead();
  } else if (d < 0 && 2 * X(headIndex) + w < -view) {
    HeadToTail();
  }
  FindNearest();
}

void GalleryWindowBannersSr::SetChooseBanner(const Banner& item) {
  auto found = std::find(moveTars.begin(), moveTars.end(), item);
  if (found == moveTars.end()) return;
  const int n = static_cast<int>(moveTars.size());
  const int k = static_cast<int>(found - moveTars.begin());
  headIndex = k;
  tailIndex = PreIndex(k);
  // Ring order counted from k: with four banners and k = 2, entries 2, 3, 0, 1 get 0, w, 2w, 3w,
  // and entry 1 then wraps to -w.
  for (int i = 0; i < n; ++i) SetX(i, itemSize.x * static_cast<float>(i < k ? i - k + n : i - k));
  if (n > 2) TailToHead();
  SetChoosing(k);
  ResetTimer();
  curShowingIndex = k;
  isMovingToNext = false;
}

void GalleryWindowBannersSr::ResetState() {
  const int n = static_cast<int>(moveTars.size());
  if (n == 0) return;
  SetupTarsPos();
  // The removed banner may have been the last entry: index 2 in a ring that now holds two becomes
  // 1.
  if (curShowingIndex >= n) curShowingIndex -= 1;
  SetChoosing(curShowingIndex);
  ResetTimer();
  const float shift = -X(choosingIndex);
  for (int i = 0; i < n; ++i) SetX(i, X(i) + shift);
  isMovingToNext = true;
}

void GalleryWindowBannersSr::OnBeginDrag(engine::PointerEventData& event) {
  isDragging = true;
  isMovingToNext = false;
  dragBeginPos = event.position;
  dragBeginTime = engine::Time::GameTime();
  ResetTimer();
  if (moveTars.empty()) return;
  lastDragPos = X(0);
  FindNearest();
  showingIndexBeginDrag = curShowingIndex;
}

void GalleryWindowBannersSr::OnDrag(engine::PointerEventData& event) {
  if (!isDragging) return;
  MoveTars(event.delta.x * canvasSize.x / kDesignWidth);
  ResetTimer();
  if (moveTars.empty()) return;
  dragSpeed = lastDragPos - X(0);
  lastDragPos = X(0);
  if (choosingIndex != curShowingIndex) SetChoosing(curShowingIndex);
}

void GalleryWindowBannersSr::OnEndDrag(engine::PointerEventData& event) {
  isDragging = false;
  const double seconds = engine::Time::GameTime() - dragBeginTime;
  handDragSpeed = seconds > 0 ? static_cast<float>((event.position.x - dragBeginPos.x) / seconds) : 0.f;
  dragSpeed = -event.delta.x;
  // A swipe turns from the banner that was nearest when the drag began, not from the one nearest
  // now: starting at 0, a fast move to the left gives 1. A slower drag keeps the choice OnDrag
  // made.
  if (std::abs(handDragSpeed) >= minSpeed && !moveTars.empty()) {
    SetChoosing(handDragSpeed > 0 ? PreIndex(showingIndexBeginDrag) : NextIndex(showingIndexBeginDrag));
  }
  isMovingToNext = true;
  ResetTimer();
}

// The step applies per Tick and is not scaled by dt. With a step of 500, a chosen banner at x 700
// moves by -500, then by the remaining -200; the Tick after that ends the snap.
void GalleryWindowBannersSr::Snap() {
  if (!isMovingToNext || moveTars.size() < 2 || isDragging) return;
  if (choosingIndex < 0 || choosingIndex >= static_cast<int>(moveTars.size()) || !moveTars[choosingIndex]) return;
  const float a = -X(choosingIndex);
  if (std::abs(a) < kSnapDone) {
    isMovingToNext = false;
    return;
  }
  // The two bounds are applied in this order on purpose: the lower one first, the upper one only when the lower one
  // did not apply, so a fast finger snaps at the upper bound even when it lies below the lower one.
  float step = std::abs(dragSpeed);
  if (step < minSpeed) {
    step = minSpeed;
  } else if (step > maxSpeed) {
    step = maxSpeed;
  }
  MoveTars(std::abs(a) <= step ? a : std::copysign(step, a));
}

void GalleryWindowBannersSr::MoveToNext() {
  if (moveTars.size() < 2) return;
  isMovingToNext = true;
  const int next = NextIndex(choosingIndex);
  // With two banners the next one can lie on the left, say at -w while the chosen one is at 0.
  // Moving it to w first keeps the advance running in one direction.
  if (X(choosingIndex) > X(next)) HeadToTail();
  SetChoosing(next);
}

void GalleryWindowBannersSr::Tick(float dt) {
  Snap();
  repeatMoveNextTimer += dt;
  if (repeatMoveNextTimer >= repeatSpaceTime) {
    // Set before the snap starts, so an automatic advance does not reuse the speed of the last
    // drag.
    dragSpeed = defaultSpeed;
    MoveToNext();
    repeatMoveNextTimer = 0;
  }
}

void GalleryWindowBannersSr::Update() { Tick(engine::Time::DeltaTime()); }

}  // namespace Tessary::UI
