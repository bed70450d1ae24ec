#pragma once

#include <cstdint>

namespace Tessary {

/// The four 4-bit channels of the mask texture: `R` marks the highlighted colour group, the others are lent to
/// running fill animations.
enum class ColorChannel : int32_t { R = 0, G = 1, B = 2, A = 3 };

}  // namespace Tessary
