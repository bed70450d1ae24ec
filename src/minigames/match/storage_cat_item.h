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

class Cat_SubEngineGameCtrl;
class StorageCatItem;

enum class StorageCatType : int32_t { cat_0 = 0, cat_1, cat_2, cat_3, cat_4, cat_5, cat_6, cat_7, cat_8 };

/// One basket: takes one cat that is no wider and no taller than itself.
class Cat_MatchItem final : public engine::Component {
 public:
  glm::vec2 canMatchSize{0, 0};
  int index = 0;

  void SetData(engine::Ref<Cat_SubEngineGameCtrl> owner, int slot);
  bool IsMatchReady() const { return static_cast<bool>(matchItem); }
  bool CheckCanMatchWithItem(const StorageCatItem* item) const;
  bool MatchWithItem(engine::Ref<StorageCatItem> item);
  bool ClearMatchItem();
  engine::Ref<StorageCatItem> MatchItem() const { return matchItem; }

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  engine::Ref<engine::Node> obj_frame;
  engine::Ref<Cat_SubEngineGameCtrl> ctrl;
  engine::Ref<StorageCatItem> matchItem;
};

/// One cat: carried by the finger and, put down over a basket it fits, settles into it.
class StorageCatItem final : public engine::Component {
 public:
  static constexpr int kBaseOrder = 2;

  glm::vec2 size{0, 0};
  StorageCatType catType = StorageCatType::cat_0;
  int index = 0;

  void SetData(engine::Ref<Cat_SubEngineGameCtrl> owner, int slot, glm::vec2 startPoint);
  void ChangeLocalPosition(glm::vec3 position);
  void ChangePositionWithOffset(glm::vec3 offset);
  void SetOrderToFront();
  int SortingOrder() const;
  /// Negative when this cat comes before `other` under the finger: the one drawn on top first.
  int CompareOrder(const StorageCatItem* other, glm::vec3 worldPos) const;
  void OnPickUp();
  void OnPutDown();
  engine::Ref<Cat_MatchItem> GetMatchItemObject(glm::vec3 worldPos);
  void OnMatchSuccess();
  void KillAllAnimation();
  engine::Ref<Cat_MatchItem> MatchItem() const { return matchItem; }

  void Bind(engine::Fields& fields) override;

 private:
  engine::Ref<engine::BoxCollider2D> boxCollider2D;
  engine::Ref<engine::SpriteRenderer> renderer;
  engine::Ref<Cat_SubEngineGameCtrl> ctrl;
  engine::Ref<Cat_MatchItem> matchItem;
  engine::Tween tweener;
  std::array<engine::Ref<engine::Collider2D>, 20> hitInfos;
  std::vector<engine::Ref<Cat_MatchItem>> tempList;
};

}  // namespace Tessary
