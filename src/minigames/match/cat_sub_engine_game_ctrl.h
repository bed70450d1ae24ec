#pragma once

#include <vector>

#include "minigames/frame/storage_sub_game_ctrl.h"
#include "minigames/match/match_drag_handler.h"
#include "minigames/match/storage_cat_item.h"

namespace Tessary {

/// The cat puzzle: nine cats to settle into nine baskets, each into one at least as large as itself.
class Cat_SubEngineGameCtrl final : public StorageSubGameCtrl {
 public:
  static constexpr int kCatCount = 9;

  void StartGame() override;
  void CheckWin();
  int SortRenderCount() { return sortRenderCount++; }
  const std::vector<engine::Ref<StorageCatItem>>& Cats() const { return storageCatArray; }
  const std::vector<engine::Ref<Cat_MatchItem>>& Baskets() const { return storageCatMatchArray; }

  void Bind(engine::Fields& fields) override;

 private:
  int sortRenderCount = 0;
  std::vector<engine::Ref<StorageCatItem>> storageCatArray;
  std::vector<engine::Ref<Cat_MatchItem>> storageCatMatchArray;
};

/// The finger on the cat puzzle.
class CatGameHandler final : public MatchDragHandler<StorageCatItem> {};

}  // namespace Tessary
