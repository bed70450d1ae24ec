/*
 * Exercises the checker that watches for faulty painting textures and keeps its counters, its
 * switch and its report list between runs. Each test gets an empty data folder and a preferences
 * database of its own, and prepares files before its first call to Instance(), since the report
 * list is loaded then. After that the checker is driven by direct calls, by the global save
 * checkpoint event and by the memory signals of the SDK manager.
 */
#include "picture/diagnostics/paint_texture_issue_checker.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/prefs/game_prefs.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/io/preferences.h"
#include "engine/scene/node.h"
#include "framework/extensions/y_tools.h"
#include "picture_test_support.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

class PaintTextureIssueCheckerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root = PathDefine::persistentDataPath();
    // Cleared before the test as well as after it, so leftovers of a run that was cut short cannot
    // be read as stored state.
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    // The test's name is part of the file name, so no two tests of this fixture open the same
    // database.
    file = std::filesystem::path(::testing::TempDir()) /
           ("paint_texture_issue_checker_" +
            std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) + ".sqlite");
    std::filesystem::remove(file);
    ASSERT_TRUE(engine::Preferences::Open(file));
    Game::YTools::Init();
  }
  void TearDown() override {
    engine::Preferences::Close();
    engine::Scenes::Clear();
    // The tests count on a new checker each time: one expects a report list just written to be
    // loaded, another expects the list to be empty.
    engine::DestroyAllKept();
    // SQLite can leave two side files next to the database, its write-ahead log and the shared
    // memory for it, so all three names are removed after closing.
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
    std::filesystem::remove_all(root);
  }
  std::filesystem::path file;
  std::string root;
};

TEST_F(PaintTextureIssueCheckerTest, CountsPaintingStartsFindsNoBlackTextureAndStoresTheSwitch) {
  PaintTextureIssueChecker& checker = *PaintTextureIssueChecker::Instance();
  checker.OnStartPaint(true, true, false);
  checker.OnStartPaint(false, false, true);
  checker.OnStartPaint(true, false, true);
  // Three starts with different flags bring the stored number to 2, so a start does not count in
  // every case.
  EXPECT_EQ(Game::GamePrefs::GetInt(PaintTextureIssueChecker::kPaintIDPrefKey), 2);
  EXPECT_FALSE(checker.HasBlackTexture());
  // Just the second flag is set here, and the backup texture is in use until OnExitPaint.
  checker.OnStartPaint(false, true, false);
  EXPECT_TRUE(checker.IsUseBackupTex());
  checker.OnExitPaint();
  EXPECT_FALSE(checker.IsUseBackupTex());
  EXPECT_TRUE(checker.ShouldSendEventAndUploadIssueData());

  checker.SetOpenBalckPictureTest(true);
  checker.SetOpenBalckPictureTest(false);
  EXPECT_FALSE(checker.OpenBalckPictureTest());
  EXPECT_TRUE(Game::GamePrefs::HasKey(PaintTextureIssueChecker::kTestSwitchPrefKey));
  // The fallback is true, so a result of false can come from nothing but the stored value.
  // Switching off stores false and does not delete the key.
  EXPECT_FALSE(Game::GamePrefs::GetBool(PaintTextureIssueChecker::kTestSwitchPrefKey, true));
}

TEST_F(PaintTextureIssueCheckerTest, TheReportListIsReadOnceAndRewrittenAtEveryCheckpoint) {
  const std::string list = PathDefine::GetDebugSaveFilePath(PaintTextureIssueChecker::kReportListFileName);
  std::filesystem::create_directories(PathDefine::DebugSaveFileFolderPath());
  ASSERT_TRUE(FileUtil::WriteAllText(list, R"([{"picNameID":"fox","paintID":3}])"));
  // The old upload is put in place before the checker exists, to see it removed when the checker
  // starts.
  std::filesystem::create_directories(PathDefine::DebugUploadFileFolderPath());
  const std::string upload = PathDefine::GetDebugUploadFilePath("old.png");
  ASSERT_TRUE(FileUtil::WriteAllText(upload, "x"));

  PaintTextureIssueChecker& checker = *PaintTextureIssueChecker::Instance();
  ASSERT_EQ(checker.AlreadyUploadDebugFileList().size(), 1u);
  EXPECT_EQ(checker.AlreadyUploadDebugFileList()[0].paintID, 3);
  EXPECT_FALSE(FileUtil::Exists(upload)) << "the upload folder is emptied";

  // With the file gone, the text found after the checkpoint can come only from the list held in
  // memory.
  std::filesystem::remove(list);
  GameResponse::Data::onSaveGameDataCheckPoint(std::make_shared<SaveGameDataCheckPointArgs>());
  EXPECT_EQ(FileUtil::ReadAllText(list), R"([{"picNameID":"fox","paintID":3}])");
}

TEST_F(PaintTextureIssueCheckerTest, AFirstStartWithoutAReportListStartsEmptyAndLogsNoError) {
  // Capturing starts before Instance() so that whatever is logged while the list is loaded is
  // seen.
  testing_support::LogCapture log;
  EXPECT_TRUE(PaintTextureIssueChecker::Instance()->AlreadyUploadDebugFileList().empty());
  EXPECT_FALSE(log.Has("ReadAllText() error")) << "a missing list is the normal state of a new data folder";
}

TEST_F(PaintTextureIssueCheckerTest, LowMemorySignalsAreStampedAndLogged) {
  const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  ASSERT_TRUE(sdk);
  const PaintTextureIssueChecker& checker = *PaintTextureIssueChecker::Instance();
  // The date reads "empty" until the first signal arrives. The two kinds of signal are stamped
  // separately: the memory warning below leaves the trim date untouched.
  EXPECT_EQ(checker.MemoryWarning().TriggerDate, "empty");
  testing_support::LogCapture log;
  sdk->onApplicationReceiveMemoryWarning();
  EXPECT_NE(checker.MemoryWarning().TriggerDate, "empty");
  EXPECT_TRUE(log.Has(R"(Trigger memory warning, {"Type":"MemoryWarning","TriggerDate":")"));
  EXPECT_EQ(checker.TrimMemory().TriggerDate, "empty");
  sdk->onApplicationReceiveTrimMemory(0);
  EXPECT_TRUE(log.Has(R"(Trigger trim memory, {"Type":"TrimMemory","TriggerDate":")"));
  // The stamp ends in Z, the ISO 8601 mark for UTC.
  EXPECT_EQ(checker.TrimMemory().TriggerDate.back(), 'Z');
}

}  // namespace
}  // namespace Tessary
