/*
 * Fits a fixed-proportion design to the screen by scaling its node evenly on all axes, never above
 * 1.
 */
#include "framework/ui/screen_adapt_scaler.h"

#include "engine/core/screen.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"

namespace Game::UI {

ENGINE_COMPONENT(ScreenAdaptScaler);

void ScreenAdaptScaler::Bind(engine::Fields& fields) {
  fields("design_width", designWidth)("design_height", designHeight);
}

void ScreenAdaptScaler::Adapt() {
  m_LastScreenWidth = engine::Screen::Width();
  m_LastScreenHeight = engine::Screen::Height();
  const float aspect = m_LastScreenWidth / m_LastScreenHeight;
  const float designed = designWidth / designHeight;
  // For a 1920 x 1080 design, a 1440 x 1080 screen gives 1.333 / 1.778, a scale of 0.75.
  const float scale = aspect > designed ? 1 : aspect / designed;
  GetNode().SetLocalScale({scale, scale, scale});
}

}  // namespace Game::UI
