#pragma once

#include "engine/scene/component.h"

namespace Game::UI {

/// Shrinks its node on screens narrower than its landscape design, so that the whole design stays in view. No layout
/// places it yet: it waits for a layout designed in landscape.
class ScreenAdaptScaler : public engine::Component {
 public:
  /// Scale 1 when the screen is wider than the design; otherwise the screen's proportion over the design's.
  void Adapt();
  void Bind(engine::Fields& fields) override;

 private:
  float designWidth = 1920;
  float designHeight = 1080;
  float m_LastScreenWidth = 0;
  float m_LastScreenHeight = 0;
};

}  // namespace Game::UI
