#pragma once

#include <array>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/physics/collider2d.h"
#include "minigames/cupboard/storage_cpo_item.h"
#include "minigames/frame/storage_drag_handler.h"
#include "minigames/frame/storage_sub_game_ctrl.h"

namespace Tessary {

/// The cupboard puzzle: nineteen pieces of crockery to put away into fifteen places; they fall when let go in the
/// air, and bowls and boxes stack three high.
class Cupboard_SubEngineGameCtrl final : public StorageSubGameCtrl {
 public:
  static constexpr int kPieceCount = 19;
  static constexpr int kFrontStart = 21;

  void StartGame() override;
  void CheckWin();
  int SortRenderCount() { return sortRenderCount++; }
  const std::vector<engine::Ref<StorageCpoItem>>& Pieces() const { return storageCpoArray; }
  const std::vector<engine::Ref<Cpo_MatchItem>>& Places() const { return storageCpoMatchArray; }

  void Bind(engine::Fields& fields) override;

 private:
  int sortRenderCount = 0;
  std::vector<engine::Ref<StorageCpoItem>> storageCpoArray;
  std::vector<engine::Ref<Cpo_MatchItem>> storageCpoMatchArray;
};

/// The finger on the cupboard: picks the topmost resting or falling piece under it and carries it by its hold
/// point.
class CupboardGameHandler final : public StorageDragHandler<CupboardGameHandler, StorageCpoItem> {
 public:
  engine::Ref<StorageCpoItem> GetItemObject(glm::vec2 screenPos);

 private:
  friend StorageDragHandler;
  static constexpr bool kCarryOnPress = true;

  void Lift(StorageCpoItem& piece, glm::vec2 pointer);
  void Carry(StorageCpoItem& piece, glm::vec2 pointer);
  void Drop(StorageCpoItem& piece) { piece.OnPutDown(); }
};

}  // namespace Tessary
