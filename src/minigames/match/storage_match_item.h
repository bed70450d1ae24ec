#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/storage_press.h"

namespace Tessary {

/// What the match puzzles' slots share: their game and index, and the one item they hold. `Slot` answers
/// `CheckCanMatchWithItem(const Item*)`. Each slot's own file, which sees its game, instantiates its base.
template <typename Slot, typename Item, typename Ctrl>
class StorageMatchSlot : public engine::Component {
 public:
  int index = 0;

  bool IsMatchReady() const { return static_cast<bool>(matchItem); }
  bool MatchWithItem(engine::Ref<Item> item) {
    if (!static_cast<const Slot&>(*this).CheckCanMatchWithItem(item.Get())) return false;
    matchItem = item;
    return true;
  }
  bool ClearMatchItem() {
    matchItem = {};
    return true;
  }
  engine::Ref<Item> MatchItem() const { return matchItem; }

 protected:
  /// Binds the slot to its game and index, empty.
  void Attach(engine::Ref<Ctrl> owner, int slot) {
    ctrl = owner;
    index = slot;
    matchItem = {};
  }

  engine::Ref<engine::Node> obj_frame;
  engine::Ref<Ctrl> ctrl;
  engine::Ref<Item> matchItem;
};

/// What the match puzzles' items share: their game, index and drawing order, the carry, the slot found at the
/// item's centre when it is put down, and the snap into it. `Item` names `kBaseOrder`, its drawing order at rest in
/// a slot; `Ctrl` offers `SortRenderCount()` and `CheckWin()`; `Slot` derives from `StorageMatchSlot`. Each item's
/// own file, which sees its game, instantiates its base.
template <typename Item, typename Slot, typename Ctrl>
class StorageMatchItem : public engine::Component {
 public:
  int index = 0;

  void ChangeLocalPosition(glm::vec3 position) { GetNode().SetLocalPosition(position); }
  void ChangePositionWithOffset(glm::vec3 offset) {
    if (!ctrl) return;
    ChangeLocalPosition(GetNode().LocalPosition() + offset);
  }
  void SetOrderToFront() {
    if (renderer && ctrl) renderer->SetSortingOrder(ctrl->SortRenderCount());
  }
  int SortingOrder() const { return renderer ? renderer->SortingOrder() : 0; }
  void OnPickUp() {
    if (matchItem) matchItem->ClearMatchItem();
    matchItem = {};
  }
  void OnPutDown();
  engine::Ref<Slot> GetMatchItemObject(glm::vec3 worldPos);
  void OnMatchSuccess();
  void KillAllAnimation() {
    tweener.Kill();
    tweener = {};
  }
  engine::Ref<Slot> MatchItem() const { return matchItem; }

 protected:
  static constexpr float kSnapSeconds = 0.1f;

  /// Binds the item to its game and index, out of any slot, at its start point and drawn by its index.
  void Attach(engine::Ref<Ctrl> owner, int slot, glm::vec2 startPoint) {
    ctrl = owner;
    index = slot;
    ChangeLocalPosition({startPoint, 0});
    if (renderer) renderer->SetSortingOrder(slot + Item::kBaseOrder);
    matchItem = {};
  }

  engine::Ref<engine::SpriteRenderer> renderer;
  engine::Ref<Ctrl> ctrl;
  engine::Ref<Slot> matchItem;
  engine::Tween tweener;
  std::array<engine::Ref<engine::Collider2D>, 20> hitInfos;
  std::vector<engine::Ref<Slot>> tempList;
};

template <typename Item, typename Slot, typename Ctrl>
engine::Ref<Slot> StorageMatchItem<Item, Slot, Ctrl>::GetMatchItemObject(glm::vec3 worldPos) {
  const size_t count =
      StoragePress::QueryAtWorld({worldPos.x, worldPos.y}, StorageGame_EngineGameCtrl::kStorageMatchLayer, hitInfos);
  const Item* self = static_cast<const Item*>(this);
  for (size_t i = 0; i < count; ++i) {
    engine::Ref<engine::Node> parent = hitInfos[i] ? hitInfos[i]->GetNode().Parent() : engine::Ref<engine::Node>();
    engine::Ref<Slot> slot = parent ? parent->template GetComponent<Slot>() : nullptr;
    if (slot && slot->CheckCanMatchWithItem(self)) tempList.push_back(slot);
  }
  engine::Ref<Slot> found = tempList.empty() ? engine::Ref<Slot>() : tempList.front();
  tempList.clear();
  hitInfos.fill({});
  return found;
}

template <typename Item, typename Slot, typename Ctrl>
void StorageMatchItem<Item, Slot, Ctrl>::OnPutDown() {
  engine::Ref<Slot> slot = GetMatchItemObject(GetNode().WorldPosition());
  if (!slot || matchItem) return;
  if (!slot->MatchWithItem(engine::Ref<Item>(static_cast<Item*>(this)))) return;
  matchItem = slot;
  OnMatchSuccess();
}

template <typename Item, typename Slot, typename Ctrl>
void StorageMatchItem<Item, Slot, Ctrl>::OnMatchSuccess() {
  KillAllAnimation();
  if (!matchItem) return;
  engine::Ref<Item> self(static_cast<Item*>(this));
  tweener = engine::Tween::Move(NodeRef(), matchItem->GetNode().WorldPosition(), kSnapSeconds).OnComplete([self] {
    if (!self) return;
    self->tweener = {};
    if (self->renderer) self->renderer->SetSortingOrder(Item::kBaseOrder);
    if (self->ctrl) self->ctrl->CheckWin();
  });
}

}  // namespace Tessary
