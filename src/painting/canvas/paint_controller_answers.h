#pragma once

namespace Tessary {

/// What the levels below ask of the paint controller: whether it paints, the entry of a loaded picture, its save,
/// its model and positions, and a finished group. Each answer reads the controller when asked, and answers as if
/// nothing were painted while no controller exists.
struct PaintControllerAnswers {
  /// Puts the answers in the slots of common ground, the picture service and the facades; start-up calls it.
  static void FillSlots();

  PaintControllerAnswers() = delete;
};

}  // namespace Tessary
