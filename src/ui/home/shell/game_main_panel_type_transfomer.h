#pragma once

#include "common/events/ui_enums.h"

namespace Tessary::UI {

/// Maps the bottom menu's numbering of the home tabs to the panels' numbering and back, by the tabs' names.
struct GameMainPanelTypeTransfomer {
  static GameMainPanelType GetTransformedType(BottomMainMenuType type);
  static BottomMainMenuType GetTransformedType(GameMainPanelType type);
};

}  // namespace Tessary::UI
