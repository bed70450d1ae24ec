#include "minigames/match/storage_cat_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/storage_press.h"
#include "minigames/match/cat_sub_engine_game_ctrl.h"

namespace Tessary {

ENGINE_COMPONENT(StorageCatItem);
ENGINE_COMPONENT(Cat_MatchItem);

namespace {

constexpr float kSnapSeconds = 0.1f;

}  // namespace

void Cat_MatchItem::Bind(engine::Fields& fields) { fields("boxCollider2D", boxCollider2D)("obj_frame", obj_frame); }

void Cat_MatchItem::SetData(engine::Ref<Cat_SubEngineGameCtrl> owner, int slot) {
  ctrl = owner;
  index = slot;
  if (boxCollider2D) canMatchSize = boxCollider2D->Size();
  matchItem = {};
}

bool Cat_MatchItem::CheckCanMatchWithItem(const StorageCatItem* item) const {
  return !matchItem && item && item->size.x <= canMatchSize.x && item->size.y <= canMatchSize.y;
}

bool Cat_MatchItem::MatchWithItem(engine::Ref<StorageCatItem> item) {
  if (!CheckCanMatchWithItem(item.Get())) return false;
  matchItem = item;
  return true;
}

bool Cat_MatchItem::ClearMatchItem() {
  matchItem = {};
  return true;
}

void StorageCatItem::Bind(engine::Fields& fields) {
  fields("catType", catType)("boxCollider2D", boxCollider2D)("renderer", renderer);
}

void StorageCatItem::SetData(engine::Ref<Cat_SubEngineGameCtrl> owner, int slot, glm::vec2 startPoint) {
  ctrl = owner;
  index = slot;
  ChangeLocalPosition({startPoint, 0});
  if (renderer) renderer->SetSortingOrder(slot + kBaseOrder);
  if (boxCollider2D) size = boxCollider2D->Size();
  matchItem = {};
}

void StorageCatItem::ChangeLocalPosition(glm::vec3 position) { GetNode().SetLocalPosition(position); }

void StorageCatItem::ChangePositionWithOffset(glm::vec3 offset) {
  if (!ctrl) return;
  ChangeLocalPosition(GetNode().LocalPosition() + offset);
}

void StorageCatItem::SetOrderToFront() {
  if (renderer && ctrl) renderer->SetSortingOrder(ctrl->SortRenderCount());
}

int StorageCatItem::SortingOrder() const { return renderer ? renderer->SortingOrder() : 0; }

int StorageCatItem::CompareOrder(const StorageCatItem* other, glm::vec3) const {
  return other ? other->SortingOrder() - SortingOrder() : 1;
}

void StorageCatItem::OnPickUp() {
  if (matchItem) matchItem->ClearMatchItem();
  matchItem = {};
}

engine::Ref<Cat_MatchItem> StorageCatItem::GetMatchItemObject(glm::vec3 worldPos) {
  const size_t count =
      StoragePress::QueryAtWorld({worldPos.x, worldPos.y}, StorageGame_EngineGameCtrl::kStorageMatchLayer, hitInfos);
  for (size_t i = 0; i < count; ++i) {
    engine::Ref<engine::Node> parent = hitInfos[i] ? hitInfos[i]->GetNode().Parent() : engine::Ref<engine::Node>();
    engine::Ref<Cat_MatchItem> basket = parent ? parent->GetComponent<Cat_MatchItem>() : nullptr;
    if (basket && basket->CheckCanMatchWithItem(this)) tempList.push_back(basket);
  }
  engine::Ref<Cat_MatchItem> found = tempList.empty() ? engine::Ref<Cat_MatchItem>() : tempList.front();
  tempList.clear();
  hitInfos.fill({});
  return found;
}

void StorageCatItem::OnPutDown() {
  engine::Ref<Cat_MatchItem> basket = GetMatchItemObject(GetNode().WorldPosition());
  if (!basket || matchItem) return;
  if (!basket->MatchWithItem(engine::Ref<StorageCatItem>(this))) return;
  matchItem = basket;
  OnMatchSuccess();
}

void StorageCatItem::OnMatchSuccess() {
  KillAllAnimation();
  if (!matchItem) return;
  engine::Ref<StorageCatItem> self(this);
  tweener = engine::Tween::Move(NodeRef(), matchItem->GetNode().WorldPosition(), kSnapSeconds).OnComplete([self] {
    if (!self) return;
    self->tweener = {};
    if (self->renderer) self->renderer->SetSortingOrder(kBaseOrder);
    if (self->ctrl) self->ctrl->CheckWin();
  });
}

void StorageCatItem::KillAllAnimation() {
  tweener.Kill();
  tweener = {};
}

}  // namespace Tessary
