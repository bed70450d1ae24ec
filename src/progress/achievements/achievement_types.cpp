#include "progress/achievements/achievement_types.h"

#include <algorithm>
#include <array>

namespace Tessary {
namespace {

constexpr std::array<std::string_view, 26> kTypeNames = {
    "Unknown",
    "FinishPicture",
    "TotalLogin",
    "FinishPictureInOneDay",
    "SerialLogin",
    "SavePicture",
    "SharePicture",
    "UseHint",
    "FinishPicture_Daily",
    "FinishPicture_Animate",
    "FinishPicture_Special",
    "FinishPicture_Jigsaw",
    "FinishPicture_Character",
    "FinishPicture_Animals",
    "FinishPicture_Flower",
    "FinishPicture_Hearts",
    "FinishPicture_Message",
    "FinishPicture_Place",
    "FinishPicture_Nature",
    "FinishPicture_Unicorn",
    "FinishPicture_Festival",
    "FinishPicture_Marine",
    "FinishPicture_Mosaic",
    "FinishPicture_Food",
    "FinishPicture_Fashion",
    "FinishPicture_Mandala",
};

constexpr int kFirstClassGoal = static_cast<int>(AchievementType::FinishPicture_Daily);

}  // namespace

std::string_view AchievementTypeName(AchievementType type) {
  const auto value = static_cast<size_t>(type);
  return value < kTypeNames.size() ? kTypeNames[value] : kTypeNames[0];
}

const std::vector<std::pair<PictureClassType, AchievementType>>& AchievementUtil::PicMap() {
  // Class n (1 to 18) counts toward goal 7 + n.
  static const auto map = [] {
    std::vector<std::pair<PictureClassType, AchievementType>> pairs;
    for (int c = static_cast<int>(PictureClassType::Daily); c <= static_cast<int>(PictureClassType::Mandala); ++c) {
      pairs.emplace_back(static_cast<PictureClassType>(c), static_cast<AchievementType>(kFirstClassGoal - 1 + c));
    }
    return pairs;
  }();
  return map;
}

AchievementType AchievementUtil::GetAchievementTypeByClassType(PictureClassType classType) {
  const auto& map = PicMap();
  auto it = std::find_if(map.begin(), map.end(), [&](const auto& pair) { return pair.first == classType; });
  return it == map.end() ? AchievementType::Unknown : it->second;
}

void AchievementUtil::ForeachPicMap(const std::function<void(PictureClassType, AchievementType)>& action) {
  if (!action) return;
  for (const auto& [classType, type] : PicMap()) action(classType, type);
}

}  // namespace Tessary
