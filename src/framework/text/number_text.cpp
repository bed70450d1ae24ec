/*
 * Writes numbers with `std::to_chars`, which ignores the locale, then edits the characters for
 * signs, exponent case, grouping and padding. `FormatNumber` and `FormatInteger` read a format
 * first as a letter with an optional precision and, failing that, as a pattern of digit places.
 * Each hands some work to the other: integers go to the double version for 'F', 'N' and patterns,
 * whole doubles to the integer version for 'D' and 'X'. The receiver answers those kinds itself,
 * so the two never call each other in a circle.
 */
#include "framework/text/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace Game {
namespace {

constexpr int kFloatDigits = 7;
constexpr int kDoubleDigits = 15;
constexpr int kMostDecimals = 99;

std::string SpecialText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Infinity" : "Infinity";
}

// The C general form with an upper-case exponent, which is how the game has always written numbers.
template <typename T>
std::string GeneralText(T value, int digits) {
  if (!std::isfinite(value)) return SpecialText(value);
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::general, digits);
  std::string text(buffer, end);
  std::replace(text.begin(), text.end(), 'e', 'E');
  // Negative zero loses its sign.
  return text == "-0" ? "0" : text;
}

std::string InsertGroups(std::string text) {
  const size_t begin = text.starts_with('-') ? 1 : 0;
  size_t end = text.find('.');
  if (end == std::string::npos) end = text.size();
  // Working leftwards from the point keeps the positions still to be visited valid. The bound
  // stops a comma from landing before the first digit: "-123456.00" becomes "-123,456.00", not
  // "-,123,456.00".
  for (size_t at = end; at > begin + 3; at -= 3) text.insert(at - 3, 1, ',');
  return text;
}

// "D2" → ('D', 2); "F" → ('F', -1). None when the text is not a letter and digits.
std::optional<std::pair<char, int>> StandardSpecifier(std::string_view format) {
  if (format.empty() || !std::isalpha(static_cast<unsigned char>(format[0]))) return std::nullopt;
  int precision = -1;
  if (format.size() > 1) {
    auto [end, error] = std::from_chars(format.data() + 1, format.data() + format.size(), precision);
    // The digits must reach the end of the format, so "Lv 0" is no specifier and goes on to be
    // read as a pattern with the prefix "Lv ".
    if (error != std::errc() || end != format.data() + format.size() || precision > kMostDecimals) {
      return std::nullopt;
    }
  }
  return std::pair{static_cast<char>(std::toupper(static_cast<unsigned char>(format[0]))), precision};
}

struct Pattern {
  std::string prefix;
  std::string suffix;
  int min_integers = 0;
  int min_decimals = 0;
  int max_decimals = 0;
};

// A pattern such as "0.###" or "0 B": one run of digit places with literal text before and after it.
std::optional<Pattern> ParsePattern(std::string_view format) {
  const size_t first = format.find_first_of("0#");
  if (first == std::string_view::npos) return std::nullopt;
  size_t last = first;
  while (last < format.size() && std::string_view("0#.").find(format[last]) != std::string_view::npos) ++last;
  const std::string_view places = format.substr(first, last - first);
  Pattern pattern{std::string(format.substr(0, first)), std::string(format.substr(last))};
  const size_t point = places.find('.');
  const std::string_view integers = places.substr(0, point);
  pattern.min_integers = static_cast<int>(std::count(integers.begin(), integers.end(), '0'));
  if (point != std::string_view::npos) {
    const std::string_view decimals = places.substr(point + 1);
    // The run of places may hold one point at most: "0.0.0" is refused.
    if (decimals.find('.') != std::string_view::npos) return std::nullopt;
    pattern.max_decimals = static_cast<int>(decimals.size());
    // The zeros before the first '#' are the decimals that must stay: "0.0##" gives at least 1 and
    // at most 3.
    pattern.min_decimals =
        static_cast<int>(decimals.find('#') == std::string_view::npos ? decimals.size() : decimals.find('#'));
  }
  return pattern;
}

std::string ApplyPattern(double value, const Pattern& pattern) {
  // Rounding to the most decimals comes first; the steps below then only remove or add zeros.
  std::string text = FixedText(value, pattern.max_decimals);
  const bool negative = text.starts_with('-');
  if (negative) text.erase(0, 1);
  if (const size_t point = text.find('.'); point != std::string::npos) {
    // Trailing zeros go until the required decimals are left: 2.5 under "0.0##" passes from
    // "2.500" to "2.5".
    size_t keep = text.size();
    while (keep > point + 1 + pattern.min_decimals && text[keep - 1] == '0') --keep;
    // With no decimal left the point goes too: 3 under "0.###" gives "3".
    if (keep == point + 1) keep = point;
    text.resize(keep);
  }
  // `find` gives `npos` when there is no point, and the minimum turns that into the full length.
  size_t integers = std::min(text.find('.'), text.size());
  // Without a '0' before the point a lone leading zero is dropped, so 0.5 under "#.##" gives ".5";
  // a bare "0" is kept, or nothing would be left.
  if (integers == 1 && text[0] == '0' && pattern.min_integers == 0 && text.size() > 1) {
    text.erase(0, 1);
    integers = 0;
  }
  if (static_cast<int>(integers) < pattern.min_integers) text.insert(0, pattern.min_integers - integers, '0');
  const bool zero = text.find_first_not_of("0.") == std::string::npos;
  // The sign stands between the prefix and the padded digits: -5 under "(00)" gives "(-05)".
  return pattern.prefix + (negative && !zero ? "-" : "") + text + pattern.suffix;
}

}  // namespace

std::string FloatText(float value) { return GeneralText(value, kFloatDigits); }

double WidenAsWritten(float value) {
  if (!std::isfinite(value)) return value;
  const std::string text = FloatText(value);
  // Stays the plain widened value should the text not parse.
  double wide = value;
  std::from_chars(text.data(), text.data() + text.size(), wide);
  return wide;
}

std::string DoubleText(double value) { return GeneralText(value, kDoubleDigits); }

std::string DoubleTextWithPoint(double value) {
  std::string text = DoubleText(value);
  // An exponent already marks a real, so "1E+20" stays as it is.
  if (std::isfinite(value) && text.find_first_of(".E") == std::string::npos) text += ".0";
  return text;
}

std::string FixedText(double value, int decimals) {
  if (!std::isfinite(value)) return SpecialText(value);
  // The limit also keeps the result inside the buffer: a sign, 309 integer digits, a point and 99
  // decimals make 410 characters.
  decimals = std::clamp(decimals, 0, kMostDecimals);
  // Wide enough for the largest double written out in full.
  char buffer[420];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
  std::string text(buffer, end);
  // A value that rounds to zero loses its sign: -0.004 with 2 decimals gives "0.00".
  if (text.starts_with('-') && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
  return text;
}

std::string PaddedText(int64_t value, int digits) {
  // Negating as unsigned covers the lowest `int64_t` too, whose positive counterpart does not fit
  // the signed type.
  const uint64_t magnitude = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  std::string text = std::to_string(magnitude);
  // A specifier without precision arrives as -1 and becomes 0, which means no padding.
  digits = std::clamp(digits, 0, kMostDecimals);
  if (static_cast<int>(text.size()) < digits) text.insert(0, digits - text.size(), '0');
  return value < 0 ? "-" + text : text;
}

std::optional<std::string> FormatNumber(double value, std::string_view format) {
  if (format.empty()) return DoubleText(value);
  if (auto specifier = StandardSpecifier(format)) {
    const auto [kind, precision] = *specifier;
    switch (kind) {
      case 'F':
        return FixedText(value, precision < 0 ? 2 : precision);
      case 'N':
        return InsertGroups(FixedText(value, precision < 0 ? 2 : precision));
      case 'G':
        return GeneralText(value, precision <= 0 ? kDoubleDigits : precision);
      case 'D':
      case 'X':
        // Only whole values within the range of `int64_t` may be cast; 2.5 under "D2" gives none,
        // and so do NaN and the infinities.
        if (value == std::trunc(value) && std::abs(value) < 9.2e18) {
          return FormatInteger(static_cast<int64_t>(value), format);
        }
        return std::nullopt;
      default:
        return std::nullopt;
    }
  }
  if (auto pattern = ParsePattern(format)) return ApplyPattern(value, *pattern);
  return std::nullopt;
}

std::optional<std::string> FormatInteger(int64_t value, std::string_view format) {
  if (format.empty()) return std::to_string(value);
  if (auto specifier = StandardSpecifier(format)) {
    const auto [kind, precision] = *specifier;
    if (kind == 'D') return PaddedText(value, precision);
    if (kind == 'X') {
      char buffer[32];
      // The cast writes negative values in two's complement: -1 gives sixteen f digits.
      auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint64_t>(value), 16);
      std::string text(buffer, end);
      if (static_cast<int>(text.size()) < precision) text.insert(0, precision - text.size(), '0');
      // `kind` is already upper-case, so the case comes from the format itself: 255 gives "00FF"
      // under "X4" and "00ff" under "x4".
      if (std::isupper(static_cast<unsigned char>(format[0]))) {
        std::transform(text.begin(), text.end(), text.begin(), [](char c) { return std::toupper(c); });
      }
      return text;
    }
    // A double holds whole numbers exactly up to 2^53; larger ones may be rounded here.
    if (kind == 'F' || kind == 'N') return FormatNumber(static_cast<double>(value), format);
    return std::nullopt;
  }
  return FormatNumber(static_cast<double>(value), format);
}

}  // namespace Game
