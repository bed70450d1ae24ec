#pragma once

#include <string>

#include "engine/core/color.h"

namespace Tessary {
enum class AchievementType : int;
}

namespace Tessary::UI {

/// The look of each achievement: its badge in the special atlas, its gem in the main atlas and the gem's colour.
class AchievementUIUtil {
 public:
  static constexpr const char* kBadgeAtlas = "UI/Atlas/ui_special";
  /// The same atlas by its name alone, as the sprite look-ups take it.
  static constexpr const char* kBadgeAtlasName = "ui_special";
  static constexpr const char* kGemAtlas = "ui_main";

  /// Empty for a type outside 1 to 25.
  static std::string GetAchievementIconName(AchievementType type);
  static std::string GetAchievementGemIconName(AchievementType type);
  static std::string GetAchievementGemColorStr(AchievementType type);
  /// Opaque white for an empty colour text.
  static engine::Color GetAchievementGemColor(AchievementType type);

  AchievementUIUtil() = delete;
};

}  // namespace Tessary::UI
