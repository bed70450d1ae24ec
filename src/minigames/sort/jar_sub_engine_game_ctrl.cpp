/*
 * Slides jars of one common size along two shelves kept in a single array, slots 0 to 5 on the
 * first and 6 to 11 on the second. Because the size is shared, OnInit computes the slot centres
 * once and swaps leave them alone; it has to run before StartGame places the jars. A drag reorders
 * the array, and CheckWin compares both shelves as one list with the winning lists.
 */
#include "minigames/sort/jar_sub_engine_game_ctrl.h"

#include "engine/scene/fields.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/sort/jar_game_handler.h"
#include "minigames/sort/sort_row.h"

namespace Tessary {

ENGINE_COMPONENT(Jar_SubEngineGameCtrl);
ENGINE_COMPONENT(JarGameHandler);

namespace {

constexpr float kStoredLengthThreshold = 0.01f;

}  // namespace

void Jar_SubEngineGameCtrl::Bind(engine::Fields& fields) {
  fields("storageJarArray", storageJarArray)("diyRoot", diyRoot)("totalLength_Jar", totalLength_Jar);
}

StorageSubGameCtrl* Jar_SubEngineGameCtrl::OnInit() {
  totalLength_Jar = GetTotalLength();
  const float step = StorageJarItem::generalSize.x + CGameSettings::interval_jar_H;
  // Slots 0 and 6 share an x. With jars 1 wide and gaps of 0.5 the length is 8.5 and the step 1.5,
  // so the centres run from -3.75 to 3.75.
  for (int i = 0; i < kJarCount; ++i) {
    offsetXArray[i] =
        -totalLength_Jar / 2 + StorageJarItem::generalSize.x / 2 + static_cast<float>(i % kJarsPerShelf) * step;
  }
  // Jars 2 high with a gap of 1 put the shelves at 1.5 and -1.5.
  const float shelf = StorageJarItem::generalSize.y / 2 + CGameSettings::interval_jar_V / 2;
  offsetYArray = {shelf, -shelf};
  return StorageSubGameCtrl::OnInit();
}

float Jar_SubEngineGameCtrl::GetTotalLength() const {
  if (totalLength_Jar > kStoredLengthThreshold) return totalLength_Jar;
  return totalLength_Jar + kJarsPerShelf * StorageJarItem::generalSize.x +
         (kJarsPerShelf - 1) * CGameSettings::interval_jar_H;
}

void Jar_SubEngineGameCtrl::StartGame() {
  PlaceRowRoot(diyRoot.Get(), CGameSettings::scale_jar, CGameSettings::offsetY_jar);
  ArrangeInBeginOrder(storageJarArray, CGameSettings::beginList_jar, kJarCount, &StorageJarItem::jartype);
  const int count = static_cast<int>(storageJarArray.size());
  engine::Ref<Jar_SubEngineGameCtrl> self(this);
  for (int i = 0; i < count; ++i) {
    if (!storageJarArray[i]) continue;
    storageJarArray[i]->SetData(self, i);
    storageJarArray[i]->ResetPosition(GetJarOffsetYByIndex(i));
  }
  sortRenderCount = count + 2;
}

void Jar_SubEngineGameCtrl::Swap(std::vector<engine::Ref<StorageJarItem>>& list, int x, int y) {
  SwapInRow(list, x, y);
}

float Jar_SubEngineGameCtrl::GetJarOffsetXByIndex(int slot) const {
  return slot >= 0 && slot < kJarCount ? offsetXArray[static_cast<size_t>(slot)] : 0;
}

// Slots below 6, negative ones included, give the first height and the rest the second, so the
// lookup stays inside the two entries.
float Jar_SubEngineGameCtrl::GetJarOffsetYByIndex(int slot) const { return offsetYArray[slot < kJarsPerShelf ? 0 : 1]; }

// The jar's centre must pass the centre of the next slot: with centres 1.5 apart, a jar from slot
// 2 at -0.75 takes slot 1 once x is below -2.25. An empty neighbour is swapped as well.
void Jar_SubEngineGameCtrl::CheckIfNeedChangeIndex(StorageJarItem& item) {
  const int k = item.index;
  const float x = item.GetNode().LocalPosition().x;
  const int count = static_cast<int>(storageJarArray.size());
  // A jar never leaves its shelf: no swap across a shelf's end.
  if (k % kJarsPerShelf > 0 && k < count && x < offsetXArray[k - 1]) {
    engine::Ref<StorageJarItem> left = storageJarArray[k - 1];
    Swap(storageJarArray, k - 1, k);
    item.DoChangeIndex(false, k - 1);
    if (left) left->DoChangeIndex(true, k);
  }
  const int m = item.index;
  // Testing the slot held on entry keeps m + 1 on the same shelf, since the left swap can only
  // lower the index.
  if (k % kJarsPerShelf < kJarsPerShelf - 1 && m + 1 < count && x > offsetXArray[m + 1]) {
    engine::Ref<StorageJarItem> right = storageJarArray[m + 1];
    Swap(storageJarArray, m, m + 1);
    item.DoChangeIndex(false, m + 1);
    if (right) right->DoChangeIndex(true, m);
  }
}

const std::vector<int>& Jar_SubEngineGameCtrl::GetCurrentArray() {
  return TypesInRow(storageJarArray, &StorageJarItem::jartype, tempList);
}

void Jar_SubEngineGameCtrl::CheckWin() {
  const std::vector<int>& current = GetCurrentArray();
  for (const std::vector<int>& win : CGameSettings::winList_jar) {
    if (current == win) {
      RunWinSequence();
      return;
    }
  }
}

}  // namespace Tessary
