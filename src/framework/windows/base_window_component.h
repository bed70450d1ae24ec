#pragma once

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class Canvas;
}

namespace Game::UI {

/// The engine side of a window: the canvas on its root, which gives the window its own drawing order.
class BaseWindowComponent : public engine::Component {
 public:
  engine::Ref<engine::Canvas> panelCanvas() const { return m_PanelCanvas; }

 protected:
  /// Takes the canvas on the window's own node when none is set, with a warning when there is none.
  void CheckComponent();

  engine::Ref<engine::Canvas> m_PanelCanvas;
};

}  // namespace Game::UI
