/*
 * Supplies the tips of this loading screen and steps through them from the moment it has shown
 * until it hides; the base class does the rest.
 */
#include "ui/paint/loading/panel_loading.h"

#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_Loading);

void Panel_Loading::OnInitEnd() {
  // Filled before the base's OnInitEnd, so the list is ready when that runs.
  tipTextList = {"Preparing paint and brushes...", "Getting canvas ready...",
                 "Almost there. Get ready to color it up!"};
  PaintLoadingWindow::OnInitEnd();
}

void Panel_Loading::OnAfterShow(const Game::UI::UIWindowContextData&) {
  m_tipRoutine.Stop();
  m_tipRoutine = StartRoutine(ShowTips());
}

void Panel_Loading::OnAfterHide(const Game::UI::UIWindowContextData& hideData) {
  PaintLoadingWindow::OnAfterHide(hideData);
  m_tipRoutine.Stop();
}

engine::Routine Panel_Loading::ShowTips() {
  for (const std::string& key : tipTextList) {
    // The English text itself serves as the localization key.
    if (lb_tip) lb_tip->SetText(DataHelper::GetLocalizationText(key));
    co_await engine::Seconds(kTipSeconds);
  }
}

}  // namespace Tessary::UI
