#include "minigames/sort/storage_leaf_item.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/sort/leaf_sub_engine_game_ctrl.h"

namespace Tessary {

ENGINE_COMPONENT(StorageLeafItem);

namespace {

constexpr float kLiftScale = 1.2f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kSettleSeconds = 0.15f;
constexpr float kSlideSeconds = 0.2f;

}  // namespace

void StorageLeafItem::Bind(engine::Fields& fields) {
  fields("leaftype", leaftype)("trans_render", trans_render)("collider2D", collider2D);
}

void StorageLeafItem::LookUpRenderer() {
  if (haveInit) return;
  haveInit = true;
  if (trans_render) renderer = trans_render->GetComponentInChildren<engine::SpriteRenderer>();
}

void StorageLeafItem::SetData(engine::Ref<Leaf_SubEngineGameCtrl> owner, int slot) {
  LookUpRenderer();
  ctrl = owner;
  index = slot;
  RefreshRenderOrder();
}

void StorageLeafItem::RefreshRenderOrder() {
  if (renderer) renderer->SetSortingOrder(index + 2);
}

float StorageLeafItem::CalcCurXByIndex() const { return ctrl ? ctrl->GetLeafOffsetXByIndex(index) : 0; }

void StorageLeafItem::DoChangeIndex(bool needAnimation, int slot) {
  if (slot == index) return;
  index = slot;
  RefreshRenderOrder();
  if (!needAnimation) return;
  sequence.Kill();
  sequence = engine::Sequence::Create(NodeRef());
  sequence.Append(engine::Tween::LocalMoveX(NodeRef(), CalcCurXByIndex(), kSlideSeconds));
}

void StorageLeafItem::ResetPosition() {
  if (!ctrl) return;
  ChangePositionWithX(CalcCurXByIndex());
}

void StorageLeafItem::ChangePositionWithX(float x) {
  if (!ctrl) return;
  const float half = ctrl->TotalLength() / 2;
  glm::vec3 position = GetNode().LocalPosition();
  position.x = std::clamp(x, -half, half);
  GetNode().SetLocalPosition(position);
}

void StorageLeafItem::ChangePositionWithOffsetX(float dirX) {
  if (!ctrl) return;
  ChangePositionWithX(GetNode().LocalPosition().x + dirX);
  ctrl->CheckIfNeedChangeIndex(*this);
}

int StorageLeafItem::SortingOrder() const { return renderer ? renderer->SortingOrder() : 0; }

int StorageLeafItem::CompareOrder(const StorageLeafItem* other, glm::vec3) const {
  return other ? SortingOrder() - other->SortingOrder() : 1;
}

void StorageLeafItem::DoAnimation_PickUp() {
  sequence.Kill();
  sequence = engine::Sequence::Create(NodeRef());
  sequence.Append(engine::Tween::Scale(NodeRef(), kLiftScale, kLiftSeconds));
}

void StorageLeafItem::DoAnimation_PutDown() {
  if (!ctrl) return;
  sequence.Kill();
  RefreshRenderOrder();
  engine::Ref<StorageLeafItem> self(this);
  sequence = engine::Sequence::Create(NodeRef());
  sequence.Insert(0, engine::Tween::Scale(NodeRef(), 1.0f, kSettleSeconds))
      .Insert(kSettleSeconds, engine::Tween::LocalMoveX(NodeRef(), CalcCurXByIndex(), kSlideSeconds))
      .AppendCallback([self] {
        if (!self) return;
        self->sequence = {};
        self->ResetPosition();
        if (self->ctrl) self->ctrl->CheckWin();
      });
}

}  // namespace Tessary
