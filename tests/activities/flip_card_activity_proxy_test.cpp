/*
 * Drives the flip-card store through server data, package answers, clock changes and global
 * events, then checks the boards, tokens and tasks it keeps. Server entries are merged into the
 * saved record, a check picks one valid board to run once the package is ready, and flips and
 * claims then change that board. The store under test is the shared one owned by NetDataManager,
 * so calls through the NetDataHelper facade and through the proxy reach the same record. Listeners
 * in the fixture log state changes and the sequence of task and token events, because several
 * tests compare exact order as well as values.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <string>
#include <vector>

#include "activities/activity_fixture.h"
#include "activities/flip_card/flip_card_activity_proxy.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "data/records/temp_picture_records.h"
#include "device/packages/ya_config.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "facades/player/data_helper.h"
#include "net/config/server_config.h"
#include "net/records/temp_config_records.h"
#include "support/test_sdk.h"

namespace Tessary::testing {
namespace {

using Proxy = FD::FlipCardActivityProxy;
using Type = FlipCardTaskTypeEnum;
using State = FlipCardTaskState;

// Builds one server entry with a fixed reward picture. The default trigger, active_day >= 0, holds
// even for a player with zero active days, so a board built without its own trigger is limited by
// its dates alone.
TempData_FlipCardInfo Info(int id, std::string start, std::string end, std::vector<std::string> pics,
                           std::string trigger = R"([{"field":"active_day","op":">=","value":"0","logic":"and"}])") {
  TempData_FlipCardInfo info;
  info.id = id;
  info.start = std::move(start);
  info.end = std::move(end);
  info.content = R"({"title_key":"Flip and find","desc_key":"Turn the cards"})";
  info.trigger = std::move(trigger);
  // The vector is taken by value, so its strings can be moved out; the loop variable has to be a
  // non-const reference for that.
  for (std::string& name : pics) {
    TempData_GalleryPicture picture;
    picture.picName = std::move(name);
    info.picList.push_back(std::move(picture));
  }
  TempData_GalleryPicture reward;
  reward.picName = "reward_rose";
  info.rewardList.push_back(reward);
  return info;
}

// All four parameters are strings, so a swapped pair still compiles: the order is field, operator,
// value, then the logic that joins this condition to the result so far.
ConditionData Condition(std::string field, std::string op, std::string value, std::string logic) {
  ConditionData condition;
  condition.field = std::move(field);
  condition.op = std::move(op);
  condition.value = std::move(value);
  condition.logic = std::move(logic);
  return condition;
}

/// The proxy on its own, on 2026-03-05 at 10:00, with the flip-card switch on and data ready.
class FlipCardActivityProxyTest : public ActivityTest {
 protected:
  void SetUp() override {
    ActivityTest::SetUp();
    // The record file is written below this folder, so the folder must exist first. The name "x"
    // only serves to obtain the parent path.
    std::filesystem::create_directories(std::filesystem::path(PathDefine::GetPlayerSavePath("x")).parent_path());
    engine::DeviceClock::StartAt(std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} + std::chrono::hours{10});
    GlobalData::dataInitFinished = true;
    // The switch arrives before the listeners below are attached, so nothing it may raise ends up
    // in the logs that the tests compare.
    ReceiveConfig({{"flip_activity", "B"}});
    NetDataManager::Instance();
    GameResponse::Data::onFlipCardActivityStateChanged.Add(
        &events, [this](const auto& args) { states.emplace_back(args->preActivityId, args->curActivityId); });
    GameResponse::Data::onFlipCardTaskStatusChanged.Add(&events, [this](const auto&) { order.push_back("task"); });
    // The token entry carries both counts, as in "token 1->2", so one string comparison checks the
    // amount and its place in the sequence.
    GameResponse::Data::onFlipCardTokenChanged.Add(&events, [this](const auto& args) {
      order.push_back("token " + std::to_string(args->oldCouunt) + "->" + std::to_string(args->newCouunt));
    });
  }
  // The flag is global and outlives the fixture, so it is put back before the base class tears
  // down.
  void TearDown() override {
    GlobalData::dataInitFinished = false;
    ActivityTest::TearDown();
  }
  /// The package loader answers that "FlipCard" is ready.
  static void PackageReady() { YAResponse::OnLoadYAFinish({true, "FlipCard"}); }
  // A board must already be running when this is called. EXPECT_NE records a failure but does not
  // return, and the reference is formed from the pointer in either case.
  FlipCardActivityData& Running() {
    EXPECT_NE(proxy.RunningActivityData(), nullptr);
    return *proxy.RunningActivityData();
  }

  /// The content owner's own store, so that the facade reaches it.
  Proxy& proxy = *NetDataManager::Instance()->flipCardActivityProxy();
  engine::Object events;
  // Pairs of previous and current activity id, where -1 stands for no running activity.
  std::vector<std::pair<int, int>> states;
  std::vector<std::string> order;
};

// A claim pays one token, and only from the finished but unclaimed state. The login task starts in
// that state, so the opening token plus its claim make two. The second login claim and the claim
// of the unfinished ad task change nothing and raise no event.
TEST_F(FlipCardActivityProxyTest, ANewActivityHasOneTokenAClaimableLoginAndFreshTasks) {
  proxy.OnGetServerFlipCardInfos({Info(7, "2026-3-1", "2026-3-20", {"a", "b", "c"})});
  const FlipCardActivityData* activity = proxy.GetDataWithID(7);
  ASSERT_NE(activity, nullptr);
  EXPECT_EQ(activity->tokenCount, 1);
  EXPECT_EQ(activity->titleKey, "Flip and find");
  EXPECT_EQ(activity->descKey, "Turn the cards");
  // Dates come without leading zeros and are read as midnight of that day.
  EXPECT_EQ(activity->StartDt, *YTime::DateTime::FromParts(2026, 3, 1));
  EXPECT_EQ(activity->EndDt, *YTime::DateTime::FromParts(2026, 3, 20));
  ASSERT_EQ(activity->taskArray.size(), 6u);
  EXPECT_EQ(activity->taskArray[0].type, Type::Login);
  EXPECT_EQ(activity->taskArray[0].taskState, State::FinishedWithoutClaim);
  for (size_t i = 1; i < 6; ++i) EXPECT_EQ(activity->taskArray[i].taskState, State::NotFinish) << i;
  // The refresh type decides what a new day does to a task: the daily reset test below sees index
  // 1 renewed and index 2 left as it was.
  EXPECT_EQ(activity->taskArray[1].refreshType, FlipCardTaskRefreshEnum::Daily);
  EXPECT_EQ(activity->taskArray[2].refreshType, FlipCardTaskRefreshEnum::Solid);

  proxy.SetTaskCalimed(7, Type::Login);
  EXPECT_EQ(activity->tokenCount, 2) << "two flips on the first day without any other task";
  EXPECT_EQ(order, (std::vector<std::string>{"task", "token 1->2"})) << "the task event comes before the token event";
  order.clear();
  proxy.SetTaskCalimed(7, Type::Login);
  proxy.SetTaskCalimed(7, Type::WatchAd);
  EXPECT_EQ(activity->tokenCount, 2) << "only a finished, unclaimed task gives a token";
  EXPECT_TRUE(order.empty());
}

// Entries are matched by id. Dates and texts are replaced by the newer entry, while flips, tokens,
// the window flag and task states stay with the player. From a, b, c and the incoming b, d, a,
// only d is new, so it goes last, and c stays although the server no longer lists it.
TEST_F(FlipCardActivityProxyTest, AMergeAddsNewCardsAtTheEndAndKeepsTheBoardTokensAndTasks) {
  proxy.OnGetServerFlipCardInfos({Info(7, "2026-3-1", "2026-3-20", {"a", "b", "c"})});
  FlipCardActivityData* activity = proxy.GetDataWithID(7);
  activity->containPicNameArray[1].haveFlip = true;
  activity->tokenCount = 4;
  activity->haveShowMainWindow = true;
  activity->taskArray[0].taskState = State::HaveClaim;

  TempData_FlipCardInfo again = Info(7, "2026-3-2", "2026-3-25", {"b", "d", "a"});
  again.content = "not an object";
  int raised = 0;
  // Attached after the first load, so the count covers only the merge and the empty list.
  GameResponse::NetLoad::onFinishLoadFlipCardRequest.Add(&events, [&raised](const auto&) { ++raised; });
  // The same entry appears twice in one list, which must neither add a second board nor a second d
  // card, and still raises one event for the whole list.
  proxy.OnGetServerFlipCardInfos({again, again});
  proxy.OnGetServerFlipCardInfos({});

  // The pointer is fetched again so that the checks do not depend on the old one surviving the
  // merges.
  activity = proxy.GetDataWithID(7);
  ASSERT_EQ(proxy.SaveData().activityDataArray.size(), 1u);
  std::vector<std::string> names;
  for (const auto& card : activity->containPicNameArray) names.push_back(card.picName + (card.haveFlip ? "+" : ""));
  EXPECT_EQ(names, (std::vector<std::string>{"a", "b+", "c", "d"})) << "a removed card stays, a new one is added once";
  EXPECT_EQ(activity->tokenCount, 4);
  EXPECT_TRUE(activity->haveShowMainWindow);
  EXPECT_EQ(activity->taskArray[0].taskState, State::HaveClaim);
  EXPECT_EQ(activity->EndDt, *YTime::DateTime::FromParts(2026, 3, 25));
  EXPECT_EQ(activity->titleKey, "") << "content that is not an object leaves the keys empty";
  EXPECT_EQ(raised, 1) << "an empty list raises nothing";
}

// A condition's logic joins it to the result of everything before it, with no precedence of "and"
// over "or".
TEST_F(FlipCardActivityProxyTest, ConditionsFoldLeftToRightWithTheLogicOfTheConditionTheyAdd) {
  const ConditionData finish3 = Condition("finish_cnt", ">=", "3", "or");
  const ConditionData day2 = Condition("active_day", ">", "2", "or");
  struct Case {
    std::vector<ConditionData> conditions;
    int finished, days;
    bool expected;
  };
  // An empty list is false. In the case with 1 finished and 5 days, (1 > 0 or 5 = 9) is true, and
  // 5 <= 1 then makes it false; grouping the "and" first would have given true, so this case pins
  // the left fold. The field "level" and the operator "!=" make a condition fail even where the
  // plain comparison would hold.
  const Case cases[] = {
      {{}, 10, 10, false},
      {{finish3, day2}, 3, 0, true},
      {{finish3, day2}, 0, 3, true},
      {{finish3, day2}, 2, 2, false},
      // (A or B) and C, with A true, B false, C false, then C true.
      {{Condition("finish_cnt", ">", "0", "or"), Condition("active_day", "=", "9", "or"),
        Condition("active_day", "<=", "1", "and")},
       1,
       5,
       false},
      {{Condition("finish_cnt", ">", "0", "or"), Condition("active_day", "=", "9", "or"),
        Condition("active_day", "<=", "5", "and")},
       1,
       5,
       true},
      {{Condition("finish_cnt", ">=", "0", "and"), Condition("active_day", ">=", "0", "xor")}, 1, 1, false},
      {{Condition("level", ">=", "0", "and")}, 1, 1, false},
      {{Condition("finish_cnt", "<", "", "and")}, -1, 0, true},
      {{Condition("finish_cnt", "!=", "1", "and")}, 2, 0, false},
  };
  // The streamed index, counted from zero, tells which case failed.
  for (size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(Proxy::CheckConditions(cases[i].conditions, cases[i].finished, cases[i].days), cases[i].expected) << i;
  }
}

TEST_F(FlipCardActivityProxyTest, AnActivityRunsStrictlyBetweenMidnightsOfDifferentDays) {
  FlipCardActivityData activity;
  // Fills a local object directly, without the store, so the dates and conditions can be changed
  // freely between checks.
  activity.Copy(Info(1, "2026-3-5", "2026-3-6", {"a"}), DataHelper::GetTime());
  const YTime::DateTime day5 = *YTime::DateTime::FromParts(2026, 3, 5);
  const YTime::DateTime day6 = *YTime::DateTime::FromParts(2026, 3, 6);
  // One tick past midnight is the smallest step into the open interval. The start and end instants
  // themselves are both outside it.
  EXPECT_TRUE(Proxy::CheekOneActivityVaild(&activity, day5.AddTicks(1), 0, 0));
  EXPECT_FALSE(Proxy::CheekOneActivityVaild(&activity, day5, 0, 0));
  EXPECT_FALSE(Proxy::CheekOneActivityVaild(&activity, day6, 0, 0));
  // The end lies 23 hours after the start, yet the activity is invalid, so the calendar days must
  // differ and a later instant is not enough.
  activity.EndDt = day5.AddTicks(YTime::kTicksPerHour * 23);
  EXPECT_FALSE(activity.isValid()) << "start and end on the same day";
  activity.EndDt = *YTime::DateTime::FromParts(2026, 3, 1);
  EXPECT_FALSE(activity.isValid()) << "an end before the start";
  activity.conditions.clear();
  // The valid end is restored so that the empty condition list is the only difference from the
  // first call, which passed.
  activity.EndDt = day6;
  EXPECT_FALSE(Proxy::CheekOneActivityVaild(&activity, day5.AddTicks(1), 0, 0)) << "no conditions never run";
}

// On March 5 board 1 has already ended, while boards 2 and 3 are both open, so the first valid one
// in saved order is chosen. Without the package the check still raises a state event, with -1 on
// both sides.
TEST_F(FlipCardActivityProxyTest, TheFirstValidSavedActivityRunsOnceThePackageIsReadyUntilItsEnd) {
  proxy.OnGetServerFlipCardInfos({Info(1, "2026-3-1", "2026-3-2", {"old"}), Info(2, "2026-3-1", "2026-3-8", {"a"}),
                                  Info(3, "2026-3-1", "2026-3-20", {"b"})});
  EXPECT_EQ(proxy.RunningActivityData(), nullptr) << "the package is not ready";
  EXPECT_EQ(states, (std::vector<std::pair<int, int>>{{-1, -1}}));
  PackageReady();
  EXPECT_TRUE(proxy.AssetExist());
  EXPECT_EQ(Running().id, 2);
  EXPECT_EQ(states.back(), std::make_pair(-1, 2));

  ReceiveConfig({{"flip_activity", "A"}});
  // March 9 lies past the end of board 2, yet it keeps running because the switch was turned off
  // first and TotalCheck then leaves the state alone.
  engine::DeviceClock::StartAt(std::chrono::sys_days{std::chrono::year{2026} / 3 / 9});
  proxy.TotalCheck();
  EXPECT_EQ(Running().id, 2) << "with the switch off no check runs";
  proxy.GetDataWithID(2)->conditions.clear();
  // The lower-case value also turns the switch on, and receiving the config is enough to run the
  // check: there is no TotalCheck call here. Board 2 now fails on both its date and its empty
  // conditions, so 3 follows.
  ReceiveConfig({{"flip_activity", "b"}});
  EXPECT_EQ(states.back(), std::make_pair(2, 3)) << "the ended activity gives way to the next valid one";
  EXPECT_EQ(Running().id, 3);
}

TEST_F(FlipCardActivityProxyTest, APackageThatFailsHidesTheActivityUntilALaterCheckGetsIt) {
  proxy.OnGetServerFlipCardInfos({Info(2, "2026-3-1", "2026-3-8", {"a"})});
  YAResponse::OnLoadYAFinish({false, "FlipCard"});
  EXPECT_FALSE(proxy.AssetExist());
  EXPECT_EQ(proxy.RunningActivityData(), nullptr) << "no activity runs without its package";
  EXPECT_EQ(NetDataHelper::GetData_FlipCard(), nullptr);
  // The check has to come before the ready answer, as it is the step that requests the package
  // again after the failure.
  proxy.TotalCheck();
  PackageReady();
  EXPECT_EQ(Running().id, 2) << "the next check asks for the package again";
}

TEST_F(FlipCardActivityProxyTest, FinishedPicturesCountUpToThreeForTheBoardTheyCameFrom) {
  proxy.OnGetServerFlipCardInfos({Info(2, "2026-3-1", "2026-3-8", {"a"}), Info(3, "2026-3-1", "2026-3-20", {"b"})});
  PackageReady();
  ASSERT_EQ(Running().id, 2);
  // Board 2 is running, but the click names board 3. The click decides which board the next
  // finished picture belongs to, so the count must land on 3 although it is not running.
  auto click = std::make_shared<PictureItemClickArgs>();
  click->flipActivityID = 3;
  UIBridge::onPictureItemClick(click);
  GameResponse::Paint::onFinishAllPaint(std::make_shared<FinishAllPaintArgs>());
  EXPECT_EQ(proxy.GetDataWithID(3)->finishedPicCount, 1) << "a picture from board 3 counts for board 3";
  click.reset();
  // No new click precedes these finishes, so they go to running board 2. Four finishes give 3,
  // because the count stops there.
  for (int i = 0; i < 4; ++i) GameResponse::Paint::onFinishAllPaint(std::make_shared<FinishAllPaintArgs>());
  const FlipCardActivityData& running = Running();
  EXPECT_EQ(running.finishedPicCount, 3) << "a gallery picture counts for the running one, up to three";
  // One picture count feeds both tasks, so reaching three leaves the one-picture and the
  // three-picture task ready to claim.
  EXPECT_EQ(running.FindTask(Type::FinishOnePic)->taskState, State::FinishedWithoutClaim);
  EXPECT_EQ(running.FindTask(Type::FinishThreePic)->taskState, State::FinishedWithoutClaim);
}

TEST_F(FlipCardActivityProxyTest, FlipsSpendATokenAndFiveFaceUpCardsFinishTheFlipTask) {
  proxy.OnGetServerFlipCardInfos({Info(2, "2026-3-1", "2026-3-8", {"a", "b", "c", "d", "e", "f"})});
  PackageReady();
  FlipCardActivityData& activity = Running();
  activity.tokenCount = 5;
  order.clear();
  // Finishing a task raises the task event alone; tokens move only when the reward is claimed.
  proxy.SetTaskFinish(2, Type::WatchAd);
  EXPECT_EQ(order, (std::vector<std::string>{"task"}));
  order.clear();
  // Each flip costs one token: 5 - 4 leaves 1, and four open cards are still one short of the flip
  // task. The fifth flip uses the last token and finishes it.
  for (const char* name : {"a", "b", "c", "d"}) {
    NetDataHelper::SetNormalPicHaveFlip_FlipCard(2, name);
  }
  EXPECT_EQ(activity.tokenCount, 1);
  EXPECT_EQ(activity.FindTask(Type::Flip5Time)->taskState, State::NotFinish);
  NetDataHelper::SetNormalPicHaveFlip_FlipCard(2, "e");
  EXPECT_EQ(activity.tokenCount, 0);
  EXPECT_EQ(activity.FlippedCount(), 5);
  EXPECT_EQ(activity.FindTask(Type::Flip5Time)->taskState, State::FinishedWithoutClaim);
}

TEST_F(FlipCardActivityProxyTest, TheDailyResetRenewsLoginAndTheAdTaskOnly) {
  proxy.OnGetServerFlipCardInfos({Info(2, "2026-3-1", "2026-3-8", {"a"})});
  PackageReady();
  FlipCardActivityData& activity = Running();
  // Three different starting points: a claimed login, a finished but unclaimed ad task, and a
  // claimed task that is not daily. Each one shows another outcome of the reset.
  activity.taskArray[0].taskState = State::HaveClaim;
  activity.taskArray[1].taskState = State::FinishedWithoutClaim;
  activity.taskArray[2].taskState = State::HaveClaim;
  proxy.CheckRefreshTask();
  EXPECT_EQ(activity.taskArray[0].taskState, State::HaveClaim) << "the same day resets nothing";
  // The clock must move before the event is raised, since the reset does nothing while the day is
  // unchanged, as the call above showed.
  engine::DeviceClock::StartAt(std::chrono::sys_days{std::chrono::year{2026} / 3 / 6} + std::chrono::hours{1});
  order.clear();
  GameResponse::Common::onEnterTomorrow(std::make_shared<EnterTomorrowArgs>());
  EXPECT_EQ(activity.taskArray[0].taskState, State::FinishedWithoutClaim);
  EXPECT_EQ(activity.taskArray[1].taskState, State::NotFinish) << "an unclaimed video task is lost for a non-VIP";
  EXPECT_EQ(activity.taskArray[2].taskState, State::HaveClaim);
  // Two tasks change, but the whole reset raises a single task event.
  EXPECT_EQ(std::count(order.begin(), order.end(), "task"), 1);
}

TEST_F(FlipCardActivityProxyTest, TheRecordIsStoredEncryptedAndReadBack) {
  proxy.OnGetServerFlipCardInfos({Info(2, "2026-3-1", "2026-3-8", {"a", "b"})});
  proxy.GetDataWithID(2)->containPicNameArray[1].haveFlip = true;
  proxy.ClaimRewardPic(2);
  proxy.WriteToFile();
  const std::string path = PathDefine::GetPlayerSavePath(Proxy::kFileName);
  EXPECT_EQ(Read(path).find("activityDataArray"), std::string::npos) << "the file is not plain JSON";

  // A second store that has loaded nothing yet, so what it holds after loading comes from the file
  // and not from the live record.
  Proxy other;
  other.LoadFromFile();
  const FlipCardActivityData* activity = other.GetDataWithID(2);
  ASSERT_NE(activity, nullptr);
  EXPECT_TRUE(activity->containPicNameArray[1].haveFlip);
  EXPECT_TRUE(activity->haveClaimRewardPic);
  EXPECT_EQ(activity->taskArray.size(), 6u);
  EXPECT_EQ(activity->conditions.size(), 1u);

  // Replaces the stored record with text that cannot be read as one. Loading must then leave the
  // data in memory untouched instead of clearing it.
  FileUtil::WriteAllText(path, "damaged");
  other.LoadFromFile();
  EXPECT_NE(other.GetDataWithID(2), nullptr) << "a damaged file keeps the record already loaded";
}

}  // namespace
}  // namespace Tessary::testing
