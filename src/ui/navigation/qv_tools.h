#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/color.h"
#include "engine/core/log.h"
#include "engine/scene/enum_names.h"

namespace Tessary {

/// The kinds of item whose count a screen shows.
enum class TessaryCurrency { Hint = 0, Bucket = 1, Token = 2 };

/// Small tools of the screens: colours from text, item counts for display, rectangle overlap, text width,
/// clamped remapping and enumeration names.
class QVTools {
 public:
  /// Corners in the order bottom-left, top-left, top-right, bottom-right.
  using Corners = std::array<glm::vec2, 4>;

  /// The colour of an HTML colour text; white when it is none.
  static engine::Color GetColorByStr(std::string_view text);
  /// "∞" for hints while they are unlimited, "999+" above 999, else the count; empty for an unknown kind.
  static std::string GetItemDisplayStr(TessaryCurrency type, int count);
  /// Whether the two rectangles overlap, touching edges included.
  static bool IsVArrayContainedSmallTrans(const Corners& big, const Corners& small);
  /// The same for lists of corners, which must hold four each.
  static bool IsVArrayContainedSmallTrans(const glm::vec2* big, size_t bigCount, const glm::vec2* small,
                                          size_t smallCount);
  static glm::vec3 GetScreenCenterWorldPos();
  /// The sum of the characters' advances at that size; 0 without a font.
  static float GetStringHorizontal(std::string_view text, std::string_view font, int fontSize);
  /// `value` mapped from the input range to the output range, clamped to it (either order of its bounds).
  static float Remap_Clamp(float value, float inMin, float inMax, float outMin, float outMax);

  /// The value of that name, exactly as registered; the default value, with a logged line, otherwise.
  template <typename E>
  static E GetEnumParse(std::string_view name) {
    if (std::optional<int> value = engine::EnumNames::Find(typeid(E), name)) return static_cast<E>(*value);
    engine::LogError("GetEnumParse Function Error: '{}' is no {}", name, typeid(E).name());
    return E{};
  }

  QVTools() = delete;
};

}  // namespace Tessary
