#pragma once

#include <array>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/anim/tween.h"
#include "engine/physics/shape_colliders2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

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
class Fruit_MathItem final : public engine::Component {
 public:
  FruitGameType canMatchType = FruitGameType::Yellow;
  int index = 0;

  void SetData(engine::Ref<Fruit_SubEngineGameCtrl> owner, int slot, float radius);
  bool IsMatchReady() const { return static_cast<bool>(matchItem); }
  bool CheckCanMatchWithItem(const StorageFruitItem* item) const;
  bool MatchWithItem(engine::Ref<StorageFruitItem> item);
  bool ClearMatchItem();
  engine::Ref<StorageFruitItem> MatchItem() const { return matchItem; }

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::CircleCollider2D> collider2d;
  engine::Ref<engine::Node> obj_frame;
  engine::Ref<Fruit_SubEngineGameCtrl> ctrl;
  engine::Ref<StorageFruitItem> matchItem;
};

/// One berry: carried by the finger and, put down over a free slot of its colour, settles into it.
class StorageFruitItem final : public engine::Component {
 public:
  static constexpr int kBaseOrder = 10;

  FruitId fruitId = FruitId::Fruit_0;
  FruitGameType fruitType = FruitGameType::Yellow;
  int index = 0;

  void SetData(engine::Ref<Fruit_SubEngineGameCtrl> owner, int slot, glm::vec2 startPoint);
  void ChangeLocalPosition(glm::vec3 position);
  void ChangePositionWithOffset(glm::vec3 offset);
  void SetOrderToFront();
  int SortingOrder() const;
  /// Negative when this berry comes before `other` under the finger: the one whose centre is nearer first; never 0.
  int CompareOrder(const StorageFruitItem* other, glm::vec3 worldPos) const;
  void OnPickUp();
  void OnPutDown();
  engine::Ref<Fruit_MathItem> GetMatchItemObject(glm::vec3 worldPos);
  void OnMatchSuccess();
  void KillAllAnimation();
  engine::Ref<Fruit_MathItem> MatchItem() const { return matchItem; }

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::SpriteRenderer> renderer;
  engine::Ref<Fruit_SubEngineGameCtrl> ctrl;
  engine::Ref<Fruit_MathItem> matchItem;
  engine::Tween tweener;
  std::array<engine::Ref<engine::Collider2D>, 20> hitInfos;
  std::vector<engine::Ref<Fruit_MathItem>> tempList;
};

}  // namespace Tessary
