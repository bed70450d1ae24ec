#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "minigames/frame/storage_sub_game_ctrl.h"
#include "minigames/sort/storage_jar_item.h"

namespace Tessary {

/// The jar puzzle: twelve jars on two shelves of six, put in ascending order by sliding them along their shelf.
class Jar_SubEngineGameCtrl final : public StorageSubGameCtrl {
 public:
  static constexpr int kJarCount = 12;
  static constexpr int kJarsPerShelf = 6;

  StorageSubGameCtrl* OnInit() override;
  void StartGame() override;
  void CheckWin();

  int SortRenderCount() { return sortRenderCount++; }
  float GetTotalLength() const;
  float TotalLength() const { return totalLength_Jar; }
  static void Swap(std::vector<engine::Ref<StorageJarItem>>& list, int x, int y);
  float GetJarOffsetXByIndex(int slot) const;
  /// The height of a slot's shelf.
  float GetJarOffsetYByIndex(int slot) const;
  void CheckIfNeedChangeIndex(StorageJarItem& item);
  const std::vector<int>& GetCurrentArray();
  const std::vector<engine::Ref<StorageJarItem>>& Jars() const { return storageJarArray; }

  void Bind(engine::Fields& fields) override;

 private:
  int sortRenderCount = 0;
  std::vector<engine::Ref<StorageJarItem>> storageJarArray;
  float totalLength_Jar = 0;
  engine::Ref<engine::Node> diyRoot;
  std::array<float, kJarCount> offsetXArray{};
  std::array<float, 2> offsetYArray{};
  std::vector<int> tempList;
};

}  // namespace Tessary
