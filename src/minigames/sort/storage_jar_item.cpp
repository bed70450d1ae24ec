/*
 * Keeps a jar at its slot's x and its shelf's y, and slides it back after a drop. SetData attaches
 * the game first; without it, ResetPosition and the put-down change nothing.
 */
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
  Attach(owner, slot);
  if (renderer) renderer->SetSortingOrder(slot);
  if (collider2D) collider2D->SetSize(generalSize);
}

float StorageJarItem::CalcCurXByIndex() const { return ctrl ? ctrl->GetJarOffsetXByIndex(index) : 0; }

// The base sets only x and the second step only y, so neither undoes the other.
void StorageJarItem::ResetPosition(float localY) {
  if (!ctrl) return;
  StorageSortItem::ResetPosition();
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

// A jar has no lift of its own; killing the sequence keeps a slide still under way from moving the
// jar while it is dragged.
void StorageJarItem::DoAnimation_PickUp() {
  sequence.Kill();
  sequence = {};
}

void StorageJarItem::DoAnimation_PutDown() {
  if (!ctrl) return;
  RestartSequence().Append(engine::Tween::LocalMoveX(NodeRef(), CalcCurXByIndex(), kSlideSeconds));
  AppendEndOfDrop();
}

}  // namespace Tessary
