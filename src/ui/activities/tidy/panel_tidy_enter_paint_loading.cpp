/*
 * Fills the loading window's list of tips and puts up the next one, localized, when a picture is
 * shown.
 */
#include "ui/activities/tidy/panel_tidy_enter_paint_loading.h"

#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_TidyEnterPaintLoading);

void Panel_TidyEnterPaintLoading::OnInitEnd() {
  tipTextList = {"Get ready for organizing.", "Don't forget the hint in the top right corner when stuck.",
                 "Can you find the kitty hidden in each picture?",
                 "Color each room to create your own Kitty Apartment.",
                 "Try to change your perspective when you get stuck."};
  // Comes after the list is set, so a tip asked for during the base step finds it filled.
  PaintLoadingWindow::OnInitEnd();
}

void Panel_TidyEnterPaintLoading::OnPictureShown() { ShowNextTip(); }

void Panel_TidyEnterPaintLoading::ShowNextTip() {
  if (!lb_tip) return;
  if (tipTextList.empty()) {
    lb_tip->SetText({});
    return;
  }
  // The index keeps growing and the modulo wraps it: with five tips, index 7 gives entry 2.
  lb_tip->SetText(DataHelper::GetLocalizationText(tipTextList[static_cast<size_t>(tip_Index) % tipTextList.size()]));
  ++tip_Index;
}

}  // namespace Tessary::UI
