#include "minigames/match/storage_fruit_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/storage_press.h"
#include "minigames/match/fruit_sub_engine_game_ctrl.h"

namespace Tessary {

ENGINE_COMPONENT(StorageFruitItem);
ENGINE_COMPONENT(Fruit_MathItem);

namespace {

constexpr float kSnapSeconds = 0.1f;

}  // namespace

void Fruit_MathItem::Bind(engine::Fields& fields) {
  fields("canMatchType", canMatchType)("collider2d", collider2d)("obj_frame", obj_frame);
}

void Fruit_MathItem::SetData(engine::Ref<Fruit_SubEngineGameCtrl> owner, int slot, float radius) {
  ctrl = owner;
  index = slot;
  if (collider2d) collider2d->SetRadius(radius);
  matchItem = {};
}

bool Fruit_MathItem::CheckCanMatchWithItem(const StorageFruitItem* item) const {
  return !matchItem && item && item->fruitType == canMatchType;
}

bool Fruit_MathItem::MatchWithItem(engine::Ref<StorageFruitItem> item) {
  if (!CheckCanMatchWithItem(item.Get())) return false;
  matchItem = item;
  return true;
}

bool Fruit_MathItem::ClearMatchItem() {
  matchItem = {};
  return true;
}

void StorageFruitItem::Bind(engine::Fields& fields) {
  fields("fruitId", fruitId)("fruitType", fruitType)("renderer", renderer);
}

void StorageFruitItem::SetData(engine::Ref<Fruit_SubEngineGameCtrl> owner, int slot, glm::vec2 startPoint) {
  ctrl = owner;
  index = slot;
  ChangeLocalPosition({startPoint, 0});
  if (renderer) renderer->SetSortingOrder(slot + kBaseOrder);
  matchItem = {};
}

void StorageFruitItem::ChangeLocalPosition(glm::vec3 position) { GetNode().SetLocalPosition(position); }

void StorageFruitItem::ChangePositionWithOffset(glm::vec3 offset) {
  if (!ctrl) return;
  ChangeLocalPosition(GetNode().LocalPosition() + offset);
}

void StorageFruitItem::SetOrderToFront() {
  if (renderer && ctrl) renderer->SetSortingOrder(ctrl->SortRenderCount());
}

int StorageFruitItem::SortingOrder() const { return renderer ? renderer->SortingOrder() : 0; }

int StorageFruitItem::CompareOrder(const StorageFruitItem* other, glm::vec3 worldPos) const {
  if (!other) return 1;
  const glm::vec3 mine = GetNode().WorldPosition() - worldPos;
  const glm::vec3 theirs = other->GetNode().WorldPosition() - worldPos;
  return mine.x * mine.x + mine.y * mine.y < theirs.x * theirs.x + theirs.y * theirs.y ? -1 : 1;
}

void StorageFruitItem::OnPickUp() {
  if (matchItem) matchItem->ClearMatchItem();
  matchItem = {};
}

engine::Ref<Fruit_MathItem> StorageFruitItem::GetMatchItemObject(glm::vec3 worldPos) {
  const size_t count =
      StoragePress::QueryAtWorld({worldPos.x, worldPos.y}, StorageGame_EngineGameCtrl::kStorageMatchLayer, hitInfos);
  for (size_t i = 0; i < count; ++i) {
    engine::Ref<engine::Node> parent = hitInfos[i] ? hitInfos[i]->GetNode().Parent() : engine::Ref<engine::Node>();
    engine::Ref<Fruit_MathItem> slot = parent ? parent->GetComponent<Fruit_MathItem>() : nullptr;
    if (slot && slot->CheckCanMatchWithItem(this)) tempList.push_back(slot);
  }
  engine::Ref<Fruit_MathItem> found = tempList.empty() ? engine::Ref<Fruit_MathItem>() : tempList.front();
  tempList.clear();
  hitInfos.fill({});
  return found;
}

void StorageFruitItem::OnPutDown() {
  engine::Ref<Fruit_MathItem> slot = GetMatchItemObject(GetNode().WorldPosition());
  if (!slot || matchItem) return;
  if (!slot->MatchWithItem(engine::Ref<StorageFruitItem>(this))) return;
  matchItem = slot;
  OnMatchSuccess();
}

void StorageFruitItem::OnMatchSuccess() {
  KillAllAnimation();
  if (!matchItem) return;
  engine::Ref<StorageFruitItem> self(this);
  tweener = engine::Tween::Move(NodeRef(), matchItem->GetNode().WorldPosition(), kSnapSeconds).OnComplete([self] {
    if (!self) return;
    self->tweener = {};
    if (self->renderer) self->renderer->SetSortingOrder(kBaseOrder);
    if (self->ctrl) self->ctrl->CheckWin();
  });
}

void StorageFruitItem::KillAllAnimation() {
  tweener.Kill();
  tweener = {};
}

}  // namespace Tessary
