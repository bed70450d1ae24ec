#include "minigames/sort/jar_sub_engine_game_ctrl.h"

#include "engine/scene/fields.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/sort/jar_game_handler.h"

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
  for (int i = 0; i < kJarCount; ++i) {
    offsetXArray[i] =
        -totalLength_Jar / 2 + StorageJarItem::generalSize.x / 2 + static_cast<float>(i % kJarsPerShelf) * step;
  }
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
  if (diyRoot) {
    diyRoot->SetLocalScale(glm::vec3(CGameSettings::scale_jar));
    glm::vec3 world = diyRoot->WorldPosition();
    world.y = CGameSettings::offsetY_jar;
    diyRoot->SetWorldPosition(world);
  }
  const std::vector<int>& begin = CGameSettings::beginList_jar;
  const int count = static_cast<int>(storageJarArray.size());
  if (static_cast<int>(begin.size()) == kJarCount) {
    for (int i = 0; i < count && i < kJarCount; ++i) {
      if (storageJarArray[i] && static_cast<int>(storageJarArray[i]->jartype) == begin[i]) continue;
      for (int j = i + 1; j < count; ++j) {
        if (storageJarArray[j] && static_cast<int>(storageJarArray[j]->jartype) == begin[i]) {
          Swap(storageJarArray, i, j);
          break;
        }
      }
    }
  }
  engine::Ref<Jar_SubEngineGameCtrl> self(this);
  for (int i = 0; i < count; ++i) {
    if (!storageJarArray[i]) continue;
    storageJarArray[i]->SetData(self, i);
    storageJarArray[i]->ResetPosition(GetJarOffsetYByIndex(i));
  }
  sortRenderCount = count + 2;
}

void Jar_SubEngineGameCtrl::Swap(std::vector<engine::Ref<StorageJarItem>>& list, int x, int y) {
  const int last = static_cast<int>(list.size()) - 1;
  if (x < 0 || y < 0 || x == y || x > last || y > last) return;
  std::swap(list[x], list[y]);
}

float Jar_SubEngineGameCtrl::GetJarOffsetXByIndex(int slot) const {
  return slot >= 0 && slot < kJarCount ? offsetXArray[static_cast<size_t>(slot)] : 0;
}

float Jar_SubEngineGameCtrl::GetJarOffsetYByIndex(int slot) const { return offsetYArray[slot < kJarsPerShelf ? 0 : 1]; }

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
  if (k % kJarsPerShelf < kJarsPerShelf - 1 && m + 1 < count && x > offsetXArray[m + 1]) {
    engine::Ref<StorageJarItem> right = storageJarArray[m + 1];
    Swap(storageJarArray, m, m + 1);
    item.DoChangeIndex(false, m + 1);
    if (right) right->DoChangeIndex(true, m);
  }
}

const std::vector<int>& Jar_SubEngineGameCtrl::GetCurrentArray() {
  tempList.clear();
  for (const engine::Ref<StorageJarItem>& jar : storageJarArray) {
    tempList.push_back(jar ? static_cast<int>(jar->jartype) : -1);
  }
  return tempList;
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
