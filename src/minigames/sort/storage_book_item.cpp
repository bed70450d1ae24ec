/*
 * Places a book at its slot and animates its lift and its drop. SetData has to run first, because
 * the position, the front order and the put-down all need the game it attaches. Both animations
 * start through RestartSequence, so a new one replaces whatever is still running.
 */
#include "minigames/sort/storage_book_item.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/sort/book_sub_engine_game_ctrl.h"

namespace Tessary {

template class StorageSortItem<StorageBookItem, Book_SubEngineGameCtrl>;
ENGINE_COMPONENT(StorageBookItem);

namespace {

constexpr float kLiftHeight = 0.3f;
constexpr float kLiftSeconds = 0.25f;
constexpr float kDropSlideDelay = 0.15f;

}  // namespace

void StorageBookItem::Bind(engine::Fields& fields) {
  fields("booktype", booktype)("size", size)("offsetY", offsetY);
  fields("trans_render", trans_render)("collider2D", collider2D);
}

float StorageBookItem::SetData(engine::Ref<Book_SubEngineGameCtrl> owner, int slot) {
  Attach(owner, slot);
  if (trans_render) trans_render->SetLocalPosition({0, offsetY, 0});
  if (renderer) renderer->SetSortingOrder(slot + 2);
  if (collider2D) collider2D->SetSize(size);
  return size.x;
}

// The game's offset is taken as the book's left edge: offset -1 and width 0.5 give -0.75.
float StorageBookItem::CalcCurXByIndex() const { return ctrl ? ctrl->GetBookOffsetXByIndex(index) + size.x / 2 : 0; }

void StorageBookItem::SetOrderToFront() {
  if (renderer && ctrl) renderer->SetSortingOrder(ctrl->SortRenderCount());
}

void StorageBookItem::DoAnimation_PickUp() {
  RestartSequence().Append(engine::Tween::LocalMoveY(NodeRef(), kLiftHeight, kLiftSeconds));
}

void StorageBookItem::DoAnimation_PutDown() {
  if (!ctrl) return;
  // Lowering ends at 0.25 s; the slide runs from 0.15 s to 0.35 s, so the two overlap.
  RestartSequence()
      .Insert(0, engine::Tween::LocalMoveY(NodeRef(), 0, kLiftSeconds))
      .Insert(kDropSlideDelay, engine::Tween::LocalMoveX(NodeRef(), CalcCurXByIndex(), kSlideSeconds));
  AppendEndOfDrop();
}

}  // namespace Tessary
