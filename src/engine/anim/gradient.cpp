/*
 * Keeps colours at times, reads and writes them as text, and blends between the two keys around a
 * time. `Parse` gathers keys in any order and the constructor sorts them, which the search in
 * `Evaluate` depends on. The first bad key ends parsing with an error, so no partly read gradient
 * comes out.
 */
#include "engine/anim/gradient.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>

#include <fmt/format.h>

namespace engine {
namespace {

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Clamps first, so that a channel outside 0 to 1 still fits the two hex digits `ToString` gives
// it. 0.5 becomes 127.5 and rounds to 128.
int Byte(float channel) { return static_cast<int>(std::lround(std::clamp(channel, 0.f, 1.f) * 255)); }

}  // namespace

Gradient::Gradient(std::vector<Key> keys) : keys_(std::move(keys)) {
  // Stable, so that two keys at the same time stay in given order and make a hard edge between
  // their colours.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Result<Gradient> Gradient::Parse(std::string_view text) {
  std::vector<Key> keys;
  while (!text.empty()) {
    const size_t end = std::min(text.find(';'), text.size());
    const std::string_view part = Trim(text.substr(0, end));
    // Steps past the separator. After the last part the view is empty, which ends the loop; a
    // trailing ';' is therefore harmless.
    text = end < text.size() ? text.substr(end + 1) : std::string_view();
    if (part.empty()) continue;
    const size_t space = part.find(' ');
    const std::string_view time_text = part.substr(0, space);
    const std::string_view color_text = space == std::string_view::npos ? "" : Trim(part.substr(space));
    float time = 0;
    const auto [stop, error] = std::from_chars(time_text.data(), time_text.data() + time_text.size(), time);
    // The time must fill its whole word and be finite. A NaN, which `from_chars` accepts, would
    // break the ordering that the sort needs.
    if (error != std::errc() || stop != time_text.data() + time_text.size() || !std::isfinite(time)) {
      return Error{fmt::format("gradient: '{}' is not a time in '{}'", time_text, part)};
    }
    const std::optional<Color> color = ParseHtmlColor(color_text);
    if (!color) return Error{fmt::format("gradient: '{}' is not a colour in '{}'", color_text, part)};
    keys.push_back({time, *color});
  }
  return Gradient(std::move(keys));
}

std::string Gradient::ToString() const {
  std::string text;
  for (const Key& key : keys_) {
    if (!text.empty()) text += "; ";
    text += fmt::format("{} #{:02X}{:02X}{:02X}{:02X}", key.time, Byte(key.color.r), Byte(key.color.g),
                        Byte(key.color.b), Byte(key.color.a));
  }
  return text;
}

Color Gradient::Evaluate(float time) const {
  if (keys_.empty()) return Color::kWhite;
  if (time <= keys_.front().time) return keys_.front().color;
  if (time >= keys_.back().time) return keys_.back().color;
  // Times at or beyond the end keys have returned already, so there is a key on both sides.
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& key) { return t < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float span = b.time - a.time;
  // With keys at 0.2 and 0.6, time 0.3 blends 0.1 / 0.4 = a quarter of the way from `a` to `b`.
  return span > 0 ? Lerp(a.color, b.color, (time - a.time) / span) : b.color;
}

}  // namespace engine
