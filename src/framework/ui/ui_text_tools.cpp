/*
 * Wraps text in style and colour tags and turns colours and alphas into hex text and back. Colour
 * conversion is handed to ColorTools, while the tags and the two-digit alpha code are put together
 * here.
 */
#include "framework/ui/ui_text_tools.h"

#include <algorithm>
#include <cmath>

#include "framework/color/color_tools.h"

namespace Game::UI {

using CFrameWork::ColorTools;

uint32_t UITextTools::HexTools::ColorToInt(engine::Color color) { return ColorTools::ColorToInt(color); }
engine::Color UITextTools::HexTools::IntToColor(uint32_t value) { return ColorTools::IntToColor(value); }

std::string UITextTools::HexTools::DecimalToHex8(uint32_t value) {
  // Only the low byte counts, high digit first: 0x1AF gives "AF".
  return {DecimalToHexChar(static_cast<int>((value >> 4) & 0xF)), DecimalToHexChar(static_cast<int>(value & 0xF))};
}

std::string UITextTools::HexTools::DecimalToHex24(uint32_t value) { return ColorTools::DecimalToHex24(value); }
std::string UITextTools::HexTools::DecimalToHex32(uint32_t value) { return ColorTools::DecimalToHex32(value); }
int UITextTools::HexTools::HexToDecimal(char digit) { return ColorTools::HexToDecimal(digit); }

char UITextTools::HexTools::DecimalToHexChar(int value) {
  // Checked before the lookup, which would otherwise read outside the sixteen digits.
  if (value < 0 || value > 15) return '0';
  return "0123456789ABCDEF"[value];
}

std::string UITextTools::AddStyleSymbol(std::string_view text, bool bold, bool italic) {
  std::string styled(text);
  // Italic goes on first, so it sits inside bold when both are set.
  if (italic) styled = "<i>" + styled + "</i>";
  if (bold) styled = "<b>" + styled + "</b>";
  return styled;
}

std::string UITextTools::AddColorSymbol(std::string_view text, engine::Color color) {
  return "<color=#" + EncodeColor24(color) + ">" + std::string(text) + "</color>";
}

std::string UITextTools::AddSymbols(std::string_view text, engine::Color color, bool bold, bool italic) {
  // The colour tag goes outermost, around the style tags.
  return AddColorSymbol(AddStyleSymbol(text, bold, italic), color);
}

std::string UITextTools::EncodeColor(std::string_view text, engine::Color color) {
  return "[c][" + EncodeColor24(color) + "]" + std::string(text) + "[-][/c]";
}

std::string UITextTools::EncodeColor24(engine::Color color) { return ColorTools::EncodeColor24(color); }
std::string UITextTools::EncodeColor32(engine::Color color) { return ColorTools::EncodeColor32(color); }
engine::Color UITextTools::ParseColor24(std::string_view text, size_t start) {
  return ColorTools::ParseColor24(text, start);
}
engine::Color UITextTools::ParseColor32(std::string_view text, size_t start) {
  return ColorTools::ParseColor32(text, start);
}

std::string UITextTools::EncodeAlpha(float alpha) {
  // Clamping keeps the result within two digits. An alpha of 0.5 gives 127.5, which rounds to the
  // even 128 in the default rounding mode, so "80".
  return HexTools::DecimalToHex8(static_cast<uint32_t>(std::nearbyint(std::clamp(alpha, 0.0f, 1.0f) * 255)));
}

float UITextTools::ParseAlpha(std::string_view text, size_t start) {
  // A digit past the end counts as 15, so a start beyond the text reads as 255 / 255, fully
  // opaque.
  auto digit = [text](size_t at) { return at < text.size() ? HexTools::HexToDecimal(text[at]) : 15; };
  return static_cast<float>((digit(start) << 4) | digit(start + 1)) / 255;
}

}  // namespace Game::UI
