/*
 * Sets up a round of the cupboard puzzle, decides when it is won, and turns finger input into
 * moves of the pieces. StartGame deals each piece its position and turn and empties the places.
 * Pieces call CheckWin whenever they come to rest. The handler picks a piece, lifts it and carries
 * it, while the controller's counter hands out rising sorting orders.
 */
#include "minigames/cupboard/cupboard_sub_engine_game_ctrl.h"

#include <algorithm>

#include "common/events/game_response_storage_game.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "minigames/frame/c_game_settings.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/storage_item_pick.h"

namespace Tessary {

ENGINE_COMPONENT(Cupboard_SubEngineGameCtrl);
ENGINE_COMPONENT(CupboardGameHandler);

void Cupboard_SubEngineGameCtrl::Bind(engine::Fields& fields) {
  fields("storageCpoArray", storageCpoArray)("storageCpoMatchArray", storageCpoMatchArray);
}

void Cupboard_SubEngineGameCtrl::StartGame() {
  const auto& positions = CGameSettings::beginList_cupboard_pos;
  const auto& rotations = CGameSettings::beginList_cupboard_rotationZ;
  // Both layout lists must have exactly nineteen entries; otherwise no piece or place is set up.
  if (positions.size() == kPieceCount && rotations.size() == kPieceCount) {
    engine::Ref<Cupboard_SubEngineGameCtrl> self(this);
    for (size_t i = 0; i < storageCpoArray.size() && i < positions.size(); ++i) {
      if (storageCpoArray[i]) {
        storageCpoArray[i]->SetData(self, static_cast<int>(i), positions[i].x, positions[i].y, rotations[i]);
      }
    }
    for (size_t i = 0; i < storageCpoMatchArray.size(); ++i) {
      if (storageCpoMatchArray[i]) storageCpoMatchArray[i]->SetData(self, static_cast<int>(i));
    }
  }
  // Pieces start with orders 2 to 20, so the first one lifted gets 21 and draws over them all.
  sortRenderCount = kFrontStart;
}

void Cupboard_SubEngineGameCtrl::CheckWin() {
  const bool right =
      std::all_of(storageCpoMatchArray.begin(), storageCpoMatchArray.end(),
                  [](const engine::Ref<Cpo_MatchItem>& place) { return place && place->MatchSuccess(); });
  // all_of is true for an empty list, so a cupboard without places must be ruled out here.
  if (right && !storageCpoMatchArray.empty()) RunWinSequence();
}

engine::Ref<StorageCpoItem> CupboardGameHandler::GetItemObject(glm::vec2 screenPos) {
  const size_t count = StoragePress::QueryAt(screenPos, StorageGame_EngineGameCtrl::kStorageObjLayer, hitInfos);
  for (size_t i = 0; i < count; ++i) {
    engine::Ref<StorageCpoItem> piece = hitInfos[i] ? hitInfos[i]->GetNode().GetComponent<StorageCpoItem>() : nullptr;
    if (piece && (piece->CurStatus() == StorageCpoStatus::Stop || piece->CurStatus() == StorageCpoStatus::Dynamic)) {
      tempList.push_back(piece);
    }
  }
  return FirstFoundItem(
      screenPos, hitInfos, tempList,
      [](const StorageCpoItem& a, const StorageCpoItem& b, glm::vec3 world) { return a.CompareOrder(&b, world) < 0; });
}

void CupboardGameHandler::Lift(StorageCpoItem& piece, glm::vec2) {
  piece.OnPickUp();
  // Read after OnPickUp, which has set the piece upright and freed it from what it stood on.
  pickOffset = piece.GetCatchOffset();
  piece.SetOrderToFront();
}

void CupboardGameHandler::Carry(StorageCpoItem& piece, glm::vec2 pointer) {
  glm::vec3 offset = StoragePress::GetWorldPos(pointer) + pickOffset - piece.GetNode().WorldPosition();
  // Dragging moves the piece in the plane only; its depth stays.
  offset.z = 0;
  piece.ChangePositionWithOffset(offset);
}

}  // namespace Tessary
