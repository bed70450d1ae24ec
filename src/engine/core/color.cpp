/*
 * Turns colour text into `Color` values and blends two colours. Text without a leading # is looked
 * up by name; the rest is read as hex digits into four bytes, which `Rgba8` scales to the range 0
 * to 1.
 */
#include "engine/core/color.h"

#include <array>
#include <cctype>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::pair<std::string_view, uint32_t>, 16> kNamedColors{{
    {"black", 0x000000},
    {"white", 0xFFFFFF},
    {"red", 0xFF0000},
    {"green", 0x008000},
    {"blue", 0x0000FF},
    {"yellow", 0xFFFF00},
    {"cyan", 0x00FFFF},
    {"magenta", 0xFF00FF},
    {"grey", 0x808080},
    {"gray", 0x808080},
    {"orange", 0xFFA500},
    {"purple", 0x800080},
    {"brown", 0xA52A2A},
    {"lime", 0x00FF00},
    {"navy", 0x000080},
    {"teal", 0x008080},
}};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text[0] != '#') {
    for (const auto& [name, rgb] : kNamedColors) {
      if (name.size() != text.size()) continue;
      bool same = true;
      for (size_t i = 0; i < name.size() && same; ++i) {
        // Only the input is lowered, so names in the table must be lower case.
        same = name[i] == std::tolower(static_cast<unsigned char>(text[i]));
      }
      if (same) return Color::Hex(rgb);
    }
    // Kept out of the table because `Color::Hex` makes its entries opaque, while this colour has
    // alpha 0.
    if (text == "clear") return Color::kClear;
    return std::nullopt;
  }
  text.remove_prefix(1);
  // Alpha stays 255 when the text has only three or six digits.
  uint8_t channels[4] = {0, 0, 0, 255};
  if (text.size() == 3 || text.size() == 4) {
    for (size_t i = 0; i < text.size(); ++i) {
      const int d = HexDigit(text[i]);
      if (d < 0) return std::nullopt;
      // Multiplying by 17 repeats the digit: 8 becomes 136, which is 0x88, and f becomes 255.
      channels[i] = static_cast<uint8_t>(d * 17);
    }
  } else if (text.size() == 6 || text.size() == 8) {
    for (size_t i = 0; i < text.size(); i += 2) {
      const int high = HexDigit(text[i]), low = HexDigit(text[i + 1]);
      if (high < 0 || low < 0) return std::nullopt;
      channels[i / 2] = static_cast<uint8_t>(high * 16 + low);
    }
  } else {
    return std::nullopt;
  }
  return Color::Rgba8(channels[0], channels[1], channels[2], channels[3]);
}

// `t` is not clamped: between 0.2 and 0.6, a `t` of 0.5 gives 0.4 and a `t` of 2 gives 1.
Color Lerp(const Color& a, const Color& b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
