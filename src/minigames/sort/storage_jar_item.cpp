#include "minigames/sort/storage_jar_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/sort/jar_sub_engine_game_ctrl.h"

namespace Tessary {

template class StorageSortItem<StorageJarItem, Jar_SubEngineGameCtrl>;
ENGINE_COMPONENT(StorageJarItem);

void StorageJarItem::Bind(engine::Fields& fields) {
  fields("jartype", jartype)("trans_render", trans_render)("collider2D", collider2D);
}

void StorageJarItem::SetData(engine::Ref<Jar_SubEngineGameCtrl> owner, int slot) {
  LookUpRenderer();
  ctrl = owner;
  index = slot;
  if (renderer) renderer->SetSortingOrder(slot);
  if (collider2D) collider2D->SetSize(generalSize);
}

float StorageJarItem::CalcCurXByIndex() const { return ctrl ? ctrl->GetJarOffsetXByIndex(index) : 0; }

void StorageJarItem::DoChangeIndex(bool needAnimation, int slot) {
  if (slot == index) return;
  index = slot;
  if (needAnimation) SlideToSlot();
}

void StorageJarItem::ResetPosition(float localY) {
  if (!ctrl) return;
  ChangePositionWithX(CalcCurXByIndex());
  ChangePositionWithY(localY);
}

void StorageJarItem::ChangePositionWithY(float y) {
  glm::vec3 position = GetNode().LocalPosition();
  position.y = y;
  GetNode().SetLocalPosition(position);
}

void StorageJarItem::SetOrderToFront() {
  if (renderer && ctrl) renderer->SetSortingOrder(ctrl->SortRenderCount() + 2);
}

void StorageJarItem::DoAnimation_PickUp() {
  sequence.Kill();
  sequence = {};
}

void StorageJarItem::DoAnimation_PutDown() {
  if (!ctrl) return;
  sequence.Kill();
  engine::Ref<StorageJarItem> self(this);
  sequence = engine::Sequence::Create(NodeRef());
  sequence.Append(engine::Tween::LocalMoveX(NodeRef(), CalcCurXByIndex(), kSlideSeconds)).AppendCallback([self] {
    if (!self) return;
    self->sequence = {};
    self->ChangePositionWithX(self->CalcCurXByIndex());
    if (self->ctrl) self->ctrl->CheckWin();
  });
}

}  // namespace Tessary
