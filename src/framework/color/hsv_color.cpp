/*
 * Converts between RGB and hue, saturation and value, and blends two such colours. Hue is a
 * fraction of a full turn split into six sectors, which the RGB constructor and ToColor number
 * alike, so one undoes the other.
 */
#include "framework/color/hsv_color.h"

#include <algorithm>
#include <cmath>

namespace CFrameWork {
namespace {

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

HSVColor::HSVColor(float h, float s, float v) : H(Clamp01(h)), S(Clamp01(s)), V(Clamp01(v)) {}

HSVColor::HSVColor(float h, float s, float v, float addition)
    : H(Clamp01(h)), S(Clamp01(s)), V(Clamp01(v)), colorAddition(Clamp01(addition)) {}

HSVColor::HSVColor(engine::Color color) {
  const float most = std::max({color.r, color.g, color.b});
  const float least = std::min({color.r, color.g, color.b});
  const float span = most - least;
  V = most;
  S = most > 0 ? span / most : 0;
  // A grey has no hue, and the divisions below would be by zero.
  if (span <= 0) {
    H = 0;
    return;
  }
  float hue;
  if (most == color.r) {
    // Between magenta and yellow this can be negative: (1, 0, 0.5) gives -0.5, then -0.083 after
    // the division by six, and one turn is added to make 0.917.
    hue = (color.g - color.b) / span;
  } else if (most == color.g) {
    hue = 2 + (color.b - color.r) / span;
  } else {
    hue = 4 + (color.r - color.g) / span;
  }
  hue /= 6;
  H = hue < 0 ? hue + 1 : hue;
}

engine::Color HSVColor::ToColor() const {
  if (S <= 0) return {V, V, V, 1};
  const float sector = H * 6;
  const int index = static_cast<int>(std::floor(sector));
  const float f = sector - static_cast<float>(index);
  const float p = V * (1 - S);
  const float q = V * (1 - S * f);
  const float t = V * (1 - S * (1 - f));
  // H of 1 gives index 6, which wraps to sector 0 and the same red as H of 0.
  switch (((index % 6) + 6) % 6) {
    case 0:
      return {V, t, p, 1};
    case 1:
      return {q, V, p, 1};
    case 2:
      return {p, V, t, 1};
    case 3:
      return {p, q, V, 1};
    case 4:
      return {t, p, V, 1};
    default:
      return {V, p, q, 1};
  }
}

HSVColor HSVColor::Lerp(HSVColor a, HSVColor b, float t) {
  t = Clamp01(t);
  auto mix = [t](float x, float y) { return Clamp01(x + (y - x) * t); };
  HSVColor result;
  // Hue moves straight between the two numbers, not round the wheel: 0.9 to 0.1 at half way is
  // 0.5.
  result.H = mix(a.H, b.H);
  result.S = mix(a.S, b.S);
  result.V = mix(a.V, b.V);
  result.colorAddition = mix(a.colorAddition, b.colorAddition);
  return result;
}

}  // namespace CFrameWork
