#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/result.h"

namespace engine {

/// A value over time through keys, as layouts and clips give it: smooth between keys, with each key's slopes given
/// or, by default, taken from its neighbours, so that two keys make a straight line.
class Curve {
 public:
  struct Key {
    float time = 0;
    float value = 0;
    float in_slope = 0;   // Value per second arriving at the key; infinite holds the previous value until the key.
    float out_slope = 0;  // Leaving it; infinite holds the key's value until the next key.
  };
  /// What the curve does outside its keys: keep the end values, or start again every `LastKeyTime` - first time.
  enum class Wrap { Clamp, Repeat };

  Curve() = default;
  explicit Curve(std::vector<Key> keys, Wrap wrap = Wrap::Clamp);
  /// Keys given as time and value only, with slopes from their neighbours.
  static Curve Smooth(const std::vector<std::pair<float, float>>& points, Wrap wrap = Wrap::Clamp);
  static Curve Linear(float time0, float value0, float time1, float value1);
  /// Keys whose slopes are taken from their neighbours where `slopes_given` says false.
  static Curve Mixed(std::vector<Key> keys, const std::vector<bool>& slopes_given, Wrap wrap = Wrap::Clamp);

  /// Reads "time value [in out]" keys separated by ';', then an optional "repeat": "0 0; 0.5 1; 1 0; repeat".
  /// A missing slope pair is taken from the neighbours; "inf" holds a value.
  static Result<Curve> Parse(std::string_view text);
  std::string ToString() const;

  float Evaluate(float time) const;
  const std::vector<Key>& Keys() const { return keys_; }
  bool empty() const { return keys_.empty(); }
  /// The time of the last key, 0 without keys.
  float LastKeyTime() const { return keys_.empty() ? 0 : keys_.back().time; }
  Wrap GetWrap() const { return wrap_; }
  void SetWrap(Wrap wrap) { wrap_ = wrap; }

 private:
  std::vector<Key> keys_;  // By time.
  Wrap wrap_ = Wrap::Clamp;
};

}  // namespace engine
