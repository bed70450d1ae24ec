/*
 * Connects a movable tile with the slot that holds it and with the page behind it. ZDragItem's
 * pointer events arrive at TitleItem, which tells taps from drags and passes both on through the
 * handlers in its TitleData. Tile and slot refer to each other, through m_curPosItem and
 * childRect, and MoveToIndxe sets both ends together. A slot's Init has to run before its tile can
 * hear events, and SetData supplies the category to show.
 */
#include "ui/widgets/sort/title_items.h"

#include "engine/anim/tween.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "ui/widgets/sort/z_drag_item.h"
#include "ui/widgets/text/localization_method_extends.h"

namespace Tessary::UI {
namespace {

constexpr float kPressedScale = 1.1f;
constexpr float kPressSeconds = 0.2f;
constexpr float kMoveSeconds = 0.2f;

}  // namespace

ENGINE_COMPONENT(TitleItem);
ENGINE_COMPONENT(PostionItem);

bool TitleData::IsLocked() const { return pictureClass && DataHelper::PicClassIsLocked(pictureClass->id()); }

void TitleItem::Init() {
  ZDragItem* drag = dragItem.Get();
  if (!drag) return;
  drag->onBeginDragHandle.Set(this, &TitleItem::OnBeginDrag);
  drag->onDragHandle.Set(this, &TitleItem::OnDrag);
  drag->onEndDragHandle.Set(this, &TitleItem::OnEndDrag);
  drag->onPointerDownHandle.Set(this, &TitleItem::OnPointerDown);
  drag->onPointerUpHandle.Set(this, &TitleItem::OnPointerUp);
  // The slot is read when the data is asked for, so the answer follows the tile. The std::any
  // holds a Ref to PostionItem, and a std::any_cast has to name that exact type.
  drag->GetCustomDataHandle.Set(this, [this] { return std::any(m_curPosItem); });
}

void TitleItem::SetTitle(engine::Ref<PostionItem> postionItem, std::shared_ptr<TitleData> data) {
  m_curPosItem = postionItem;
  m_titleData = std::move(data);
  SetUI();
}

void TitleItem::SetUI() {
  if (!m_titleData) {
    engine::LogError("titleItem.titleData 为空， name= {}", GetNode().Name());
    return;
  }
  bool locked = false;
  if (!m_titleData->pictureClass) {
    engine::LogError("titleItem.titleData.pictureClass 为空， name= {}", GetNode().Name());
  } else {
    const std::string& name = m_titleData->pictureClass->name();
    SetLocalizationText(title_normal, name);
    SetLocalizationText(title_lock, name);
    locked = m_titleData->IsLocked();
  }
  if (normalContent) normalContent->SetActive(!locked);
  if (lockContent) lockContent->SetActive(locked);
  // Only dragging is switched off: ZDragItem still reports presses, so a locked tile can be
  // tapped.
  if (ZDragItem* drag = dragItem.Get()) drag->enableDrag = !locked;
}

// The slot the tile came from is not cleared here, so the caller empties it first, as
// MoveChileToIndex and OnTileBeginDrag do.
void TitleItem::MoveToIndxe(engine::Ref<PostionItem> postionItem, bool ani) {
  PostionItem* slot = postionItem.Get();
  if (!slot) return;
  m_curPosItem = postionItem;
  slot->childRect = engine::Ref<TitleItem>(this);
  engine::Node& node = GetNode();
  if (slot->childRoot && node.ParentPtr() == slot->childRoot.Get() && node.LocalPosition() == glm::vec3(0)) return;
  // The tile gets its new parent before it moves, because the target position of zero is relative
  // to the slot's childRoot.
  if (slot->childRoot) node.SetParent(slot->childRoot, true);
  if (ani) {
    engine::Tween::LocalMove(NodeRef(), {0, 0, 0}, kMoveSeconds);
  } else {
    node.SetLocalPosition({0, 0, 0});
  }
}

void TitleItem::OnPointerDown() {
  engine::Tween::Scale(NodeRef(), kPressedScale, kPressSeconds);
  hasDraging = false;
  pointerDownTime = engine::Time::RealtimeSinceStartup();
}

void TitleItem::OnPointerUp() {
  engine::Tween::Scale(NodeRef(), 1, kPressSeconds);
  // A press at 10.0 s released at 10.8 s lasts 0.8 s and is a tap; released at 11.2 s, or after a
  // drag began, it is not.
  const bool tap = !hasDraging && engine::Time::RealtimeSinceStartup() - pointerDownTime <= kLongestTap;
  if (tap && m_titleData && m_titleData->pictureClass && m_titleData->onClickHandle) {
    m_titleData->onClickHandle(*m_titleData->pictureClass);
  }
}

void TitleItem::OnBeginDrag() {
  hasDraging = true;
  if (m_titleData && m_titleData->onBeginDragHandle) m_titleData->onBeginDragHandle(*this);
}

void TitleItem::OnDrag(engine::PointerEventData& event) {
  if (m_titleData && m_titleData->onDragHandle) m_titleData->onDragHandle(*this, event);
}

void TitleItem::OnEndDrag() {
  if (m_titleData && m_titleData->onEndDragHandle) m_titleData->onEndDragHandle(*this);
}

void TitleItem::Bind(engine::Fields& fields) {
  fields.Optional("dragItem", dragItem).Optional("normalContent", normalContent).Optional("lockContent", lockContent);
  fields.Optional("title_normal", title_normal).Optional("title_lock", title_lock);
}

void PostionItem::Init(int idx) {
  m_index = idx;
  GetNode().SetName("pos_" + std::to_string(idx));
  if (TitleItem* tile = childRect.Get()) tile->Init();
}

void PostionItem::SetData(std::shared_ptr<TitleData> titleData) {
  // Read before titleData is moved into the tile, because the move leaves the local pointer null.
  const bool locked = titleData && titleData->IsLocked();
  if (TitleItem* tile = childRect.Get()) tile->SetTitle(engine::Ref<PostionItem>(this), std::move(titleData));
  if (dropObj) dropObj->SetActive(!locked);
}

void PostionItem::MoveChileToIndex(engine::Ref<PostionItem> postionItem) {
  TitleItem* tile = childRect.Get();
  if (!tile || !postionItem) return;
  // Emptied before the move, so that the tile is not held by two slots; this slot then stands as
  // the hole for the next tile.
  childRect.Reset();
  tile->MoveToIndxe(postionItem, true);
}

void PostionItem::Bind(engine::Fields& fields) {
  fields.Optional("rootRect", rootRect).Optional("dropObj", dropObj).Optional("childRoot", childRoot);
  fields.Optional("childRect", childRect);
}

}  // namespace Tessary::UI
