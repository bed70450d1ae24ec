#pragma once

#include <glm/vec3.hpp>

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/frame/storage_drag_handler.h"
#include "minigames/frame/storage_item_pick.h"
#include "minigames/frame/storage_press.h"

namespace Tessary {

/// The finger on a match puzzle: picks the item under it (by the item's `CompareOrder`), carries it with the grab
/// point under the finger, kept `edgeBlockCatchWidth` pixels from the screen's edges, and puts it down. `Item`
/// offers `OnPickUp`, `SetOrderToFront`, `ChangePositionWithOffset`, `OnPutDown` and `CompareOrder`; its touch area
/// lies two levels below it.
template <typename Item>
class MatchDragHandler : public StorageDragHandler<MatchDragHandler<Item>, Item> {
 public:
  float edgeBlockCatchWidth = 20;

  engine::Ref<Item> GetItemObject(glm::vec2 screenPos) {
    return PickStorageItem(screenPos, this->hitInfos, this->tempList,
                           [](const Item& a, const Item& b, glm::vec3 world) { return a.CompareOrder(&b, world) < 0; });
  }

  bool IsInEdge_Up(glm::vec2 p) const { return p.y > engine::Screen::Height() - edgeBlockCatchWidth; }
  bool IsInEdge_Down(glm::vec2 p) const { return p.y < edgeBlockCatchWidth; }
  bool IsInEdge_Left(glm::vec2 p) const { return p.x < edgeBlockCatchWidth; }
  bool IsInEdge_Right(glm::vec2 p) const { return p.x > engine::Screen::Width() - edgeBlockCatchWidth; }

  void Bind(engine::Fields& fields) override { fields("edgeBlockCatchWidth", edgeBlockCatchWidth); }

 private:
  friend StorageDragHandler<MatchDragHandler<Item>, Item>;
  static constexpr bool kCarryOnPress = false;

  void Lift(Item& item, glm::vec2 pointer) {
    item.OnPickUp();
    this->pickOffset = item.GetNode().WorldPosition() - StoragePress::GetWorldPos(pointer);
    item.SetOrderToFront();
  }
  void Carry(Item& item, glm::vec2 pointer) {
    if (IsInEdge_Up(pointer)) pointer.y = engine::Screen::Height() - edgeBlockCatchWidth;
    if (IsInEdge_Down(pointer)) pointer.y = edgeBlockCatchWidth;
    if (IsInEdge_Left(pointer)) pointer.x = edgeBlockCatchWidth;
    if (IsInEdge_Right(pointer)) pointer.x = engine::Screen::Width() - edgeBlockCatchWidth;
    glm::vec3 offset = StoragePress::GetWorldPos(pointer) + this->pickOffset - item.GetNode().WorldPosition();
    offset.z = 0;
    item.ChangePositionWithOffset(offset);
  }
  void Drop(Item& item) { item.OnPutDown(); }
};

}  // namespace Tessary
