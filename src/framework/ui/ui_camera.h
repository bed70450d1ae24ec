#pragma once

#include <functional>

#include "engine/core/event.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace Game::UI {

/// The camera that the UI is seen through, with hooks around its drawing for post-processing effects.
class UICamera : public engine::Component {
 public:
  /// Before each drawing of the UI, with this camera.
  engine::Event<engine::Ref<UICamera>> onPreRenderCallback;

  bool usePostprocessRT() const { return m_UsePostprocessRT; }
  void usePostprocessRT(bool use) { m_UsePostprocessRT = use; }

  void Bind(engine::Fields& fields) override;

 private:
  // TODO: Camera — the camera on this node, the render target and "_UIPostprocessTex".
  bool m_UsePostprocessRT = false;
};

}  // namespace Game::UI
