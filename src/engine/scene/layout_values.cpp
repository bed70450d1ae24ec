/*
 * Turns attribute text into numbers, flags and lists, giving no value when the text as a whole
 * does not fit. The number parsers trim first and then demand that the parse reaches the end, and
 * the list of floats is built from the item splitter and the single float parser.
 */
#include "engine/scene/layout_values.h"

#include <charconv>
#include <cmath>

namespace engine::detail {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

}  // namespace

// The result is a view into the caller's characters, so it lives no longer than they do.
std::string_view TrimLayoutText(std::string_view text) {
  while (!text.empty() && IsBlank(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsBlank(text.back())) text.remove_suffix(1);
  return text;
}

std::optional<float> ParseLayoutFloat(std::string_view text) {
  text = TrimLayoutText(text);
  // std::from_chars takes a leading minus but no plus, so the plus is dropped here.
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  float value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check refuses "12px", where parsing stops after 12. The finite check refuses "inf" and
  // "nan", which std::from_chars accepts.
  if (text.empty() || error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) {
    return std::nullopt;
  }
  return value;
}

std::optional<int> ParseLayoutInt(std::string_view text) {
  text = TrimLayoutText(text);
  if (!text.empty() && text.front() == '+') text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

std::optional<bool> ParseLayoutBool(std::string_view text) {
  text = TrimLayoutText(text);
  if (text == "true") return true;
  if (text == "false") return false;
  return std::nullopt;
}

std::optional<std::vector<float>> ParseLayoutFloats(std::string_view text) {
  std::vector<float> values;
  auto items = SplitLayoutItems(text);
  if (!items) return std::nullopt;
  for (const std::string& item : *items) {
    auto value = ParseLayoutFloat(item);
    if (!value) return std::nullopt;
    values.push_back(*value);
  }
  return values;
}

// Blank text gives an empty list, not a failure, and '' gives an empty item. A quote opens a
// quoted item only at its start, so it's stays one item with its quote.
std::optional<std::vector<std::string>> SplitLayoutItems(std::string_view text) {
  std::vector<std::string> items;
  size_t i = 0;
  while (i < text.size()) {
    if (IsBlank(text[i])) {
      ++i;
      continue;
    }
    if (text[i] == '\'') {
      const size_t close = text.find('\'', i + 1);
      if (close == std::string_view::npos) return std::nullopt;
      items.emplace_back(text.substr(i + 1, close - i - 1));
      i = close + 1;
      continue;
    }
    const size_t start = i;
    while (i < text.size() && !IsBlank(text[i])) ++i;
    items.emplace_back(text.substr(start, i - start));
  }
  return items;
}

}  // namespace engine::detail
