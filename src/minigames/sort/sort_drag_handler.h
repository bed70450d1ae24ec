#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "common/events/game_response_storage_game.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/storage_item_pick.h"
#include "minigames/frame/storage_press.h"

namespace Tessary {

/// The finger on a sort puzzle: lifts the item drawn on top under it, slides it sideways with the finger and drops
/// it. `Item` offers `SetOrderToFront` (when it comes to the front), `DoAnimation_PickUp`, `ChangePositionWithOffsetX`,
/// `DoAnimation_PutDown` and `CompareOrder`; its touch area lies two levels below it.
template <typename Item>
class SortDragHandler : public engine::Component {
 public:
  engine::Ref<Item> CurrentItem() const { return currentItem; }

  /// The item drawn on top under a screen point, or empty.
  engine::Ref<Item> GetItemObject(glm::vec2 screenPos) {
    return PickStorageItem(screenPos, hitInfos, tempList,
                           [](const Item& a, const Item& b, glm::vec3 world) { return b.CompareOrder(&a, world) < 0; });
  }

 protected:
  void Update() override {
    if (!press.CanHandle()) return;
    const StoragePress::Step step = press.UpdateOperation();
    if (step == StoragePress::Step::None) return;
    if (step == StoragePress::Step::Release) {
      if (currentItem) currentItem->DoAnimation_PutDown();
      currentItem = {};
      return;
    }
    const glm::vec2 pointer = StoragePress::PointerPosition();
    if (step == StoragePress::Step::Press && !currentItem) {
      currentItem = GetItemObject(pointer);
      if (!currentItem) return;
      pickOffset = currentItem->GetNode().WorldPosition() - StoragePress::GetWorldPos(pointer);
      if constexpr (requires(Item & item) { item.SetOrderToFront(); }) currentItem->SetOrderToFront();
      currentItem->DoAnimation_PickUp();
      GameResponse::StorageGame::PickUpItem();
      return;
    }
    if (!currentItem) return;
    const float dx = StoragePress::GetWorldPos(pointer).x + pickOffset.x - currentItem->GetNode().WorldPosition().x;
    currentItem->ChangePositionWithOffsetX(dx);
  }

 private:
  StoragePress press;
  glm::vec3 pickOffset{0, 0, 0};
  engine::Ref<Item> currentItem;
  std::array<engine::Ref<engine::Collider2D>, 10> hitInfos;
  std::vector<engine::Ref<Item>> tempList;
};

}  // namespace Tessary
