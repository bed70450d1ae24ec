#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace Tessary {

/// One pixel as stored: 8 bits a channel, in memory order red, green, blue, alpha.
struct Color32 {
  uint8_t r = 0;
  uint8_t g = 0;
  uint8_t b = 0;
  uint8_t a = 0;

  constexpr bool operator==(const Color32&) const = default;

  /// Each channel divided by 255.
  constexpr engine::Color ToColor() const { return engine::Color::Rgba8(r, g, b, a); }
  /// Each channel times 255, truncated and not clamped, as the rest of the game converts back.
  static constexpr Color32 FromColor(const engine::Color& color) {
    return {
        static_cast<uint8_t>(static_cast<int>(color.r * 255)), static_cast<uint8_t>(static_cast<int>(color.g * 255)),
        static_cast<uint8_t>(static_cast<int>(color.b * 255)), static_cast<uint8_t>(static_cast<int>(color.a * 255))};
  }
};

static_assert(sizeof(Color32) == 4);

}  // namespace Tessary
