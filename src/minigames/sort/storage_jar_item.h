#pragma once

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/physics/shape_colliders2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "minigames/sort/storage_sort_types.h"

namespace Tessary {

class Jar_SubEngineGameCtrl;

/// One jar on the two shelves: its type, its slot, and how it slides along its shelf.
class StorageJarItem final : public engine::Component {
 public:
  /// Every jar's size in world units.
  static constexpr glm::vec2 generalSize{0.8f, 1.6f};

  StorageJarEnum jartype = StorageJarEnum::Jar_0;
  int index = 0;

  void SetData(engine::Ref<Jar_SubEngineGameCtrl> owner, int slot);
  void DoChangeIndex(bool needAnimation, int slot);
  /// Places the jar at its slot and at the height of its shelf.
  void ResetPosition(float localY);
  float CalcCurXByIndex() const;
  void ChangePositionWithX(float x);
  void ChangePositionWithY(float y);
  void ChangePositionWithOffsetX(float dirX);
  void SetOrderToFront();
  int SortingOrder() const;
  int CompareOrder(const StorageJarItem* other, glm::vec3 worldPos) const;
  void DoAnimation_PickUp();
  void DoAnimation_PutDown();

  void Bind(engine::Fields& fields) override;

 private:
  void LookUpRenderer();

  engine::Ref<engine::Node> trans_render;
  engine::Ref<engine::BoxCollider2D> collider2D;
  engine::Ref<engine::SpriteRenderer> renderer;
  bool haveInit = false;
  engine::Ref<Jar_SubEngineGameCtrl> ctrl;
  engine::Sequence sequence;
};

}  // namespace Tessary
