/*
 * Packs colours into integers and formats those as hex, and parses hex text straight into float
 * channels. Both encoders go through ColorToInt, so rounding is decided in one place. Parsing has
 * no failure path: characters that are missing or not hex digits still yield a colour.
 */
#include "framework/color/color_tools.h"

#include <fmt/format.h>

#include <cmath>

namespace CFrameWork {
namespace {

uint32_t Channel(float value) {
  // For example, 0.5 gives 127.5, which rounds to 128. The mask keeps the result within its own
  // byte when ColorToInt joins the four.
  return static_cast<uint32_t>(std::nearbyint(value * 255)) & 0xFF;  // The default rounding: halves to even.
}

// The bounds check lets the parsers read past the end of short text: "FF80" read by ParseColor32
// gives red 1, green 128/255, and blue and alpha 1.
int DigitAt(std::string_view text, size_t at) { return at < text.size() ? ColorTools::HexToDecimal(text[at]) : 15; }

float ByteAt(std::string_view text, size_t at) {
  return static_cast<float>((DigitAt(text, at) << 4) | DigitAt(text, at + 1)) * (1.0f / 255);
}

}  // namespace

uint32_t ColorTools::ColorToInt(engine::Color color) {
  return (Channel(color.r) << 24) | (Channel(color.g) << 16) | (Channel(color.b) << 8) | Channel(color.a);
}

engine::Color ColorTools::IntToColor(uint32_t value) {
  constexpr float kByte = 1.0f / 255;
  return {static_cast<float>((value >> 24) & 0xFF) * kByte, static_cast<float>((value >> 16) & 0xFF) * kByte,
          static_cast<float>((value >> 8) & 0xFF) * kByte, static_cast<float>(value & 0xFF) * kByte};
}

std::string ColorTools::EncodeColor32(engine::Color color) { return DecimalToHex32(ColorToInt(color)); }

// The shift drops alpha, the lowest byte: 0x11223344 becomes 0x112233.
std::string ColorTools::EncodeColor24(engine::Color color) { return DecimalToHex24(ColorToInt(color) >> 8); }

std::string ColorTools::DecimalToHex32(uint32_t value) { return fmt::format("{:08X}", value); }

std::string ColorTools::DecimalToHex24(uint32_t value) { return fmt::format("{:06X}", value & 0xFFFFFF); }

int ColorTools::HexToDecimal(char digit) {
  if (digit >= '0' && digit <= '9') return digit - '0';
  if (digit >= 'A' && digit <= 'F') return digit - 'A' + 10;
  if (digit >= 'a' && digit <= 'f') return digit - 'a' + 10;
  return 15;
}

engine::Color ColorTools::ParseColor32(std::string_view text, size_t start) {
  return {ByteAt(text, start), ByteAt(text, start + 2), ByteAt(text, start + 4), ByteAt(text, start + 6)};
}

engine::Color ColorTools::ParseColor24(std::string_view text, size_t start) {
  return {ByteAt(text, start), ByteAt(text, start + 2), ByteAt(text, start + 4), 1};
}

}  // namespace CFrameWork
