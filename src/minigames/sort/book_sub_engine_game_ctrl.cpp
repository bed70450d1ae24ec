/*
 * Keeps books of differing widths edge to edge and swaps neighbours as one is slid. The order of
 * storageBookArray is the puzzle's state: StartGame sets it, a drag changes it and CheckWin
 * compares its types with the winning lists. offsetArray holds left edges derived from that order,
 * so it is rebuilt after each swap, before the two books are told of their new slots. OnInit
 * settles the row length that those edges start from, so it comes before StartGame.
 */
#include "minigames/sort/book_sub_engine_game_ctrl.h"

#include "engine/scene/fields.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/sort/sort_row.h"

namespace Tessary {

ENGINE_COMPONENT(Book_SubEngineGameCtrl);

namespace {

/// A stored row length at or below this means "work it out from the books".
constexpr float kStoredLengthThreshold = 0.01f;

}  // namespace

void Book_SubEngineGameCtrl::Bind(engine::Fields& fields) {
  fields("storageBookArray", storageBookArray)("diyRoot", diyRoot)("totalLength_book", totalLength_book);
}

StorageSubGameCtrl* Book_SubEngineGameCtrl::OnInit() {
  totalLength_book = GetTotalLength();
  return StorageSubGameCtrl::OnInit();
}

// Once OnInit has stored a sum above the threshold, later calls return it instead of adding the
// widths again.
float Book_SubEngineGameCtrl::GetTotalLength() const {
  if (totalLength_book > kStoredLengthThreshold) return totalLength_book;
  float length = totalLength_book;
  for (const engine::Ref<StorageBookItem>& book : storageBookArray) {
    if (book) length += book->size.x;
  }
  return length;
}

void Book_SubEngineGameCtrl::StartGame() {
  PlaceRowRoot(diyRoot.Get(), CGameSettings::scale_book, CGameSettings::offsetY_book);
  ArrangeInBeginOrder(storageBookArray, CGameSettings::beginList_book, kBookCount, &StorageBookItem::booktype);
  const int count = static_cast<int>(storageBookArray.size());
  engine::Ref<Book_SubEngineGameCtrl> self(this);
  for (int i = 0; i < count; ++i) {
    if (storageBookArray[i]) storageBookArray[i]->SetData(self, i);
  }
  // A left edge depends on the widths of the books before it, so the offsets are rebuilt for the
  // begin order before any book's position is reset.
  RefreshOffsetArray();
  for (const engine::Ref<StorageBookItem>& book : storageBookArray) {
    if (book) book->ResetPosition();
  }
  sortRenderCount = count + 2;
}

void Book_SubEngineGameCtrl::Swap(std::vector<engine::Ref<StorageBookItem>>& list, int x, int y) {
  SwapInRow(list, x, y);
}

// Widths 1, 2 and 1 in a length of 4 give left edges -2, -1 and 1. An empty slot takes no width.
void Book_SubEngineGameCtrl::RefreshOffsetArray() {
  float x = -totalLength_book / 2;
  for (size_t i = 0; i < offsetArray.size() && i < storageBookArray.size(); ++i) {
    offsetArray[i] = x;
    if (storageBookArray[i]) x += storageBookArray[i]->size.x;
  }
}

float Book_SubEngineGameCtrl::GetBookOffsetXByIndex(int slot) const {
  return slot >= 0 && slot < kBookCount ? offsetArray[static_cast<size_t>(slot)] : 0;
}

// A swap comes when the dragged book's leading edge passes the middle of its neighbour. With a
// left neighbour from -2 to 0, whose middle is -1, a book of width 1 swaps once its centre is
// below -0.5.
void Book_SubEngineGameCtrl::CheckIfNeedChangeIndex(StorageBookItem& item) {
  const int k = item.index;
  const float x = item.GetNode().LocalPosition().x;
  const int count = static_cast<int>(storageBookArray.size());
  engine::Ref<StorageBookItem> dragged(&item);
  if (k > 0 && k < count) {
    engine::Ref<StorageBookItem> left = storageBookArray[k - 1];
    if (left && offsetArray[k - 1] + left->size.x / 2 > x - item.size.x / 2) {
      Swap(storageBookArray, k - 1, k);
      RefreshOffsetArray();
      item.DoChangeIndex(false, k - 1);
      left->DoChangeIndex(true, k);
    }
  }
  if (k <= kBookCount - 2) {
    // Read again, because the left swap may have changed the item's slot.
    const int m = item.index;
    if (m + 1 >= count) return;
    engine::Ref<StorageBookItem> right = storageBookArray[m + 1];
    if (right && offsetArray[m + 1] + right->size.x / 2 < x + item.size.x / 2) {
      Swap(storageBookArray, m, m + 1);
      RefreshOffsetArray();
      item.DoChangeIndex(false, m + 1);
      right->DoChangeIndex(true, m);
    }
  }
}

const std::vector<int>& Book_SubEngineGameCtrl::GetCurrentArray() {
  return TypesInRow(storageBookArray, &StorageBookItem::booktype, tempList);
}

// Two null lists count as equal; one null and one list do not.
bool Book_SubEngineGameCtrl::IntListIsEqual(const std::vector<int>* x, const std::vector<int>* y) {
  if (x == y) return true;
  if (!x || !y) return false;
  return *x == *y;
}

void Book_SubEngineGameCtrl::CheckWin() {
  const std::vector<int>& current = GetCurrentArray();
  for (const std::vector<int>& win : CGameSettings::winList_book) {
    if (IntListIsEqual(&current, &win)) {
      RunWinSequence();
      return;
    }
  }
}

}  // namespace Tessary
