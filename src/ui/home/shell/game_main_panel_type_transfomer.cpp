/*
 * Matches the home tabs of two enums case by case, so their numeric values may differ, and a new
 * tab needs a case in both directions.
 */
#include "ui/home/shell/game_main_panel_type_transfomer.h"

namespace Tessary::UI {

GameMainPanelType GameMainPanelTypeTransfomer::GetTransformedType(BottomMainMenuType type) {
  switch (type) {
    case BottomMainMenuType::Daily:
      return GameMainPanelType::Daily;
    case BottomMainMenuType::Mine:
      return GameMainPanelType::Mine;
    case BottomMainMenuType::Feature:
      return GameMainPanelType::Feature;
    // Gallery has no case of its own: it and any unlisted value end up here.
    default:
      return GameMainPanelType::Gallery;
  }
}

BottomMainMenuType GameMainPanelTypeTransfomer::GetTransformedType(GameMainPanelType type) {
  switch (type) {
    case GameMainPanelType::Feature:
      return BottomMainMenuType::Feature;
    case GameMainPanelType::Daily:
      return BottomMainMenuType::Daily;
    case GameMainPanelType::Mine:
      return BottomMainMenuType::Mine;
    default:
      return BottomMainMenuType::Gallery;
  }
}

}  // namespace Tessary::UI
