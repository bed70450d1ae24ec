#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

/// A linear RGBA colour with components from 0 to 1, as shaders take it.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Rgba8(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  /// 0xRRGGBB, opaque.
  static constexpr Color Hex(uint32_t rgb) { return Rgba8(uint8_t(rgb >> 16), uint8_t(rgb >> 8), uint8_t(rgb), 255); }
  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr bool operator==(const Color&) const = default;

  static const Color kWhite, kBlack, kClear;
};

inline constexpr Color Color::kWhite{1, 1, 1, 1};
inline constexpr Color Color::kBlack{0, 0, 0, 1};
inline constexpr Color Color::kClear{0, 0, 0, 0};

/// Reads "#rgb", "#rrggbb", "#rrggbbaa" or a colour name ("red", "white", ...). Reports failure as none.
std::optional<Color> ParseHtmlColor(std::string_view text);

Color Lerp(const Color& a, const Color& b, float t);

}  // namespace engine
