#pragma once

#include <algorithm>
#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "common/events/game_response_storage_game.h"
#include "engine/core/screen.h"
#include "engine/physics/collider2d.h"
#include "engine/scene/component.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/storage_item_pick.h"
#include "minigames/frame/storage_press.h"

namespace Tessary {

/// The finger on a match puzzle: picks the item under it (by the item's `CompareOrder`), carries it with the grab
/// point under the finger, kept `edgeBlockCatchWidth` pixels from the screen's edges, and puts it down. `Item`
/// offers `OnPickUp`, `SetOrderToFront`, `ChangePositionWithOffset`, `OnPutDown` and `CompareOrder`; its touch area
/// lies two levels below it.
template <typename Item>
class MatchDragHandler : public engine::Component {
 public:
  float edgeBlockCatchWidth = 20;

  engine::Ref<Item> CurrentItem() const { return currentItem; }

  engine::Ref<Item> GetItemObject(glm::vec2 screenPos) {
    return PickStorageItem(screenPos, hitInfos, tempList,
                           [](const Item& a, const Item& b, glm::vec3 world) { return a.CompareOrder(&b, world) < 0; });
  }

  bool IsInEdge_Up(glm::vec2 p) const { return p.y > engine::Screen::Height() - edgeBlockCatchWidth; }
  bool IsInEdge_Down(glm::vec2 p) const { return p.y < edgeBlockCatchWidth; }
  bool IsInEdge_Left(glm::vec2 p) const { return p.x < edgeBlockCatchWidth; }
  bool IsInEdge_Right(glm::vec2 p) const { return p.x > engine::Screen::Width() - edgeBlockCatchWidth; }

  void Bind(engine::Fields& fields) override { fields("edgeBlockCatchWidth", edgeBlockCatchWidth); }

 protected:
  void Update() override {
    if (!press.CanHandle()) return;
    const StoragePress::Step step = press.UpdateOperation();
    if (step == StoragePress::Step::None) return;
    if (step == StoragePress::Step::Release) {
      if (currentItem) currentItem->OnPutDown();
      currentItem = {};
      return;
    }
    glm::vec2 pointer = StoragePress::PointerPosition();
    if (step == StoragePress::Step::Press && !currentItem) {
      currentItem = GetItemObject(pointer);
      if (!currentItem) return;
      currentItem->OnPickUp();
      pickOffset = currentItem->GetNode().WorldPosition() - StoragePress::GetWorldPos(pointer);
      currentItem->SetOrderToFront();
      GameResponse::StorageGame::PickUpItem();
      return;
    }
    if (!currentItem) return;
    if (IsInEdge_Up(pointer)) pointer.y = engine::Screen::Height() - edgeBlockCatchWidth;
    if (IsInEdge_Down(pointer)) pointer.y = edgeBlockCatchWidth;
    if (IsInEdge_Left(pointer)) pointer.x = edgeBlockCatchWidth;
    if (IsInEdge_Right(pointer)) pointer.x = engine::Screen::Width() - edgeBlockCatchWidth;
    glm::vec3 offset = StoragePress::GetWorldPos(pointer) + pickOffset - currentItem->GetNode().WorldPosition();
    offset.z = 0;
    currentItem->ChangePositionWithOffset(offset);
  }

 private:
  StoragePress press;
  glm::vec3 pickOffset{0, 0, 0};
  engine::Ref<Item> currentItem;
  std::array<engine::Ref<engine::Collider2D>, 10> hitInfos;
  std::vector<engine::Ref<Item>> tempList;
};

}  // namespace Tessary
