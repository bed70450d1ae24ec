/*
 * Stretches design lengths by the ratio between the designed and the actual screen proportions,
 * and never shrinks them.
 */
#include "framework/ui/screen_adapt_util.h"

#include <cmath>

#include "engine/core/screen.h"

namespace Game::UI {

// On a 1080 x 2400 screen the aspect is 0.45 against 0.5625, so 100 becomes 125.
float ScreenAdaptUtil::LengthFromHeight(float length) {
  const float aspect = engine::Screen::Width() / engine::Screen::Height();
  const float designed = width_designed / height_designed;
  return aspect < designed ? length * designed / aspect : length;
}

// On a 1200 x 1600 screen the inverse is 1.333 against 1.778, so 100 becomes about 133.3.
float ScreenAdaptUtil::LengthFromWidth(float length) {
  const float inverse = engine::Screen::Height() / engine::Screen::Width();
  const float designed = height_designed / width_designed;
  return inverse < designed ? length * designed / inverse : length;
}

int ScreenAdaptUtil::LengthFromHeight(int length) {
  // The cast selects the float overload; without it the method would call itself.
  return static_cast<int>(std::nearbyint(LengthFromHeight(static_cast<float>(length))));
}

int ScreenAdaptUtil::LengthFromWidth(int length) {
  return static_cast<int>(std::nearbyint(LengthFromWidth(static_cast<float>(length))));
}

}  // namespace Game::UI
