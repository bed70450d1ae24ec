#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/shape_colliders2d.h"
#include "minigames/sort/storage_sort_item.h"
#include "minigames/sort/storage_sort_types.h"

namespace Tessary {

class Book_SubEngineGameCtrl;

/// One book on the shelf: its type, its slot, and how it lifts, slides and drops.
class StorageBookItem final : public StorageSortItem<StorageBookItem, Book_SubEngineGameCtrl> {
 public:
  StorageBookEnum booktype = StorageBookEnum::Book_0;
  /// Width and height in world units; the width is the slot's.
  glm::vec2 size{0.5f, 2};
  /// Height of the drawing above the book's own position.
  float offsetY = 0;

  /// Binds the book to its game and slot; answers its width.
  float SetData(engine::Ref<Book_SubEngineGameCtrl> owner, int slot);
  float CalcCurXByIndex() const;
  void SetOrderToFront();
  void DoAnimation_PickUp();
  void DoAnimation_PutDown();

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::BoxCollider2D> collider2D;
};

extern template class StorageSortItem<StorageBookItem, Book_SubEngineGameCtrl>;

}  // namespace Tessary
