#pragma once

#include <string_view>

#include "engine/core/color.h"

namespace Tessary {

class ConfigParserUtil {
 public:
  /// A colour from "r,g,b" or "r,g,b,a" in 0-255: a part that is no integer counts as 255; empty text or fewer than
  /// three parts give opaque white.
  static engine::Color StringToIntRGBAColor(std::string_view text);
};

}  // namespace Tessary
