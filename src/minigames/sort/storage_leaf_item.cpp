/*
 * Draws and animates a leaf by its slot, with the render order following the index. SetData
 * attaches the game before the other calls; a change of slot or a put-down refreshes the order
 * along with the movement.
 */
#include "minigames/sort/storage_leaf_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/sort/leaf_sub_engine_game_ctrl.h"

namespace Tessary {

template class StorageSortItem<StorageLeafItem, Leaf_SubEngineGameCtrl>;
ENGINE_COMPONENT(StorageLeafItem);

namespace {

constexpr float kLiftScale = 1.2f;
constexpr float kLiftSeconds = 0.2f;
constexpr float kSettleSeconds = 0.15f;

}  // namespace

void StorageLeafItem::Bind(engine::Fields& fields) {
  fields("leaftype", leaftype)("trans_render", trans_render)("collider2D", collider2D);
}

void StorageLeafItem::SetData(engine::Ref<Leaf_SubEngineGameCtrl> owner, int slot) {
  Attach(owner, slot);
  RefreshRenderOrder();
}

void StorageLeafItem::RefreshRenderOrder() {
  if (renderer) renderer->SetSortingOrder(index + 2);
}

float StorageLeafItem::CalcCurXByIndex() const { return ctrl ? ctrl->GetLeafOffsetXByIndex(index) : 0; }

// The order is refreshed after the base call because it is computed from the index which that call
// has just set: slot 3 draws at 5.
void StorageLeafItem::DoChangeIndex(bool needAnimation, int slot) {
  if (slot == index) return;
  StorageSortItem::DoChangeIndex(needAnimation, slot);
  RefreshRenderOrder();
}

void StorageLeafItem::DoAnimation_PickUp() {
  RestartSequence().Append(engine::Tween::Scale(NodeRef(), kLiftScale, kLiftSeconds));
}

void StorageLeafItem::DoAnimation_PutDown() {
  if (!ctrl) return;
  RefreshRenderOrder();
  // Shrinking fills the first 0.15 s and the slide follows it, ending at 0.35 s.
  RestartSequence()
      .Insert(0, engine::Tween::Scale(NodeRef(), 1.0f, kSettleSeconds))
      .Insert(kSettleSeconds, engine::Tween::LocalMoveX(NodeRef(), CalcCurXByIndex(), kSlideSeconds));
  AppendEndOfDrop();
}

}  // namespace Tessary
