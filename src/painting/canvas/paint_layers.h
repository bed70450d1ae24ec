#pragma once

namespace Tessary {

/// The node layers of the paint scene: the animated pictures' scenes and the effects drawn over the picture.
struct PaintLayers {
  static constexpr int kAPScene = 8;
  static constexpr int kPaintEffect = 9;

  /// Names the two layers, once; a layer named already stays as it is.
  static void Define();
};

}  // namespace Tessary
