#pragma once

namespace Game::UI {

/// Lengths laid out for the 1080 x 1920 design, adapted to the screen's proportions.
class ScreenAdaptUtil {
 public:
  static constexpr float width_designed = 1080;
  static constexpr float height_designed = 1920;

  /// A length that follows the screen's height: grows on a screen narrower than the design.
  static float LengthFromHeight(float length);
  /// A length that follows the screen's width: grows on a screen wider than the design.
  static float LengthFromWidth(float length);
  /// The same, rounded to the nearest whole number, halves to even.
  static int LengthFromHeight(int length);
  static int LengthFromWidth(int length);
};

}  // namespace Game::UI
