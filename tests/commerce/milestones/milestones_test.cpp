/*
 * Checks which milestone events are sent for given counts and for the time since activation.
 * DeliveryMilestones is tried in both generations: the first reports through launch events, the
 * second through plain events. LiquidityStatistics is tried with its built-in conditions and with
 * a server text. In these tests the conditions are loaded first, then the activation time is set,
 * and only then are counts passed in. The last test covers how the retention answer is read and
 * how its address is built.
 */
#include <gtest/gtest.h>

#include "commerce/commerce_fixture.h"
#include "commerce/milestones/delivery_statisticser.h"
#include "commerce/milestones/liquidity_statistics.h"
#include "commerce/milestones/machine_learn_center.h"
#include "commerce/records/liquidity_statistics_proxy.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "engine/core/settings.h"
#include "engine/core/time.h"
#include "net/config/server_config.h"

namespace Tessary::testing {
namespace {

class MilestonesTest : public CommerceTest {
 protected:
  void SetUp() override {
    CommerceTest::SetUp();
    // The clock starts at a fixed time, 10:00 on 5 March 2026, so "hours ago" and "a day ago" fall
    // on the same calendar days in each run.
    engine::DeviceClock::StartAt(std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} + std::chrono::hours{10});
    // Called only to create the object, so that it exists when Configure() raises the event with
    // the server values.
    ServerConfig::Instance();
  }
  // Hands the values over by the same event that ends a real configuration load. Rules that were
  // set up earlier have to call SetConditionData() again, as the tests do.
  static void Configure(std::map<std::string, std::string> values) {
    auto args = std::make_shared<FinishLoadGroupConfigArgs>();
    args->globalConfig = std::move(values);
    GameResponse::NetLoad::onFinishLoadGroupConfig(args);
  }
  /// Activation `hours` ago.
  static YTime::DateTime HoursAgo(double hours) { return YTime::DateTime::Now().AddHours(-hours); }
  std::vector<std::string> Bare() const {
    std::vector<std::string> names = sdk->EventNames();
    for (const RecordingSdk::Sent& launch : sdk->launches) names.push_back("launch:" + launch.name);
    return names;
  }
};

TEST_F(MilestonesTest, FirstGenerationCountsWholeHoursAndRecordsPositions) {
  DeliveryMilestones first({false});
  first.SetConditionData();
  // 24.98 hours count as 24 whole hours here, so the 24-hour condition is still open and the third
  // finish sends u_finish_count_24_3.
  first.SetActivateDateTime(HoursAgo(24.98));
  // Four counts give five launch events: the plain name for each count, and the reached condition
  // right after the third.
  for (int finished = 1; finished <= 4; ++finished) first.CheckCounter(DeliveryMilestones::Counter::Finish, finished);
  std::vector<std::string> sent;
  for (const auto& launch : sdk->launches) sent.push_back(launch.name);
  EXPECT_EQ(sent, (std::vector<std::string>{"u_finish_count", "u_finish_count", "u_finish_count", "u_finish_count_24_3",
                                            "u_finish_count"}));
  // A sent condition is remembered by its position in the list, followed by a comma. Position 0 is
  // the 24-hour condition for three finishes.
  EXPECT_EQ(Game::GamePrefs::GetString("u_finish_count", ""), "0,");
  // No interstitial conditions but the default one: a check without any sends nothing at all.
  Configure({{"u_inter", "junk"}});
  first.SetConditionData();
  // Cleared so that only what CheckInnerCount() sends is looked at.
  sdk->launches.clear();
  first.CheckInnerCount(3);
  EXPECT_TRUE(sdk->launches.empty());
}

TEST_F(MilestonesTest, SecondGenerationSendsEveryReachedConditionInOrderAndOnlyOnce) {
  DeliveryMilestones second({true});
  second.SetConditionData();
  second.SetActivateDateTime(HoursAgo(10));
  // At 10 hours both the 24-hour and the 48-hour limits are open, so a count of 5 reaches all of
  // their conditions at once, including those for smaller counts. The second call with the same
  // count adds only the plain name at the end.
  second.CheckCounter(DeliveryMilestones::Counter::Finish, 5);
  second.CheckCounter(DeliveryMilestones::Counter::Finish, 5);
  EXPECT_EQ(sdk->EventNames(),
            (std::vector<std::string>{"u_finish_count_new", "u_finish_count_new_24_1", "u_finish_count_new_24_2",
                                      "u_finish_count_new_24_3", "u_finish_count_new_24_4", "u_finish_count_new_24_5",
                                      "u_finish_count_new_48_3", "u_finish_count_new_48_5", "u_finish_count_new"}));
  // Fractional hours: 24 h 59 min is past the 24-hour conditions.
  second.SetActivateDateTime(HoursAgo(24.98));
  sdk->events.clear();
  second.CheckCounter(DeliveryMilestones::Counter::Start, 1);
  EXPECT_EQ(sdk->EventNames(), (std::vector<std::string>{"u_start_count_new"}));
}

TEST_F(MilestonesTest, PurchaseMilestonesNameTheProduct) {
  DeliveryMilestones first({false});
  DeliveryMilestones second({true});
  first.SetConditionData();
  second.SetConditionData();
  // One hour after activation is well inside the 168-hour purchase condition.
  first.SetActivateDateTime(HoursAgo(1));
  second.SetActivateDateTime(HoursAgo(1));
  for (const char* id : {"veyrin_hint_1", "veyrin_hint_2"}) {
    first.CheckPurchase(id);
    second.CheckPurchase(id);
  }
  // Only the first purchase meets the 168-hour condition, and its product id ends the name. The
  // second purchase sends just the plain name.
  EXPECT_EQ(sdk->EventNames(),
            (std::vector<std::string>{"u_purchase_new", "u_purchase_new_168_veyrin_hint_1", "u_purchase_new"}));
  ASSERT_EQ(sdk->launches.size(), 2u);
  EXPECT_EQ(sdk->launches[0].name, "u_purchase");
}

TEST_F(MilestonesTest, ConfigurationTexts) {
  DeliveryMilestones rules({false});
  // The separator at the end does not make a second condition. In the next line the entries have
  // hours but no count, and so the whole text gives no result.
  EXPECT_EQ(rules.ParseData("24,3|")->size(), 1u);
  EXPECT_EQ(rules.ParseData("24|48"), std::nullopt);
  // Purchase conditions consist of hours alone, so "24|48" is valid for them although ParseData()
  // turns it down. The "x" for hints cannot be read.
  Configure({{"u_purchase", "24|48"}, {"u_hint", "x"}});
  rules.SetConditionData();
  // 30 hours are past the 24-hour limit and inside the 48-hour one, so the purchase sends
  // u_purchase_48_p only. The finish count of 3 no longer meets its 24-hour condition, and the
  // hint count of 100 has no condition to meet.
  rules.SetActivateDateTime(HoursAgo(30));
  rules.CheckPurchase("p");
  rules.CheckCounter(DeliveryMilestones::Counter::Hint, 100);
  rules.CheckCounter(DeliveryMilestones::Counter::Finish, 3);
  std::vector<std::string> sent;
  for (const auto& launch : sdk->launches) sent.push_back(launch.name);
  EXPECT_EQ(sent, (std::vector<std::string>{"u_purchase", "u_purchase_48_p", "u_use_hint", "u_finish_count"}));
}

class LiquidityTest : public MilestonesTest {
 protected:
  void SetUp() override {
    MilestonesTest::SetUp();
    LoadAll();
    rules = LiquidityStatistics::Instance();
    // Builds the conditions once the data is loaded. A test that sets another server text has to
    // call this again before its checks.
    rules->UpdataAllConditionData();
  }
  LiquidityStatistics* rules = nullptr;
};

TEST_F(LiquidityTest, LaunchesByTheBuiltInConditions) {
  // 50 hours are past the 24-hour conditions but inside the 168-hour ones; the conditions with 0
  // hours have no time limit.
  rules->SetActivateDateTime(HoursAgo(50));
  for (int launches = 1; launches <= 10; ++launches) rules->CheckAppLaunch(launches);
  // The fifth launch sends the first two names and the tenth sends the other three. An e condition
  // fires at each multiple of its count, so the one for 5 is met again at 10.
  EXPECT_EQ(sdk->EventNames(),
            (std::vector<std::string>{"u_l_t_0_5", "u_l_e_168_5", "u_l_t_0_10", "u_l_e_168_5", "u_l_e_168_10"}));
  sdk->events.clear();
  rules->CheckAppLaunch(5);
  EXPECT_EQ(sdk->EventNames(), (std::vector<std::string>{"u_l_e_168_5"}));  // t is once, e every time.
}

TEST_F(LiquidityTest, TheDayAfterActivation) {
  // Exactly one day back, so the 24-hour conditions are still open and the r condition for day 1
  // applies as well.
  rules->SetActivateDateTime(YTime::DateTime::Now().AddDays(-1));
  rules->CheckAppLaunch(2);
  rules->CheckAppLaunch(3);
  // The first call passes in 2, yet the condition for one launch is sent too: a t condition needs
  // its count to be reached, not met exactly.
  EXPECT_EQ(sdk->EventNames(),
            (std::vector<std::string>{"u_l_t_24_1", "u_l_t_24_2", "u_l_r_1_2", "u_l_t_24_3", "u_l_r_1_3"}));
  // Two days back both kinds have run out, and a count of 4 is too low for the conditions that
  // start at 5.
  rules->SetActivateDateTime(YTime::DateTime::Now().AddDays(-2));
  sdk->events.clear();
  rules->CheckAppLaunch(4);
  EXPECT_TRUE(sdk->EventNames().empty());
}

TEST_F(LiquidityTest, ConditionGrammar) {
  EXPECT_EQ(LiquidityStatistics::ParseToConditions(""), std::nullopt);
  // Each part fails for its own reason: x is no known kind, "a" is no number, and the last part
  // has nothing before the colon. When no part is left there is no result, instead of an empty
  // list.
  EXPECT_EQ(LiquidityStatistics::ParseToConditions("x_1:2|t_a:3|:4"), std::nullopt);
  // The comma joins two keys under one count. The text kept in the condition leaves out that
  // count.
  auto both = LiquidityStatistics::ParseToConditions("t_24,r_1:3");
  ASSERT_TRUE(both);
  EXPECT_EQ((*both)[0].orgin_condition_str, "t_24,r_1");
  EXPECT_EQ((*both)[0].conditionKeys.size(), 2u);
  // A server text enables a kind without a built-in one; 0 in an e list never fires, in a t list at once.
  FD::DataManager::Instance()->liquidityStatisticsProxy()->SetLocalConfig(LiguidityType::u_ai, "e_0:0|t_0:0");
  rules->UpdataAllConditionData();
  rules->SetActivateDateTime(HoursAgo(1));
  rules->CheckInnerCount(1);
  rules->CheckInnerCount(2);
  EXPECT_EQ(sdk->EventNames(), (std::vector<std::string>{"u_ai_t_0_0"}));
}

TEST(RetentionPredictionTest, AnswersAndAddress) {
  using ML::MachineLearnCenter;
  using State = MachineLearnCenter::MLReturnState;
  struct Case {
    std::string body;
    State state;
  };
  // Only the exact answers are recognised: a bare yes outside JSON, a different value or other
  // keys all end in unKnown and not in an error.
  for (const Case& c : {Case{R"({"result":"yes"})", State::yes}, Case{R"({"result":"waiting"})", State::waiting},
                        Case{R"({"result": "no"})", State::unKnown}, Case{"", State::unKnown},
                        Case{"yes", State::unKnown}, Case{R"({"a":"due","b":"x"})", State::unKnown}}) {
    EXPECT_EQ(MachineLearnCenter::parseResult(c.body), c.state) << c.body;
  }
  EXPECT_TRUE(MachineLearnCenter::isRequest("waiting"));
  EXPECT_TRUE(MachineLearnCenter::isRequest("error"));
  EXPECT_FALSE(MachineLearnCenter::isRequest("unKnown"));
  const YTime::DateTime registered = *YTime::DateTime::FromParts(2024, 3, 5);
  // The address is built from this setting, so it has to be declared before RetentionUrl() is
  // called.
  ASSERT_TRUE(engine::Settings::DeclareText(R"({"retention.url": {"value": "http://127.0.0.1:8123"}})", "test"));
  EXPECT_EQ(MachineLearnCenter::RetentionUrl("abc123", registered),
            "http://127.0.0.1:8123/v1/predit/projects/veyrin/users/abc123/retention?regist_date=20240305");
  // An id cannot add a path step or a query of its own.
  EXPECT_EQ(MachineLearnCenter::RetentionUrl("a/b?c#d", registered),
            "http://127.0.0.1:8123/v1/predit/projects/veyrin/users/a%2Fb%3Fc%23d/retention?regist_date=20240305");
}

}  // namespace
}  // namespace Tessary::testing
