/*
 * Moves stickers between a scrolling strip and the play area over the egg. An item turns its
 * pointer events into an offset of its picture and a status, and raises events; the strip,
 * subscribed from Init to OnExit, answers them by scrolling, reordering its slots and updating the
 * saved sticker records. list_content keeps a sticker even while it lies on the egg: the hide flag
 * takes it out of the slot count, so positions and widths are worked out over the unhidden items.
 * Init has to succeed before Reset, Refresh or the drag handlers do anything.
 */
#include "ui/activities/easter/egg/my_slider_scroll_rect.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

#include "activities/easter/egg/easter_egg_memory_data.h"
#include "common/events/game_response_easter_egg.h"
#include "common/events/payloads/easter_egg_args.h"
#include "common/util/game_util.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/events/pointer_event.h"
#include "engine/ui/events/rect_utility.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "framework/extensions/static_tool.h"
#include "framework/widgets/my_scroll_rect.h"
#include "ui/activities/easter/egg/easter_game_root.h"

namespace Tessary {
namespace {

using Events = GameResponse::EasterEgg;

// The tolerance grows with the values: about 0.001 at 1000, but no less than 0.000001 near zero,
// where a purely relative test would hardly ever match.
bool SameWithin(float a, float b) { return std::abs(a - b) <= 1e-6f * std::max({1.0f, std::abs(a), std::abs(b)}); }

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
  if (group) group->SetAlpha(alpha);
}

}  // namespace

ENGINE_COMPONENT(MySliderScrollRectItem);

// ---- A sticker

void MySliderScrollRectItem::Bind(engine::Fields& fields) {
  fields("rect_display", rect_display)("rect_scale", rect_scale)("rect_calcImg", rect_calcImg);
  fields("baseImg", baseImg)("displayImg", displayImg);
  fields("cg", cg)("cg2", cg2)("cg3", cg3);
  fields.Optional("txt_display", txt_display);
  fields.Optional("obj_abMask", obj_abMask);
  fields.Optional("obj_vipMask", obj_vipMask);
}

engine::Ref<engine::Node> MySliderScrollRectItem::FindDeepChild(engine::Node& node, std::string_view name) {
  if (auto child = node.FindChild(name)) return child;
  return CFrameWork::StaticTool::FindDeepChild(engine::Ref<engine::Node>(&node), name);
}

void MySliderScrollRectItem::DoReset(int itemId, bool hide, UI::MySliderScrollRect* strip) {
  id = itemId;
  isHide = hide;
  facade = engine::Ref<UI::MySliderScrollRect>(strip);
  // Id and strip must be set before this call, because it runs InitIfNeed, which writes the id
  // into the label and takes the game scale from the strip's parent.
  DoAnimation_scale(1, false);
  if (!obj_abMask) obj_abMask = FindDeepChild(GetNode(), "mask_ad");
  if (!obj_vipMask) obj_vipMask = FindDeepChild(GetNode(), "mask_vip");
  RefreshMask();
}

void MySliderScrollRectItem::InitIfNeed() {
  // The flag does not stop a second run: label and target scale are worked out again on each call,
  // so they follow a new id or game scale. The flag just tells KillAllAnimations that the item has
  // been set up.
  hasInit = true;
  if (txt_display) txt_display->SetText(std::to_string(id));
  const float measure = rect_calcImg ? rect_calcImg->Size().x : 0;
  const UI::EasterGameRoot* content = facade ? facade->Parent() : nullptr;
  // Scales the measured picture to the width wanted on the egg: one half as wide as kOnEggWidth
  // gets 2 times the game scale. A zero width keeps the old target and avoids a division by zero.
  if (measure > 0) targetScale = kOnEggWidth / measure * (content ? content->GameScale() : 1);
}

glm::vec2 MySliderScrollRectItem::DisplayOffset() const {
  return rect_display ? rect_display->AnchoredPosition() : glm::vec2(0);
}

void MySliderScrollRectItem::SetDisplayOffset(glm::vec2 offset) {
  if (rect_display) rect_display->SetAnchoredPosition(offset);
}

// The node's place in its parent plus the picture's offset in the node; this sum is what the
// records store. A node at (100, 0) with offset (20, 300) is saved as (120, 300), and SetOnGame
// restores it with the node at (0, 0) and the whole sum as offset.
glm::vec2 MySliderScrollRectItem::GetDisplayAnchorPos() const { return DisplayOffset() + GetNode().AnchoredPosition(); }

glm::vec3 MySliderScrollRectItem::GetDisplayWorldPos() const {
  return rect_display ? rect_display->WorldPosition() : GetNode().WorldPosition();
}

void MySliderScrollRectItem::SetStripVisualsAlpha(float alpha) {
  SetAlpha(cg, alpha);
  SetAlpha(cg2, alpha);
  SetAlpha(cg3, alpha);
}

void MySliderScrollRectItem::HideDisplay() {
  // The picture keeps taking touches: the fixed copy above the egg shows it meanwhile.
  if (displayImg) displayImg->SetAlpha(0);
}

void MySliderScrollRectItem::OpenDisplay() {
  if (displayImg) displayImg->SetAlpha(1);
}

void MySliderScrollRectItem::SetOnGame(glm::vec2 offset) {
  SetStatus(EggItemStatus::OnGame, false);
  if (facade && facade->Container()) GetNode().SetParent(facade->Container(), false);
  GetNode().SetAsLastSibling();
  GetNode().SetAnchoredPosition({0, 0});
  SetDisplayOffset(offset);
  SetStripVisualsAlpha(0);
  // Has to follow SetStatus, since a sticker on the egg counts as unlocked whatever its masks say.
  RefreshMask();
  HideDisplay();
  // Raised last, because the world position is right only after the new parent and offset are in
  // place.
  if (Events::displayStickerWithID.HasHandlers()) Events::displayStickerWithID.Raise(GetDisplayWorldPos(), id);
}

void MySliderScrollRectItem::SetOnGame_WorldPos(glm::vec3 point) {
  SetStatus(EggItemStatus::OnGame, false);
  if (facade && facade->Container()) GetNode().SetParent(facade->Container(), false);
  GetNode().SetAsLastSibling();
  GetNode().SetAnchoredPosition({0, 0});
  // Places the picture by world point instead of by saved offset, and flattens it to z = 0. The
  // node itself stays at the container's origin, so the offset alone holds the place.
  if (rect_display) rect_display->SetWorldPosition({point.x, point.y, 0});
  SetStripVisualsAlpha(0);
  RefreshMask();
  HideDisplay();
  if (Events::displayStickerWithID.HasHandlers()) Events::displayStickerWithID.Raise({point.x, point.y, 0}, id);
}

void MySliderScrollRectItem::SetOnUI() {
  SetStatus(EggItemStatus::OnUi, false);
  if (facade && facade->StickerRoot()) GetNode().SetParent(facade->StickerRoot(), false);
  GetNode().SetAsLastSibling();
  // Brings the picture back onto its node. The node's own slot position is not set here; the
  // strip's next Refresh does that.
  SetDisplayOffset({0, 0});
  SetStripVisualsAlpha(1);
}

void MySliderScrollRectItem::DoHide() {
  if (isHide) return;
  isHide = true;
  GetNode().SetAsLastSibling();
}

void MySliderScrollRectItem::ChangeTransformParent(const engine::Ref<engine::Node>& parent) {
  if (parent) GetNode().SetParent(parent, true);
  GetNode().SetAsLastSibling();
}

void MySliderScrollRectItem::ChangeRectAnchorPos(glm::vec2 point) { GetNode().SetAnchoredPosition(point); }

void MySliderScrollRectItem::SetStatus(EggItemStatus next, bool withAnimation) {
  // Runs before the comparison so that targetScale is current when OnStatusChange uses it.
  InitIfNeed();
  if (next == status) return;
  const EggItemStatus previous = status;
  status = next;
  OnStatusChange(previous, next, withAnimation);
}

void MySliderScrollRectItem::OnStatusChange(EggItemStatus from, EggItemStatus to, bool withAnimation) {
  if (from == EggItemStatus::OnUi && to == EggItemStatus::OnGame) DoAnimation_scale(targetScale, withAnimation);
  if (from == EggItemStatus::OnGame && to == EggItemStatus::OnUi) DoAnimation_scale(1, withAnimation);
  // The base takes touches just while the sticker sits in the strip; on the egg the picture is
  // left to catch them.
  if (baseImg) baseImg->SetRaycastTarget(to == EggItemStatus::OnUi);
}

bool MySliderScrollRectItem::OnAnimation() const { return tweener_move.IsActive() || tweener_scale.IsActive(); }

void MySliderScrollRectItem::KillAllAnimations() {
  if (!hasInit || !OnAnimation()) return;
  // A scale cut short still ends at its size.
  if (tweener_scale.IsActive() && rect_scale) rect_scale->SetLocalScale(glm::vec3(scaleTarget));
  tweener_move.Kill();
  tweener_scale.Kill();
  tweener_displayMove.Kill();
  tweener_move = {};
  tweener_scale = {};
  tweener_displayMove = {};
}

void MySliderScrollRectItem::DoAnimation_move(glm::vec2 target, bool withAnimation) {
  InitIfNeed();
  KillAllAnimations();
  const glm::vec2 current = GetNode().AnchoredPosition();
  // Slots differ in x alone, as CalcItemAnimation passes y = 0 for all of them, so comparing x is
  // enough to skip a sticker that already stands in its slot.
  if (SameWithin(current.x, target.x)) return;
  startPos = current;
  endPos = target;
  if (!withAnimation) {
    GetNode().SetAnchoredPosition(target);
    return;
  }
  engine::Ref<MySliderScrollRectItem> self(this);
  // The tween may outlive the item, so the callback goes through a reference and checks it before
  // use.
  tweener_move = engine::Tween::AnchorMove(NodeRef(), target, kMoveSeconds).OnComplete([self] {
    if (MySliderScrollRectItem* item = self.Get()) item->KillAllAnimations();
  });
}

void MySliderScrollRectItem::DoAnimation_scale(float finalScale, bool withAnimation) {
  InitIfNeed();
  // Comes before the comparison because it snaps an unfinished scale to its end. A scale to 2 that
  // is at 1.5 when a scale to 1 is asked for jumps to 2 first and then shrinks from there.
  KillAllAnimations();
  if (!rect_scale || SameWithin(rect_scale->LocalScale().x, finalScale)) return;
  scaleTarget = finalScale;
  if (!withAnimation) {
    rect_scale->SetLocalScale(glm::vec3(finalScale));
    return;
  }
  engine::Ref<MySliderScrollRectItem> self(this);
  tweener_scale = engine::Tween::Scale(rect_scale, finalScale, kScaleSeconds).OnComplete([self] {
    if (MySliderScrollRectItem* item = self.Get()) item->KillAllAnimations();
  });
}

void MySliderScrollRectItem::DoAnimation_displayMove(glm::vec3 worldTarget,
                                                     std::function<void(MySliderScrollRectItem&)> completion) {
  InitIfNeed();
  KillAllAnimations();
  if (!rect_display) return;
  engine::Ref<MySliderScrollRectItem> self(this);
  // Moves the picture and leaves the node where it is. The completion is handed the live item and
  // is skipped when the item no longer exists.
  tweener_displayMove =
      engine::Tween::Move(rect_display, worldTarget, kGlideSeconds).OnComplete([self, done = std::move(completion)] {
        MySliderScrollRectItem* item = self.Get();
        if (!item) return;
        item->KillAllAnimations();
        if (done) done(*item);
      });
}

void MySliderScrollRectItem::RefreshMask() {
  if (!obj_abMask || !obj_vipMask) return;
  EasterEggMemoryData* game = EasterEggMemoryData::Instance();
  const bool vip = game->CheckNeedVip(SelectType::Sticker, id);
  const bool ad = game->CheckNeedRemoveAd(SelectType::Sticker, id);
  // Being on the egg overrides both locks, so a sticker placed earlier can still be dragged. The
  // masks below do not look at the status: they show the need itself, with the subscription mask
  // taking the place of the ad mask when both apply.
  isLock = (vip || ad) && status != EggItemStatus::OnGame;
  obj_vipMask->SetActive(vip);
  obj_abMask->SetActive(ad && !vip);
}

std::optional<glm::vec2> MySliderScrollRectItem::LocalPoint(const engine::PointerEventData& event) const {
  return engine::ScreenPointToLocalPoint(GetNode(), event.position);
}

void MySliderScrollRectItem::OnPointerDown(engine::PointerEventData&) {
  // Touching a sticker in the strip must not reorder anything; one on the egg comes to the front,
  // and the events let listeners do the same with what they show for it.
  if (isLock || status != EggItemStatus::OnGame) return;
  GetNode().SetAsLastSibling();
  Events::onEasterEggGame_StickerPutTop.Raise(id);
  Events::onEasterEggGame_stickerPoint_down.Raise(id);
}

void MySliderScrollRectItem::OnPointerClick(engine::PointerEventData&) {
  // Letting go after a drag can also arrive as a click. OnDrag keeps endDragTime fresh, so a click
  // that follows too soon is dropped and does not send the sticker to the egg.
  if (engine::Time::GameTime() - endDragTime < kClickAfterDragSeconds) return;
  if (!isLock && status == EggItemStatus::OnUi && facade) facade->SetItemOnGame(id, facade->GetPlayAreaWorldPos());
  Events::onEasterEggGameClickLockSticker.Raise(id);
}

void MySliderScrollRectItem::OnBeginDrag(engine::PointerEventData& event) {
  // OnDrag measures from these two starting values instead of adding up steps, so errors do not
  // build up over a long drag.
  startCatchPos_record = LocalPoint(event).value_or(glm::vec2(0));
  startOffsetPos_record = DisplayOffset();
  GetNode().SetAsLastSibling();
  // On the egg a fixed copy stands in for the picture. The drag moves the picture, so the two swap
  // here; DropOnEgg swaps them back.
  if (status == EggItemStatus::OnGame) {
    OpenDisplay();
    Events::hideStickerWithID.Raise(id);
  }
  // Raised for a locked sticker too: it cannot leave its slot, but the strip still has to scroll
  // under the finger.
  if (Events::onEasterEggGame_stickerDrag_begin.HasHandlers()) {
    auto args = std::make_shared<easterEggGame_stickerDrag_beginArgs>();
    args->status = status;
    // Points at the caller's event, which handlers may use during the raise but must not keep.
    args->eventData = &event;
    args->localPosition = startCatchPos_record;
    args->id = id;
    args->isLock = isLock;
    Events::onEasterEggGame_stickerDrag_begin.Raise(args);
  }
}

void MySliderScrollRectItem::OnDrag(engine::PointerEventData& event) {
  const glm::vec2 p = LocalPoint(event).value_or(startCatchPos_record);
  if (!isLock) {
    const glm::vec2 c = startCatchPos_record;
    const glm::vec2 o = startOffsetPos_record;
    const float half = facade ? facade->RectHeight() / 2 : 0;
    float dx = p.x - c.x;
    float dy = p.y - c.y;
    if (status == EggItemStatus::OnUi) {
      // In the strip the sticker only rises out of its slot; sideways the strip scrolls instead.
      dx = o.y < 0.01f ? 0 : -o.x;
      // The picture cannot sink below its slot: with a starting offset of 0 and a finger 15 down,
      // dy goes from -15 to 0.
      if (o.y + dy < 0) dy = -o.y;
      // The strip's decoration fades as the picture rises: with a half height of 100, an offset of
      // 25 leaves alpha 0.75, and at 100 it is gone.
      SetStripVisualsAlpha(half > 0 ? 1 - std::min((o.y + dy) / half, 1.0f) : 1);
      // Half the strip's height is the border between strip and egg. In a strip 200 high the
      // sticker leaves above 100 and comes back below 100; at exactly 100 it keeps its status. One
      // drag may cross the border several times.
      if (o.y + dy > half) {
        SetStatus(EggItemStatus::OnGame, true);
        if (Events::onEasterEggGame_stickerRemove.HasHandlers()) {
          auto args = std::make_shared<easterEggGame_stickerRemoveArgs>();
          args->id = id;
          Events::onEasterEggGame_stickerRemove.Raise(args);
        }
      }
    } else if (o.y + dy < half && facade) {
      // Back down within the strip's height: the sticker takes the slot under the finger.
      const int insertIndex = facade->CalcInsertIndex(facade->Inverse(GetDisplayWorldPos()));
      // Cancels the starting x, so the picture stands straight above its new slot; the insert
      // index was taken before this, while the picture was still under the finger.
      dx = -o.x;
      SetStatus(EggItemStatus::OnUi, true);
      if (Events::onEasterEggGame_stickerAdd.HasHandlers()) {
        auto args = std::make_shared<easterEggGame_stickerAddArgs>();
        args->id = id;
        args->insertIndex = insertIndex;
        args->item = engine::Ref<MySliderScrollRectItem>(this);
        Events::onEasterEggGame_stickerAdd.Raise(args);
      }
    }
    SetDisplayOffset({o.x + dx, o.y + dy});
  }
  if (Events::onEasterEggGame_stickerDrag_on.HasHandlers()) {
    auto args = std::make_shared<easterEggGame_stickerDrag_onArgs>();
    // Holds the status after a possible change above. This is how the strip learns that the
    // sticker has left and that it should stop scrolling.
    args->status = status;
    args->eventData = &event;
    args->localPosition = p;
    args->isLock = isLock;
    Events::onEasterEggGame_stickerDrag_on.Raise(args);
  }
  // Stamped on each move, also for a locked sticker, so the last one stands for the end of the
  // drag in OnPointerClick.
  endDragTime = static_cast<float>(engine::Time::GameTime());
}

void MySliderScrollRectItem::OnEndDrag(engine::PointerEventData& event) {
  if (!isLock) {
    if (status == EggItemStatus::OnUi) {
      // A sticker let go in the strip slides into its slot and drops its offset before the end
      // event goes out. One let go on the egg keeps its offset, which the strip reads to decide
      // where it lands.
      if (facade) facade->Refresh(true);
      SetDisplayOffset({0, 0});
      SetStripVisualsAlpha(1);
    } else {
      SetStripVisualsAlpha(0);
    }
  }
  if (Events::onEasterEggGame_stickerDrag_end.HasHandlers()) {
    auto args = std::make_shared<easterEggGame_stickerDrag_endArgs>();
    args->item = engine::Ref<MySliderScrollRectItem>(this);
    args->status = status;
    args->eventData = &event;
    args->localPosition = LocalPoint(event).value_or(glm::vec2(0));
    args->isLock = isLock;
    Events::onEasterEggGame_stickerDrag_end.Raise(args);
  }
}

}  // namespace Tessary

namespace Tessary::UI {
namespace {

using Events = GameResponse::EasterEgg;

// The list belongs to the current setting and is edited in place. Null means there is no current
// setting, and callers then skip the saving.
std::vector<StickerRecord>* CurrentStickers() {
  EasterEggMemoryData::EasterEggSetting* setting = EasterEggMemoryData::Instance()->Setting();
  return setting ? setting->stickerRecords() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(MySliderScrollRect);

// ---- The strip

void MySliderScrollRect::Bind(engine::Fields& fields) {
  fields("padding", padding)("space", space);
  fields("root_sticker", root_sticker)("rect_container", rect_container)("rect_gameAreaObj", rect_gameAreaObj);
}

void MySliderScrollRect::Init(EasterGameRoot* content) {
  if (hasInit) return;
  parent = engine::Ref<EasterGameRoot>(content);
  sr = GetNode().GetComponent<CFrameWork::MyScrollRect>();
  // Leaves hasInit false and subscribes to nothing, so the other calls stay without effect and
  // Init can be tried again.
  if (!sr) return;
  rect_content = sr->Content();
  list_content.clear();
  // These events are shared by the whole program, so each Add here needs its Remove in OnExit; the
  // hasInit check keeps a second Init from adding them twice.
  Events::onEasterEggGame_stickerDrag_begin.Add(this, &MySliderScrollRect::OnItemDragBegin);
  Events::onEasterEggGame_stickerDrag_on.Add(this, &MySliderScrollRect::OnItemDragOn);
  Events::onEasterEggGame_stickerDrag_end.Add(this, &MySliderScrollRect::OnItemDragEnd);
  Events::onEasterEggGame_stickerRemove.Add(this, &MySliderScrollRect::OnItemRemove);
  Events::onEasterEggGame_stickerAdd.Add(this, &MySliderScrollRect::OnItemAdd);
  Events::onPlayClickToPutSticker.Add(this, &MySliderScrollRect::OnPlayClickToPutSticker);
  padding_top = EasterGameRoot::TopHeight();
  padding_bottom = EasterGameRoot::BottomHeight;
  if (rect_gameAreaObj) {
    const glm::vec2 canvas = GameUtil::GetUICanvasSize();
    // Fits the area between the two bars. With a canvas 1600 high, a top of 200 and a bottom of
    // 300, the centre moves up by 50 and the height becomes 1100.
    rect_gameAreaObj->SetAnchoredPosition({0, (padding_bottom - padding_top) / 2});
    rect_gameAreaObj->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, canvas.x);
    rect_gameAreaObj->SetSizeWithCurrentAnchors(engine::Axis::Vertical, canvas.y - padding_top - padding_bottom);
    // Read after the resize above, from two opposite corners. The half depth of 0.5 lets points
    // slightly off the area's plane count as inside. The bounds are not worked out again later, so
    // a change of layout needs a new Init.
    const auto corners = rect_gameAreaObj->WorldCorners();
    const glm::vec3 center = rect_gameAreaObj->WorldPosition();
    const glm::vec3 extents{std::abs(corners[2].x - corners[0].x) / 2, std::abs(corners[2].y - corners[0].y) / 2, 0.5f};
    bounds_gameArea = {center - extents, center + extents};
  }
  hasInit = true;
}

void MySliderScrollRect::OnExit() {
  Events::onEasterEggGame_stickerDrag_begin.Remove(this, &MySliderScrollRect::OnItemDragBegin);
  Events::onEasterEggGame_stickerDrag_on.Remove(this, &MySliderScrollRect::OnItemDragOn);
  Events::onEasterEggGame_stickerDrag_end.Remove(this, &MySliderScrollRect::OnItemDragEnd);
  Events::onEasterEggGame_stickerRemove.Remove(this, &MySliderScrollRect::OnItemRemove);
  Events::onEasterEggGame_stickerAdd.Remove(this, &MySliderScrollRect::OnItemAdd);
  Events::onPlayClickToPutSticker.Remove(this, &MySliderScrollRect::OnPlayClickToPutSticker);
  // Lets a later Init subscribe and measure again.
  hasInit = false;
}

float MySliderScrollRect::RectHeight() const { return rect_content ? rect_content->Size().y : 0; }

float MySliderScrollRect::ContentAnchorPosX() const { return rect_content ? rect_content->AnchoredPosition().x : 0; }

MySliderScrollRectItem* MySliderScrollRect::FindItem(int id) const {
  for (const auto& item : list_content) {
    if (item && item->Id() == id) return item.Get();
  }
  return nullptr;
}

void MySliderScrollRect::Reset() {
  if (!hasInit || !rect_content) return;
  list_content.clear();
  const std::vector<StickerRecord>* stickers = CurrentStickers();
  auto placed = [&](int id) {
    return stickers && std::ranges::any_of(*stickers, [id](const StickerRecord& s) { return s.index == id; });
  };
  std::vector<engine::Ref<engine::Node>> children;
  for (size_t i = 0; i < rect_content->ChildCount(); ++i) children.push_back(rect_content->Child(i));
  for (size_t i = 0; i < children.size(); ++i) {
    auto item = children[i]->GetComponent<MySliderScrollRectItem>();
    if (!item) continue;
    // The id is the child's position, and children without a sticker component use up a number as
    // well: if child 0 is a decoration, the first sticker has id 1. Reordering the children
    // changes which sticker a saved record means.
    const int id = static_cast<int>(i);
    item->DoReset(id, placed(id), this);
    list_content.push_back(item);
  }
  if (stickers) {
    // Runs once the list is complete, since FindItem searches it. Each restored sticker goes last
    // among its siblings, so later records lie on top of earlier ones. A record whose id has no
    // item is skipped.
    for (const StickerRecord& sticker : *stickers) {
      MySliderScrollRectItem* item = FindItem(sticker.index);
      if (item && item->IsHide()) item->SetOnGame(sticker.GetV2());
    }
  }
  Refresh(false);
  rect_content->SetAnchoredPosition({0, 0});
}

void MySliderScrollRect::DoReset() {
  // Sorted first because SetOnUI puts each item last among its siblings in turn, which leaves the
  // siblings in id order too. The saved records are not touched here.
  std::ranges::sort(list_content, {}, [](const auto& item) { return item ? item->Id() : 0; });
  for (const auto& item : list_content) {
    if (!item) continue;
    item->SetIsHide(false);
    item->SetOnUI();
    item->OpenDisplay();
  }
  Refresh(false);
}

void MySliderScrollRect::Refresh(bool withAnimation, int withOutId) {
  if (!hasInit) return;
  CalcContentWidth();
  CalcItemAnimation(withAnimation, withOutId);
}

void MySliderScrollRect::RefreshMask() {
  for (const auto& item : list_content) {
    if (item) item->RefreshMask();
  }
}

void MySliderScrollRect::CalcContentWidth() {
  if (!rect_content) return;
  const int n = static_cast<int>(std::ranges::count_if(list_content, [](const auto& i) { return i && !i->IsHide(); }));
  // Two paddings, the items and the gaps between them: padding 20, items 100 wide and space 10
  // give 40 + 300 + 20 = 360 for three. Zero items are handled apart, as the gap term would count
  // -1 gaps.
  const float width = n == 0 ? 0 : 2 * padding + singleItemWidth * n + space * (n - 1);
  rect_content->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, width);
}

void MySliderScrollRect::CalcItemAnimation(bool withAnimation, int withOutId) {
  int k = 0;
  for (const auto& item : list_content) {
    if (!item || item->IsHide()) continue;
    // The left-out item still uses up its slot number. If it holds slot 1, the others go to 0 and
    // 2 and its place stays open.
    if (item->Id() != withOutId) item->DoAnimation_move({CalcItemPosX(k), 0}, withAnimation);
    ++k;
  }
}

int MySliderScrollRect::CalcInsertIndex(float x) const {
  int k = 0;
  for (const auto& item : list_content) {
    if (!item || item->IsHide()) continue;
    // Counts the slots whose centre lies left of x. With padding 20, items 100 wide and space 10
    // the centres are 70, 180 and 290, so x = 200 gives 2. Centres rise with k, so the first one
    // not passed ends the search; beyond the last, the result is the number of unhidden items.
    if (padding + singleItemWidth / 2 + (singleItemWidth + space) * k < x) {
      ++k;
    } else {
      break;
    }
  }
  return k;
}

float MySliderScrollRect::Inverse(glm::vec3 worldPosition) const {
  // Slot positions are counted in the content's own space, so a world point has to be brought
  // there, which also takes the scroll position into account.
  return rect_content ? rect_content->InverseTransformPoint(worldPosition).x : worldPosition.x;
}

glm::vec3 MySliderScrollRect::GetPlayAreaWorldPos() const {
  return rect_gameAreaObj ? rect_gameAreaObj->WorldPosition() : GetNode().WorldPosition();
}

bool MySliderScrollRect::PlayAreaContains(glm::vec3 point) const { return bounds_gameArea.Contains(point); }

glm::vec3 MySliderScrollRect::ClosestPlayAreaPoint(glm::vec3 point) const {
  // Each axis is clamped by itself: a point too far right changes in x alone, and a point inside
  // comes back unchanged.
  return glm::clamp(point, bounds_gameArea.min, bounds_gameArea.max);
}

void MySliderScrollRect::SetItemOnGame(int id, glm::vec3 worldPosition) {
  if (!hasInit) return;
  MySliderScrollRectItem* item = FindItem(id);
  if (!item) return;
  // Hidden before Refresh, so the remaining stickers close the gap.
  item->DoHide();
  item->SetOnGame_WorldPos(worldPosition);
  Refresh(true);
  // Comes back to this class through OnPlayClickToPutSticker, which records the landing place. The
  // item must therefore already stand at its world position.
  Events::onPlayClickToPutSticker.Raise(id);
  EasterEggMemoryData::Instance()->Statistic_click_object(SelectType::Sticker, id);
}

void MySliderScrollRect::OnItemDragBegin(const std::shared_ptr<easterEggGame_stickerDrag_beginArgs>& args) {
  if (!hasInit || !args) return;
  // Decided once, at the start: a drag that begins on the egg does not scroll the strip, even if
  // the sticker is brought back into it.
  followTheDrag = args->status == EggItemStatus::OnUi;
  // The payload lends the item's own pointer event for the raise; the scroll view goes on with that very event.
  if (followTheDrag && sr && args->eventData)
    sr->CallOnBeginDrag(const_cast<engine::PointerEventData&>(*args->eventData));
}

void MySliderScrollRect::OnItemDragOn(const std::shared_ptr<easterEggGame_stickerDrag_onArgs>& args) {
  if (!hasInit || !followTheDrag || !args || !args->eventData || !sr) return;
  auto& event = const_cast<engine::PointerEventData&>(*args->eventData);
  if (args->status == EggItemStatus::OnUi) {
    sr->CallOnDrag(event);
  } else {
    // The sticker has left the strip: the strip stops where it is.
    followTheDrag = false;
    sr->CallOnEndDrag(event);
  }
}

void MySliderScrollRect::OnItemDragEnd(const std::shared_ptr<easterEggGame_stickerDrag_endArgs>& args) {
  if (!hasInit || !args) return;
  // Still set when the sticker did not leave the strip, so the scroll view is owed its end call;
  // otherwise OnItemDragOn has already made it.
  if (followTheDrag) {
    followTheDrag = false;
    if (sr && args->eventData) sr->CallOnEndDrag(const_cast<engine::PointerEventData&>(*args->eventData));
  }
  MySliderScrollRectItem* item = args->item.Get();
  if (!item) return;
  if (args->status == EggItemStatus::OnUi) {
    item->ChangeTransformParent(root_sticker);
    if (std::vector<StickerRecord>* stickers = CurrentStickers()) {
      // A sticker back in the strip is no longer part of the egg, so its record goes. For one that
      // had none this does nothing.
      std::erase_if(*stickers, [id = item->Id()](const StickerRecord& s) { return s.index == id; });
    }
    // The lock depends on the status, so a sticker returned from the egg gets its lock back here.
    RefreshMask();
    return;
  }
  // Done before the drop, because the recorded position is relative to the node's parent and is
  // later restored under this container.
  item->ChangeTransformParent(rect_container);
  DropOnEgg(*item);
}

void MySliderScrollRect::OnItemRemove(const std::shared_ptr<easterEggGame_stickerRemoveArgs>& args) {
  if (!hasInit || !args) return;
  MySliderScrollRectItem* item = FindItem(args->id);
  if (!item) return;
  // The item stays in list_content, so FindItem still reaches it while it is on the egg.
  item->SetIsHide(true);
  Refresh(true);
}

void MySliderScrollRect::OnItemAdd(const std::shared_ptr<easterEggGame_stickerAddArgs>& args) {
  if (!hasInit || !args) return;
  if (sr) sr->StopMovement();
  auto found = std::ranges::find_if(list_content, [&](const auto& i) { return i && i->Id() == args->id; });
  if (found == list_content.end()) return;
  // Copied out first, as the erase makes the iterator invalid and would drop the list's reference.
  engine::Ref<MySliderScrollRectItem> item = *found;
  list_content.erase(found);
  const int insertIndex = args->insertIndex;
  auto at = list_content.end();
  // The index counts unhidden items, so it has to be turned into a list position. With A, B
  // hidden, C and D, index 1 means before C, giving A, B, item, C, D. An index past the last
  // unhidden item leaves the position at the end.
  if (insertIndex >= 0 && insertIndex < static_cast<int>(list_content.size())) {
    int rank = 0;
    for (auto it = list_content.begin(); it != list_content.end(); ++it) {
      if (!*it || (*it)->IsHide()) continue;
      if (rank == insertIndex) {
        at = it;
        break;
      }
      ++rank;
    }
  }
  list_content.insert(at, item);
  float x = CalcItemPosX(insertIndex);
  // During the drag the item may still hang under the container, which does not scroll with the
  // content. A slot at 180 with the content at -50 then lies at 130.
  if (rect_container && item->GetNode().Parent() == rect_container) x += ContentAnchorPosX();
  item->ChangeRectAnchorPos({x, 0});
  // Shown again before Refresh, so the width and the slot count include it.
  item->SetIsHide(false);
  // The item already stands in its slot and is still held. Leaving it out also spares its scale
  // tween, which DoAnimation_move would cut short.
  Refresh(true, item->Id());
}

void MySliderScrollRect::OnPlayClickToPutSticker(int id) {
  if (MySliderScrollRectItem* item = FindItem(id)) DropOnEgg(*item);
}

void MySliderScrollRect::RecordSticker(int id, glm::vec2 offset) {
  std::vector<StickerRecord>* stickers = CurrentStickers();
  if (!stickers) return;
  auto found = std::ranges::find(*stickers, id, &StickerRecord::index);
  // One record for each id: moving a placed sticker updates its entry and keeps its position in
  // the list.
  if (found != stickers->end()) {
    found->SetV2(offset);
  } else {
    stickers->emplace_back(id, offset);
  }
}

void MySliderScrollRect::DropOnEgg(MySliderScrollRectItem& item) {
  const glm::vec3 at = item.GetDisplayWorldPos();
  const int id = item.Id();
  if (PlayAreaContains(at)) {
    item.HideDisplay();
    if (Events::displayStickerWithID.HasHandlers()) Events::displayStickerWithID.Raise(at, id);
    RecordSticker(id, item.GetDisplayAnchorPos());
    return;
  }
  // Outside the play area the sticker glides back to the nearest point inside it.
  const glm::vec3 target = ClosestPlayAreaPoint(at);
  // The target as the picture's offset: where it is now, moved by the glide in the item's own space.
  const glm::vec3 glide = item.GetNode().InverseTransformPoint(target) - item.GetNode().InverseTransformPoint(at);
  // Saved before the glide begins, with the place where it will end, so the record does not depend
  // on the tween finishing. A picture at 600 that glides by -40 is recorded at 560.
  RecordSticker(id, item.GetDisplayAnchorPos() + glm::vec2(glide));
  item.DoAnimation_displayMove(target, [](MySliderScrollRectItem& moved) {
    // The fixed copy takes over after the glide, at the picture's final position; until then the
    // picture itself is what moves on screen.
    moved.HideDisplay();
    if (Events::displayStickerWithID.HasHandlers()) {
      Events::displayStickerWithID.Raise(moved.GetDisplayWorldPos(), moved.Id());
    }
  });
}

}  // namespace Tessary::UI
