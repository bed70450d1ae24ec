#pragma once

#include "engine/physics/shape_colliders2d.h"
#include "minigames/sort/storage_sort_item.h"
#include "minigames/sort/storage_sort_types.h"

namespace Tessary {

class Leaf_SubEngineGameCtrl;

/// One leaf of the row: its type, its slot, and how it grows when lifted, slides aside and settles.
class StorageLeafItem final : public StorageSortItem<StorageLeafItem, Leaf_SubEngineGameCtrl> {
 public:
  StorageLeafEnum leaftype = StorageLeafEnum::Leaf_0;

  void SetData(engine::Ref<Leaf_SubEngineGameCtrl> owner, int slot);
  /// Takes another slot and is drawn by it.
  void DoChangeIndex(bool needAnimation, int slot);
  float CalcCurXByIndex() const;
  /// Draws the leaf by its slot, left under right.
  void RefreshRenderOrder();
  void DoAnimation_PickUp();
  void DoAnimation_PutDown();

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::PolygonCollider2D> collider2D;
};

extern template class StorageSortItem<StorageLeafItem, Leaf_SubEngineGameCtrl>;

}  // namespace Tessary
