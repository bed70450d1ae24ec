#pragma once

#include <glm/vec2.hpp>

#include "engine/physics/shape_colliders2d.h"
#include "minigames/sort/storage_sort_item.h"
#include "minigames/sort/storage_sort_types.h"

namespace Tessary {

class Jar_SubEngineGameCtrl;

/// One jar on the two shelves: its type, its slot, and how it slides along its shelf.
class StorageJarItem final : public StorageSortItem<StorageJarItem, Jar_SubEngineGameCtrl> {
 public:
  /// Every jar's size in world units.
  static constexpr glm::vec2 generalSize{0.8f, 1.6f};

  StorageJarEnum jartype = StorageJarEnum::Jar_0;

  void SetData(engine::Ref<Jar_SubEngineGameCtrl> owner, int slot);
  /// Places the jar at its slot and at the height of its shelf.
  void ResetPosition(float localY);
  float CalcCurXByIndex() const;
  void ChangePositionWithY(float y);
  void SetOrderToFront();
  void DoAnimation_PickUp();
  void DoAnimation_PutDown();

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::BoxCollider2D> collider2D;
};

extern template class StorageSortItem<StorageJarItem, Jar_SubEngineGameCtrl>;

}  // namespace Tessary
