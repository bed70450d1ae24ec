#include "minigames/sort/storage_book_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/sort/book_sub_engine_game_ctrl.h"

namespace Tessary {

template class StorageSortItem<StorageBookItem, Book_SubEngineGameCtrl>;
ENGINE_COMPONENT(StorageBookItem);

namespace {

constexpr float kLiftHeight = 0.3f;
constexpr float kLiftSeconds = 0.25f;
constexpr float kDropSlideDelay = 0.15f;

}  // namespace

void StorageBookItem::Bind(engine::Fields& fields) {
  fields("booktype", booktype)("size", size)("offsetY", offsetY);
  fields("trans_render", trans_render)("collider2D", collider2D);
}

float StorageBookItem::SetData(engine::Ref<Book_SubEngineGameCtrl> owner, int slot) {
  LookUpRenderer();
  ctrl = owner;
  index = slot;
  if (trans_render) trans_render->SetLocalPosition({0, offsetY, 0});
  if (renderer) renderer->SetSortingOrder(slot + 2);
  if (collider2D) collider2D->SetSize(size);
  return size.x;
}

float StorageBookItem::CalcCurXByIndex() const { return ctrl ? ctrl->GetBookOffsetXByIndex(index) + size.x / 2 : 0; }

void StorageBookItem::DoChangeIndex(bool needAnimation, int slot) {
  if (slot == index) return;
  index = slot;
  if (needAnimation) SlideToSlot();
}

void StorageBookItem::ResetPosition() {
  if (!ctrl) return;
  ChangePositionWithX(CalcCurXByIndex());
}

void StorageBookItem::SetOrderToFront() {
  if (renderer && ctrl) renderer->SetSortingOrder(ctrl->SortRenderCount());
}

void StorageBookItem::DoAnimation_PickUp() {
  sequence.Kill();
  sequence = engine::Sequence::Create(NodeRef());
  sequence.Append(engine::Tween::LocalMoveY(NodeRef(), kLiftHeight, kLiftSeconds));
}

void StorageBookItem::DoAnimation_PutDown() {
  if (!ctrl) return;
  sequence.Kill();
  engine::Ref<StorageBookItem> self(this);
  sequence = engine::Sequence::Create(NodeRef());
  sequence.Insert(0, engine::Tween::LocalMoveY(NodeRef(), 0, kLiftSeconds))
      .Insert(kDropSlideDelay, engine::Tween::LocalMoveX(NodeRef(), CalcCurXByIndex(), kSlideSeconds))
      .AppendCallback([self] {
        if (!self) return;
        self->sequence = {};
        self->ResetPosition();
        if (self->ctrl) self->ctrl->CheckWin();
      });
}

}  // namespace Tessary
