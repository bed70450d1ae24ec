#pragma once

#include "engine/anim/tween.h"
#include "engine/physics/shape_colliders2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "minigames/sort/storage_sort_types.h"

namespace Tessary {

class Leaf_SubEngineGameCtrl;

/// One leaf of the row: its type, its slot, and how it grows when lifted, slides aside and settles.
class StorageLeafItem final : public engine::Component {
 public:
  StorageLeafEnum leaftype = StorageLeafEnum::Leaf_0;
  int index = 0;

  void SetData(engine::Ref<Leaf_SubEngineGameCtrl> owner, int slot);
  void DoChangeIndex(bool needAnimation, int slot);
  void ResetPosition();
  float CalcCurXByIndex() const;
  void ChangePositionWithX(float x);
  void ChangePositionWithOffsetX(float dirX);
  /// Draws the leaf by its slot, left under right.
  void RefreshRenderOrder();
  int SortingOrder() const;
  int CompareOrder(const StorageLeafItem* other, glm::vec3 worldPos) const;
  void DoAnimation_PickUp();
  void DoAnimation_PutDown();

  void Bind(engine::Fields& fields) override;

 private:
  void LookUpRenderer();

  engine::Ref<engine::Node> trans_render;
  engine::Ref<engine::PolygonCollider2D> collider2D;
  engine::Ref<engine::SpriteRenderer> renderer;
  bool haveInit = false;
  engine::Ref<Leaf_SubEngineGameCtrl> ctrl;
  engine::Sequence sequence;
};

}  // namespace Tessary
