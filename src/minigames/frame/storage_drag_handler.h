#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/events/game_response_storage_game.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "minigames/frame/storage_press.h"

namespace Tessary {

/// The finger on a storage puzzle, as every handler follows it frame by frame: a press lifts the item that
/// `Handler::GetItemObject(screenPos)` finds under it (`Lift(item, pointer)`, then the pick-up event), a held finger
/// carries it (`Carry(item, pointer)`) and the release puts it down (`Drop(item)`). A handler whose item follows the
/// finger from the very frame of the press says so with `kCarryOnPress`.
template <typename Handler, typename Item>
class StorageDragHandler : public engine::Component {
 public:
  engine::Ref<Item> CurrentItem() const { return currentItem; }

 protected:
  void Update() override {
    if (!press.CanHandle()) return;
    const StoragePress::Step step = press.UpdateOperation();
    if (step == StoragePress::Step::None) return;
    Handler& handler = static_cast<Handler&>(*this);
    if (step == StoragePress::Step::Release) {
      if (currentItem) handler.Drop(*currentItem);
      currentItem = {};
      return;
    }
    const glm::vec2 pointer = StoragePress::PointerPosition();
    if (step == StoragePress::Step::Press && !currentItem) {
      currentItem = handler.GetItemObject(pointer);
      if (!currentItem) return;
      handler.Lift(*currentItem, pointer);
      GameResponse::StorageGame::PickUpItem();
      if (!Handler::kCarryOnPress) return;
    }
    if (currentItem) handler.Carry(*currentItem, pointer);
  }

  StoragePress press;
  glm::vec3 pickOffset{0, 0, 0};
  engine::Ref<Item> currentItem;
  std::array<engine::Ref<engine::Collider2D>, 10> hitInfos;
  std::vector<engine::Ref<Item>> tempList;
};

}  // namespace Tessary
