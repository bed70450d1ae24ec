#pragma once

#include <concepts>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include "framework/text/number_text.h"

namespace Game {

/// The text form of a value as logs, queries and placeholders show it: "True"/"False" for booleans, numbers in
/// locale-free decimal (see number_text.h), enumerations as their numbers, none as the empty text.
inline std::string ToText(bool value) { return value ? "True" : "False"; }
inline std::string ToText(float value) { return FloatText(value); }
inline std::string ToText(double value) { return DoubleText(value); }
inline std::string ToText(std::string_view value) { return std::string(value); }
inline std::string ToText(const char* value) { return value ? std::string(value) : std::string(); }
inline std::string ToText(const std::string& value) { return value; }

template <typename T>
requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) std::string ToText(T value) {
  return std::to_string(value);
}

inline std::string ToText(char value) { return std::string(1, value); }

template <typename T>
requires std::is_enum_v<T> std::string ToText(T value) { return ToText(static_cast<std::underlying_type_t<T>>(value)); }

template <typename T>
std::string ToText(const std::optional<T>& value) {
  return value ? ToText(*value) : std::string();
}

/// Anything else that says how it is written, through a `ToString()` member.
template <typename T>
requires requires(const T& value) {
  { value.ToString() } -> std::convertible_to<std::string>;
}
std::string ToText(const T& value) { return value.ToString(); }

}  // namespace Game
