#pragma once

#include <cstdint>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/physics/shape_colliders2d.h"
#include "minigames/match/storage_match_item.h"

namespace Tessary {

class Fruit_SubEngineGameCtrl;
class StorageFruitItem;

enum class FruitId : int32_t {
  Fruit_0 = 0,
  Fruit_1,
  Fruit_2,
  Fruit_3,
  Fruit_4,
  Fruit_5,
  Fruit_6,
  Fruit_7,
  Fruit_8,
  Fruit_9,
  Fruit_10,
  Fruit_11,
  Fruit_12,
  Fruit_13,
  Fruit_14
};
/// The colour of a berry and of the slots that take it.
enum class FruitGameType : int32_t { Yellow = 0, Red = 1, Pink = 2, Purple = 3, Blue = 4 };

/// One round slot: takes one berry of its colour.
class Fruit_MathItem final : public StorageMatchSlot<Fruit_MathItem, StorageFruitItem, Fruit_SubEngineGameCtrl> {
 public:
  FruitGameType canMatchType = FruitGameType::Yellow;

  void SetData(engine::Ref<Fruit_SubEngineGameCtrl> owner, int slot, float radius);
  bool CheckCanMatchWithItem(const StorageFruitItem* item) const;

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::CircleCollider2D> collider2d;
};

/// One berry: carried by the finger and, put down over a free slot of its colour, settles into it.
class StorageFruitItem final : public StorageMatchItem<StorageFruitItem, Fruit_MathItem, Fruit_SubEngineGameCtrl> {
 public:
  static constexpr int kBaseOrder = 10;

  FruitId fruitId = FruitId::Fruit_0;
  FruitGameType fruitType = FruitGameType::Yellow;

  void SetData(engine::Ref<Fruit_SubEngineGameCtrl> owner, int slot, glm::vec2 startPoint);
  /// Negative when this berry comes before `other` under the finger: the one whose centre is nearer first; never 0.
  int CompareOrder(const StorageFruitItem* other, glm::vec3 worldPos) const;

  void Bind(engine::Fields& fields) override;
};

extern template class StorageMatchSlot<Fruit_MathItem, StorageFruitItem, Fruit_SubEngineGameCtrl>;
extern template class StorageMatchItem<StorageFruitItem, Fruit_MathItem, Fruit_SubEngineGameCtrl>;

}  // namespace Tessary
