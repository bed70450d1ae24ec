/*
 * Turns a progress from 0 to 1 into an eased one, and ease values into names and back. Most
 * families are written once as an "in" curve; the "out" form is that curve turned around, and
 * `InOut` joins two half-size copies. Bounce goes the other way, with its "out" form written
 * directly and "in" derived from it. The functions keep no state.
 */
#include "engine/anim/ease.h"

#include <array>
#include <cctype>
#include <cmath>
#include <numbers>
#include <string>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;             // The usual overshoot of the back eases, about 10 %.
constexpr float kBackInOut = kBack * 1.525f;  // The same overshoot for the half-length ends of in-out.

// In the order of the `Ease` enumerators, since `EaseName` and `EaseFromName` cast between value
// and index. A new ease must take the same place in both lists.
constexpr std::array<std::string_view, 31> kNames = {
    "Linear",    "InSine",     "OutSine",    "InOutSine",    "InQuad",     "OutQuad",   "InOutQuad",  "InCubic",
    "OutCubic",  "InOutCubic", "InQuart",    "OutQuart",     "InOutQuart", "InQuint",   "OutQuint",   "InOutQuint",
    "InExpo",    "OutExpo",    "InOutExpo",  "InCirc",       "OutCirc",    "InOutCirc", "InBack",     "OutBack",
    "InOutBack", "InElastic",  "OutElastic", "InOutElastic", "InBounce",   "OutBounce", "InOutBounce"};

// Four parabolas of equal steepness, each shifted to its own lowest point in time and raised so
// that they meet at 1. For t = 0.5 the second applies: t becomes about -0.045, and 7.5625 * t * t
// + 0.75 is about 0.766.
float OutBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) return t -= 1.5f / d, n * t * t + 0.75f;
  if (t < 2.5f / d) return t -= 2.25f / d, n * t * t + 0.9375f;
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

/// In-out from an "in" curve: the first half speeds up, the second mirrors it.
template <typename In>
float InOut(float t, In in) {
  // Each half runs `in` over its full range at half height, so both meet at 0.5. With a square, t
  // = 0.25 gives 0.25 / 2 = 0.125 and t = 0.75 gives 1 - 0.125 = 0.875.
  return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }

std::string Folded(std::string_view name) {
  std::string folded;
  for (char c : name) {
    if (c == '-' || c == '_' || c == ' ') continue;
    // The cast matters: `tolower` is undefined for negative values, which a plain `char` may hold.
    folded.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
  }
  return folded;
}

}  // namespace

float Evaluate(Ease ease, float t) {
  // Pins both ends exactly, which the formulas alone would not: the exponential one still gives
  // about 0.001 at 0. Progress outside the range is held at the nearer end.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  const auto in_power = [](int n) { return [n](float x) { return Power(x, n); }; };
  // Runs the "in" curve backwards from the end: for a square, t = 0.25 gives 1 - 0.75 * 0.75 =
  // 0.4375.
  const auto out = [t](auto in) { return 1 - in(1 - t); };
  // Goes below 0 before it rises: at x = 0.5 it is about -0.088.
  const auto in_back = [](float x) { return (kBack + 1) * x * x * x - kBack * x * x; };
  const auto in_circ = [](float x) { return 1 - std::sqrt(1 - x * x); };
  const auto in_expo = [](float x) { return x <= 0 ? 0.f : std::pow(2.f, 10 * x - 10); };
  const auto in_sine = [](float x) { return 1 - std::cos(x * kPi / 2); };
  const auto in_bounce = [](float x) { return 1 - OutBounce(1 - x); };
  const auto in_elastic = [](float x) {
    if (x <= 0 || x >= 1) return x <= 0 ? 0.f : 1.f;
    return -std::pow(2.f, 10 * x - 10) * std::sin((x * 10 - 10.75f) * (2 * kPi / 3));
  };
  switch (ease) {
    case Ease::Linear:
      return t;
    case Ease::InSine:
      return in_sine(t);
    case Ease::OutSine:
      return out(in_sine);
    case Ease::InOutSine:
      return InOut(t, in_sine);
    case Ease::InQuad:
      return in_power(2)(t);
    case Ease::OutQuad:
      return out(in_power(2));
    case Ease::InOutQuad:
      return InOut(t, in_power(2));
    case Ease::InCubic:
      return in_power(3)(t);
    case Ease::OutCubic:
      return out(in_power(3));
    case Ease::InOutCubic:
      return InOut(t, in_power(3));
    case Ease::InQuart:
      return in_power(4)(t);
    case Ease::OutQuart:
      return out(in_power(4));
    case Ease::InOutQuart:
      return InOut(t, in_power(4));
    case Ease::InQuint:
      return in_power(5)(t);
    case Ease::OutQuint:
      return out(in_power(5));
    case Ease::InOutQuint:
      return InOut(t, in_power(5));
    case Ease::InExpo:
      return in_expo(t);
    case Ease::OutExpo:
      return out(in_expo);
    case Ease::InOutExpo:
      return InOut(t, in_expo);
    case Ease::InCirc:
      return in_circ(t);
    case Ease::OutCirc:
      return out(in_circ);
    case Ease::InOutCirc:
      return InOut(t, in_circ);
    case Ease::InBack:
      return in_back(t);
    case Ease::OutBack:
      return out(in_back);
    case Ease::InOutBack: {
      // `InOut` halves the height, and with it the overshoot. The larger constant dips to about
      // -0.2, which comes out as about -0.1, like the plain back ease.
      const auto half = [](float x) { return (kBackInOut + 1) * x * x * x - kBackInOut * x * x; };
      return InOut(t, half);
    }
    case Ease::InElastic:
      return in_elastic(t);
    case Ease::OutElastic:
      return out(in_elastic);
    case Ease::InOutElastic:
      return InOut(t, in_elastic);
    case Ease::InBounce:
      return in_bounce(t);
    case Ease::OutBounce:
      return OutBounce(t);
    case Ease::InOutBounce:
      return InOut(t, in_bounce);
  }
  // Reached only by a value that is not an enumerator; it then acts as linear, in line with the
  // name `EaseName` gives it.
  return t;
}

std::string_view EaseName(Ease ease) {
  const auto index = static_cast<size_t>(ease);
  return index < kNames.size() ? kNames[index] : std::string_view("Linear");
}

// Folds both sides before comparing, so "In_Out Sine" finds "InOutSine". An empty or unknown name
// gives no value, and the caller chooses the fallback.
std::optional<Ease> EaseFromName(std::string_view name) {
  const std::string wanted = Folded(name);
  for (size_t i = 0; i < kNames.size(); ++i) {
    if (Folded(kNames[i]) == wanted) return static_cast<Ease>(i);
  }
  return std::nullopt;
}

}  // namespace engine
