/*
 * Loads two sprite atlases from the installed resources and checks that they hold exactly the
 * listed names, then asks for single sprites by name and atlas. A sprite that is renamed, dropped
 * or added in an atlas makes the lists and the atlas disagree here. TearDown unloads the resources
 * and clears scenes, frames and kept objects.
 */
#include <gtest/gtest.h>

#include "engine/io/resources.h"
#include "engine/io/sprite_atlas.h"
#include "engine/render/sprite.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/resources/sprite_tools.h"

namespace Game {
namespace {

class SpriteAtlasesTest : public testing::Test {
 protected:
  void TearDown() override {
    engine::Resources::UnloadAll();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::DestroyAllKept();
  }
};

TEST_F(SpriteAtlasesTest, TheAchievementAtlasesHoldEverySpriteTheScreensAskFor) {
  // Has to come before the first LoadAtlas, as this test writes no files of its own.
  engine::Resources::Install();
  // The number in a name does not identify a sprite: _0002_ and _0006_, for example, each occur
  // twice in the first list, so the whole name is the key.
  const struct {
    const char* atlas;
    std::vector<const char*> sprites;
  } kAtlases[] = {
      {"ui_special",
       {"_0016_皇冠填色大师", "_0011_累积登陆", "_0008_一天内填完图", "_0004_连续登录",  "_0009_保存",
        "_0006_分享",         "_0003_道具使用", "_0000_每日图片",     "_0005_动图-",     "_0015_星星完成特殊图",
        "_0013_完成拼图",     "_0002_角色",     "_0002_天鹅",         "_0007_花",        "_0017_爱心",
        "_0001_箴言",         "_0004_地标",     "_0005_自然分类",     "_0003_独角兽",    "_0018_节日",
        "_0006_海洋",         "_0010_马赛克",   "_0000_食物",         "_0001_时尚-裙子", "_0012_曼陀罗"}},
      {"ui_main",
       {"Coloring Expert",  "Welcome Back",      "Old Hand",        "Always in Mind",     "Beauty Collector",
        "Sharing Art",      "UNFETTERED",        "Novelty Hunter",  "True to Life",       "A Riot of Color",
        "No One Less",      "Crowded World",     "Animal Land",     "Blooming Age",       "Live for Love",
        "Apothegm of Life", "Bon-Voyage",        "Protect Nature",  "Maverick",           "Get Together",
        "Ebb-and-Flow",     "Dare to Challenge", "Feast-Your-Eyes", "Always Switched-on", "Meditation Time"}},
  };
  for (const auto& [name, sprites] : kAtlases) {
    engine::Ref<engine::SpriteAtlas> atlas = SpriteTools::LoadAtlas(name);
    ASSERT_TRUE(atlas) << name;
    EXPECT_EQ(atlas, SpriteTools::LoadAtlas(name));  // Kept once loaded.
    // The listed names are all different, so an equal count together with the search below proves
    // that the atlas holds nothing beyond the list.
    EXPECT_EQ(atlas->Sprites().size(), sprites.size()) << name;
    for (const char* sprite : sprites) EXPECT_TRUE(atlas->Find(sprite)) << name << ": " << sprite;
    EXPECT_LE(atlas->PageWidth(), 1024) << name;
  }
  engine::Ref<engine::Sprite> gem = SpriteTools::GetSprite("Maverick", "ui_main");
  ASSERT_TRUE(gem);
  EXPECT_EQ(gem->Size(), glm::vec2(128, 128));
  // Dereferenced without a check, since the loop above has already looked for this name in the
  // atlas.
  EXPECT_EQ(SpriteTools::GetSprite("_0016_皇冠填色大师", "ui_special")->Size(), glm::vec2(200, 200));
  // An unknown name, an empty name and an unknown atlas all come back as an empty reference.
  EXPECT_FALSE(SpriteTools::GetSprite("Nothing Here", "ui_main"));
  EXPECT_FALSE(SpriteTools::GetSprite("", "ui_main"));
  EXPECT_FALSE(SpriteTools::LoadAtlas("ui_nothing"));
  // Releasing must also accept an atlas that could not be loaded; returning normally is the whole
  // check.
  SpriteTools::ReleaseAltas("ui_main");
  SpriteTools::ReleaseAltas("ui_nothing");
}

}  // namespace
}  // namespace Game
