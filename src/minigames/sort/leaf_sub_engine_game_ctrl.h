#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "minigames/frame/storage_sub_game_ctrl.h"
#include "minigames/sort/sort_drag_handler.h"
#include "minigames/sort/storage_leaf_item.h"

namespace Tessary {

/// The leaf puzzle: twelve leaves in a row, put in order either way round by sliding them sideways.
class Leaf_SubEngineGameCtrl final : public StorageSubGameCtrl {
 public:
  static constexpr int kLeafCount = 12;

  StorageSubGameCtrl* OnInit() override;
  void StartGame() override;
  void CheckWin();

  /// The row's length: 11 gaps of `interval_leaf` and room for the leaves at its ends.
  static float GetTotalLength();
  float TotalLength() const { return totalLength_leaf; }
  static void Swap(std::vector<engine::Ref<StorageLeafItem>>& list, int x, int y);
  float GetLeafOffsetXByIndex(int slot) const;
  void CheckIfNeedChangeIndex(StorageLeafItem& item);
  const std::vector<int>& GetCurrentArray();
  const std::vector<engine::Ref<StorageLeafItem>>& Leaves() const { return storageLeafArray; }

  void Bind(engine::Fields& fields) override;

 private:
  std::vector<engine::Ref<StorageLeafItem>> storageLeafArray;
  float totalLength_leaf = 0;
  engine::Ref<engine::Node> diyRoot;
  std::array<float, kLeafCount> offsetArray{};
  std::vector<int> tempList;
};

/// The finger on the leaf puzzle.
class LeafGameHandler final : public SortDragHandler<StorageLeafItem> {};

}  // namespace Tessary
