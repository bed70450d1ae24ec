/*
 * Drives the ad code with a fake sdk and stepped time, and checks when ads may show, who hears the
 * result and what is counted. Requests go in through the ad manager, the sdk callbacks or
 * application pause and resume answer them, and frames move the timers between the two. A second
 * fixture adds a device clock and server configuration to test the rules for showing an
 * interstitial when the app returns to the front. The last test follows revenue reports from the
 * sdk to the events sent, some of them held back until the app pauses.
 */
#include <gtest/gtest.h>

#include "commerce/ads/ad_control.h"
#include "commerce/ads/ad_cooldown_control.h"
#include "commerce/ads/ad_manager.h"
#include "commerce/ads/ad_revenu_event_manager.h"
#include "commerce/ads/ad_show_checker.h"
#include "commerce/commerce_fixture.h"
#include "commerce/records/liquidity_statistics_proxy.h"
#include "commerce/records/statistics_proxy.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_net_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/global/game_status.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/system/game_system.h"
#include "engine/core/device.h"
#include "engine/core/time.h"
#include "net/config/server_config.h"

namespace Tessary::testing {
namespace {

class AdsTest : public CommerceTest {
 protected:
  void SetUp() override {
    CommerceTest::SetUp();
    manager = AdManager::Instance();
    // Frames run once after the manager is made, so a test starts with it already updated.
    Frames();
  }
  /// Frames of game and real time at the fixed step of 1/60 s.
  static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60 + 0.5)); }

  engine::Ref<AdManager> manager;
};

TEST_F(AdsTest, ElapseRuleRewardsAFailureReportedMoreThan25SecondsAfterTheRequest) {
  struct Case {
    bool isOpenElapse;
    double failAfter;
    bool rewarded;
  };
  // The limit itself is not enough: 25.0 s is 1500 frames and gives no reward, while 25.1 s is
  // 1506 frames and does. With the rule off, even 60 s leaves a failure unrewarded.
  for (const Case c : {Case{true, 25.0, false}, Case{true, 25.1, true}, Case{false, 60.0, false}}) {
    // An empty optional tells a callback that never ran apart from one that reported false.
    std::optional<bool> result;
    AdManager::WatchVideoAD(c.isOpenElapse, [&result](bool rewarded) { result = rewarded; });
    Seconds(c.failAfter);
    sdk->mPlayFailed();
    ASSERT_TRUE(result) << c.failAfter;
    EXPECT_EQ(*result, c.rewarded) << c.failAfter;
  }
}

TEST_F(AdsTest, TheAdapterKeepsOnlyTheLatestVideoActions) {
  std::vector<std::string> heard;
  AdManager::m_AdControl->SetPlayVideoComplete([&] { heard.push_back("first"); });
  AdManager::m_AdControl->SetPlayVideoComplete([&] { heard.push_back("second"); });
  AdManager::m_AdControl->SetVideoPlayFailed([&] { heard.push_back("failed"); });
  // Setting null takes the failure action away, so the failure raised below adds nothing to the
  // list.
  AdManager::m_AdControl->SetVideoPlayFailed(nullptr);
  sdk->PlayVideoComplete();
  sdk->mPlayFailed();
  EXPECT_EQ(heard, (std::vector<std::string>{"second"}));
  EXPECT_FALSE(AdManager::CanWatchVideoAD());  // Nothing ready: no load is asked for, the answer is no.
}

TEST_F(AdsTest, OneVideoAtATimeAndAWatchedOneCounts) {
  LoadAll();
  int calls = 0;
  bool rewarded = false;
  AdManager::WatchVideoAD(false, [&](bool ok) {
    ++calls;
    rewarded = ok;
  });
  // The second request adds 10 rather than 1, so a count of exactly 1 shows that its callback
  // neither ran nor replaced the first one.
  AdManager::WatchVideoAD(false, [&](bool) { calls += 10; });
  EXPECT_EQ(sdk->videosShown, 1);
  sdk->PlayVideoComplete();
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(rewarded);
  EXPECT_TRUE(AdManager::IsBackFromVideoAD());
  // The mark of a return from an ad lasts about two seconds; 2.1 s is just past its end.
  Seconds(2.1);
  EXPECT_FALSE(AdManager::IsBackFromVideoAD());
  // The report is switched off once it was heard.
  sdk->PlayVideoComplete();
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(FD::DataManager::Instance()->statisticsProxy()->data()->watchVideoCount_total, 1);
}

TEST_F(AdsTest, InterstitialIsCountedAndCoolsDownEvenWhenTheSdkShowsNothing) {
  LoadAll();
  // The length must be positive here, since 0 switches the cooldown off and the check after the
  // show would prove nothing.
  AdManager::m_AdCooldownControl->cooldownTime_InterstitialAD = 60;
  sdk->interstitialReady = true;
  // The sdk reports an ad as ready but then refuses to show it. The attempt still starts the
  // cooldown and raises both counters.
  sdk->interstitialAccepted = false;
  AdManager::ShowInterstitialAD();
  EXPECT_FALSE(AdManager::IsBackFromInterstitialAD());
  EXPECT_FALSE(AdManager::CanShowInterstitialAD());
  // Passing true leaves the cooldown out of the answer, which shows that the cooldown alone caused
  // the refusal above.
  EXPECT_TRUE(AdManager::CanShowInterstitialAD(true));
  EXPECT_EQ(FD::DataManager::Instance()->statisticsProxy()->data()->watchInnerCount_total, 1);
  EXPECT_EQ(FD::DataManager::Instance()->liquidityStatisticsProxy()->data()->watchInnerCount_total, 1);
}

TEST_F(AdsTest, AnInterstitialThatNeverCoversTheAppIsGivenUpAfterThreeSeconds) {
  sdk->interstitialReady = true;
  bool finished = false;
  AdManager::ShowInterstitialAD([&](bool) { finished = true; });
  // Refused while the first request is still open, so the sdk has seen one show.
  AdManager::ShowInterstitialAD();
  EXPECT_EQ(sdk->interstitialsShown, 1);
  // No pause arrives, so the first request is dropped after three seconds and the next one gets
  // through. Its callback is not run, as the last check confirms.
  Seconds(3.1);
  AdManager::ShowInterstitialAD();
  EXPECT_EQ(sdk->interstitialsShown, 2);
  EXPECT_FALSE(finished);
}

TEST_F(AdsTest, ResumeFromAnInterstitialFinishesItAndMarksTheReturn) {
  sdk->interstitialReady = true;
  bool finished = false;
  AdManager::ShowInterstitialAD([&](bool ok) { finished = ok; });
  Game::GameSystem::onApplicationPauseCallback(true);
  Seconds(5);  // The pause disarmed the watchdog.
  // The resume is what ends the ad: it runs the callback with true and starts the two-second
  // return mark.
  Game::GameSystem::onApplicationPauseCallback(false);
  EXPECT_TRUE(finished);
  EXPECT_TRUE(AdManager::IsBackFromInterstitialAD());
  Seconds(2.1);
  EXPECT_FALSE(AdManager::IsBackFromInterstitialAD());
}

// Derives from the engine's object type so that it can be registered with a member function, and
// keeps the states in the order heard.
class StateListener final : public engine::Object {
 public:
  void OnVideo(bool state) { states.push_back(state); }
  std::vector<bool> states;
};

TEST_F(AdsTest, AvailabilityListenersHearChangesOnly) {
  StateListener listener;
  AdManager::AddVideoStateChangedListener(&listener, &StateListener::OnVideo);
  // Waits of 3.2 s leave room for the periodic check to run. Two such waits with a video ready
  // still give a single true.
  Seconds(3.2);
  EXPECT_TRUE(listener.states.empty());  // Never available: nobody is told.
  sdk->videoReady = true;
  Seconds(3.2);
  Seconds(3.2);
  sdk->videoReady = false;
  Seconds(3.2);
  EXPECT_EQ(listener.states, (std::vector<bool>{true, false}));
  // An immediate check reports the state even when it has not changed, hence the second false.
  AdManager::CheckVideoStateNow();
  EXPECT_EQ(listener.states, (std::vector<bool>{true, false, false}));
  // The listener lives on the stack, so it must be unregistered before the test returns.
  AdManager::RemoveVideoStateChangedListener(&listener, &StateListener::OnVideo);
}

TEST_F(AdsTest, ASystemWindowBlocksInterstitialsForThirtySeconds) {
  sdk->interstitialReady = true;
  ASSERT_LT(AdManager::m_AdCooldownControl->cooldownTime_InterstitialAD, 0);  // Not configured yet.
  SDK::SDKManager::onWillShowSystemWindow();
  EXPECT_FALSE(AdManager::CanShowInterstitialAD());
  // 29.5 s is still inside the block; one more second makes 30.5 s and ends it.
  Seconds(29.5);
  EXPECT_FALSE(AdManager::CanShowInterstitialAD());
  Seconds(1);
  EXPECT_TRUE(AdManager::CanShowInterstitialAD());
}

TEST(AdCooldownControlTest, Timers) {
  // Uses a bare node without the commerce fixture, and moves time by hand with Advance, in
  // seconds.
  engine::Ref<engine::Node> node = engine::Node::Create("cooldowns");
  engine::Ref<AdCooldownControl> cooldown = node->AddComponent<AdCooldownControl>();
  // Off (0): never cooling.
  cooldown->cooldownTime_InterstitialAD = 0;
  cooldown->StartCooldown_InterstitialAD();
  EXPECT_FALSE(cooldown->IsInterstitialADInCooldown());
  // A restart begins again from 0.
  cooldown->cooldownTime_InterstitialAD = 10;
  cooldown->StartCooldown_InterstitialAD();
  cooldown->Advance(8);
  // Restarted after 8 of 10 s, the timer has 2 s left after the next 8. Without the restart it
  // would have run out by then.
  cooldown->StartCooldown_InterstitialAD();
  cooldown->Advance(8);
  EXPECT_TRUE(cooldown->IsInterstitialADInCooldown());
  cooldown->Advance(2);
  EXPECT_FALSE(cooldown->IsInterstitialADInCooldown());
  // The additional one keeps the longer of what remains and what is asked.
  cooldown->StartCooldown_InterstitialAD_Additional(30);
  // Asking for 10 s cannot shorten the 30 s already running, whereas 45 s below replaces them.
  cooldown->StartCooldown_InterstitialAD_Additional(10);
  EXPECT_FLOAT_EQ(cooldown->AdditionalRemaining(), 30);
  cooldown->StartCooldown_InterstitialAD_Additional(45);
  EXPECT_FLOAT_EQ(cooldown->AdditionalRemaining(), 45);
  cooldown->Advance(45);
  EXPECT_FALSE(cooldown->IsInterstitialADInCooldown_Additional());
  // The app-open one has its length once awake.
  cooldown->StartCooldown_OpenAD();
  EXPECT_TRUE(cooldown->IsOpenADInCooldown());
  // There is no fixture to tidy up, so the node is removed here and does not stay for later tests.
  engine::Scenes::Clear();
}

class AdShowCheckerTest : public AdsTest {
 protected:
  void SetUp() override {
    AdsTest::SetUp();
    LoadAll();
    // A fixed start at 10:00 UTC keeps the minutes added by these tests within one date. It is set
    // before the checker is fetched.
    engine::DeviceClock::StartAt(std::chrono::sys_days{std::chrono::year{2026} / 3 / 5} + std::chrono::hours{10});
    checker = AdShowChecker::Instance();
    sdk->interstitialReady = true;
  }
  void Configure(std::map<std::string, std::string> values) {
    // Called for its effect only: the configuration object has to exist before the event is
    // raised, or nobody would take the values in.
    ServerConfig::Instance();
    auto args = std::make_shared<FinishLoadGroupConfigArgs>();
    args->globalConfig = std::move(values);
    GameResponse::NetLoad::onFinishLoadGroupConfig(args);
  }
  // Moves the device clock on by the given minutes, reports the return, then plays a whole ad
  // pause so that the next call is not taken for a return from an ad.
  void ReturnToFront(double afterMinutes) {
    engine::DeviceClock::StartAt(engine::DeviceClock::NowUtc() +
                                 std::chrono::seconds(static_cast<int64_t>(afterMinutes * 60)));
    Frames();
    SDK::SDKManager::OnAppReturnFront(1);
    // A shown interstitial covers the app and closes; its return is over after 2 s.
    Game::GameSystem::onApplicationPauseCallback(true);
    Game::GameSystem::onApplicationPauseCallback(false);
    Seconds(2.1);
  }
  engine::Ref<AdShowChecker> checker;
};

TEST_F(AdShowCheckerTest, InterstitialsNeedTheRetentionDayOrTheFinishedPictures) {
  GlobalData::retentionDayCount.Set(1);
  // On retention day 1 the pictures decide: two finished ones are not enough, and the third opens
  // the way.
  for (int finished = 0; finished < 2; ++finished) {
    GameResponse::Paint::onPreFinishAllPaint(std::make_shared<PreFinishAllPaintArgs>());
  }
  EXPECT_FALSE(checker->AllowShowInterstitialAD());
  GameResponse::Paint::onPreFinishAllPaint(std::make_shared<PreFinishAllPaintArgs>());
  EXPECT_TRUE(checker->AllowShowInterstitialAD());
}

TEST_F(AdShowCheckerTest, WarmBootShowsWithinItsWindowLimit) {
  // Day 3 equals the configured start day, which already counts as reached.
  GlobalData::retentionDayCount.Set(3);
  Configure(
      {{"warm_boot_inter_day", "3"}, {"warm_boot_inter_max", "2"}, {"warm_boot_inter_time", "60"}, {"inter_cd", "0"}});
  // By the device clock the returns fall at minutes 0, 10, 20 and 70. The first two use up the
  // limit of 2, the third is refused, and the last comes 60 minutes after the show at minute 10.
  ReturnToFront(0);
  ReturnToFront(10);
  ReturnToFront(10);
  EXPECT_EQ(sdk->interstitialsShown, 2);
  ReturnToFront(50);  // 60 minutes after the second show.
  EXPECT_EQ(sdk->interstitialsShown, 3);
  EXPECT_EQ(sdk->Events("ad_show_rate").size(), 6u);
}

TEST_F(AdShowCheckerTest, AReturnCausedByAnAdShowsNoWarmBootInterstitial) {
  GlobalData::retentionDayCount.Set(3);
  Configure({{"warm_boot_inter_day", "0"}, {"warm_boot_inter_max", "-1"}, {"inter_cd", "0"}});
  AdManager::ShowInterstitialAD();
  Game::GameSystem::onApplicationPauseCallback(true);
  Game::GameSystem::onApplicationPauseCallback(false);
  // This return follows directly on the ad's own resume, inside the two-second mark, so the count
  // stays at 1. After 2.1 s the same event does show an ad.
  SDK::SDKManager::OnAppReturnFront(1);
  EXPECT_EQ(sdk->interstitialsShown, 1);
  Seconds(2.1);
  SDK::SDKManager::OnAppReturnFront(2);
  EXPECT_EQ(sdk->interstitialsShown, 2);
}

TEST_F(AdShowCheckerTest, WarmBootStaysOffWithoutItsStartDayAndWhilePaying) {
  GlobalData::retentionDayCount.Set(5);
  // No warm_boot_inter_day is delivered, so even day 5 shows nothing; a delivered "0" turns it on
  // below.
  Configure({{"inter_cd", "0"}});
  ReturnToFront(0);
  EXPECT_EQ(sdk->interstitialsShown, 0);
  Configure({{"warm_boot_inter_day", "0"}, {"inter_cd", "0"}});
  GameStatus::isPaying = true;
  ReturnToFront(1);
  EXPECT_EQ(sdk->interstitialsShown, 0);
  EXPECT_EQ(Game::GamePrefs::GetInt(AdShowChecker::WarmBootADTime, 0), 0);  // The window was not touched.
  // The paying state is global and has to be cleared before the last return, which proves that it
  // was the only obstacle.
  GameStatus::isPaying = false;
  ReturnToFront(1);
  EXPECT_EQ(sdk->interstitialsShown, 1);
}

TEST_F(AdsTest, RevenueReportsOfKindThreeAreSummedUntilTheFlush) {
  AdRevenuEventManager* revenue = AdRevenuEventManager::Instance();
  revenue->Init();
  // Reports of kind 3 are summed by network: three of 0.001 become one event with 0.003 and
  // e_amount 3, and netB gets its own with 0.5 and 1. The banner report of kind 1 is sent at once
  // and has no e_amount.
  for (int i = 0; i < 3; ++i) sdk->onADRevenue({"native", "USD", 0.001, 3, "netA"});
  sdk->onADRevenue({"native", "USD", 0.5, 3, "netB"});
  sdk->onADRevenue({"banner", "USD", 0.25, 1, "netA"});
  ASSERT_EQ(sdk->Events("ads_revdata").size(), 1u);
  EXPECT_EQ(sdk->events.back().json,
            R"({"ad_platform":"AdMob","adunit_format":"banner","network_name":"netA","publisher_revenue":0.25})");
  Game::GameSystem::onApplicationPauseCallbackEngine(true);
  Game::GameSystem::onApplicationPauseCallbackEngine(false);
  // A second pause finds the sums already sent and emptied, so the total stays at three events.
  Game::GameSystem::onApplicationPauseCallbackEngine(true);
  const std::vector<std::string> sent = sdk->Events("ads_revdata");
  ASSERT_EQ(sent.size(), 3u);
  EXPECT_EQ(sent[1], R"({"ad_platform":"AdMob","adunit_format":"native","network_name":"netA",)"
                     R"("publisher_revenue":0.003,"e_amount":3})");
  EXPECT_EQ(sent[2], R"({"ad_platform":"AdMob","adunit_format":"native","network_name":"netB",)"
                     R"("publisher_revenue":0.5,"e_amount":1})");
}

}  // namespace
}  // namespace Tessary::testing
