#pragma once

#include "engine/core/color.h"

namespace CFrameWork {

/// A colour as hue, saturation and value, each from 0 to 1, with an extra value that callers may blend along.
struct HSVColor {
  float H = 0;
  float S = 0;
  float V = 0;
  float colorAddition = 0;

  HSVColor() = default;
  /// Each kept within 0 to 1.
  HSVColor(float h, float s, float v);
  HSVColor(float h, float s, float v, float addition);
  explicit HSVColor(engine::Color color);

  /// The RGB colour, opaque; `colorAddition` plays no part.
  engine::Color ToColor() const;
  /// Field by field, `t` kept within 0 to 1.
  static HSVColor Lerp(HSVColor a, HSVColor b, float t);
};

}  // namespace CFrameWork
