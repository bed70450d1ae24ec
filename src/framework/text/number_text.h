#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Locale-free number text, the same on every device whatever its language: a point for decimals, no grouping.
namespace Game {

/// Up to 7 significant digits, trailing zeros dropped: 4.99f gives "4.99", 1e8f gives "1E+08".
std::string FloatText(float value);

/// The double nearest to the float's 7-digit text, so that 4.99f goes on as 4.99 and not 4.98999977.
double WidenAsWritten(float value);

/// Up to 15 significant digits, trailing zeros dropped: 0.1 + 0.2 gives "0.3", 3.0 gives "3".
std::string DoubleText(double value);

/// `DoubleText` with ".0" on a whole value, so that a reader still sees a real: 3.0 gives "3.0".
std::string DoubleTextWithPoint(double value);

/// Exactly `decimals` decimals, halves to even on the exact binary value ("f2": 0.125 gives "0.12").
std::string FixedText(double value, int decimals);

/// At least `digits` digits, zero-padded after the sign ("D2": 5 gives "05", -5 gives "-05").
std::string PaddedText(int64_t value, int digits);

/// A number written with a standard specifier ("D2", "d3", "F2", "f0", "N2", "X4", "G7") or a pattern of '0' and '#'
/// ("0.###", "0.0", "00") with literal text around it ("0 B", "0.### "). None when `format` is neither.
std::optional<std::string> FormatNumber(double value, std::string_view format);
std::optional<std::string> FormatInteger(int64_t value, std::string_view format);

}  // namespace Game
