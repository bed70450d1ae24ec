/*
 * Sets a window up as a popup over a black mask and does nothing else.
 */
#include "ui/popups/debug/main_entry.h"

namespace Tessary::UI {

ENGINE_COMPONENT(MainEntry);

void MainEntry::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

}  // namespace Tessary::UI
