#pragma once

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Tessary {

/// What the sort puzzles' items share: the drawing under `trans_render`, their game and slot, the sideways move
/// within the row and the slide back to the slot. `Item` answers `CalcCurXByIndex`; `Ctrl` offers `TotalLength` and
/// `CheckIfNeedChangeIndex(Item&)`. Each item's own file, which sees its game, instantiates its base.
template <typename Item, typename Ctrl>
class StorageSortItem : public engine::Component {
 public:
  int index = 0;

  /// Moves the item to `x`, kept within the row.
  void ChangePositionWithX(float x);
  /// Follows the finger by `dirX` and lets the game move the others aside.
  void ChangePositionWithOffsetX(float dirX);
  int SortingOrder() const { return renderer ? renderer->SortingOrder() : 0; }
  /// Drawn later comes first.
  int CompareOrder(const Item* other, glm::vec3) const { return other ? SortingOrder() - other->SortingOrder() : 1; }

 protected:
  static constexpr float kSlideSeconds = 0.2f;

  void LookUpRenderer() {
    if (haveInit) return;
    haveInit = true;
    if (trans_render) renderer = trans_render->GetComponentInChildren<engine::SpriteRenderer>();
  }
  /// Slides to the place of the item's slot.
  void SlideToSlot() {
    sequence.Kill();
    sequence = engine::Sequence::Create(NodeRef());
    sequence.Append(engine::Tween::LocalMoveX(NodeRef(), static_cast<Item&>(*this).CalcCurXByIndex(), kSlideSeconds));
  }

  engine::Ref<engine::Node> trans_render;
  engine::Ref<engine::SpriteRenderer> renderer;
  bool haveInit = false;
  engine::Ref<Ctrl> ctrl;
  engine::Sequence sequence;
};

template <typename Item, typename Ctrl>
void StorageSortItem<Item, Ctrl>::ChangePositionWithX(float x) {
  if (!ctrl) return;
  const float half = ctrl->TotalLength() / 2;
  glm::vec3 position = GetNode().LocalPosition();
  position.x = std::clamp(x, -half, half);
  GetNode().SetLocalPosition(position);
}

template <typename Item, typename Ctrl>
void StorageSortItem<Item, Ctrl>::ChangePositionWithOffsetX(float dirX) {
  if (!ctrl) return;
  ChangePositionWithX(GetNode().LocalPosition().x + dirX);
  ctrl->CheckIfNeedChangeIndex(static_cast<Item&>(*this));
}

}  // namespace Tessary
