#pragma once

#include <vector>

#include "minigames/frame/storage_sub_game_ctrl.h"
#include "minigames/match/match_drag_handler.h"
#include "minigames/match/storage_fruit_item.h"

namespace Tessary {

/// The berry puzzle: fifteen berries in five colours to put into the round slots of their colour.
class Fruit_SubEngineGameCtrl final : public StorageSubGameCtrl {
 public:
  static constexpr int kFruitCount = 15;

  void StartGame() override;
  void CheckWin();
  int SortRenderCount() { return sortRenderCount++; }
  const std::vector<engine::Ref<StorageFruitItem>>& Berries() const { return storageFruitArray; }
  const std::vector<engine::Ref<Fruit_MathItem>>& Slots() const { return storageFruitMatchArray; }

  void Bind(engine::Fields& fields) override;

 private:
  int sortRenderCount = 0;
  std::vector<engine::Ref<StorageFruitItem>> storageFruitArray;
  std::vector<engine::Ref<Fruit_MathItem>> storageFruitMatchArray;
};

/// The finger on the berry puzzle.
class FruitGameHandler final : public MatchDragHandler<StorageFruitItem> {};

}  // namespace Tessary
