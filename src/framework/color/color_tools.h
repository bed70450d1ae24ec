#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace CFrameWork {

/// Colours to and from hex text and packed integers, red in the highest byte. Any thread.
class ColorTools {
 public:
  /// Each channel × 255, rounded to the nearest integer, halves to even: 0xRRGGBBAA.
  static uint32_t ColorToInt(engine::Color color);
  static engine::Color IntToColor(uint32_t value);
  /// "RRGGBBAA", upper case.
  static std::string EncodeColor32(engine::Color color);
  /// "RRGGBB", upper case.
  static std::string EncodeColor24(engine::Color color);
  static std::string DecimalToHex32(uint32_t value);
  static std::string DecimalToHex24(uint32_t value);
  /// A hex digit's value; any other character counts as 15.
  static int HexToDecimal(char digit);
  /// Eight hex digits from `start`: red, green, blue, alpha. Missing digits count as 15.
  static engine::Color ParseColor32(std::string_view text, size_t start = 0);
  /// Six hex digits from `start`: red, green, blue, opaque.
  static engine::Color ParseColor24(std::string_view text, size_t start = 0);
};

}  // namespace CFrameWork
