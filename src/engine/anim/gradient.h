#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/result.h"

namespace engine {

/// Colours along 0 to 1, blended straight between keys and held beyond the first and last: the colour of a
/// particle over its life, of a trail along its length, of a ramp texture.
class Gradient {
 public:
  struct Key {
    float time = 0;
    Color color;
  };

  Gradient() = default;
  explicit Gradient(std::vector<Key> keys);
  static Gradient Between(Color start, Color end) { return Gradient({{0, start}, {1, end}}); }

  /// Reads "time colour" keys separated by ';', colours in HTML form: "0 #FFFFFF; 0.5 #FF74A880; 1 white".
  static Result<Gradient> Parse(std::string_view text);
  std::string ToString() const;

  /// White without keys.
  Color Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }

 private:
  std::vector<Key> keys_;  // By time.
};

}  // namespace engine
