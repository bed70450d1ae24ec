#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/shape_colliders2d.h"
#include "minigames/match/storage_match_item.h"

namespace Tessary {

class Cat_SubEngineGameCtrl;
class StorageCatItem;

enum class StorageCatType : int32_t { cat_0 = 0, cat_1, cat_2, cat_3, cat_4, cat_5, cat_6, cat_7, cat_8 };

/// One basket: takes one cat that is no wider and no taller than itself.
class Cat_MatchItem final : public StorageMatchSlot<Cat_MatchItem, StorageCatItem, Cat_SubEngineGameCtrl> {
 public:
  glm::vec2 canMatchSize{0, 0};

  void SetData(engine::Ref<Cat_SubEngineGameCtrl> owner, int slot);
  bool CheckCanMatchWithItem(const StorageCatItem* item) const;

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
};

/// One cat: carried by the finger and, put down over a basket it fits, settles into it.
class StorageCatItem final : public StorageMatchItem<StorageCatItem, Cat_MatchItem, Cat_SubEngineGameCtrl> {
 public:
  static constexpr int kBaseOrder = 2;

  glm::vec2 size{0, 0};
  StorageCatType catType = StorageCatType::cat_0;

  void SetData(engine::Ref<Cat_SubEngineGameCtrl> owner, int slot, glm::vec2 startPoint);
  /// Negative when this cat comes before `other` under the finger: the one drawn on top first.
  int CompareOrder(const StorageCatItem* other, glm::vec3 worldPos) const;

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
};

extern template class StorageMatchSlot<Cat_MatchItem, StorageCatItem, Cat_SubEngineGameCtrl>;
extern template class StorageMatchItem<StorageCatItem, Cat_MatchItem, Cat_SubEngineGameCtrl>;

}  // namespace Tessary
