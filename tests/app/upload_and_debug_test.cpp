/*
 * Checks the upload manager and the debug panel from the outside, through what reaches the fake
 * sdk and the stored game values. The upload tests set the app version and the clock, hand over a
 * small temporary file and compare the recorded server paths. The debug tests first load the game
 * data in the fixture, then call the panel's actions and read the result back from its text
 * blocks, the global values, the player's amounts and the system messages.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "app/debug/debug_options.h"
#include "app/upload/fire_storage_manager.h"
#include "app_fixture.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_center.h"
#include "common/time/time_manager.h"
#include "data/records/prop_types.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/time/time_zone.h"

namespace Tessary {
namespace {

using testing::AppTest;

class UploadTest : public AppTest {
 protected:
  std::string LocalFile() {
    // The process id keeps runs in parallel apart. Tests within one process share the path, so
    // each test that makes the file also removes it.
    const std::string path =
        (std::filesystem::temp_directory_path() / ("black-" + std::to_string(::getpid()))).string();
    // The unnamed stream is destroyed at the end of this statement, so the bytes are flushed and
    // the file is closed before an upload looks for it.
    std::ofstream(path) << "png";
    return path;
  }
};

TEST_F(UploadTest, NothingIsUploadedWhileTheSwitchIsOff) {
  FireStorageManager& uploads = *FireStorageManager::Instance();
  EXPECT_FALSE(uploads.GetBlackPicUploadFlag());
  const std::string file = LocalFile();
  uploads.UploadBlackPicture(file, "123");
  uploads.UploadBlackBytesFile(file, "123");
  uploads.UploadEventJsonData(file, "123");
  EXPECT_TRUE(sdk->uploads.empty());
  std::filesystem::remove(file);
}

TEST_F(UploadTest, WithTheSwitchOnAFileGoesToItsDatedServerPath) {
  sdk->version = "2.5.1";
  // The time center is fed UTC seconds, so the local noon is converted first. The path then
  // carries the local date as 2024_3_5, without leading zeros.
  const int64_t utc = YTime::ToUniversalTime(*YTime::DateTime::FromParts(2024, 3, 5, 12)).ToUnixSeconds();
  Game::TimeCenter::Instance()->UpdateTime(static_cast<uint64_t>(utc));
  FireStorageManager& uploads = *FireStorageManager::Instance();
  uploads.SetUploadSwitchForTest(true);
  const std::string file = LocalFile();
  uploads.UploadBlackPicture(file, "123");
  uploads.UploadEventJsonData(file, "123");
  // A missing file and an empty path must leave no record, so the list below has two entries for
  // four calls.
  uploads.UploadBlackBytesFile(file + ".missing", "123");
  uploads.UploadBlackPicture("", "123");
  EXPECT_EQ(sdk->uploads, (std::vector<std::string>{file + " -> blackpictures/2.5.1/2024_3_5/user/123_temp.png",
                                                    file + " -> blackpictures/2.5.1/2024_3_5/user/123_temp.json"}));
  std::filesystem::remove(file);
}

class DebugOptionsTest : public AppTest {
 protected:
  void SetUp() override {
    AppTest::SetUp();
    FD::DataManager::Instance()->LoadData();
    // A fatal failure in SetUp keeps the test body from running, so no test reads half-loaded
    // data.
    ASSERT_TRUE(RunUntil([] { return FD::DataManager::Instance()->isDone(); }, 10));
  }
};

TEST_F(DebugOptionsTest, TheInformationBlocksExistBeforeTheDataAreReady) {
  DebugOptions& options = DebugOptions::Current();
  EXPECT_NE(options.BasePanelInfo().find("玩家GroupId: "), std::string::npos);
  EXPECT_NE(options.PropPanelInfo().find("当前金币数量: "), std::string::npos);
  EXPECT_NE(options.TimePanelInfo().find("当前玩家活跃天数: "), std::string::npos);
  // Each line is a key and its value; the last line has no break after it.
  EXPECT_EQ(DebugOptions::BuildText({{"a: ", "1"}, {"b: ", "True"}}), "a: 1\nb: True");
}

TEST_F(DebugOptionsTest, PaintAllTogglesBackAndTheGroupIdSavesOnlyAChange) {
  DebugOptions& options = DebugOptions::Current();
  std::vector<std::string> changed;
  // The handler holds a reference to the local vector and is registered under the options object,
  // which outlives this test. It has to be removed before the vector goes away.
  options.PropertyChanged.Add(&options,
                              [&changed](DebugOptions&, std::string_view name) { changed.emplace_back(name); });
  // The test accepts either starting value. From false, the first toggle gives 关闭 and the second
  // returns to false and 开启.
  const bool flag = GlobalData::HideDebugFlag.Get();
  options.OpenOrClosePaintAll();
  EXPECT_EQ(options.PaintAllState(), flag ? "开启" : "关闭");
  options.OpenOrClosePaintAll();
  EXPECT_EQ(GlobalData::HideDebugFlag.Get(), flag);
  EXPECT_EQ(options.PaintAllState(), flag ? "关闭" : "开启");

  options.SetUserGroupId(42);
  EXPECT_EQ(GlobalData::UserGroupId.Get(), 42);
  changed.clear();
  // Saving clears the dirty mark left by the first change, so the check below sees only what the
  // repeated 42 does.
  Game::GamePrefs::RealSave();
  options.SetUserGroupId(42);
  EXPECT_FALSE(Game::GamePrefs::IsDirty());
  EXPECT_TRUE(changed.empty());
  options.PropertyChanged.RemoveAll(&options);
}

TEST_F(DebugOptionsTest, GoldComesInTwoHundredsAndTheOtherPropsInHundreds) {
  DebugOptions& options = DebugOptions::Current();
  // Amounts are read first and compared as differences, so the test does not depend on what the
  // player starts with.
  const int coins = DataHelper::GetCoinCount(), buckets = DataHelper::GetBucketCount();
  options.AddGold();
  options.AddBucket();
  EXPECT_EQ(DataHelper::GetCoinCount(), coins + 200);
  EXPECT_EQ(DataHelper::GetBucketCount(), buckets + 100);
  EXPECT_EQ(sdk->systemMessages.back(), "|当前油漆桶数: " + std::to_string(buckets + 100));
  EXPECT_NE(options.PropPanelInfo().find("当前金币数量: " + std::to_string(coins + 200)), std::string::npos);
}

TEST_F(DebugOptionsTest, MovingTheDateCountsDatesAndShowsTheAppClock) {
  DebugOptions& options = DebugOptions::Current();
  const int dates = GlobalData::activeDateCount.Get();
  options.AddOneDateTime();
  options.MinusOneDateTime();
  EXPECT_EQ(GlobalData::activeDateCount.Get(), dates);
  ASSERT_EQ(sdk->systemMessages.size(), 2u);
  // Only the first 11 bytes of the two messages have to agree; the rest may differ.
  EXPECT_EQ(sdk->systemMessages[0].substr(0, 11), sdk->systemMessages[1].substr(0, 11));
  options.AddTenActiveDay();
  EXPECT_NE(options.TimePanelInfo().find("当前玩家活跃天数: " + std::to_string(GlobalData::activeDayCount.Get())),
            std::string::npos);
}

}  // namespace
}  // namespace Tessary
