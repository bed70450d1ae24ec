#pragma once

#include <algorithm>

#include "engine/anim/tween.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"
#include "engine/scene/node.h"

namespace Tessary {

/// What the sort puzzles' items share: the drawing under `trans_render`, their game and slot, the sideways move
/// within the row, the slide back to the slot and the end of a drop. `Item` answers `CalcCurXByIndex`; `Ctrl` offers
/// `TotalLength`, `CheckIfNeedChangeIndex(Item&)` and `CheckWin`. Each item's own file, which sees its game,
/// instantiates its base.
template <typename Item, typename Ctrl>
class StorageSortItem : public engine::Component {
 public:
  int index = 0;

  /// Moves the item to `x`, kept within the row.
  void ChangePositionWithX(float x);
  /// Follows the finger by `dirX` and lets the game move the others aside.
  void ChangePositionWithOffsetX(float dirX);
  /// Takes another slot, sliding there with `needAnimation`.
  void DoChangeIndex(bool needAnimation, int slot) {
    if (slot == index) return;
    index = slot;
    if (needAnimation) SlideToSlot();
  }
  /// Stands exactly at the slot's place.
  void ResetPosition() {
    if (ctrl) ChangePositionWithX(static_cast<const Item&>(*this).CalcCurXByIndex());
  }
  int SortingOrder() const { return renderer ? renderer->SortingOrder() : 0; }
  /// Drawn later comes first.
  int CompareOrder(const Item* other, glm::vec3) const { return other ? SortingOrder() - other->SortingOrder() : 1; }

 protected:
  static constexpr float kSlideSeconds = 0.2f;

  /// Binds the item to its game and slot, its renderer looked up on the first binding.
  void Attach(engine::Ref<Ctrl> owner, int slot) {
    if (!haveInit) {
      haveInit = true;
      if (trans_render) renderer = trans_render->GetComponentInChildren<engine::SpriteRenderer>();
    }
    ctrl = owner;
    index = slot;
  }
  /// Stops the running animation and answers a new, empty one.
  engine::Sequence& RestartSequence() {
    sequence.Kill();
    sequence = engine::Sequence::Create(NodeRef());
    return sequence;
  }
  /// Slides to the place of the item's slot.
  void SlideToSlot() {
    RestartSequence().Append(
        engine::Tween::LocalMoveX(NodeRef(), static_cast<Item&>(*this).CalcCurXByIndex(), kSlideSeconds));
  }
  /// Closes the running animation of a drop: once it has played, the item stands at its slot and the game checks
  /// whether the puzzle is solved.
  void AppendEndOfDrop() { sequence.AppendCallback(this, &StorageSortItem::EndDrop); }

  engine::Ref<engine::Node> trans_render;
  engine::Ref<engine::SpriteRenderer> renderer;
  bool haveInit = false;
  engine::Ref<Ctrl> ctrl;
  engine::Sequence sequence;

 private:
  void EndDrop() {
    sequence = {};
    ResetPosition();
    if (ctrl) ctrl->CheckWin();
  }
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
