/*
 * Drives a sign-in proxy by hand, feeding it app pauses, SDK answers and frame time, and checks
 * its phase, its account and the events it raises. One test follows the timed phases of a sign-in,
 * from the request through the trip to the sign-in screen and back. The others feed results
 * straight in and compare what a listener heard with the account the proxy holds. Each test calls
 * Init on its proxy before anything else is asked of it.
 */
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "progress/login/player_login_proxy.h"
#include "progress/sync/player_data_sync_merge.h"
#include "progress_fixture.h"

namespace Tessary::testing {
namespace {

class LoginTest : public ProgressTest {
 protected:
  // Runs frames until real time has moved on by `seconds`, so it overshoots by up to a frame. The
  // callers stop about 0.1 s short of a limit and then step past it.
  static void RunFor(double seconds) {
    const double end = engine::Time::RealtimeSinceStartup() + seconds;
    while (engine::Time::RealtimeSinceStartup() < end) Frames();
  }
};

/// Keeps the sign-in reports.
struct LoginListener : engine::Object {
  // The flag says whether account data came with the result, which lets whole histories be
  // compared with a literal list.
  std::vector<std::pair<LoginResultType, bool>> reports;
  std::vector<YTime::DateTime> syncDates;
  void OnLogin(const std::shared_ptr<PlayerLoginArgs>& args) {
    reports.emplace_back(args->resultType, args->loginData != nullptr);
  }
  void OnSyncDate(const std::shared_ptr<PlayerNetDataSyncDateChangedArgs>& args) {
    syncDates.push_back(args->dateTime);
  }
};

TEST_F(LoginTest, TheReturnFromTheSignInScreenIsNoOrdinaryReturn) {
  FD::PlayerLoginProxy proxy;
  proxy.Init();
  proxy.Login(LoginType::Facebook);
  EXPECT_EQ(proxy.loginProcessPhase(), LoginProcessPhase::WillLogin);
  EXPECT_FALSE(proxy.IsInLoginProcessing());
  // A pause while a login is pending counts as the sign-in screen taking over, and moves the phase
  // on to Logining.
  proxy.OnApplicationPauseCallback(true);
  EXPECT_TRUE(proxy.IsInLoginProcessing());
  // Six seconds outlasts the roughly five after which a login that never leaves the foreground is
  // dropped.
  RunFor(6);
  EXPECT_EQ(proxy.loginProcessPhase(), LoginProcessPhase::Logining) << "the check stopped when the screen took over";
  proxy.OnApplicationPauseCallback(false);
  EXPECT_EQ(proxy.loginProcessPhase(), LoginProcessPhase::None);
  // The phase is already None, but processing stays true for about two seconds more: still set at
  // 1.9, gone by 2.1.
  RunFor(1.9);
  EXPECT_TRUE(proxy.IsInLoginProcessing());
  RunFor(0.2);
  EXPECT_FALSE(proxy.IsInLoginProcessing());

  proxy.Login(LoginType::Google);  // The app never leaves the foreground.
  RunFor(4.9);
  EXPECT_EQ(proxy.loginProcessPhase(), LoginProcessPhase::WillLogin);
  RunFor(0.2);
  EXPECT_EQ(proxy.loginProcessPhase(), LoginProcessPhase::None);
  proxy.OnApplicationPauseCallback(true);
  proxy.OnApplicationPauseCallback(false);
  EXPECT_FALSE(proxy.IsInLoginProcessing()) << "an ordinary trip to the background";
}

TEST_F(LoginTest, AnswersAreReportedAndARestoredAccountTakesTheSavedPlatform) {
  FD::PlayerLoginProxy proxy;
  proxy.Init();
  auto listener = engine::New<LoginListener>();
  GameResponse::Data::onPlayerLogin.Add(listener.Get(), &LoginListener::OnLogin);
  EXPECT_EQ(FD::PlayerLoginProxy::LoginPlatformPropertyValue(proxy.GetLoginData().get()), "Not_login");

  proxy.OnSDKLoginResult(LoginResultType::Cancel, {}, "");
  proxy.OnSDKLoginResult(LoginResultType::Failed, {}, "network");
  EXPECT_FALSE(proxy.IsLogined());
  // With no platform saved in the preferences, a restored account keeps Unknown.
  proxy.OnRestoredUserInfo({{LoginPlatformType::Unknown, "u1", "Ann"}});
  EXPECT_EQ(proxy.GetLoginData()->platformType, LoginPlatformType::Unknown);
  EXPECT_EQ(FD::PlayerLoginProxy::LoginPlatformPropertyValue(proxy.GetLoginData().get()), "Unknow");

  engine::Preferences::SetString("__LoginPlatformType", "Facebook");
  proxy.OnRestoredUserInfo({{LoginPlatformType::Unknown, "u1", "Ann"}});
  EXPECT_EQ(proxy.GetLoginData()->platformType, LoginPlatformType::Facebook);
  proxy.OnSDKLoginResult(LoginResultType::Success, {LoginPlatformType::Google, "u2", "Bo", "http://p", ""}, "");
  EXPECT_EQ(proxy.GetLoginData()->userId, "u2");
  EXPECT_TRUE(proxy.GetLoginData()->email.empty());
  // An empty restore raises no event either: the five expected reports are two refusals, two
  // restores and one sign-in.
  proxy.OnRestoredUserInfo(std::nullopt);
  EXPECT_TRUE(proxy.IsLogined()) << "no current user at start changes nothing";

  const std::vector<std::pair<LoginResultType, bool>> expected = {{LoginResultType::Cancel, false},
                                                                  {LoginResultType::Failed, false},
                                                                  {LoginResultType::Success, true},
                                                                  {LoginResultType::Success, true},
                                                                  {LoginResultType::Success, true}};
  EXPECT_EQ(listener->reports, expected);
}

TEST_F(LoginTest, SigningOutForgetsTheAccountAndItsPortraitOnly) {
  FD::PlayerLoginProxy proxy;
  proxy.Init();
  auto listener = engine::New<LoginListener>();
  GameResponse::Data::onPlayerNetDataSyncDateChanged.Add(listener.Get(), &LoginListener::OnSyncDate);
  proxy.OnSDKLoginResult(LoginResultType::Success, {LoginPlatformType::Google, "u1"}, "");
  const YTime::DateTime synced = *YTime::DateTime::FromParts(2024, 3, 5, 8, 30);
  // The date is raised as the merge's event and not handed to the proxy, yet one date event
  // follows and the proxy remembers the date.
  FD::PlayerDataSyncMerge::onPlayerDataSyncDateUpdated(synced);
  EXPECT_EQ(listener->syncDates, (std::vector<YTime::DateTime>{synced}));
  const std::string portrait = PathDefine::GetPicTexturePath({}, PicTextureType::NetImageIcon, PicAspectType::Normal,
                                                             PicSourceType::ThirdpartPortrait);
  std::filesystem::create_directories(std::filesystem::path(portrait).parent_path());
  // The file has to exist first, or its absence after Logout would prove nothing.
  ASSERT_TRUE(FileUtil::WriteAllText(portrait, "jpeg"));
  proxy.Logout();
  EXPECT_FALSE(proxy.IsLogined());
  EXPECT_FALSE(proxy.GetLoginData());
  EXPECT_FALSE(FileUtil::Exists(portrait));
  EXPECT_EQ(proxy.GetLastSyncDataTime(), synced) << "the last sync time stays";
}

}  // namespace
}  // namespace Tessary::testing
