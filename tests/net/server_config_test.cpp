/*
 * Checks how answers from the server become the values that the rest of the game asks for. A test
 * raises the event for a loaded group configuration, the shared ServerConfig takes it in, and the
 * helper's static functions read the merged result with defaults for what is missing or
 * unreadable. Listeners react to the same event, which is how the cross-promoted app and a new
 * player's video tokens change. Settings from an earlier answer stay in force within a test until
 * a later one replaces them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/global/game_version.h"
#include "common/global/global_data.h"
#include "data/data_fixture.h"
#include "data/props/user_prop_data_proxy.h"
#include "net/config/ad_app_data.h"
#include "net/config/extra_config_manager.h"
#include "net/config/server_config.h"
#include "net/config/server_config_helper.h"

namespace Tessary::testing {
namespace {

using Helper = ServerConfigHelper;

class ServerConfigTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    // Called for its effect: the instance has to exist before Receive raises the event, or nothing
    // would take the configuration in.
    ServerConfig::Instance();
  }
  // Stands in for the network by raising the event that a finished load raises, so the answer has
  // been handled when this returns.
  static void Receive(std::map<std::string, std::string> config) {
    auto args = std::make_shared<FinishLoadGroupConfigArgs>();
    args->globalConfig = std::move(config);
    GameResponse::NetLoad::onFinishLoadGroupConfig.Raise(args);
  }
};

TEST_F(ServerConfigTest, DefaultsHoldUntilTheFirstAnswerAndAnswersMergeOverEachOther) {
  EXPECT_FALSE(Helper::IsReceivedConfig());
  EXPECT_EQ(Helper::GetInterAd_ShowDay(), 2);
  EXPECT_FALSE(Helper::Has_Sampling_Survey());
  EXPECT_TRUE(Helper::IsOpenEasterActivity());
  EXPECT_EQ(Helper::GetDeliverConfig(DeliberConfigType::u_finish), "24,3");
  EXPECT_EQ(Helper::GetDeliverConfig(DeliberConfigType::u_hint), std::nullopt);
  EXPECT_EQ(Helper::GetDeliverConfig_New(DeliberConfigType_New::u_purchase_new), "168");

  Receive({{"inter_second_day_test", "4"}, {"sampling_survey", "B"}, {"flip_activity", "b"}});
  Receive({{"inter_second_day_test", "x"}, {"activity_open_test", "B"}, {"hide_colored_lead_picnum", "-3"}});
  EXPECT_TRUE(Helper::IsReceivedConfig());
  // The "x" has already replaced the 4 of the first answer, so the result is the default 2 and not
  // the last good number.
  EXPECT_EQ(Helper::GetInterAd_ShowDay(), 2) << "an unreadable value gives the default";
  EXPECT_TRUE(Helper::Has_Sampling_Survey()) << "keys of earlier answers stay";
  EXPECT_TRUE(Helper::SwitchOpenFlipActivity());
  EXPECT_FALSE(Helper::IsOpenEasterActivity());
  // A negative count is not accepted either and gives the default of 30.
  EXPECT_EQ(Helper::GetFinishPicCountToShowHideColoredGuide(), 30);
}

// With a setting of 3, day 5 lies past the test and both limits become 999, which in effect is no
// limit. Day 3 is still inside it, so the day equal to the setting counts.
TEST_F(ServerConfigTest, TheHintTestFollowsTheActiveDays) {
  Receive({{"show_+2hint_time", "3"}, {"show_hint_times", "4"}});
  GlobalData::activeDayCount.Set(5);
  EXPECT_EQ(Helper::GetPopRewardShowCount(), 999);
  EXPECT_EQ(Helper::GetPopHintLimitTest(), 999);
  GlobalData::activeDayCount.Set(3);
  EXPECT_EQ(Helper::GetPopRewardShowCount(), 4);
  EXPECT_EQ(Helper::GetPopHintLimitTest(), 5);
}

TEST_F(ServerConfigTest, VersionsAndLoginGates) {
  GameVersion::m_CurrentVersionNumbers = {2, 1, 0};
  Receive({{"notification_popup_switch", "2.1.0"}, {"Login_guide", "5,,10"}});
  EXPECT_TRUE(Helper::CanNotificationPopup());
  // "2.1" does not match version 2.1.0, so the text has to name every part. This answer has no
  // "Login_guide", and the gates from the one before still apply below.
  Receive({{"notification_popup_switch", "2.1"}});
  EXPECT_FALSE(Helper::CanNotificationPopup());
  GlobalData::FaceBookGateLastOpenCount.Set(5);
  // With 12 levels finished the gate at 10 is reached and lies beyond the last one opened at 5.
  // Once 10 is recorded, no further gate is left to open.
  EXPECT_TRUE(Helper::IsThisLevelFinishedCountNeedShowFaceBookGate(12));
  GlobalData::FaceBookGateLastOpenCount.Set(10);
  EXPECT_FALSE(Helper::IsThisLevelFinishedCountNeedShowFaceBookGate(12));
}

TEST_F(ServerConfigTest, TheCrossPromotedAppNeedsItsStorePageAndPackage) {
  const std::string icons = PathDefine::ADAppIconFoldPath();
  std::filesystem::create_directories(icons);
  // The temporary stream closes at the end of the statement, so the file is on disk before the
  // configuration arrives.
  std::ofstream(icons + "old.png") << "x";
  std::ofstream(icons + "sister.png") << "x";
  std::shared_ptr<ADAppData> heard;
  engine::Object listener;
  GameResponse::Data::onRefreshADAppData.Add(
      &listener, [&](const std::shared_ptr<RefreshADAppDataArgs>& args) { heard = args->adApp; });

  // Pairs are split at commas and then at "|". "bad" has no separator and "name|" no value, and
  // neither stops the rest from being read.
  Receive({{"settings_recommend", "icon_url|https://cdn/x/sister.png,gp_url|https://store/sister,bad,name|"}});
  EXPECT_FALSE(Helper::GetADAppData()) << "no package name";
  EXPECT_FALSE(std::filesystem::exists(icons + "old.png"));
  EXPECT_FALSE(std::filesystem::exists(icons + "sister.png")) << "without an app every icon goes";

  // The first answer deleted both files, so they are made again to show that the app's own icon
  // now survives and the other goes.
  std::ofstream(icons + "old.png") << "x";
  std::ofstream(icons + "sister.png") << "x";
  Receive({{"settings_recommend",
            "icon_url|https://cdn/x/sister.png,gp_url|https://store/sister,package_name|com.sister,title_key|Sister"}});
  ASSERT_TRUE(Helper::GetADAppData());
  // The icon name is the file name in "icon_url" without its extension, and it decides which file
  // on disk is kept.
  EXPECT_EQ(Helper::GetADAppData()->iconName, "sister");
  EXPECT_EQ(Helper::GetADAppData()->title_key, "Sister");
  EXPECT_EQ(heard, Helper::GetADAppData());
  EXPECT_TRUE(std::filesystem::exists(icons + "sister.png"));
  EXPECT_FALSE(std::filesystem::exists(icons + "old.png"));
  // The callback holds references to locals of this test, so it must be taken off the event before
  // they go out of scope.
  GameResponse::Data::onRefreshADAppData.RemoveAll(&listener);
}

TEST_F(ServerConfigTest, TheServerSetsANewPlayersFreeVideoTokensOnceAndOnlyWithANumber) {
  // Set before the proxy loads, because the starting number of tokens depends on the player being
  // new.
  GlobalData::isNewUser = true;
  FD::UserPropDataProxy props;
  props.Init();
  props.Load();
  EXPECT_EQ(props.VideoTokenCount(), FD::UserPropDataProxy::kNewUserVideoTokens);
  Receive({{"ads_free_qty", "5"}});
  EXPECT_EQ(props.VideoTokenCount(), 5);
  Receive({{"ads_free_qty", "9"}});
  EXPECT_EQ(props.VideoTokenCount(), 5) << "only the first configuration of the run";

  FD::UserPropDataProxy unreadable;
  unreadable.Init();
  unreadable.Load();
  // An unreadable number still uses up the one chance, so the valid 7 that follows changes
  // nothing.
  Receive({{"ads_free_qty", "many"}});
  EXPECT_EQ(unreadable.VideoTokenCount(), FD::UserPropDataProxy::kNewUserVideoTokens) << "a text that is no number";
  Receive({{"ads_free_qty", "7"}});
  EXPECT_EQ(unreadable.VideoTokenCount(), FD::UserPropDataProxy::kNewUserVideoTokens) << "the chance is used up";
  GlobalData::isNewUser = false;
}

TEST_F(ServerConfigTest, IntegerListsAreReadAgainAfterEachExtraConfigurationRefresh) {
  ExtraConfigManager& extra = *ExtraConfigManager::Instance();
  extra.OnSDKReceiveServerConfig(SDK::StringMap{{"playdays", "7;x;;3"}});
  ServerConfig& config = *ServerConfig::Instance();
  // Unreadable and empty parts are skipped and the rest is sorted, so "7;x;;3" gives 3 and 7.
  // Unlike the picture class ids, reading goes on after a bad part.
  EXPECT_EQ(config.GetFirebase_Ints("playdays"), (std::vector<int>{3, 7}));
  EXPECT_EQ(config.GetFirebase_Ints("regdays"), std::nullopt);
  extra.OnSDKReceiveServerConfig(SDK::StringMap{{"playdays", "1;2"}, {"regdays", "30"}});
  EXPECT_EQ(config.GetFirebase_Ints("playdays"), (std::vector<int>{1, 2}));
  // The key was asked for and missing before this refresh, so a remembered miss must not outlive
  // it either.
  EXPECT_EQ(config.GetFirebase_Ints("regdays"), std::vector<int>{30});
}

}  // namespace
}  // namespace Tessary::testing
