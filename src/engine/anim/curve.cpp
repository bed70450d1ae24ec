/*
 * Keeps a value over time as keys sorted by time and blends between them with cubic Hermite
 * pieces. Text or points become keys, `Mixed` sorts them together with their flags and fills in
 * the slopes that were not given, and `Evaluate` then finds the two keys around a time. Evaluation
 * relies on that sorted order, so whatever fills `keys_` sorts first. `ToString` writes text that
 * `Parse` reads back.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr float kInfinite = std::numeric_limits<float>::infinity();

std::string_view Trim(std::string_view text) {
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.front()))) text.remove_prefix(1);
  while (!text.empty() && std::isspace(static_cast<unsigned char>(text.back()))) text.remove_suffix(1);
  return text;
}

// Returns views into `text`, so they must not outlive it. Empty parts are kept: "a;;b" gives three
// parts and an empty text gives one, so callers skip the empty ones.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find(separator, start), text.size());
    parts.push_back(Trim(text.substr(start, end - start)));
    start = end + 1;
  }
  return parts;
}

// The whole word must be the number: "1.5x" fails because reading stops before the x. `from_chars`
// also accepts "nan" and other spellings of infinity, which the finite check turns down.
bool ReadNumber(std::string_view word, float& number) {
  if (word == "inf") return number = kInfinite, true;
  if (word == "-inf") return number = -kInfinite, true;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
  return error == std::errc() && end == word.data() + word.size() && std::isfinite(number);
}

std::string Number(float value) {
  if (std::isinf(value)) return value > 0 ? "inf" : "-inf";
  return fmt::format("{}", value);
}

/// Slopes from the neighbours: the line through both for a middle key, the adjacent segment's at the ends.
void SmoothSlopes(std::vector<Curve::Key>& keys, const std::vector<bool>& given) {
  const size_t n = keys.size();
  for (size_t i = 0; i < n; ++i) {
    if (given[i]) continue;
    // At an end the missing neighbour is replaced by the key itself. For keys (0, 0), (1, 1) and
    // (3, 2) the middle slope is 2 / 3, the first 1 and the last 0.5.
    const size_t before = i > 0 ? i - 1 : i;
    const size_t after = i + 1 < n ? i + 1 : i;
    const float span = keys[after].time - keys[before].time;
    // The span is zero for a lone key or for neighbours at the same time; those get a flat slope
    // instead of a division by zero.
    const float slope = span > 0 ? (keys[after].value - keys[before].value) / span : 0;
    keys[i].in_slope = keys[i].out_slope = slope;
  }
}

}  // namespace

Curve::Curve(std::vector<Key> keys, Wrap wrap) : keys_(std::move(keys)), wrap_(wrap) {
  // Stable, so that two keys at one time keep their given order and make a jump from the first
  // value to the second.
  std::stable_sort(keys_.begin(), keys_.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
}

Curve Curve::Smooth(const std::vector<std::pair<float, float>>& points, Wrap wrap) {
  std::vector<Key> keys;
  for (const auto& [time, value] : points) keys.push_back({time, value});
  return Mixed(std::move(keys), {}, wrap);
}

Curve Curve::Mixed(std::vector<Key> keys, const std::vector<bool>& slopes_given, Wrap wrap) {
  // Sort the keys and their flags together.
  std::vector<size_t> order(keys.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return keys[a].time < keys[b].time; });
  Curve curve;
  std::vector<bool> given;
  for (size_t i : order) {
    curve.keys_.push_back(keys[i]);
    // A flag list shorter than the keys counts as false for the rest, which is how `Smooth` can
    // pass an empty one.
    given.push_back(i < slopes_given.size() && slopes_given[i]);
  }
  SmoothSlopes(curve.keys_, given);
  curve.wrap_ = wrap;
  return curve;
}

Curve Curve::Linear(float time0, float value0, float time1, float value1) {
  return Smooth({{time0, value0}, {time1, value1}});
}

Result<Curve> Curve::Parse(std::string_view text) {
  std::vector<Key> keys;
  std::vector<bool> given;
  Wrap wrap = Wrap::Clamp;
  for (std::string_view part : Split(text, ';')) {
    if (part.empty()) continue;
    if (part == "repeat") {
      wrap = Wrap::Repeat;
      continue;
    }
    if (part == "clamp") continue;
    std::vector<float> numbers;
    for (std::string_view word : Split(part, ' ')) {
      if (word.empty()) continue;
      float number = 0;
      if (!ReadNumber(word, number)) return Error{fmt::format("curve: '{}' is not a number in '{}'", word, part)};
      numbers.push_back(number);
    }
    if (numbers.size() != 2 && numbers.size() != 4) {
      return Error{fmt::format("curve: key '{}' needs a time and a value, and maybe two slopes", part)};
    }
    // Only slopes may be infinite, where they mean a hold. An infinite time or value would spoil
    // the arithmetic in `SmoothSlopes` and `Evaluate`.
    if (std::isinf(numbers[0]) || std::isinf(numbers[1])) {
      return Error{fmt::format("curve: key '{}' needs a finite time and value", part)};
    }
    Key key{numbers[0], numbers[1]};
    if (numbers.size() == 4) key.in_slope = numbers[2], key.out_slope = numbers[3];
    keys.push_back(key);
    given.push_back(numbers.size() == 4);
  }
  return Mixed(std::move(keys), given, wrap);
}

// Writes the slopes with each key, even those worked out from neighbours, so that `Parse` takes
// them as given and does not work them out anew. Clamp is the default and goes unwritten.
std::string Curve::ToString() const {
  std::string text;
  for (const Key& key : keys_) {
    if (!text.empty()) text += "; ";
    text +=
        fmt::format("{} {} {} {}", Number(key.time), Number(key.value), Number(key.in_slope), Number(key.out_slope));
  }
  if (wrap_ == Wrap::Repeat) text += text.empty() ? "repeat" : "; repeat";
  return text;
}

float Curve::Evaluate(float time) const {
  if (keys_.empty()) return 0;
  const Key& first = keys_.front();
  const Key& last = keys_.back();
  if (keys_.size() == 1) return first.value;
  const float span = last.time - first.time;
  if (wrap_ == Wrap::Repeat && span > 0) {
    // Brings the time into the span from the first key. With keys from 1 to 3, time 6 becomes 1 +
    // 5 - 2 * 2 = 2; `floor` makes times before the first key wrap too, so 0 also becomes 2. The
    // last key's own time wraps to the first.
    time = first.time + (time - first.time) - span * std::floor((time - first.time) / span);
  }
  if (time <= first.time) return first.value;
  if (time >= last.time) return last.value;
  // The two returns above leave a time strictly inside the keys, so `next` is neither the first
  // key nor the end, and `next - 1` is valid.
  const auto next =
      std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& key) { return t < key.time; });
  const Key& b = *next;
  const Key& a = *(next - 1);
  const float dt = b.time - a.time;
  if (dt <= 0) return b.value;
  // Must come before the cubic, where an infinite slope times a zero weight would give NaN.
  if (std::isinf(a.out_slope) || std::isinf(b.in_slope)) return a.value;
  // Cubic Hermite between the two keys.
  const float s = (time - a.time) / dt;
  const float s2 = s * s, s3 = s2 * s;
  // Slopes are per second, so `dt` scales them to the segment. From (0, 0) to (2, 4) with slopes
  // of 2, time 1 gives 0 + 0.5 + 2 - 0.5 = 2, on the straight line.
  return (2 * s3 - 3 * s2 + 1) * a.value + (s3 - 2 * s2 + s) * dt * a.out_slope + (-2 * s3 + 3 * s2) * b.value +
         (s3 - s2) * dt * b.in_slope;
}

}  // namespace engine
