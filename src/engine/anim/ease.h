#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// How a tween's progress maps onto its value: the usual easing functions, named for where they slow down.
enum class Ease {
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InBack,
  OutBack,
  InOutBack,
  InElastic,
  OutElastic,
  InOutElastic,
  InBounce,
  OutBounce,
  InOutBounce,
};

/// The one ease of the whole game where none is named: tweens start with it. Sequences ease their whole timeline
/// linearly unless told otherwise, so that the tweens in them keep their own timing.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// The eased progress for `t` from 0 to 1. 0 and 1 map onto themselves; back and elastic eases overshoot between.
float Evaluate(Ease ease, float t);

/// "OutBack", as layouts write it. Names are read without regard to case, '-', '_' or spaces: "out-back" works too.
std::string_view EaseName(Ease ease);
std::optional<Ease> EaseFromName(std::string_view name);

}  // namespace engine
