/*
 * Maps an achievement type to its badge sprite, gem sprite and gem colour through one fixed table.
 * The public getters go through Look, which turns the type's number into a row or null, and each
 * has a fallback for an unknown type: an empty name, or white for the colour.
 */
#include "ui/popups/achievements/achievement_ui_util.h"

#include <array>

#include "progress/achievements/achievement_types.h"

namespace Tessary::UI {
namespace {

// Sprite names in the badge and gem atlases, and an HTML colour for the gem's sparkle. A row
// missing from the table below would leave null pointers at its end, which std::string can't be
// built from.
struct AchievementLook {
  const char* badge;
  const char* gem;
  const char* color;
};

// By type, from FinishPicture (1) to FinishPicture_Mandala (25).
constexpr std::array<AchievementLook, 25> kLooks{{
    {"_0016_皇冠填色大师", "Coloring Expert", "#f44c57"},
    {"_0011_累积登陆", "Welcome Back", "#f25fa3"},
    {"_0008_一天内填完图", "Old Hand", "#facc3f"},
    {"_0004_连续登录", "Always in Mind", "#e954f2"},
    {"_0009_保存", "Beauty Collector", "#f6eb76"},
    {"_0006_分享", "Sharing Art", "#07aec9"},
    {"_0003_道具使用", "UNFETTERED", "#b17df3"},
    {"_0000_每日图片", "Novelty Hunter", "#da6ad2"},
    {"_0005_动图-", "True to Life", "#5ea5f5"},
    {"_0015_星星完成特殊图", "A Riot of Color", "#fff947"},
    {"_0013_完成拼图", "No One Less", "#93a1ff"},
    {"_0002_角色", "Crowded World", "#4bdef7"},
    {"_0002_天鹅", "Animal Land", "#ef7deb"},
    {"_0007_花", "Blooming Age", "#2dd7e1"},
    {"_0017_爱心", "Live for Love", "#e14f60"},
    {"_0001_箴言", "Apothegm of Life", "#47b5f2"},
    {"_0004_地标", "Bon-Voyage", "#80f6e0"},
    {"_0005_自然分类", "Protect Nature", "#e5f969"},
    {"_0003_独角兽", "Maverick", "#f878f9"},
    {"_0018_节日", "Get Together", "#ec5599"},
    {"_0006_海洋", "Ebb-and-Flow", "#fde2ff"},
    {"_0010_马赛克", "Dare to Challenge", "#f97346"},
    {"_0000_食物", "Feast-Your-Eyes", "#cd85f6"},
    {"_0001_时尚-裙子", "Always Switched-on", "#d96ee9"},
    {"_0012_曼陀罗", "Meditation Time", "#fb820d"},
}};

const AchievementLook* Look(AchievementType type) {
  const int value = static_cast<int>(type);
  // Types count from 1 and rows from 0: type 3 reads row 2, "Old Hand". Types 0 and 26 are outside
  // the 25 rows and give null.
  if (value < 1 || value > static_cast<int>(kLooks.size())) return nullptr;
  return &kLooks[static_cast<size_t>(value - 1)];
}

}  // namespace

std::string AchievementUIUtil::GetAchievementIconName(AchievementType type) {
  const AchievementLook* look = Look(type);
  return look ? look->badge : "";
}

std::string AchievementUIUtil::GetAchievementGemIconName(AchievementType type) {
  const AchievementLook* look = Look(type);
  return look ? look->gem : "";
}

std::string AchievementUIUtil::GetAchievementGemColorStr(AchievementType type) {
  const AchievementLook* look = Look(type);
  return look ? look->color : "";
}

engine::Color AchievementUIUtil::GetAchievementGemColor(AchievementType type) {
  const std::string text = GetAchievementGemColorStr(type);
  if (text.empty()) return engine::Color::Hex(0xFFFFFF);
  // Text that can't be parsed falls back to white, just like an unknown type, so the caller gets a
  // usable colour either way.
  return engine::ParseHtmlColor(text).value_or(engine::Color::Hex(0xFFFFFF));
}

}  // namespace Tessary::UI
