/*
 * Starts the app from the "launch" or the "Game" scene and steps frames until the data are ready,
 * checking the order of the announcements, the windows shown and the values stored. From "launch"
 * the splash plays first, then the main scene brings GameManager and the preloading screen, and
 * the main view is announced after the data-ready event. GlobalData::dataInitFinished is the
 * shared sign that loading is over. The fixture's server address never answers, so the start must
 * get by with what is on the device.
 */
#include <gtest/gtest.h>

#include "app/debug/debug_options.h"
#include "app/debug/panel_debug_options.h"
#include "app/game_manager.h"
#include "app/launch/panel_enter_game.h"
#include "app/launch/panel_pre_loading.h"
#include "app/listeners/main_listener_rk.h"
#include "app/upload/fire_storage_manager.h"
#include "app_fixture.h"
#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/sound/game_sound_ctrl.h"
#include "common/sound/sound_manager.h"
#include "common/system/game_system.h"
#include "common/time/time_manager.h"
#include "engine/core/device.h"
#include "engine/ui/graphics/label.h"
#include "facades/data_manager/data_manager.h"
#include "facades/data_manager/data_saver.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "progress/sync/player_data_sync_merge.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/navigation/ui_logic_controller.h"

namespace Tessary {
namespace {

using testing::AppTest;

/// Writes down what the start-up announces, in order, and what was true at each announcement.
class StartupProbe final : public engine::Object {
 public:
  std::vector<std::string> heard;
  // These flags are taken inside the handlers, because the windows and managers have changed by
  // the time the test looks.
  bool managersReadyAtStart = false;
  bool preloadingShownAtFinish = false;
  bool dataFlagAtMainView = false;
  bool mainViewFlag = false;

  void OnStart(const std::shared_ptr<DataInitStartArgs>&) {
    heard.push_back("start");
    // InstanceNotAutoCreate gives null for a manager that does not exist yet. A lookup that
    // creates one would make this check true by itself.
    managersReadyAtStart = Game::TimeManager::InstanceNotAutoCreate() && Game::GameSystem::InstanceNotAutoCreate() &&
                           FD::DataManager::InstanceNotAutoCreate() && FD::DataSaver::InstanceNotAutoCreate() &&
                           GameSoundCtrl::InstanceNotAutoCreate() && FireStorageManager::InstanceNotAutoCreate() &&
                           UILogicController::InstanceNotAutoCreate();
  }
  void OnFinish(const std::shared_ptr<DataInitFinishArgs>&) {
    heard.push_back("finish");
    auto manager = Game::UI::UIManager::InstanceNotAutoCreate();
    preloadingShownAtFinish = manager && manager->IsWindowShown<Panel_PreLoading>();
  }
  void OnEnterGameView(const std::shared_ptr<EnterGameViewArgs>& args) {
    heard.push_back("main view");
    mainViewFlag = args->isMainView;
    dataFlagAtMainView = GlobalData::dataInitFinished;
  }
};

// Also false while there is no UI manager, so it can be asked at any point of the start.
bool PreloadingShown() {
  auto manager = Game::UI::UIManager::InstanceNotAutoCreate();
  return manager && manager->IsWindowShown<Panel_PreLoading>();
}

TEST_F(AppTest, TheFirstJourneyReachesTheEndOfLoadingWithTheServerUnreachable) {
  // The events get a bare pointer, so this reference has to hold the probe while frames run.
  engine::Ref<StartupProbe> probe = engine::New<StartupProbe>();
  GameResponse::Common::onDataInitFinish.Add(probe.Get(), &StartupProbe::OnFinish);
  UIBridge::onEnterGameView.Add(probe.Get(), &StartupProbe::OnEnterGameView);
  ASSERT_TRUE(engine::Scenes::LoadNow("launch"));
  ASSERT_TRUE(Panel_EnterGame::Instance());
  // The splash waits for its clip: the main scene and its manager come only when it has played.
  Seconds(1.0);
  EXPECT_FALSE(GameManager::InstanceNotAutoCreate());
  ASSERT_TRUE(RunUntil([] { return static_cast<bool>(GameManager::InstanceNotAutoCreate()); }, 2));
  EXPECT_TRUE(PreloadingShown());
  EXPECT_TRUE(Panel_EnterGame::Instance());
  // The splash is hidden but not yet destroyed while the preloading screen covers the load; it is
  // gone once the main view is reached.
  EXPECT_FALSE(Panel_EnterGame::Instance()->GetNode().ActiveSelf());

  // Waits for both announcements and not for the data flag, which is already set when the main
  // view is announced.
  ASSERT_TRUE(RunUntil([&probe] { return probe->heard.size() >= 2; }, 30)) << "the loading never ended";
  Frames(2);
  // OnStart is not subscribed in this test, so "start" is missing from the list.
  EXPECT_EQ(probe->heard, (std::vector<std::string>{"finish", "main view"}));
  EXPECT_TRUE(probe->dataFlagAtMainView);
  EXPECT_TRUE(probe->preloadingShownAtFinish);
  EXPECT_TRUE(probe->mainViewFlag);
  EXPECT_FALSE(PreloadingShown());
  EXPECT_FALSE(Panel_EnterGame::Instance());
  EXPECT_TRUE(MainListener_RK::Instance()->IsEnterMainWindow());
  EXPECT_TRUE(Game::UI::UIManager::InstanceNotAutoCreate()->IsWindowShown<UI::GameMainWindow>())
      << "the loading ends on the home screen";

  // Nobody answered the group id, so it was drawn here, and the first run is a new player's.
  EXPECT_GE(GlobalData::UserGroupId.Get(), 0);
  // A drawn id lies from 0 to 99, both included.
  EXPECT_LE(GlobalData::UserGroupId.Get(), 99);
  EXPECT_EQ(GlobalData::UserGroupIdSource.Get(), "local");
  EXPECT_TRUE(GlobalData::isNewUser);
  // Comparing the whole list also proves that the SDK was told exactly once.
  EXPECT_EQ(sdk->gameInitFinish, (std::vector<std::string>{R"({"IsNew":"1"})"}));
  EXPECT_EQ(GlobalData::lastLoginGameVersion.Get(), "4.1.0");
  EXPECT_TRUE(Game::SoundManager::InstanceNotAutoCreate());
}

TEST_F(AppTest, TheSplashSpeaksTheDeviceLanguageFromItsFirstFrame) {
  // The splash stands before the data services read the language tables; its tagline comes from the device
  // language's own built-in table all the same.
  engine::Device::SetLanguage(engine::SystemLanguage::ChineseSimplified);
  ASSERT_TRUE(engine::Scenes::LoadNow("launch"));
  ASSERT_TRUE(Panel_EnterGame::Instance());
  Frames(1);
  // Without a data manager the tagline cannot have come from the tables that the data services
  // read.
  EXPECT_FALSE(FD::DataManager::InstanceNotAutoCreate());
  engine::Ref<engine::Node> tagline = Panel_EnterGame::Instance()->GetNode().FindDescendant("lb_tagline");
  ASSERT_TRUE(tagline);
  EXPECT_EQ(tagline->GetComponent<engine::Label>()->Text(), "静心数字填色");
  // The device language is set for the whole process and the fixture's TearDown makes no call for
  // it, so it is put back here for the tests that follow.
  engine::Device::SetLanguage(engine::SystemLanguage::English);
}

TEST_F(AppTest, TheManagersExistWhenTheLoadingAnnouncesItsStart) {
  engine::Ref<StartupProbe> probe = engine::New<StartupProbe>();
  // Subscribed before the scene loads, because the start is announced inside LoadNow: the probe
  // has heard it before a single frame runs.
  GameResponse::Common::onDataInitStart.Add(probe.Get(), &StartupProbe::OnStart);
  ASSERT_TRUE(engine::Scenes::LoadNow("Game"));
  ASSERT_TRUE(GameManager::InstanceNotAutoCreate());
  EXPECT_EQ(probe->heard, std::vector<std::string>{"start"});
  EXPECT_TRUE(probe->managersReadyAtStart);
  // Without a splash the preloading screen still shows, and the data-ready event comes once.
  EXPECT_TRUE(PreloadingShown());
  int finishes = 0;
  // Still in time after LoadNow, as the data become ready only in the frames that follow. The
  // extra second after the wait would catch a second raise.
  GameResponse::Common::onDataInitFinish.Add(probe.Get(),
                                             [&finishes](const std::shared_ptr<DataInitFinishArgs>&) { ++finishes; });
  ASSERT_TRUE(RunUntil([] { return GlobalData::dataInitFinished; }, 30));
  Seconds(1);
  EXPECT_EQ(finishes, 1);
  EXPECT_FALSE(Game::UI::UIManager::Instance()->IsWindowShown<Panel_DebugEntry>()) << "the developer setting is off";
}

TEST_F(AppTest, WithTheDeveloperSettingTheOptionsAreReadyWhenTheDataAre) {
  // Declared on top of the fixture's settings and before the scene loads, so the start already
  // finds the setting on.
  ASSERT_TRUE(engine::Settings::DeclareText(R"({"debug.panel": {"value": true}})", "test"));
  ASSERT_TRUE(engine::Scenes::LoadNow("Game"));
  ASSERT_TRUE(RunUntil([] { return GlobalData::dataInitFinished; }, 30));
  Seconds(1);
  EXPECT_TRUE(Game::UI::UIManager::Instance()->IsWindowShown<Panel_DebugEntry>());
  // The counts are read when the data are ready; the switches' texts wait for the panel to show.
  const std::string coinsLine = "当前金币数量: " + std::to_string(DataHelper::GetCoinCount());
  EXPECT_NE(DebugOptions::Current().PropPanelInfo().find(coinsLine), std::string::npos)
      << DebugOptions::Current().PropPanelInfo();
}

TEST_F(AppTest, ASignInRestoredAtStartReadsTheCloudOnceTheDownloadIsReady) {
  // Set before the scene loads, so the start finds an account that is already signed in and no
  // sign-in step is needed.
  sdk->signedInUser = "painter-7";
  ASSERT_TRUE(engine::Scenes::LoadNow("Game"));
  ASSERT_TRUE(RunUntil([] { return GlobalData::dataInitFinished; }, 30));
  Seconds(1);
  EXPECT_TRUE(DataHelper::IsPlayerLogined());
  // One read of the player's document, still on its way, so the account panel waits before it asks for another.
  EXPECT_EQ(sdk->storeReads, std::vector<std::string>{"veyrin-users"});
  ASSERT_TRUE(FD::PlayerDataSyncMerge::InstanceNotAutoCreate());
  EXPECT_TRUE(FD::PlayerDataSyncMerge::InstanceNotAutoCreate()->isLoadingPlayerData());
  // Being signed in is not enough: while the merge is still loading the player's data, a manual
  // sync is refused.
  EXPECT_FALSE(DataHelper::CanManualSyncPlayerDataNow());
}

}  // namespace
}  // namespace Tessary
