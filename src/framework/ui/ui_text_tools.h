#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/color.h"

namespace Game::UI {

/// Rich-text wrappers and colour codes for labels.
class UITextTools {
 public:
  /// Packed colours, red in the highest byte.
  class HexTools {
   public:
    static uint32_t ColorToInt(engine::Color color);
    static engine::Color IntToColor(uint32_t value);
    static std::string DecimalToHex8(uint32_t value);
    static std::string DecimalToHex24(uint32_t value);
    static std::string DecimalToHex32(uint32_t value);
    static int HexToDecimal(char digit);
    /// The upper-case hex digit of 0 to 15; '0' for anything else.
    static char DecimalToHexChar(int value);
  };

  /// "<i>text</i>" and or "<b>...</b>" around that.
  static std::string AddStyleSymbol(std::string_view text, bool bold, bool italic);
  /// "<color=#RRGGBB>text</color>".
  static std::string AddColorSymbol(std::string_view text, engine::Color color);
  static std::string AddSymbols(std::string_view text, engine::Color color, bool bold, bool italic);
  /// "[c][RRGGBB]text[-][/c]".
  static std::string EncodeColor(std::string_view text, engine::Color color);
  static std::string EncodeColor(engine::Color color) { return EncodeColor24(color); }
  static std::string EncodeColor24(engine::Color color);
  static std::string EncodeColor32(engine::Color color);
  static engine::Color ParseColor(std::string_view text, size_t start = 0) { return ParseColor24(text, start); }
  static engine::Color ParseColor24(std::string_view text, size_t start = 0);
  static engine::Color ParseColor32(std::string_view text, size_t start = 0);
  /// An alpha of 0 to 1 as two hex digits, and back.
  static std::string EncodeAlpha(float alpha);
  static float ParseAlpha(std::string_view text, size_t start = 0);
};

}  // namespace Game::UI
