/*
 * Matches cats to baskets by size. Each SetData copies its box collider's size, and the shared
 * base asks CheckCanMatchWithItem when a cat is put down. Sizes are read only in SetData, so a
 * collider resized later counts from the next call.
 */
#include "minigames/match/storage_cat_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/match/cat_sub_engine_game_ctrl.h"

namespace Tessary {

template class StorageMatchSlot<Cat_MatchItem, StorageCatItem, Cat_SubEngineGameCtrl>;
template class StorageMatchItem<StorageCatItem, Cat_MatchItem, Cat_SubEngineGameCtrl>;
ENGINE_COMPONENT(StorageCatItem);
ENGINE_COMPONENT(Cat_MatchItem);

void Cat_MatchItem::Bind(engine::Fields& fields) { fields("boxCollider2D", boxCollider2D)("obj_frame", obj_frame); }

void Cat_MatchItem::SetData(engine::Ref<Cat_SubEngineGameCtrl> owner, int slot) {
  Attach(owner, slot);
  if (boxCollider2D) canMatchSize = boxCollider2D->Size();
}

// Both axes must fit and equality is enough: a 2 by 1 cat is refused by a 1 by 2 basket.
bool Cat_MatchItem::CheckCanMatchWithItem(const StorageCatItem* item) const {
  return !matchItem && item && item->size.x <= canMatchSize.x && item->size.y <= canMatchSize.y;
}

void StorageCatItem::Bind(engine::Fields& fields) {
  fields("catType", catType)("boxCollider2D", boxCollider2D)("renderer", renderer);
}

void StorageCatItem::SetData(engine::Ref<Cat_SubEngineGameCtrl> owner, int slot, glm::vec2 startPoint) {
  Attach(owner, slot, startPoint);
  if (boxCollider2D) size = boxCollider2D->Size();
}

// Orders 7 here and 4 there give 4 - 7 = -3, so this cat comes first.
int StorageCatItem::CompareOrder(const StorageCatItem* other, glm::vec3) const {
  return other ? other->SortingOrder() - SortingOrder() : 1;
}

}  // namespace Tessary
