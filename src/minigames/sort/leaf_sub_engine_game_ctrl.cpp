/*
 * Keeps leaves in a row of evenly spaced slots, whatever their own widths. OnInit computes the
 * slot centres once, and it must precede StartGame, or the centres are still zero when the leaves
 * are placed. A drag then swaps neighbours in storageLeafArray, and CheckWin looks for the
 * resulting order of types among the winning lists.
 */
#include "minigames/sort/leaf_sub_engine_game_ctrl.h"

#include "engine/scene/fields.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/sort/sort_row.h"

namespace Tessary {

ENGINE_COMPONENT(Leaf_SubEngineGameCtrl);
ENGINE_COMPONENT(LeafGameHandler);

namespace {

/// Room at the row's two ends beyond the outer slot centres, together.
constexpr float kRowEnds = 1.3f;

}  // namespace

void Leaf_SubEngineGameCtrl::Bind(engine::Fields& fields) {
  fields("storageLeafArray", storageLeafArray)("diyRoot", diyRoot);
}

float Leaf_SubEngineGameCtrl::GetTotalLength() { return CGameSettings::interval_leaf * (kLeafCount - 1) + kRowEnds; }

StorageSubGameCtrl* Leaf_SubEngineGameCtrl::OnInit() {
  totalLength_leaf = GetTotalLength();
  for (int i = 0; i < kLeafCount; ++i) {
    // Half the end room goes to each side, which centres the row on 0: an interval of 1 gives a
    // length of 12.3 and centres from -5.5 to 5.5.
    offsetArray[i] = -totalLength_leaf / 2 + kRowEnds / 2 + static_cast<float>(i) * CGameSettings::interval_leaf;
  }
  return StorageSubGameCtrl::OnInit();
}

void Leaf_SubEngineGameCtrl::StartGame() {
  PlaceRowRoot(diyRoot.Get(), CGameSettings::scale_leaf, CGameSettings::offsetY_leaf);
  ArrangeInBeginOrder(storageLeafArray, CGameSettings::beginList_leaf, kLeafCount, &StorageLeafItem::leaftype);
  const int count = static_cast<int>(storageLeafArray.size());
  engine::Ref<Leaf_SubEngineGameCtrl> self(this);
  for (int i = 0; i < count; ++i) {
    // An empty slot keeps its index, so the leaves after it are not shifted.
    if (!storageLeafArray[i]) continue;
    storageLeafArray[i]->SetData(self, i);
    storageLeafArray[i]->ResetPosition();
  }
}

void Leaf_SubEngineGameCtrl::Swap(std::vector<engine::Ref<StorageLeafItem>>& list, int x, int y) {
  SwapInRow(list, x, y);
}

float Leaf_SubEngineGameCtrl::GetLeafOffsetXByIndex(int slot) const {
  return slot >= 0 && slot < kLeafCount ? offsetArray[static_cast<size_t>(slot)] : 0;
}

// Each direction moves the leaf one slot at most per call, so a fast drag across several slots
// needs several calls. Resting exactly on a neighbour's centre does not swap.
void Leaf_SubEngineGameCtrl::CheckIfNeedChangeIndex(StorageLeafItem& item) {
  const int k = item.index;
  const float x = item.GetNode().LocalPosition().x;
  const int count = static_cast<int>(storageLeafArray.size());
  if (k > 0 && k < count && x < offsetArray[k - 1]) {
    engine::Ref<StorageLeafItem> left = storageLeafArray[k - 1];
    Swap(storageLeafArray, k - 1, k);
    item.DoChangeIndex(false, k - 1);
    if (left) left->DoChangeIndex(true, k);
  }
  const int m = item.index;
  if (k < kLeafCount - 1 && m + 1 < count && x > offsetArray[m + 1]) {
    engine::Ref<StorageLeafItem> right = storageLeafArray[m + 1];
    Swap(storageLeafArray, m, m + 1);
    item.DoChangeIndex(false, m + 1);
    if (right) right->DoChangeIndex(true, m);
  }
}

// The result refers to tempList, which the next call overwrites.
const std::vector<int>& Leaf_SubEngineGameCtrl::GetCurrentArray() {
  return TypesInRow(storageLeafArray, &StorageLeafItem::leaftype, tempList);
}

void Leaf_SubEngineGameCtrl::CheckWin() {
  const std::vector<int>& current = GetCurrentArray();
  for (const std::vector<int>& win : CGameSettings::winList_leaf) {
    if (current == win) {
      RunWinSequence();
      return;
    }
  }
}

}  // namespace Tessary
