#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <variant>

#include "framework/text/text_form.h"

namespace Game {

/// One argument of `FormatText`: a number keeps its kind so that "{0:d2}" and "{0:f2}" can apply; anything else is
/// its text form.
class TextArg {
 public:
  TextArg(bool value) : value_(ToText(value)) {}
  TextArg(float value) : value_(value) {}
  TextArg(double value) : value_(value) {}
  template <typename T>
  requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>) TextArg(T value) {
    if constexpr (std::is_signed_v<T>) {
      value_ = static_cast<int64_t>(value);
    } else {
      value_ = static_cast<uint64_t>(value);
    }
  }
  template <typename T>
  requires std::is_enum_v<T> TextArg(T value) : TextArg(static_cast<std::underlying_type_t<T>>(value)) {}
  template <typename T>
  requires(!std::is_arithmetic_v<T> && !std::is_enum_v<T> && requires(const T& v) { ToText(v); })
      TextArg(const T& value)
      : value_(ToText(value)) {}

  /// The argument written with a format such as "d2", "f2" or "0.0"; a format that does not apply to it is ignored.
  std::string Write(std::string_view format) const;

 private:
  std::variant<std::string, int64_t, uint64_t, float, double> value_;
};

/// Fills "{0}", "{1:d2}", "{0,-6}" and the like with the arguments. It never fails, since the texts come from
/// translators and servers: "{{" and "}}" stand for single braces, and a stray brace, a placeholder past the last
/// argument or a malformed one stays as written.
std::string FormatText(std::string_view format, std::span<const TextArg> args);

template <typename... Args>
std::string FormatText(std::string_view format, const Args&... args) {
  const TextArg list[] = {TextArg(args)..., TextArg(0)};
  return FormatText(format, std::span<const TextArg>(list, sizeof...(Args)));
}

}  // namespace Game
