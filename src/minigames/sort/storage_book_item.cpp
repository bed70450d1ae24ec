#include "minigames/sort/storage_book_item.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/sort/book_sub_engine_game_ctrl.h"

namespace Tessary {

ENGINE_COMPONENT(StorageBookItem);

namespace {

constexpr float kLiftHeight = 0.3f;
constexpr float kLiftSeconds = 0.25f;
constexpr float kSlideSeconds = 0.2f;
constexpr float kDropSlideDelay = 0.15f;

}  // namespace

void StorageBookItem::Bind(engine::Fields& fields) {
  fields("booktype", booktype)("size", size)("offsetY", offsetY);
  fields("trans_render", trans_render)("collider2D", collider2D);
}

void StorageBookItem::LookUpRenderer() {
  if (haveInit) return;
  haveInit = true;
  if (trans_render) renderer = trans_render->GetComponentInChildren<engine::SpriteRenderer>();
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

float StorageBookItem::HalfLength() const { return ctrl ? ctrl->TotalLength() / 2 : 0; }

float StorageBookItem::CalcCurXByIndex() const { return ctrl ? ctrl->GetBookOffsetXByIndex(index) + size.x / 2 : 0; }

void StorageBookItem::DoChangeIndex(bool needAnimation, int slot) {
  if (slot == index) return;
  index = slot;
  if (!needAnimation) return;
  sequence.Kill();
  sequence = engine::Sequence::Create(NodeRef());
  sequence.Append(engine::Tween::LocalMoveX(NodeRef(), CalcCurXByIndex(), kSlideSeconds));
}

void StorageBookItem::ResetPosition() {
  if (!ctrl) return;
  ChangePositionWithX(CalcCurXByIndex());
}

void StorageBookItem::ChangePositionWithX(float x) {
  if (!ctrl) return;
  glm::vec3 position = GetNode().LocalPosition();
  position.x = std::clamp(x, -HalfLength(), HalfLength());
  GetNode().SetLocalPosition(position);
}

void StorageBookItem::ChangePositionWithOffsetX(float dirX) {
  if (!ctrl) return;
  ChangePositionWithX(GetNode().LocalPosition().x + dirX);
  ctrl->CheckIfNeedChangeIndex(*this);
}

void StorageBookItem::SetOrderToFront() {
  if (renderer && ctrl) renderer->SetSortingOrder(ctrl->SortRenderCount());
}

int StorageBookItem::SortingOrder() const { return renderer ? renderer->SortingOrder() : 0; }

int StorageBookItem::CompareOrder(const StorageBookItem* other, glm::vec3) const {
  return other ? SortingOrder() - other->SortingOrder() : 1;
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
