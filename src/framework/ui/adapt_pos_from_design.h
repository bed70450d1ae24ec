#pragma once

#include <glm/vec3.hpp>

#include "engine/scene/component.h"

namespace Game::UI {

/// Moves its node from where the 1080 x 1920 design put it in proportion to the screen: x with the width and y with the
/// height (`ScreenAdaptUtil`), each when asked. No layout places it yet: it waits for a node laid out on the design's
/// grid that must keep its place on other screens.
class UIAdaptPosFromDesign : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;
  void Awake() override;
  void OnEnable() override;

 private:
  bool adaptX = true;
  bool adaptY = true;
  glm::vec3 m_DesignPos{0, 0, 0};
};

}  // namespace Game::UI
