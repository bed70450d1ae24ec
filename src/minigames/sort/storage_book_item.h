#pragma once

#include <glm/vec2.hpp>

#include "engine/anim/tween.h"
#include "engine/physics/shape_colliders2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "minigames/sort/storage_sort_types.h"

namespace Tessary {

class Book_SubEngineGameCtrl;

/// One book on the shelf: its type, its slot, and how it lifts, slides and drops.
class StorageBookItem final : public engine::Component {
 public:
  StorageBookEnum booktype = StorageBookEnum::Book_0;
  int index = 0;
  /// Width and height in world units; the width is the slot's.
  glm::vec2 size{0.5f, 2};
  /// Height of the drawing above the book's own position.
  float offsetY = 0;

  /// Binds the book to its game and slot; answers its width.
  float SetData(engine::Ref<Book_SubEngineGameCtrl> owner, int slot);
  void DoChangeIndex(bool needAnimation, int slot);
  void ResetPosition();
  float CalcCurXByIndex() const;
  void ChangePositionWithX(float x);
  void ChangePositionWithOffsetX(float dirX);
  void SetOrderToFront();
  int SortingOrder() const;
  int CompareOrder(const StorageBookItem* other, glm::vec3 worldPos) const;
  void DoAnimation_PickUp();
  void DoAnimation_PutDown();

  void Bind(engine::Fields& fields) override;

 private:
  void LookUpRenderer();
  float HalfLength() const;

  engine::Ref<engine::Node> trans_render;
  engine::Ref<engine::BoxCollider2D> collider2D;
  engine::Ref<engine::SpriteRenderer> renderer;
  bool haveInit = false;
  engine::Ref<Book_SubEngineGameCtrl> ctrl;
  engine::Sequence sequence;
};

}  // namespace Tessary
