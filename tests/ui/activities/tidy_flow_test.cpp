/*
 * Walks the tidy activity's level flow on real windows: leaving a finished room, reloading the
 * record under an open map, and how the map looks once every room is won. Set-up selects the
 * activity's variant through a group config event and creates the singletons involved; the tests
 * then raise game events or change the data proxy, let time pass, and look up the window or the
 * level again. Looks are judged by comparing world rectangles.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "activities/tidy/tidy_activity_data.h"
#include "activities/tidy/tidy_activity_data_proxy.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/tidy_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/tidy_response.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config.h"
#include "ui/activities/tidy/panel_tidy_activity_list_view.h"
#include "ui/activities/tidy/tidy_list_parts.h"
#include "ui/activities/tidy/tidy_ui_logic_ctrl.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/look_checks.h"
#include "ui/popups/popup_fixture.h"

namespace Tessary::UI {
namespace {

/// The level flow over a fresh player on the second day, with the key variant's activity created.
class TidyFlowTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    GlobalData::retentionDayCount.Set(2);
    // The returned objects are not used: the calls create the singletons, so that they exist
    // before the config event is raised and the tidy data is loaded.
    NetDataManager::Instance();
    ServerConfig::Instance();
    auto config = std::make_shared<FinishLoadGroupConfigArgs>();
    config->globalConfig = {{"test_interior_activity", "C"}};
    GameResponse::NetLoad::onFinishLoadGroupConfig.Raise(config);
    NetDataManager::Instance()->tidyActivityDataProxy()->Load();
    // Created here so that it is there to answer the exit event the first test raises.
    TidyUILogicCtrl::Instance();
    UIBridge::onPictureItemClick.Add(&events, [this](const auto& args) { tapped.push_back(args->picName); });
  }
  void TearDown() override {
    // The handler captures this test, so it is removed before the base class takes the rest down.
    UIBridge::onPictureItemClick.RemoveAll(&events);
    PopupTest::TearDown();
  }

  /// Every room finished, and the map shown over them.
  engine::Ref<Panel_TidyActivityListView> ShowTheWonMap() {
    TidyActivityInfo* info = NetDataHelper::GetTidyActivityInfo(false, false);
    // An ASSERT needs a function that returns nothing, so this helper reports the failure and
    // returns an empty reference, which its callers assert on.
    EXPECT_NE(info, nullptr);
    if (!info) return {};
    info->SetAssetExist(true);
    info->SetPicConfigExist(true);
    FD::TidyActivityDataProxy& proxy = *NetDataManager::Instance()->tidyActivityDataProxy();
    for (int id = 0; id < TidyActivityInfo::kLevelCount; ++id) {
      // Room 0 starts out unlocked; the others are opened by key, in ascending order, before they
      // are finished.
      if (id > 0) {
        EXPECT_TRUE(proxy.UnlockLevelByKey(id));
      }
      EXPECT_TRUE(proxy.FinishLevel(id));
    }
    Panel_TidyActivityListView::ShowView(false);
    // Gives the window time to open and settle before it is looked up and its rectangles are
    // measured.
    StepSeconds(1);
    return Game::UI::UIManager::Instance()->GetWindow<Panel_TidyActivityListView>();
  }

  engine::Object events;
  std::vector<std::string> tapped;
};

TEST_F(TidyFlowTest, AFirstFinishWhosePictureOpensNoLoadingComesBackToTheHomeWindow) {
  const LevelInfo* level = NetDataHelper::GetTidyActivityLevelInfo(0);
  ASSERT_NE(level, nullptr);
  ASSERT_EQ(level->status, LevelStatus::unlock);
  const std::string picture = level->GetPicName();
  auto exit = std::make_shared<TidyActivityGameViewExitArgs>();
  exit->exitReason = TidyActivityGameViewExitArgs::ExitReason::finish;
  exit->levelId = 0;
  // The picture is locked: its tap offers the unlocking choices, and the loading screen never opens.
  TidyResponse::OnTidyActivityGameViewExit.Raise(exit);
  EXPECT_EQ(tapped, std::vector<std::string>{picture});
  // Handling the exit event is what finishes the level; the test itself makes no call to
  // FinishLevel.
  EXPECT_EQ(NetDataHelper::GetTidyActivityLevelInfo(0)->status, LevelStatus::finish);
  EXPECT_TRUE(Game::UI::UIManager::Instance()->IsWindowShown<GameMainWindow>())
      << "the player is not left with nothing";
}

TEST_F(TidyFlowTest, TheMapFollowsItsRoomsWhenTheRecordIsLoadedAgainUnderIt) {
  TidyActivityInfo* info = NetDataHelper::GetTidyActivityInfo(false, false);
  ASSERT_NE(info, nullptr);
  info->SetAssetExist(true);
  info->SetPicConfigExist(true);
  Panel_TidyActivityListView::ShowView(false);
  StepSeconds(1);
  engine::Ref<Panel_TidyActivityListView> map =
      Game::UI::UIManager::Instance()->GetWindow<Panel_TidyActivityListView>();
  ASSERT_TRUE(map && !map->Items().empty());
  ASSERT_NE(map->Items().front()->level(), nullptr);
  // The stored record is read again while the map is open, as a restore does: every room now lives elsewhere.
  FD::TidyActivityDataProxy& proxy = *NetDataManager::Instance()->tidyActivityDataProxy();
  // The room is finished before the record is written, so the loaded data differs from what the
  // map last drew.
  ASSERT_TRUE(proxy.FinishLevel(0));
  proxy.WriteToFile();
  proxy.LoadFromFile();
  // A key earned then redraws the rooms from what the store holds now.
  ASSERT_TRUE(NetDataHelper::AddTidyPropCount(TidyPorpType::tidyKey, 1));
  StepSeconds(0.5);
  const LevelInfo* shown = map->Items().front()->level();
  ASSERT_NE(shown, nullptr);
  // Compares addresses, not contents: the item must point at the level the store holds now, not at
  // one from before the load.
  EXPECT_EQ(shown, NetDataHelper::GetTidyActivityLevelInfo(0));
  EXPECT_EQ(shown->status, LevelStatus::finish);
  Game::UI::UIManager::Instance()->HideWindow<Panel_TidyActivityListView>(false);
  StepSeconds(0.5);
}

TEST_F(TidyFlowTest, TheMapsAvatarSitsInItsFaceWithTheWonRingAroundItNotOverIt) {
  engine::Ref<Panel_TidyActivityListView> map = ShowTheWonMap();
  ASSERT_TRUE(map);
  engine::Ref<engine::Node> head = map->GetNode().FindDescendant("avatarItem");
  engine::Ref<engine::Node> face = map->GetNode().FindDescendant("avatar_face");
  engine::Ref<engine::Node> ring = map->GetNode().FindDescendant("avatar_frame");
  ASSERT_TRUE(head && face && ring);
  EXPECT_TRUE(detail::Inside(WorldRect(*head), WorldRect(*face)))
      << detail::Describe(WorldRect(*head)) << " against " << detail::Describe(WorldRect(*face));
  ASSERT_TRUE(ring->ActiveInHierarchy()) << "the whole apartment is tidy";
  EXPECT_TRUE(detail::Inside(WorldRect(*face), WorldRect(*ring)));
  // Sibling order tells what is drawn first only under one parent, so that is asserted before the
  // indices are compared. The ring encloses the face, so if drawn later it would lie over it.
  ASSERT_EQ(ring->Parent(), face->Parent());
  EXPECT_LT(ring->SiblingIndex(), face->SiblingIndex()) << "the ring's gold lies under the face, not over the head";
  Game::UI::UIManager::Instance()->HideWindow<Panel_TidyActivityListView>(false);
  StepSeconds(0.5);
}

TEST_F(TidyFlowTest, EveryWonRoomsNameFitsOnItsPlateBesideItsTick) {
  engine::Ref<Panel_TidyActivityListView> map = ShowTheWonMap();
  ASSERT_TRUE(map);
  for (int id = 0; id < TidyActivityInfo::kLevelCount; ++id) {
    const std::string room = "room_" + std::to_string(id);
    engine::Ref<engine::Node> item = map->GetNode().FindDescendant(room);
    ASSERT_TRUE(item) << room;
    engine::Ref<engine::Node> name = item->FindDescendant("lb_room");
    engine::Ref<engine::Node> plate = item->FindDescendant("plate");
    engine::Ref<engine::Node> tick = item->FindDescendant(room + "_done");
    ASSERT_TRUE(name && plate && tick) << room;
    // A hidden tick would make the overlap check below meaningless, so it has to be showing.
    ASSERT_TRUE(tick->ActiveInHierarchy()) << room << " is finished";
    // Measures the text as drawn, not the label's box, which need not match the extent of the
    // words.
    const engine::Rect text = DrawnTextRect(*name->GetComponent<engine::Label>());
    EXPECT_TRUE(detail::Inside(text, WorldRect(*plate))) << room << ": " << detail::Describe(text);
    EXPECT_FALSE(detail::Overlap(text, WorldRect(*tick)))
        << room << ": " << detail::Describe(text) << " against " << detail::Describe(WorldRect(*tick));
  }
  // The window manager is a singleton, so the map is hidden and given time to close before the
  // next test.
  Game::UI::UIManager::Instance()->HideWindow<Panel_TidyActivityListView>(false);
  StepSeconds(0.5);
}

}  // namespace
}  // namespace Tessary::UI
