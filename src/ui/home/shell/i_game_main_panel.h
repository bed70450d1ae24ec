#pragma once

#include "common/events/ui_enums.h"

namespace Tessary::UI {

/// A tab of the home window. The window drives its panels only through these calls, in the order listed: the two
/// init calls once, then the show and hide pairs around every tab switch and every show or hide of the window.
class IGameMainPanel {
 public:
  virtual ~IGameMainPanel() = default;

  /// Once, from the window's initialisation, in bar order.
  virtual void PanelInit() = 0;
  /// The player tapped the tab that is already selected.
  virtual void SetToTop() = 0;
  /// Once, from the window's end of initialisation, in bar order.
  virtual void OnPanelInitEnd() = 0;
  virtual void OnBeforeShow() = 0;
  virtual void OnAfterShow() = 0;
  virtual void OnBeforeHide() = 0;
  virtual void OnAfterHide() = 0;
  /// The home window is being destroyed.
  virtual void OnPanelDestory() = 0;
  /// The player cleared the picture cache; only active panels hear it.
  virtual void RefreshOnClearCache() = 0;
  virtual GameMainPanelType GetGameMainPanelType() const = 0;
};

}  // namespace Tessary::UI
