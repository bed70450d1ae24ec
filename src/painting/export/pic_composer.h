#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/io/image.h"

namespace Tessary {

/// Composes several painted pictures into one grid image, two to a row, the first at the top-left.
class PicComposer {
 public:
  static constexpr const char* kShader = "Tessary/Transparent";

  /// None for no pictures, an odd count, or a picture without a painted image.
  static std::optional<engine::Image> CreateComposedTex(bool highQuality, const std::vector<std::string>& picNameIDs);
  /// The grid's size: 2048 wide for two or four pictures, 1600 for more; half that in low quality.
  static std::pair<int, int> ComposedSize(int count, bool highQuality);
};

}  // namespace Tessary
