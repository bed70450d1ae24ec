#include "minigames/sort/leaf_sub_engine_game_ctrl.h"

#include "engine/scene/fields.h"
#include "minigames/frame/c_game_settings.h"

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
    offsetArray[i] = -totalLength_leaf / 2 + kRowEnds / 2 + static_cast<float>(i) * CGameSettings::interval_leaf;
  }
  return StorageSubGameCtrl::OnInit();
}

void Leaf_SubEngineGameCtrl::StartGame() {
  if (diyRoot) {
    diyRoot->SetLocalScale(glm::vec3(CGameSettings::scale_leaf));
    glm::vec3 world = diyRoot->WorldPosition();
    world.y = CGameSettings::offsetY_leaf;
    diyRoot->SetWorldPosition(world);
  }
  const std::vector<int>& begin = CGameSettings::beginList_leaf;
  const int count = static_cast<int>(storageLeafArray.size());
  if (static_cast<int>(begin.size()) == kLeafCount) {
    for (int i = 0; i < count && i < kLeafCount; ++i) {
      if (storageLeafArray[i] && static_cast<int>(storageLeafArray[i]->leaftype) == begin[i]) continue;
      for (int j = i + 1; j < count; ++j) {
        if (storageLeafArray[j] && static_cast<int>(storageLeafArray[j]->leaftype) == begin[i]) {
          Swap(storageLeafArray, i, j);
          break;
        }
      }
    }
  }
  engine::Ref<Leaf_SubEngineGameCtrl> self(this);
  for (int i = 0; i < count; ++i) {
    if (!storageLeafArray[i]) continue;
    storageLeafArray[i]->SetData(self, i);
    storageLeafArray[i]->ResetPosition();
  }
}

void Leaf_SubEngineGameCtrl::Swap(std::vector<engine::Ref<StorageLeafItem>>& list, int x, int y) {
  const int last = static_cast<int>(list.size()) - 1;
  if (x < 0 || y < 0 || x == y || x > last || y > last) return;
  std::swap(list[x], list[y]);
}

float Leaf_SubEngineGameCtrl::GetLeafOffsetXByIndex(int slot) const {
  return slot >= 0 && slot < kLeafCount ? offsetArray[static_cast<size_t>(slot)] : 0;
}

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

const std::vector<int>& Leaf_SubEngineGameCtrl::GetCurrentArray() {
  tempList.clear();
  for (const engine::Ref<StorageLeafItem>& leaf : storageLeafArray) {
    tempList.push_back(leaf ? static_cast<int>(leaf->leaftype) : -1);
  }
  return tempList;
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
