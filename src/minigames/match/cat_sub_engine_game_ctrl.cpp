/*
 * Sets up the cat puzzle from the configured start points and runs the shared win sequence once
 * every basket reports a match.
 */
#include "minigames/match/cat_sub_engine_game_ctrl.h"

#include <algorithm>

#include "engine/scene/fields.h"
#include "minigames/frame/c_game_settings.h"

namespace Tessary {

ENGINE_COMPONENT(Cat_SubEngineGameCtrl);
ENGINE_COMPONENT(CatGameHandler);

void Cat_SubEngineGameCtrl::Bind(engine::Fields& fields) {
  fields("storageCatArray", storageCatArray)("storageCatMatchArray", storageCatMatchArray);
}

void Cat_SubEngineGameCtrl::StartGame() {
  const std::vector<glm::vec2>& points = CGameSettings::beginList_cat;
  // Cats and baskets are set up together or not at all: with 8 points instead of 9, none of them
  // gets its data.
  if (points.size() == kCatCount && storageCatMatchArray.size() == kCatCount) {
    engine::Ref<Cat_SubEngineGameCtrl> self(this);
    for (size_t i = 0; i < storageCatArray.size() && i < points.size(); ++i) {
      if (storageCatArray[i]) storageCatArray[i]->SetData(self, static_cast<int>(i), points[i]);
    }
    for (size_t i = 0; i < storageCatMatchArray.size(); ++i) {
      if (storageCatMatchArray[i]) storageCatMatchArray[i]->SetData(self, static_cast<int>(i));
    }
  }
  // Restarted with each start. SortRenderCount then hands out 9 + kBaseOrder, 10 + kBaseOrder and
  // so on, so a later call always gets the higher order.
  sortRenderCount = kCatCount + StorageCatItem::kBaseOrder;
}

void Cat_SubEngineGameCtrl::CheckWin() {
  // An unset basket counts as not ready and so holds back the win.
  const bool full =
      std::all_of(storageCatMatchArray.begin(), storageCatMatchArray.end(),
                  [](const engine::Ref<Cat_MatchItem>& basket) { return basket && basket->IsMatchReady(); });
  if (full) RunWinSequence();
}

}  // namespace Tessary
