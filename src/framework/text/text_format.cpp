#include "framework/text/text_format.h"

#include <charconv>
#include <cmath>
#include <optional>

namespace Game {
namespace {

constexpr int kMostIndex = 1'000'000;
constexpr int kMostWidth = 1000;

struct Placeholder {
  int index = 0;
  int width = 0;  ///< Negative pads on the right.
  std::string_view format;
  size_t end = 0;  ///< Just past the closing brace.
};

std::optional<int> ReadNumber(std::string_view text, size_t& at, int most) {
  const size_t begin = at;
  while (at < text.size() && text[at] >= '0' && text[at] <= '9') ++at;
  int value = 0;
  auto [end, error] = std::from_chars(text.data() + begin, text.data() + at, value);
  if (at == begin || error != std::errc() || value > most) return std::nullopt;
  return value;
}

void SkipBlanks(std::string_view text, size_t& at) {
  while (at < text.size() && text[at] == ' ') ++at;
}

// Reads "{index[,width][:format]}" starting at the opening brace.
std::optional<Placeholder> ReadPlaceholder(std::string_view text, size_t open) {
  Placeholder placeholder;
  size_t at = open + 1;
  SkipBlanks(text, at);
  auto index = ReadNumber(text, at, kMostIndex);
  if (!index) return std::nullopt;
  placeholder.index = *index;
  SkipBlanks(text, at);
  if (at < text.size() && text[at] == ',') {
    ++at;
    SkipBlanks(text, at);
    const bool left = at < text.size() && text[at] == '-';
    if (left) ++at;
    auto width = ReadNumber(text, at, kMostWidth);
    if (!width) return std::nullopt;
    placeholder.width = left ? -*width : *width;
    SkipBlanks(text, at);
  }
  if (at < text.size() && text[at] == ':') {
    const size_t close = text.find_first_of("{}", at + 1);
    if (close == std::string_view::npos || text[close] != '}') return std::nullopt;
    placeholder.format = text.substr(at + 1, close - at - 1);
    at = close;
  }
  if (at >= text.size() || text[at] != '}') return std::nullopt;
  placeholder.end = at + 1;
  return placeholder;
}

std::string Pad(std::string text, int width) {
  const size_t size = static_cast<size_t>(std::abs(width));
  if (text.size() >= size) return text;
  if (width < 0) return text + std::string(size - text.size(), ' ');
  return std::string(size - text.size(), ' ') + text;
}

}  // namespace

std::string TextArg::Write(std::string_view format) const {
  struct Writer {
    std::string_view format;
    std::string operator()(const std::string& text) const { return text; }
    std::string operator()(int64_t value) const { return FormatInteger(value, format).value_or(std::to_string(value)); }
    std::string operator()(uint64_t value) const {
      if (value <= static_cast<uint64_t>(INT64_MAX)) return (*this)(static_cast<int64_t>(value));
      return std::to_string(value);
    }
    std::string operator()(float value) const {
      if (format.empty()) return FloatText(value);
      return FormatNumber(WidenAsWritten(value), format).value_or(FloatText(value));
    }
    std::string operator()(double value) const { return FormatNumber(value, format).value_or(DoubleText(value)); }
  };
  if (const float* single = std::get_if<float>(&value_); single && !std::isfinite(*single)) return FloatText(*single);
  return std::visit(Writer{format}, value_);
}

std::string FormatText(std::string_view format, std::span<const TextArg> args) {
  std::string text;
  text.reserve(format.size() + 16 * args.size());
  size_t at = 0;
  while (at < format.size()) {
    const size_t brace = format.find_first_of("{}", at);
    if (brace == std::string_view::npos) {
      text.append(format.substr(at));
      break;
    }
    text.append(format.substr(at, brace - at));
    if (brace + 1 < format.size() && format[brace + 1] == format[brace]) {
      text += format[brace];
      at = brace + 2;
      continue;
    }
    if (format[brace] == '{') {
      if (auto placeholder = ReadPlaceholder(format, brace);
          placeholder && placeholder->index < static_cast<int>(args.size())) {
        text += Pad(args[placeholder->index].Write(placeholder->format), placeholder->width);
        at = placeholder->end;
        continue;
      }
    }
    text += format[brace];
    at = brace + 1;
  }
  return text;
}

}  // namespace Game
