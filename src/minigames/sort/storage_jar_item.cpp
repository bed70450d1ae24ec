#include "minigames/sort/storage_jar_item.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/sort/jar_sub_engine_game_ctrl.h"

namespace Tessary {

ENGINE_COMPONENT(StorageJarItem);

namespace {

constexpr float kSlideSeconds = 0.2f;

}  // namespace

void StorageJarItem::Bind(engine::Fields& fields) {
  fields("jartype", jartype)("trans_render", trans_render)("collider2D", collider2D);
}

void StorageJarItem::LookUpRenderer() {
  if (haveInit) return;
  haveInit = true;
  if (trans_render) renderer = trans_render->GetComponentInChildren<engine::SpriteRenderer>();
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
  if (!needAnimation) return;
  sequence.Kill();
  sequence = engine::Sequence::Create(NodeRef());
  sequence.Append(engine::Tween::LocalMoveX(NodeRef(), CalcCurXByIndex(), kSlideSeconds));
}

void StorageJarItem::ResetPosition(float localY) {
  if (!ctrl) return;
  ChangePositionWithX(CalcCurXByIndex());
  ChangePositionWithY(localY);
}

void StorageJarItem::ChangePositionWithX(float x) {
  if (!ctrl) return;
  const float half = ctrl->TotalLength() / 2;
  glm::vec3 position = GetNode().LocalPosition();
  position.x = std::clamp(x, -half, half);
  GetNode().SetLocalPosition(position);
}

void StorageJarItem::ChangePositionWithY(float y) {
  glm::vec3 position = GetNode().LocalPosition();
  position.y = y;
  GetNode().SetLocalPosition(position);
}

void StorageJarItem::ChangePositionWithOffsetX(float dirX) {
  if (!ctrl) return;
  ChangePositionWithX(GetNode().LocalPosition().x + dirX);
  ctrl->CheckIfNeedChangeIndex(*this);
}

void StorageJarItem::SetOrderToFront() {
  if (renderer && ctrl) renderer->SetSortingOrder(ctrl->SortRenderCount() + 2);
}

int StorageJarItem::SortingOrder() const { return renderer ? renderer->SortingOrder() : 0; }

int StorageJarItem::CompareOrder(const StorageJarItem* other, glm::vec3) const {
  return other ? SortingOrder() - other->SortingOrder() : 1;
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
