#pragma once

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace engine {
class CanvasScaler;
}

namespace Game::UI {

/// Keeps the canvas scaler on its node matching the screen's tighter side: the width on screens narrower than the
/// reference resolution, the height on wider ones.
class UIAdaptor : public engine::Component {
 public:
  void Awake() override;
  void Update() override;

 private:
  void Adapt();

  engine::Ref<engine::CanvasScaler> m_CanvasScaler;
  glm::vec2 m_LastScreenSize{0, 0};
};

}  // namespace Game::UI
