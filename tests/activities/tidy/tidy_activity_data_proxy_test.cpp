/*
 * Follows the tidy-up activity from its creation on the player's second day, through daily resets,
 * keys, hints and levels, to its removal after ten days. The usual path is to receive a variant,
 * call Load, change the activity through the proxy or a global event, and read the result back. A
 * reload stands for the next launch: Relaunch writes first, while LoadFromFile alone imitates a
 * process killed without saving. Because the proxy belongs to the shared NetDataManager, the
 * fixture sets the clock and the retention day before each test acts on it.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "activities/activity_fixture.h"
#include "activities/tidy/tidy_activity_data_proxy.h"
#include "activities/tidy/tidy_activity_statistics_ctrl.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_net_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/tidy_response.h"
#include "common/global/global_data.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "net/avatars/net_avatar_frame_data_proxy.h"
#include "net/config/server_config.h"
#include "progress/map_catalogue.h"
#include "support/test_sdk.h"

namespace Tessary::testing {
namespace {

using Proxy = FD::TidyActivityDataProxy;
using Prop = TidyPorpType;

// Gives midnight of a day in March 2026; SetClock adds the hour, so SetClock(6) means March 6 at
// 10:00.
std::chrono::sys_days Day(int day) { return std::chrono::sys_days{std::chrono::year{2026} / 3 / day}; }

/// The content owner's tidy-up store on its own, from 2026-03-05 at 10:00, on the player's second day.
class TidyActivityDataProxyTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    std::filesystem::create_directories(std::filesystem::path(PathDefine::GetPlayerSavePath("x")).parent_path());
    SetClock(5);
    // Day 1 is the install day, on which no activity is created, so the tests start on day 2.
    GlobalData::retentionDayCount.Set(2);
    NetDataManager::Instance();
    TidyResponse::OnTidyActivityInfoChanged.Add(&events, [this](const auto&) { ++infoEvents; });
    TidyResponse::OnTidyActivityTaskChanged.Add(&events, [this](const auto&) { ++taskEvents; });
    // Logs each accepted change as "old->new"; a refused change leaves no entry.
    TidyResponse::OnTidyActivityPropChanged.Add(&events, [this](const auto& args) {
      props.push_back(std::to_string(args->old) + "->" + std::to_string(args->new_));
    });
  }
  void TearDown() override {
    // The catalogue is global and one test installs its own, so it is removed here before the next
    // test runs.
    PictureCatalogue::Use(nullptr);
    ActivityTest::TearDown();
  }
  static void SetClock(int day, int hour = 10) { engine::DeviceClock::StartAt(Day(day) + std::chrono::hours{hour}); }
  // This overload hides the base one, so the call inside needs the ActivityTest:: qualifier to
  // reach it.
  static void ReceiveConfig(std::string variant) {
    ActivityTest::ReceiveConfig({{"test_interior_activity", std::move(variant)}});
  }
  /// Writes the record and reads it back, as the next launch does.
  void Relaunch() {
    // Saving first makes this an orderly exit. Tests about a kill skip this helper and call
    // LoadFromFile directly.
    proxy.WriteToFile();
    proxy.LoadFromFile();
  }
  // Only raises the event and does not touch the clock, so a test that wants a new date calls
  // SetClock first.
  static void NewDay() { GameResponse::Common::onEnterTomorrow.Raise(std::make_shared<EnterTomorrowArgs>()); }
  TidyActivityInfo& Activity() {
    // The second flag adds the asset check, which cannot pass while the package and pictures are
    // absent, so it stays off here.
    TidyActivityInfo* info = proxy.GetTidyActivityInfo(false, false);
    EXPECT_NE(info, nullptr);
    return *info;
  }

  Proxy& proxy = *NetDataManager::Instance()->tidyActivityDataProxy();
  engine::Object events;
  int infoEvents = 0;
  int taskEvents = 0;
  std::vector<std::string> props;
};

TEST_F(TidyActivityDataProxyTest, NoActivityOnInstallDayOrWithoutAVariantThenOneOnTheSecondDay) {
  GlobalData::retentionDayCount.Set(1);
  ReceiveConfig("C");
  proxy.Load();
  EXPECT_EQ(proxy.GetTidyActivityInfo(false, false), nullptr);

  // Variant A creates nothing even on the second day. With C the activity appears as soon as the
  // config arrives, without another Load, and the single info event shows that the refused
  // attempts raised none.
  GlobalData::retentionDayCount.Set(2);
  ReceiveConfig("A");
  EXPECT_EQ(proxy.GetTidyActivityInfo(false, false), nullptr);
  ReceiveConfig("C");
  ASSERT_NE(proxy.GetTidyActivityInfo(true, false), nullptr);
  EXPECT_EQ(Activity().abType, TidyActivityAbType::unlockByKeys);
  EXPECT_EQ(infoEvents, 1);
}

TEST_F(TidyActivityDataProxyTest, KeyVariantStartsWithLevelZeroOpenOneHintAndTheOpenAppTaskDone) {
  ReceiveConfig("C");
  proxy.Load();
  const TidyActivityInfo& info = Activity();
  EXPECT_EQ(info.id, "666");
  // The start is midnight of the creation day although the clock reads 10:00. Counting March 5 as
  // the first day, the end is the last second of the tenth, March 14.
  EXPECT_EQ(info.start, *YTime::DateTime::FromParts(2026, 3, 5));
  EXPECT_EQ(info.end, *YTime::DateTime::FromParts(2026, 3, 14, 23, 59, 59));
  ASSERT_EQ(info.levelInfos.size(), 6u);
  EXPECT_EQ(info.levelInfos[0].status, LevelStatus::unlock);
  EXPECT_EQ(info.levelInfos[1].status, LevelStatus::locked);
  EXPECT_EQ(info.keyCount, 0);
  EXPECT_EQ(info.hintCount, 1);
  // Being in the game already fulfils this task, so it starts out claimable.
  EXPECT_EQ(info.tidyTaskData.openApp, TaskStatus::finished);
  EXPECT_EQ(info.tidyTaskData.finishDaily, TaskStatus::notFinish);
  EXPECT_EQ(info.tidyTaskData.watchAdRemainCount, 3);
  EXPECT_EQ(proxy.GetCanUnlockByKeyLevel()->levleId, 1);
}

TEST_F(TidyActivityDataProxyTest, DayVariantOpensOneLevelADayWithARedDot) {
  ReceiveConfig("B");
  proxy.Load();
  EXPECT_EQ(Activity().levelInfos[0].status, LevelStatus::unlock);
  EXPECT_TRUE(Activity().levelInfos[0].showRedTip);
  // Level n opens n days after the start, so level 5 opens on March 5 + 5 = March 10.
  EXPECT_EQ(Activity().levelInfos[5].unlockTime, *YTime::DateTime::FromParts(2026, 3, 10));

  infoEvents = 0;
  proxy.ClearAllLevelRedTip();
  proxy.ClearAllLevelRedTip();
  EXPECT_EQ(infoEvents, 1) << "a second clearing finds nothing to clear";

  // Jumping five days with a single event must open all the levels due by then, not just one.
  // Newly opened levels get a red dot, while level 0 keeps its cleared one.
  SetClock(10);
  NewDay();
  for (const LevelInfo& level : Activity().levelInfos) {
    EXPECT_EQ(level.status, LevelStatus::unlock);
  }
  EXPECT_TRUE(Activity().levelInfos[5].showRedTip);
  EXPECT_FALSE(Activity().levelInfos[0].showRedTip);
}

TEST_F(TidyActivityDataProxyTest, AnEndedActivityGoesForGoodButAnEarlyClockKeepsIt) {
  ReceiveConfig("C");
  proxy.Load();
  // Four keys act as a marker: finding them later proves that the same activity came back and not
  // a fresh one.
  ASSERT_TRUE(proxy.AddProp(Prop::tidyKey, 4));

  SetClock(1);  // the device's date is wrong until the server's time arrives
  Relaunch();
  EXPECT_EQ(proxy.GetTidyActivityInfo(true, false), nullptr) << "hidden while the clock reads before the start";
  SetClock(6);
  Relaunch();
  ASSERT_NE(proxy.GetTidyActivityInfo(true, false), nullptr);
  EXPECT_EQ(Activity().keyCount, 4) << "the early clock lost nothing";

  SetClock(15);  // the eleventh day
  Relaunch();
  EXPECT_EQ(proxy.GetTidyActivityInfo(false, false), nullptr);
  // The flag outlives the removed activity, which is why the config received next creates no
  // second one.
  EXPECT_TRUE(proxy.SaveData().hasCreatTidyActivity);
  ReceiveConfig("C");
  EXPECT_EQ(proxy.GetTidyActivityInfo(false, false), nullptr) << "one activity per installation";
}

TEST_F(TidyActivityDataProxyTest, TheVideoTaskPaysThreeTimesADayAndOpensAgainTomorrow) {
  ReceiveConfig("C");
  proxy.Load();
  // Each round pays one key and uses one of the three daily views. The task can be finished again
  // until the third claim, after which it stays claimed and refuses both calls.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(proxy.SetTaskFinished(TidyTaskType::watchAd));
    ASSERT_TRUE(proxy.ClaimTask(TidyTaskType::watchAd));
  }
  EXPECT_EQ(proxy.GetPropCount(Prop::tidyKey), 3);
  EXPECT_EQ(Activity().tidyTaskData.watchAd, TaskStatus::Claimed);
  EXPECT_EQ(Activity().tidyTaskData.watchAdRemainCount, 0);
  EXPECT_FALSE(proxy.SetTaskFinished(TidyTaskType::watchAd));
  EXPECT_FALSE(proxy.ClaimTask(TidyTaskType::watchAd));

  ASSERT_TRUE(proxy.ClaimTask(TidyTaskType::openApp));
  EXPECT_EQ(proxy.GetPropCount(Prop::tidyKey), 4);
  EXPECT_FALSE(proxy.ClaimTask(TidyTaskType::openApp)) << "claimed once";
  EXPECT_FALSE(proxy.ClaimTask(TidyTaskType::finishDaily)) << "not finished";

  // The reset happens while loading on the new day; no new-day event is raised here. It restores
  // the three views and makes the open-app reward claimable again.
  SetClock(6);
  Relaunch();
  EXPECT_EQ(Activity().tidyTaskData.watchAd, TaskStatus::notFinish);
  EXPECT_EQ(Activity().tidyTaskData.watchAdRemainCount, 3);
  EXPECT_EQ(Activity().tidyTaskData.openApp, TaskStatus::finished) << "the new day's first check";
}

TEST_F(TidyActivityDataProxyTest, PropsRefuseATotalBelowZeroAndNeedAnActivity) {
  EXPECT_FALSE(proxy.AddProp(Prop::tidyKey, 1)) << "no activity yet";
  ReceiveConfig("C");
  proxy.Load();
  ASSERT_TRUE(proxy.AddProp(Prop::tidyKey, 4));
  // 4 - 5 would be -1, so the whole change is refused rather than cut to zero, and no event is
  // raised. A hint going from 1 to exactly 0 is allowed.
  EXPECT_FALSE(proxy.AddProp(Prop::tidyKey, -5));
  ASSERT_TRUE(proxy.AddProp(Prop::tidyHint, -1));
  EXPECT_EQ(props, (std::vector<std::string>{"0->4", "1->0"}));
  EXPECT_EQ(proxy.GetPropCount(Prop::tidyKey), 4);
}

TEST_F(TidyActivityDataProxyTest, FinishingEveryLevelFinishesTheActivityOnce) {
  ReceiveConfig("C");
  proxy.Load();
  EXPECT_FALSE(proxy.FinishLevel(1)) << "a locked level";
  EXPECT_FALSE(proxy.UnlockLevelByKey(0)) << "already open";
  // Level 0 is open from the start, so only the later ones need unlocking. The activity counts as
  // finished only after the sixth level, id 5.
  for (int id = 0; id < 6; ++id) {
    if (id > 0) {
      ASSERT_TRUE(proxy.UnlockLevelByKey(id));
    }
    ASSERT_TRUE(proxy.FinishLevel(id));
    EXPECT_EQ(Activity().allFinish, id == 5);
  }
  // A finished level may be finished again; this raises its count to 2.
  ASSERT_TRUE(proxy.FinishLevel(5));
  EXPECT_EQ(proxy.GetLevel(5)->finishCount, 2);
  EXPECT_EQ(proxy.GetCanUnlockByKeyLevel(), nullptr);
}

TEST_F(TidyActivityDataProxyTest, WhatThePlayerWinsOrSpendsIsOnDiskAtOnceSoAKillKeepsIt) {
  ReceiveConfig("C");
  proxy.Load();
  ASSERT_TRUE(proxy.FinishLevel(0));
  ASSERT_TRUE(proxy.ClaimTask(TidyTaskType::openApp));
  ASSERT_TRUE(proxy.AddProp(Prop::tidyKey, 4));
  // Unlocking does not spend keys itself. The claim gave 1 and the line above 4, and taking 5
  // separately leaves the 0 checked after the reload.
  ASSERT_TRUE(proxy.UnlockLevelByKey(1));
  ASSERT_TRUE(proxy.AddProp(Prop::tidyKey, -5));
  ASSERT_TRUE(proxy.AddProp(Prop::tidyHint, -1));
  ASSERT_TRUE(proxy.UnlockLevelHelp(1));
  ASSERT_TRUE(proxy.SetTaskFinished(TidyTaskType::watchAd));

  proxy.LoadFromFile();  // the next launch after a kill: nothing was written on the way out
  ASSERT_NE(proxy.GetTidyActivityInfo(false, false), nullptr);
  EXPECT_EQ(proxy.GetLevel(0)->status, LevelStatus::finish);
  EXPECT_EQ(proxy.GetLevel(1)->status, LevelStatus::unlock);
  EXPECT_TRUE(proxy.LevelIsUnlockHelp(1));
  EXPECT_EQ(proxy.GetPropCount(Prop::tidyKey), 0);
  EXPECT_EQ(proxy.GetPropCount(Prop::tidyHint), 0);
  EXPECT_EQ(Activity().tidyTaskData.openApp, TaskStatus::Claimed);
  EXPECT_EQ(Activity().tidyTaskData.watchAd, TaskStatus::finished);

  // The last room finishes the activity, and the avatar frame's record of it is kept beside it.
  const std::string framesPath = PathDefine::GetNetConfigPath(FD::NetAvatarFrameDataProxy::kFileName);
  // The frame record can only be written if its folder exists.
  std::filesystem::create_directories(std::filesystem::path(framesPath).parent_path());
  // Unlocking starts at 2 because level 1 is already open, and finishing starts at 1 because level
  // 0 is already done.
  for (int id = 2; id < 6; ++id) ASSERT_TRUE(proxy.UnlockLevelByKey(id));
  for (int id = 1; id < 6; ++id) ASSERT_TRUE(proxy.FinishLevel(id));
  proxy.LoadFromFile();
  EXPECT_TRUE(Activity().allFinish);
  std::ifstream frames(framesPath);
  const std::string text{std::istreambuf_iterator<char>(frames), std::istreambuf_iterator<char>()};
  // The id is searched with its quotes, as it appears when stored as a JSON string, so the same
  // digits inside a number would not match.
  EXPECT_NE(text.find("\"666\""), std::string::npos) << text;
}

TEST_F(TidyActivityDataProxyTest, ADailyPictureFinishedKeepsItsTaskDoneThroughAKill) {
  auto catalogue = std::make_unique<testing_support::MapCatalogue>();
  auto daily = std::make_shared<NormalPicture>();
  daily->picName = "daily_0305";
  // The finished picture is reported by name only; its daily type comes from the catalogue, so
  // this entry must be installed before the paint event is raised.
  daily->picDataType = PicDataType::Daily;
  catalogue->pictures[daily->picName] = daily;
  PictureCatalogue::Use(std::move(catalogue));
  ReceiveConfig("C");
  proxy.Load();
  ASSERT_EQ(Activity().tidyTaskData.finishDaily, TaskStatus::notFinish);
  auto finished = std::make_shared<FinishAllPaintArgs>();
  finished->picNameID = "daily_0305";
  GameResponse::Paint::onFinishAllPaint(finished);
  ASSERT_EQ(Activity().tidyTaskData.finishDaily, TaskStatus::finished);

  proxy.LoadFromFile();  // killed before the next save
  EXPECT_EQ(Activity().tidyTaskData.finishDaily, TaskStatus::finished);
  EXPECT_TRUE(proxy.ClaimTask(TidyTaskType::finishDaily));
}

TEST_F(TidyActivityDataProxyTest, TheAssetCheckWaitsForThePackageAndAllSixPictures) {
  ReceiveConfig("C");
  proxy.Load();
  EXPECT_NE(NetDataHelper::GetTidyActivityInfo(true, false), nullptr);
  // Only the second flag differs from the call above, so the null result comes from the asset
  // check.
  EXPECT_EQ(NetDataHelper::GetTidyActivityInfo(true, true), nullptr);
  // One picture is needed for each of the six levels, and each one missing from the catalogue is
  // listed.
  EXPECT_EQ(Activity().GetNotExistConfigPics().size(), 6u) << "the catalogue knows none of the rooms here";
}

// Level ids count from zero but their reported names from one. A task value outside the
// enumeration gives an empty name instead of failing.
TEST_F(TidyActivityDataProxyTest, TheFunnelNamesLevelsFromOneAndTasksByTheirWork) {
  EXPECT_EQ(TidyActivityStatisticsCtrl::GetLevelObjStr(0), "level_1");
  EXPECT_EQ(TidyActivityStatisticsCtrl::GetLevelObjStr(5), "level_6");
  EXPECT_EQ(TidyActivityStatisticsCtrl::StatusText(LevelStatus::finish), "passed");
  EXPECT_EQ(TidyActivityStatisticsCtrl::GetTaskObjStr(TidyTaskType::finishDaily), "complete_1_daily_pic");
  EXPECT_EQ(TidyActivityStatisticsCtrl::GetTaskObjStr(static_cast<TidyTaskType>(7)), "");
}

}  // namespace
}  // namespace Tessary::testing
