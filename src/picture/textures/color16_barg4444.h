#pragma once

#include <cstdint>

#include "picture/model/color32.h"

namespace Tessary {

/// One RGBA4444 pixel as its two bytes in memory order: blue and alpha, then red and green, each channel in 4 bits
/// (high nibble first). As a little-endian word that is red * 4096 + green * 256 + blue * 16 + alpha.
struct Color16_BARG4444 {
  uint8_t b4a4 = 0;
  uint8_t r4g4 = 0;

  /// Each 8-bit channel to 4 bits as c / 255 * 15, truncated: only 255 becomes 15, and 0 to 16 become 0.
  static constexpr Color16_BARG4444 FromColor32(Color32 color) {
    return {static_cast<uint8_t>(Quantise(color.b) << 4 | Quantise(color.a)),
            static_cast<uint8_t>(Quantise(color.r) << 4 | Quantise(color.g))};
  }
  constexpr uint8_t r() const { return r4g4 >> 4; }
  constexpr uint8_t g() const { return r4g4 & 0x0F; }
  constexpr uint8_t b() const { return b4a4 >> 4; }
  constexpr uint8_t a() const { return b4a4 & 0x0F; }
  constexpr uint16_t Word() const { return static_cast<uint16_t>(r4g4 << 8 | b4a4); }
  constexpr bool operator==(const Color16_BARG4444&) const = default;

 private:
  static constexpr uint8_t Quantise(uint8_t c) { return static_cast<uint8_t>(c / 17); }
};

static_assert(sizeof(Color16_BARG4444) == 2);

}  // namespace Tessary
