#pragma once

#include <array>
#include <vector>

#include "engine/scene/node.h"
#include "minigames/frame/storage_sub_game_ctrl.h"
#include "minigames/sort/storage_book_item.h"

namespace Tessary {

/// The book puzzle: nine books on a shelf, put in order of their type by sliding them sideways.
class Book_SubEngineGameCtrl final : public StorageSubGameCtrl {
 public:
  static constexpr int kBookCount = 9;

  StorageSubGameCtrl* OnInit() override;
  /// Scales and places the row, puts the books in the begin order and binds them.
  void StartGame() override;
  void CheckWin();

  /// The next sorting order for a book brought to the front.
  int SortRenderCount() { return sortRenderCount++; }
  float GetTotalLength() const;
  float TotalLength() const { return totalLength_book; }
  static void Swap(std::vector<engine::Ref<StorageBookItem>>& list, int x, int y);
  void RefreshOffsetArray();
  float GetBookOffsetXByIndex(int slot) const;
  void CheckIfNeedChangeIndex(StorageBookItem& item);
  const std::vector<int>& GetCurrentArray();
  static bool IntListIsEqual(const std::vector<int>* x, const std::vector<int>* y);
  const std::vector<engine::Ref<StorageBookItem>>& Books() const { return storageBookArray; }

  void Bind(engine::Fields& fields) override;

 private:
  int sortRenderCount = 0;
  std::vector<engine::Ref<StorageBookItem>> storageBookArray;
  float totalLength_book = 0;
  engine::Ref<engine::Node> diyRoot;
  std::array<float, kBookCount> offsetArray{};
  std::vector<int> tempList;
};

}  // namespace Tessary
