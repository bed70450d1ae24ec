#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/node.h"
#include "minigames/frame/storage_drag_handler.h"
#include "minigames/frame/storage_item_pick.h"
#include "minigames/frame/storage_press.h"

namespace Tessary {

/// The finger on a sort puzzle: lifts the item drawn on top under it, slides it sideways with the finger and drops
/// it. `Item` offers `SetOrderToFront` (when it comes to the front), `DoAnimation_PickUp`, `ChangePositionWithOffsetX`,
/// `DoAnimation_PutDown` and `CompareOrder`; its touch area lies two levels below it.
template <typename Item>
class SortDragHandler : public StorageDragHandler<SortDragHandler<Item>, Item> {
 public:
  /// The item drawn on top under a screen point, or empty.
  engine::Ref<Item> GetItemObject(glm::vec2 screenPos) {
    return PickStorageItem(screenPos, this->hitInfos, this->tempList,
                           [](const Item& a, const Item& b, glm::vec3 world) { return b.CompareOrder(&a, world) < 0; });
  }

 private:
  friend StorageDragHandler<SortDragHandler<Item>, Item>;
  static constexpr bool kCarryOnPress = false;

  void Lift(Item& item, glm::vec2 pointer) {
    this->pickOffset = item.GetNode().WorldPosition() - StoragePress::GetWorldPos(pointer);
    if constexpr (requires { item.SetOrderToFront(); }) item.SetOrderToFront();
    item.DoAnimation_PickUp();
  }
  void Carry(Item& item, glm::vec2 pointer) {
    item.ChangePositionWithOffsetX(StoragePress::GetWorldPos(pointer).x + this->pickOffset.x -
                                   item.GetNode().WorldPosition().x);
  }
  void Drop(Item& item) { item.DoAnimation_PutDown(); }
};

}  // namespace Tessary
