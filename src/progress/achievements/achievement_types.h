#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Tessary {

/// The goals, stored and sent as their numbers; never renumber them.
enum class AchievementType : int {
  Unknown = 0,
  FinishPicture = 1,
  TotalLogin = 2,
  FinishPictureInOneDay = 3,
  SerialLogin = 4,
  SavePicture = 5,
  SharePicture = 6,
  UseHint = 7,
  FinishPicture_Daily = 8,
  FinishPicture_Animate = 9,
  FinishPicture_Special = 10,
  FinishPicture_Jigsaw = 11,
  FinishPicture_Character = 12,
  FinishPicture_Animals = 13,
  FinishPicture_Flower = 14,
  FinishPicture_Hearts = 15,
  FinishPicture_Message = 16,
  FinishPicture_Place = 17,
  FinishPicture_Nature = 18,
  FinishPicture_Unicorn = 19,
  FinishPicture_Festival = 20,
  FinishPicture_Marine = 21,
  FinishPicture_Mosaic = 22,
  FinishPicture_Food = 23,
  FinishPicture_Fashion = 24,
  FinishPicture_Mandala = 25,
};

/// The enumeration name of a goal, such as "FinishPicture"; "Unknown" outside the table.
std::string_view AchievementTypeName(AchievementType type);

/// The picture classes whose finished pictures are counted, stored as their numbers.
enum class PictureClassType : int {
  Unknown = 0,
  Daily = 1,
  Animate = 2,
  Special = 3,
  Jigsaw = 4,
  Character = 5,
  Animals = 6,
  Flower = 7,
  Hearts = 8,
  Message = 9,
  Place = 10,
  Nature = 11,
  Unicorn = 12,
  Festival = 13,
  Marine = 14,
  Mosaic = 15,
  Food = 16,
  Fashion = 17,
  Mandala = 18,
};

/// The map from picture class to its goal, in class order.
class AchievementUtil {
 public:
  static AchievementType GetAchievementTypeByClassType(PictureClassType classType);
  /// Calls the action with each class and its goal, in class order.
  static void ForeachPicMap(const std::function<void(PictureClassType, AchievementType)>& action);
  static const std::vector<std::pair<PictureClassType, AchievementType>>& PicMap();

  AchievementUtil() = delete;
};

/// One tier of a goal as the screens show it.
class AchievementRewardConfig {
 public:
  int index = 0;              ///< Position within its goal, from 0.
  int targetFinishCount = 0;  ///< The progress value that reaches the tier.
  int rewardCount = 0;        ///< Hints given for the tier.
};

/// A displayed goal: its title and description (both localisation keys; the description's text takes a tier's
/// target as {0}) and its tiers in ascending order. Built once by the reward owner and never changed after.
class AchievementConfig {
 public:
  AchievementType type = AchievementType::Unknown;
  int index = 0;  ///< Position in the displayed list, from 0.
  std::string name;
  std::string describe;
  std::string prefix;  ///< The enumeration name of `type`.
  std::vector<AchievementRewardConfig> rewardConfigList;
};

}  // namespace Tessary
