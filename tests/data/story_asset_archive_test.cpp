/*
 * Packs images into a single archive and reads them back, first in memory and then from a folder
 * on disk. One reader takes both the plain and the scrambled form, without being told which it
 * gets. Damaged or newer bytes give no archive at all, which differs from a valid archive without
 * assets.
 */
#include "data/story/story_asset_archive.h"
#include "data_fixture.h"

namespace Tessary::testing {
namespace {

class StoryAssetArchiveTest : public DataTest {};

TEST_F(StoryAssetArchiveTest, ArchivesReadBackPlainOrScrambledAndBadEntriesAreDroppedAlone) {
  StoryAssetArchive archive;
  // The sizes are chosen to add up to 200 + 56 = 256, which wraps to 0 in the one byte that holds
  // the key. Scrambling with 0 changes nothing, so both forms must agree from byte 1 on.
  archive.assets.push_back({"cover", "jpg", std::vector<uint8_t>(200, 7)});
  archive.assets.push_back({"page", "png", std::vector<uint8_t>(56, 9)});
  const auto plain = StoryAssetParser::ToStoryAssetBytes(archive);
  const auto scrambled = StoryAssetParser::ToStoryAssetBytesAndEncode(archive);
  EXPECT_EQ(scrambled[1], 0) << "256 data bytes give the key 0";
  EXPECT_TRUE(std::equal(plain.begin() + 1, plain.end(), scrambled.begin() + 1));
  for (const auto& bytes : {plain, scrambled}) {
    auto back = StoryAssetParser::ToStoryAsset(bytes);
    ASSERT_TRUE(back);
    ASSERT_EQ(back->assets.size(), 2u);
    EXPECT_EQ(back->assets[1].name, "page");
    // The second asset is compared because its bytes start behind the 200 of the first, so a wrong
    // offset would show.
    EXPECT_EQ(back->assets[1].bytes, archive.assets[1].bytes);
  }
  auto newer = plain;
  newer[2] = 2;
  EXPECT_FALSE(StoryAssetParser::ToStoryAsset(newer));
  // The cuts fall near the start and one byte before the end; even a single missing byte refuses
  // the whole archive.
  for (size_t cut : {size_t{1}, size_t{5}, plain.size() - 1}) {
    EXPECT_FALSE(StoryAssetParser::ToStoryAsset(std::span(plain).first(cut))) << cut;
  }
  auto huge = plain;
  huge[4] = huge[5] = huge[6] = huge[7] = 0xFF;  // An index length of -1.
  EXPECT_FALSE(StoryAssetParser::ToStoryAsset(huge));
  EXPECT_TRUE(StoryAssetParser::ToStoryAsset(StoryAssetParser::ToStoryAssetBytes({}))->assets.empty());
}

TEST_F(StoryAssetArchiveTest, OnlyLowerCaseImagesOfTheTreeArePacked) {
  const std::string folder = root + "/story";
  std::filesystem::create_directories(folder + "/inner");
  ASSERT_TRUE(FileUtil::WriteAllText(folder + "/a.png", "A"));
  ASSERT_TRUE(FileUtil::WriteAllText(folder + "/b.PNG", "B"));
  // The file in the subfolder is packed as "c", without its folder, so the folder cannot be told
  // from the archive.
  ASSERT_TRUE(FileUtil::WriteAllText(folder + "/inner/c.jpg", "C"));
  ASSERT_TRUE(FileUtil::WriteAllText(folder + "/notes.txt", "D"));
  const std::string archive = root + "/s.s2";
  ASSERT_TRUE(StoryAssetHelper::SaveStoryAssetArchive(folder, archive));
  auto back = StoryAssetParser::ToStoryAsset(*engine::ReadFile(archive));
  ASSERT_TRUE(back);
  std::vector<std::string> names;
  for (const auto& asset : back->assets) names.push_back(asset.name + "." + asset.extension);
  // The order in which a folder is listed is unspecified, so the names are sorted before
  // comparing.
  std::sort(names.begin(), names.end());
  EXPECT_EQ(names, (std::vector<std::string>{"a.png", "c.jpg"}));
  EXPECT_FALSE(StoryAssetHelper::SaveStoryAssetArchive(root + "/missing", archive));
}

}  // namespace
}  // namespace Tessary::testing
