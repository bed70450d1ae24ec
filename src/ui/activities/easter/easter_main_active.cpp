/*
 * Passes one switch on to the pop-up controller, asking for that controller only while the pop-up
 * manager exists.
 */
#include "ui/activities/easter/easter_main_active.h"

#include "framework/popups/pop_window_manager.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"

namespace Tessary::UI {

void SetEasterMainActive(bool active) {
  if (!Game::UI::PopWindowManager::InstanceNotAutoCreate()) return;
  if (CheckToShowPopWindowCtrl* popups = CheckToShowPopWindowCtrl::Instance()) popups->SetMainActive(active);
}

}  // namespace Tessary::UI
