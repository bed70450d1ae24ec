/*
 * Sets up the berry puzzle from the configured start points and runs the shared win sequence once
 * every slot reports a match.
 */
#include "minigames/match/fruit_sub_engine_game_ctrl.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "minigames/frame/c_game_settings.h"

namespace Tessary {

ENGINE_COMPONENT(Fruit_SubEngineGameCtrl);
ENGINE_COMPONENT(FruitGameHandler);

void Fruit_SubEngineGameCtrl::Bind(engine::Fields& fields) {
  fields("storageFruitArray", storageFruitArray)("storageFruitMatchArray", storageFruitMatchArray);
}

void Fruit_SubEngineGameCtrl::StartGame() {
  const std::vector<glm::vec2>& points = CGameSettings::beginList_fruit;
  // The points and the berries must both number 15 before anything is set up; the slots are not
  // counted here, and each one present gets its index and the common match radius.
  if (points.size() == kFruitCount && storageFruitArray.size() == kFruitCount) {
    engine::Ref<Fruit_SubEngineGameCtrl> self(this);
    for (size_t i = 0; i < storageFruitArray.size() && i < points.size(); ++i) {
      if (storageFruitArray[i]) storageFruitArray[i]->SetData(self, static_cast<int>(i), points[i]);
    }
    for (size_t i = 0; i < storageFruitMatchArray.size(); ++i) {
      if (storageFruitMatchArray[i])
        storageFruitMatchArray[i]->SetData(self, static_cast<int>(i), CGameSettings::mathCircleRadius_fruit);
    }
  }
  // The first order handed out after a start is 15 + kBaseOrder, and each further call gives one
  // more, whichever berry asks.
  sortRenderCount = kFruitCount + StorageFruitItem::kBaseOrder;
}

void Fruit_SubEngineGameCtrl::CheckWin() {
  // Stops at the first slot that is unset or not ready, so a single open slot is enough to keep
  // the puzzle going.
  const bool full = std::all_of(storageFruitMatchArray.begin(), storageFruitMatchArray.end(),
                                [](const engine::Ref<Fruit_MathItem>& slot) { return slot && slot->IsMatchReady(); });
  if (full) RunWinSequence();
}

}  // namespace Tessary
