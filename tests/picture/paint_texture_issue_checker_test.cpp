#include "picture/diagnostics/paint_texture_issue_checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/prefs/game_prefs.h"
#include "engine/io/preferences.h"
#include "engine/scene/node.h"
#include "framework/util/y_tools.h"

namespace Tessary {
namespace {

class PaintTextureIssueCheckerTest : public testing::Test {
 protected:
  void SetUp() override {
    file = std::filesystem::path(testing::TempDir()) / "paint_texture_issue_checker.sqlite";
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::Preferences::Open(file));
    Game::YTools::Init();
  }
  void TearDown() override {
    engine::Preferences::Close();
    engine::Scenes::Clear();
    engine::DestroyAllKept();
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
  }
  std::filesystem::path file;
};

TEST_F(PaintTextureIssueCheckerTest, CountsPaintingStartsFindsNoBlackTextureAndStoresTheSwitch) {
  PaintTextureIssueChecker& checker = *PaintTextureIssueChecker::Instance();
  checker.OnStartPaint(true, true, false);
  checker.OnStartPaint(false, false, true);
  checker.OnStartPaint(true, false, true);
  EXPECT_EQ(Game::GamePrefs::GetInt(PaintTextureIssueChecker::kPaintIDPrefKey), 2);
  EXPECT_FALSE(checker.HasBlackTexture());
  checker.OnStartPaint(false, true, false);
  EXPECT_TRUE(checker.IsUseBackupTex());
  checker.OnExitPaint();
  EXPECT_FALSE(checker.IsUseBackupTex());
  EXPECT_TRUE(checker.ShouldSendEventAndUploadIssueData());

  checker.SetOpenBalckPictureTest(true);
  checker.SetOpenBalckPictureTest(false);
  EXPECT_FALSE(checker.OpenBalckPictureTest());
  EXPECT_TRUE(Game::GamePrefs::HasKey(PaintTextureIssueChecker::kTestSwitchPrefKey));
  EXPECT_FALSE(Game::GamePrefs::GetBool(PaintTextureIssueChecker::kTestSwitchPrefKey, true));
}

}  // namespace
}  // namespace Tessary
