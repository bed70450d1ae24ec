/*
 * Finds the canvas on the window's node. One already set is kept, and a missing one only logs a
 * warning, naming the concrete window class through typeid, so callers must allow for an empty
 * canvas.
 */
#include "framework/windows/base_window_component.h"

#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/logging/debuger.h"
#include "framework/singleton/type_name.h"
#include "framework/text/text_format.h"

namespace Game::UI {

void BaseWindowComponent::CheckComponent() {
  if (!m_PanelCanvas) m_PanelCanvas = GetNode().GetComponent<engine::Canvas>();
  if (!m_PanelCanvas) {
    Debuger::LogWarning(FormatText(
        "can not find Canvas on window, window = {0}. you should add Canvas component on window's prefab and enable "
        "overrideSorting!",
        ShortTypeName(typeid(*this))));
  }
}

}  // namespace Game::UI
