/*
 * Matches berries to slots by colour. The colours are bound fields, so SetData on a berry only
 * attaches it, while a slot also takes its touch radius from the caller. The shared base calls the
 * match check on put-down and CompareOrder ranks overlapping berries.
 */
#include "minigames/match/storage_fruit_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/match/fruit_sub_engine_game_ctrl.h"

namespace Tessary {

template class StorageMatchSlot<Fruit_MathItem, StorageFruitItem, Fruit_SubEngineGameCtrl>;
template class StorageMatchItem<StorageFruitItem, Fruit_MathItem, Fruit_SubEngineGameCtrl>;
ENGINE_COMPONENT(StorageFruitItem);
ENGINE_COMPONENT(Fruit_MathItem);

void Fruit_MathItem::Bind(engine::Fields& fields) {
  fields("canMatchType", canMatchType)("collider2d", collider2d)("obj_frame", obj_frame);
}

void Fruit_MathItem::SetData(engine::Ref<Fruit_SubEngineGameCtrl> owner, int slot, float radius) {
  Attach(owner, slot);
  if (collider2d) collider2d->SetRadius(radius);
}

// A filled slot refuses even its own colour until the berry in it is picked up and clears
// matchItem.
bool Fruit_MathItem::CheckCanMatchWithItem(const StorageFruitItem* item) const {
  return !matchItem && item && item->fruitType == canMatchType;
}

void StorageFruitItem::Bind(engine::Fields& fields) {
  fields("fruitId", fruitId)("fruitType", fruitType)("renderer", renderer);
}

void StorageFruitItem::SetData(engine::Ref<Fruit_SubEngineGameCtrl> owner, int slot, glm::vec2 startPoint) {
  Attach(owner, slot, startPoint);
}

int StorageFruitItem::CompareOrder(const StorageFruitItem* other, glm::vec3 worldPos) const {
  if (!other) return 1;
  // Squared distances rank like true ones, so no root is needed: offsets (3, 0) and (2, 2) give 9
  // and 8, and `other` comes first.
  const glm::vec3 mine = GetNode().WorldPosition() - worldPos;
  const glm::vec3 theirs = other->GetNode().WorldPosition() - worldPos;
  return mine.x * mine.x + mine.y * mine.y < theirs.x * theirs.x + theirs.y * theirs.y ? -1 : 1;
}

}  // namespace Tessary
