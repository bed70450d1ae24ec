/*
 * Drives the Easter store through loading, server configuration, package answers, ticks and a
 * clock set by hand, and checks the states of its levels and gifts. The fixture writes the store's
 * data, gift and level events into one list of short strings, so a test can assert which came and
 * in what order. Opened loads the store, makes the package ready and empties that list, so what a
 * test then reads in it comes from its own steps. The clock starts at 10:00 on 27 March 2024, from
 * which the level dates in the tests follow.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "activities/activity_fixture.h"
#include "activities/easter/easter_activity_data_proxy.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "device/packages/ya_config.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "net/config/server_config.h"
#include "support/test_sdk.h"

namespace Tessary::testing {
namespace {

using Proxy = FD::EasterActivityDataProxy;
using Level = EasterActivityLevelStatus;
using Gift = EasterActivityGiftStatus;
using YTime::DateTime;

// The result is dereferenced at once, so the parts must form a real date and time in 2024.
DateTime At(int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return *DateTime::FromParts(2024, month, day, hour, minute, second);
}

/// The content owner's Easter store with the switch on, its events recorded, the clock set by each test.
class EasterActivityDataProxyTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    std::filesystem::create_directories(std::filesystem::path(PathDefine::GetNetConfigPath("x")).parent_path());
    SetClock(At(3, 27, 10));
    ReceiveConfig({});
    NetDataManager::Instance();
    GameResponse::Data::onEasterActivityDataChanged.Add(&events, [this](const auto&) { order.push_back("data"); });
    GameResponse::Data::onEasterActivityGiftChanged.Add(&events, [this](const auto&) { order.push_back("gift"); });
    // A change of several levels is one line: "level 0->1 2 4" says that levels 2 and 4 went from
    // status 0, locked, to 1, canUnlock.
    GameResponse::Data::onEasterActivityLevelChanged.Add(&events, [this](const auto& args) {
      std::string line = "level " + std::to_string(static_cast<int>(args->old_Status)) + "->" +
                         std::to_string(static_cast<int>(args->new_Status));
      for (int id : args->ids) line += " " + std::to_string(id);
      order.push_back(line);
    });
  }
  static void SetClock(DateTime local) {
    // The time can be counted straight from the epoch because ActivityTest sets the device's UTC
    // offset to zero.
    const auto seconds = std::chrono::seconds{static_cast<int64_t>((local - DateTime::UnixEpoch()).TotalSeconds())};
    engine::DeviceClock::StartAt(engine::DeviceClock::TimePoint{seconds});
  }
  static void PackageAnswers(bool ready) { YAResponse::OnLoadYAFinish({ready, "EasterEgg"}); }
  /// The store loads as at start-up and its package comes ready.
  FD::EasterActivityData& Opened() {
    proxy.Load();
    PackageAnswers(true);
    order.clear();
    EXPECT_NE(proxy.GeEasterActivityData(), nullptr);
    return *proxy.GeEasterActivityData();
  }
  std::vector<Level> Levels() const {
    std::vector<Level> states;
    for (const auto& level : proxy.SaveData().easterActivityData->levelDatas) states.push_back(level.status);
    return states;
  }
  std::vector<Gift> Gifts() const {
    std::vector<Gift> states;
    for (const auto& gift : proxy.SaveData().easterActivityData->giftInfos) states.push_back(gift.status);
    return states;
  }

  Proxy& proxy = *NetDataManager::Instance()->easterActivityDataProxy();
  engine::Object events;
  std::vector<std::string> order;
};

TEST_F(EasterActivityDataProxyTest, TheFirstCheckOfTheWeekMakesOneFreeLevelAndADayForEachOfTheOthers) {
  proxy.Load();
  ASSERT_NE(proxy.GeEasterActivityData(), nullptr);
  const FD::EasterActivityData& activity = *proxy.GeEasterActivityData();
  EXPECT_TRUE(activity.IsOpne);
  EXPECT_TRUE(activity.needShowRedTip);
  EXPECT_EQ(activity.startDt, At(3, 25));
  EXPECT_EQ(activity.endDt, At(3, 31, 23, 59, 59));
  EXPECT_EQ(Levels(), (std::vector{Level::unlocked, Level::locked, Level::locked, Level::locked}));
  EXPECT_EQ(Gifts(), (std::vector{Gift::Received, Gift::None, Gift::None, Gift::None}));
  ASSERT_EQ(activity.levelDatas.size(), 4u);
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(activity.levelDatas[i].id, i + 1);
    // The dates run from the moment of the first check, hour included: level 4 opens on 30 March
    // at 10:00.
    EXPECT_EQ(activity.levelDatas[i].unlockDt, At(3, 27 + i, 10));
    EXPECT_EQ(activity.giftInfos[i].id, i + 1);
  }
  EXPECT_EQ(order, (std::vector<std::string>{"data"}));
  // Until its package is ready the screens do not see it.
  EXPECT_EQ(proxy.GetValidEasterActivityData(), nullptr);
  PackageAnswers(true);
  EXPECT_EQ(proxy.GetValidEasterActivityData(), proxy.GeEasterActivityData());
  EXPECT_EQ(order, (std::vector<std::string>{"data", "data"}));
}

TEST_F(EasterActivityDataProxyTest, AFirstMeetingOnTheLastDayPutsTheLastLevelAfterTheEnd) {
  SetClock(At(3, 31, 10));
  proxy.Load();
  // Three days after 31 March at 10:00 is 3 April, later than the activity's end at 23:59:59 on 31
  // March; the date is not cut back to fit.
  EXPECT_EQ(proxy.GeEasterActivityData()->levelDatas.back().unlockDt, *DateTime::FromParts(2024, 4, 3, 10));
}

TEST_F(EasterActivityDataProxyTest, OutsideTheWeekOrSwitchedOffTheRecordClosesAndLaterReopensUntouched) {
  FD::EasterActivityData& activity = Opened();
  ASSERT_TRUE(proxy.SetEasterAcitityLevelStatus(2, Level::canUnlock));
  order.clear();
  struct Case {
    const char* name;
    DateTime now;
    std::map<std::string, std::string> config;
    bool open;
  };
  // The cases build on each other, since each one flips the open state left by the one before,
  // which is why four data events are expected. On 1 April the dates of levels 3 and 4 have
  // passed, yet they stay locked because the activity is closed.
  const Case cases[] = {
      {"after the end", *DateTime::FromParts(2024, 4, 1), {}, false},
      {"back in the week", At(3, 28, 9), {}, true},
      {"switched off", At(3, 28, 9), {{"activity_open_test", "B"}}, false},
      {"switched on", At(3, 28, 9), {{"activity_open_test", "A"}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetClock(c.now);
    ReceiveConfig(c.config);  // the configuration refresh runs the full check
    // The reference still points at the record opened at the start, so the checks have to update
    // that record in place and not replace it.
    EXPECT_EQ(activity.IsOpne, c.open);
    EXPECT_EQ(proxy.GetValidEasterActivityData() != nullptr, c.open);
    EXPECT_EQ(Levels(), (std::vector{Level::unlocked, Level::canUnlock, Level::locked, Level::locked}));
  }
  EXPECT_EQ(order, (std::vector<std::string>(4, "data")));
}

TEST_F(EasterActivityDataProxyTest, ALevelWhoseDayHasComeMovesOnTheFirstTickAfterASecond) {
  FD::EasterActivityData& activity = Opened();
  // Cleared so that the red tip asserted at the end can come only from the level that opened.
  activity.needShowRedTip = false;
  // One second past the date of level 2, 28 March at 10:00, so the level is due while the ticks
  // have not yet added up to a second.
  SetClock(At(3, 28, 10, 0, 1));
  for (int i = 0; i < 59; ++i) proxy.Tick(1.0f / 60);
  EXPECT_TRUE(order.empty());
  EXPECT_FALSE(activity.CanShowRedTip());
  // Sixty additions of 1.0f / 60 may end just under 1, so a second tick makes sure the limit is
  // passed; it must not raise a second event.
  proxy.Tick(1.0f / 60);
  proxy.Tick(1.0f / 60);
  EXPECT_EQ(order, (std::vector<std::string>{"level 0->1 2"}));
  EXPECT_EQ(Levels(), (std::vector{Level::unlocked, Level::canUnlock, Level::locked, Level::locked}));
  EXPECT_TRUE(activity.CanShowRedTip());
}

TEST_F(EasterActivityDataProxyTest, LevelsMoveOneStepForwardAndEachUnlockMakesTheNextGiftReceivable) {
  Opened();
  // Refused in turn: a jump over canUnlock, a change to the present status, and a level that does
  // not exist. None of them raises an event.
  EXPECT_FALSE(proxy.SetEasterAcitityLevelStatus(3, Level::unlocked));
  EXPECT_FALSE(proxy.SetEasterAcitityLevelStatus(3, Level::locked));
  EXPECT_FALSE(proxy.SetEasterAcitityLevelStatus(9, Level::canUnlock));
  EXPECT_TRUE(order.empty());
  EXPECT_TRUE(proxy.SetEasterAcitityLevelStatus(3, Level::canUnlock));
  EXPECT_TRUE(proxy.SetEasterAcitityLevelStatus(3, Level::unlocked));
  // Two levels are open, so the second gift falls due, whichever level was opened.
  EXPECT_EQ(Gifts(), (std::vector{Gift::Received, Gift::CanReceive, Gift::None, Gift::None}));
  EXPECT_EQ(order, (std::vector<std::string>{"level 0->1 3", "level 1->2 3", "gift"}));
  EXPECT_TRUE(proxy.SetEasterAcitityLevelStatus(3, Level::finished));
  EXPECT_FALSE(proxy.SetEasterAcitityLevelStatus(3, Level::finished));
  EXPECT_TRUE(proxy.SetEasterAcitityLevelStatus(2, Level::canUnlock));
  EXPECT_TRUE(proxy.SetEasterAcitityLevelStatus(2, Level::unlocked));
  // Three levels count as open now, level 3 among them although it is finished, so the third gift
  // falls due.
  EXPECT_EQ(Gifts(), (std::vector{Gift::Received, Gift::CanReceive, Gift::CanReceive, Gift::None}));
  EXPECT_EQ(proxy.GeEasterActivityData()->GetUnlockLevelCount(), 3);
  EXPECT_EQ(proxy.GeEasterActivityData()->GetLockedLevelCount(), 1);
}

TEST_F(EasterActivityDataProxyTest, GiftsMoveOneStepForwardAndHoldTheirHintsAndTokens) {
  FD::EasterActivityData& activity = Opened();
  // Gift 2 may not skip CanReceive, and gift 1 has been received from the start, so neither call
  // moves anything.
  EXPECT_FALSE(proxy.SetEasterAcitityGiftStatus(2, Gift::Received));
  EXPECT_FALSE(proxy.SetEasterAcitityGiftStatus(1, Gift::Received));
  EXPECT_TRUE(proxy.SetEasterAcitityGiftStatus(2, Gift::CanReceive));
  EXPECT_EQ(activity.GetCanReceiveGiftInfo(), activity.GetGiftInfo(2));
  EXPECT_TRUE(proxy.SetEasterAcitityGiftStatus(2, Gift::Received));
  EXPECT_EQ(activity.GetCanReceiveGiftInfo(), nullptr);
  EXPECT_EQ(order, (std::vector<std::string>{"gift", "gift"}));
  // Gift 1 has no reward, and id 5 lies beyond the four gifts and gives the same zero pair instead
  // of failing.
  const std::pair<int, std::pair<int, int>> rewards[] = {
      {1, {0, 0}}, {2, {1, 0}}, {3, {1, 0}}, {4, {3, 1}}, {5, {0, 0}}};
  for (const auto& [id, reward] : rewards)
    EXPECT_EQ(FD::EasterActivityGiftInfo(id, Gift::None).GetGiftReward(), reward);
}

TEST_F(EasterActivityDataProxyTest, UnlockAllMovesOnlyTheLockedLevelsInOneEvent) {
  Opened();
  ASSERT_TRUE(proxy.SetEasterAcitityLevelStatus(3, Level::canUnlock));
  order.clear();
  EXPECT_TRUE(proxy.SetAllLevelStatusToCanUnlock());
  EXPECT_EQ(order, (std::vector<std::string>{"level 0->1 2 4"}));
  EXPECT_FALSE(proxy.SetAllLevelStatusToCanUnlock());
  EXPECT_EQ(Levels(), (std::vector{Level::unlocked, Level::canUnlock, Level::canUnlock, Level::canUnlock}));
}

TEST_F(EasterActivityDataProxyTest, AVideoOpensALevelOnlyInTheLastDayBeforeItOpensByItself) {
  const DateTime now = At(3, 27, 10);
  // The level opens at 10:00 on 28 March, exactly 24 hours after now. That moment itself is still
  // too early for a video; one second later, with 23:59:59 to go, it is allowed.
  FD::EasterActivityLevelData level(2, now.AddDays(1), Level::locked);
  EXPECT_FALSE(level.CanUnlockByAd(now));
  EXPECT_TRUE(level.CanUnlockByAd(now.AddSeconds(1)));
  level.status = Level::canUnlock;
  EXPECT_FALSE(level.CanUnlockByAd(now.AddSeconds(1)));
}

TEST_F(EasterActivityDataProxyTest, TheTipShowsOnceADayOnThreeDaysAndOnceMoreOnTheLastDay) {
  FD::EasterActivityData activity;
  activity.endDt = At(3, 31, 23, 59, 59);
  EXPECT_TRUE(activity.CanShowTipView(At(3, 25, 9)));
  for (int day : {25, 26, 27}) activity.AddShowRecord(At(3, day, 9));
  activity.AddShowRecord(At(3, 27, 18));
  EXPECT_EQ(activity.showRecord.size(), 3u);
  EXPECT_FALSE(activity.CanShowTipView(At(3, 27, 20)));
  for (int day : {28, 29, 30}) EXPECT_FALSE(activity.CanShowTipView(At(3, day, 9))) << day;
  // The three days are used up, but the day of endDt allows one more showing until that, too, is
  // recorded.
  EXPECT_TRUE(activity.CanShowTipView(At(3, 31, 9)));
  activity.AddShowRecord(At(3, 31, 9));
  EXPECT_FALSE(activity.CanShowTipView(At(3, 31, 23)));
  EXPECT_FALSE(activity.CanShowTipView(*DateTime::FromParts(2024, 4, 1, 9)));
  // Only one of the three days is used here, so the refusal at 22:00 comes from the daily limit
  // alone.
  FD::EasterActivityData once;
  once.endDt = activity.endDt;
  once.AddShowRecord(At(3, 26, 8));
  EXPECT_FALSE(once.CanShowTipView(At(3, 26, 22)));
  EXPECT_TRUE(once.CanShowTipView(At(3, 27, 8)));
}

TEST_F(EasterActivityDataProxyTest, TimeInTheActivityIsCountedByTheTickAndHandedOutOnce) {
  // Here -1 stands for no record at all, while 0, as below, means a record with no time left to
  // hand out.
  EXPECT_EQ(proxy.SetOutActivityAndGetTime(), -1);
  Opened();
  proxy.SetInActivity();
  // 90 ticks of a sixtieth make 1.5 seconds; the tolerance covers the rounding of the float sum.
  for (int i = 0; i < 90; ++i) proxy.Tick(1.0f / 60);
  EXPECT_NEAR(NetDataHelper::SetOutEasterActivityAndGetTime(), 1.5f, 1e-4);
  EXPECT_EQ(NetDataHelper::SetOutEasterActivityAndGetTime(), 0);
  // This tick falls after leaving, so it must not be counted.
  proxy.Tick(1);
  EXPECT_EQ(proxy.SetOutActivityAndGetTime(), 0);
}

TEST_F(EasterActivityDataProxyTest, TheRecordIsWrittenEncryptedAndReadBackToTheSecond) {
  FD::EasterActivityData& activity = Opened();
  ASSERT_TRUE(proxy.SetEasterAcitityLevelStatus(2, Level::canUnlock));
  activity.AddShowRecord(At(3, 27, 10, 11, 12));
  activity.gameTime = 2.5f;
  proxy.WriteToFile();
  const std::string path = PathDefine::GetNetConfigPath(Proxy::fileKey);
  EXPECT_EQ(std::filesystem::path(path).extension(), ".cfg");
  const std::string stored = Read(path);
  EXPECT_EQ(stored.find("IsOpne"), std::string::npos) << "the file is not plain text";

  // A separate proxy starts without the record, so what it holds afterwards has come from the
  // file.
  Proxy again;
  again.LoadFromFile();
  ASSERT_NE(again.GeEasterActivityData(), nullptr);
  const FD::EasterActivityData& read = *again.GeEasterActivityData();
  EXPECT_TRUE(read.IsOpne);
  EXPECT_EQ(read.levelDatas[1].status, Level::canUnlock);
  EXPECT_EQ(read.levelDatas[3].unlockDt, At(3, 30, 10));
  EXPECT_EQ(read.showRecord, (std::vector{At(3, 27, 10, 11, 12)}));
  EXPECT_EQ(read.endDt, At(3, 31, 23, 59, 59));
  EXPECT_EQ(read.gameTime, 2.5f);
  // Not a save of the player's: an unreadable file gives a fresh store that the next check fills again.
  ASSERT_TRUE(engine::WriteFileAtomic(path, std::string_view("not a record")));
  Proxy broken;
  broken.LoadFromFile();
  EXPECT_EQ(broken.GeEasterActivityData(), nullptr);
}

TEST_F(EasterActivityDataProxyTest, AFailedPackageHidesTheActivityUntilTheNextCheckAsksAgain) {
  proxy.Load();
  PackageAnswers(false);
  EXPECT_EQ(proxy.GetValidEasterActivityData(), nullptr);
  EXPECT_EQ(NetDataHelper::GetValidEasterActivityData(), nullptr);
  // The change of day runs the check that asks for the package again, and the answer after it
  // brings the activity back.
  GameResponse::Common::onEnterTomorrow(std::make_shared<EnterTomorrowArgs>());
  PackageAnswers(true);
  EXPECT_NE(NetDataHelper::GetValidEasterActivityData(), nullptr);
}

TEST_F(EasterActivityDataProxyTest, ChecksWaitUntilTheStoreHasLoadedAndTheFacadeAnswersWithoutARecord) {
  // The day changes before Load, so no record may be made and the facade has to answer null or
  // false.
  GameResponse::Common::onEnterTomorrow(std::make_shared<EnterTomorrowArgs>());
  EXPECT_EQ(NetDataHelper::GeEasterActivityData(), nullptr);
  EXPECT_FALSE(NetDataHelper::SetEasterAcitityLevelStatus(2, Level::canUnlock));
  EXPECT_FALSE(NetDataHelper::SetEasterAcitityGiftStatus(2, Gift::CanReceive));
  EXPECT_FALSE(NetDataHelper::SetAllLevelStatusToCanUnlock());
  EXPECT_FALSE(NetDataHelper::ResetEasterActivityNeedRedTip());
  Opened();
  // A new record starts with its red tip wanted; the first reset clears it and raises the one data
  // event, and the second finds nothing to clear.
  EXPECT_TRUE(NetDataHelper::ResetEasterActivityNeedRedTip());
  EXPECT_FALSE(NetDataHelper::ResetEasterActivityNeedRedTip());
  EXPECT_EQ(order, (std::vector<std::string>{"data"}));
}

}  // namespace
}  // namespace Tessary::testing
