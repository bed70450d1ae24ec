#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>

#include "activities/tidy/tidy_activity_data.h"
#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/tidy_args.h"
#include "common/global/global_data.h"
#include "common/time/time_center.h"
#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "engine/scene/node.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/widgets/my_scroll_rect.h"
#include "framework/windows/ui_manager.h"
#include "minigames/frame/storage_game_engine_game_ctrl.h"
#include "minigames/frame/storage_sub_game_ctrl.h"
#include "minigames/frame/total_game_ctrl.h"
#include "minigames/puzzle_hand.h"
#include "ui/activities/tidy/panel_tidy_activity_list_view.h"
#include "ui/activities/tidy/panel_tidy_enter_paint_loading.h"
#include "ui/activities/tidy/tidy_tip_views.h"
#include "ui/activities/tidy/tidy_ui_logic_ctrl.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/paint/panel_paint_view_third.h"
#include "ui/paint/panel_paint_view_transition.h"

namespace desktop {
namespace {

using Tessary::LevelStatus;
using Tessary::NetDataHelper;
using Tessary::TidyActivityInfo;

/// Back to the gallery and in again through the entrance, which scrolls the map to the room to play next.
constexpr const char* kReopenMap =
    "back\nwait 1\ndismiss\nwait 1\ntap tidy_entrance/btn\nwait-window Panel_TidyActivityListView\nwait "
    "2.5\ndismiss\nwait 1\n";

/// The part of the map's scroll range between two rooms.
constexpr float kRoomScrollStep = 0.178f;

/// Days that the app clock is ahead of the real time that has passed.
std::atomic<int> gPassedDays{0};

/// The whole game on a fresh data folder with its local server, installed the day before, so that the server's
/// variant creates the kitty apartment on the second day; played by taps from the gallery's entrance to the
/// avatar frame.
class TidyJourneyTest : public journey::JourneyTest {
 protected:
  void SetUp() override {
    JourneyTest::SetUp();
    options_.date = "2026-03-04 10:00";
    gPassedDays = 0;
    Game::TimeCenter::SetMonotonicClock([] {
      const auto real = std::chrono::steady_clock::now().time_since_epoch();
      return std::chrono::duration_cast<std::chrono::milliseconds>(real + std::chrono::hours{24} * gPassedDays.load());
    });
    FixedFrames();
  }
  void TearDown() override {
    Game::TimeCenter::SetMonotonicClock(nullptr);
    JourneyTest::TearDown();
  }
  /// Runs until the activity can be entered: its package and its six pictures are there.
  static TidyActivityInfo* WaitForActivity(Host& host) {
    TidyActivityInfo* info = nullptr;
    StepUntil(
        host, [&info] { return (info = NetDataHelper::GetTidyActivityInfo(true, true)) != nullptr; }, 90);
    return info;
  }
  /// Opens the room's puzzle from the map, solves it by drags from its start layout and comes back to the map,
  /// through the room's painting the first time.
  void PlayRoom(Host& host, drive::Driver& driver, int level, bool shots) {
    const std::string room = "room_" + std::to_string(level);
    engine::Status played =
        Play(driver, "dismiss\nwait 1\ntap " + room + "_btn\nwait-window Storage_PlayWindow 30\nwait 1\n" +
                         (shots ? Shot(("tidy_puzzle_" + std::to_string(level)).c_str()) : ""));
    ASSERT_TRUE(played) << played.message();
    if (level == 0) {
      // The starting hint shows the solved room, and the puzzle goes on from where it was.
      played = Play(driver, "tap btn_tip\nwait-window Storage_TipWindow\nwait 1\n" + Shot("tidy_hint") +
                                "tap btn_return\nwait 1\n");
      ASSERT_TRUE(played) << played.message();
      EXPECT_EQ(NetDataHelper::GetTidyPropCount(Tessary::TidyPorpType::tidyHint), 0);
    }
    Tessary::minigames_test::PuzzleHand hand([&host] { host.Step(); });
    ASSERT_TRUE(hand.Solve(Tessary::UI::TidyUILogicCtrl::LevelToGameType(level)))
        << "the drags into place win room " << level << "'s puzzle";
    played = Play(driver, "wait 1.5\n" + (shots ? Shot(("tidy_win_" + std::to_string(level)).c_str()) : std::string()));
    ASSERT_TRUE(played) << played.message();
    ASSERT_TRUE(StepUntil(
        host, [level] { return LevelInfoView{level}.Status() == LevelStatus::finish; }, 10))
        << "the burst ends the puzzle and finishes room " << level;
    // A room finished the first time goes on to its picture; leaving it comes back to the map.
    played = Play(driver,
                  "wait 4\n" + (shots ? Shot(("tidy_room_picture_" + std::to_string(level)).c_str()) : std::string()));
    ASSERT_TRUE(played) << played.message();
    ReturnToMap(host, driver);
  }
  struct LevelInfoView {
    int id;
    LevelStatus Status() const {
      const Tessary::LevelInfo* level = NetDataHelper::GetTidyActivityLevelInfo(id);
      return level ? level->status : LevelStatus::locked;
    }
  };
  /// Scrolls the map so that the room is on screen, as a player's slow drag does.
  static void ScrollMapTo(int level) {
    auto map = Game::UI::UIManager::Instance()->GetWindow<Tessary::UI::Panel_TidyActivityListView>();
    ASSERT_TRUE(map);
    engine::Ref<engine::Node> view = map->GetNode().FindDescendant("scrollView");
    auto scroll = view ? view->GetComponent<CFrameWork::MyScrollRect>() : engine::Ref<CFrameWork::MyScrollRect>{};
    ASSERT_TRUE(scroll);
    scroll->StopMovement();
    scroll->SetVerticalNormalizedPosition(std::min(1.0f, kRoomScrollStep * static_cast<float>(level)));
  }
  /// The map is back for good: shown, done with its opening scroll, and no part of the room's painting is over it.
  static bool MapReady() {
    auto manager = Game::UI::UIManager::Instance();
    auto map = manager->GetWindow<Tessary::UI::Panel_TidyActivityListView>();
    return map && map->IsShown() && !map->IsLock() &&
           !manager->IsWindowShown<Tessary::UI::Panel_TidyEnterPaintLoading>() &&
           !manager->IsWindowShown<Tessary::UI::Panel_PaintViewTransition>() &&
           !manager->IsWindowShown<Tessary::UI::Panel_PaintView_Third>();
  }
  static void ReturnToMap(Host& host, drive::Driver& driver) {
    auto map_shown = [] {
      return Game::UI::UIManager::Instance()->IsWindowShown<Tessary::UI::Panel_TidyActivityListView>();
    };
    auto in_transition = [] {
      return Game::UI::UIManager::Instance()->IsWindowShown<Tessary::UI::Panel_PaintViewTransition>();
    };
    // The room's picture loads first and its painting screen then opens over the map; on a busy machine that
    // comes late, and a map that only looks back would be covered again.
    StepUntil(
        host,
        [&in_transition] {
          return Game::UI::UIManager::Instance()->IsWindowShown<Tessary::UI::Panel_PaintView_Third>() &&
                 !in_transition();
        },
        60);
    // A back pressed once the map is up would close it again, so the map is looked for just before each one; and
    // the pop-ups are cleared only while it is still away, since its own avatar-frame tip comes with it.
    for (int tries = 0; tries < 8 && !map_shown(); ++tries) {
      StepUntil(
          host, [&in_transition] { return !in_transition(); }, 10);
      ASSERT_TRUE(
          Play(driver, "windows\n" + Shot(("tidy_return_" + std::to_string(tries)).c_str()) + "dismiss\nwait 1\n"));
      if (map_shown()) break;
      ASSERT_TRUE(Play(driver, "back\n"));
      StepUntil(host, map_shown, 5);
    }
    // The map ignores the back key while it opens, so the next reopening waits for it to settle.
    ASSERT_TRUE(StepUntil(host, MapReady, 20)) << "the map is back";
  }

  /// The player's second day, as the day bookkeeping counts it, and the server's configuration refreshed: the
  /// activity is created then.
  static void SecondDay() {
    Tessary::GlobalData::retentionDayCount.Set(2);
    Tessary::GameResponse::Common::onRefreshNetGlobalConfig.Raise(
        std::make_shared<Tessary::RefreshNetGlobalConfigArgs>());
  }

  /// The day of installation, with no activity yet, until the gallery's first lists have come in with the rooms'
  /// pictures among them; then the second day.
  static void ToTheSecondDay(Host& host) {
    ASSERT_TRUE(StepUntil(
        host,
        [] {
          const std::vector<std::string>* gallery = NetDataHelper::GetNetPictureList(0);
          return gallery && !gallery->empty();
        },
        60));
    ASSERT_EQ(NetDataHelper::GetTidyActivityInfo(false, false), nullptr) << "nothing on the day of installation";
    SecondDay();
  }
};

TEST_F(TidyJourneyTest, KeyVariantFromTheEntranceThroughEveryRoomToTheAvatarFrame) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  ASSERT_NO_FATAL_FAILURE(ToTheSecondDay(host));
  TidyActivityInfo* info = WaitForActivity(host);
  ASSERT_NE(info, nullptr) << "the second day creates the activity, and its package and pictures arrive";
  EXPECT_EQ(info->abType, Tessary::TidyActivityAbType::unlockByKeys) << "the local server's variant is C";

  drive::Driver driver(host, std::cout);
  engine::Status played = Play(driver, "wait 3\ndismiss\nwait 1\ndismiss\nwait 1\n" + Shot("tidy_gallery") +
                                           "tap tidy_entrance/btn\nwait-window Panel_TidyActivityListView\nwait 2\n" +
                                           Shot("tidy_map_keys"));
  ASSERT_TRUE(played) << played.message();
  // The rules, from the map's top bar, close once their pictures have faded in.
  played =
      Play(driver, "tap infoBtn\nwait-window Panel_TidyInfoView\nwait 3\n" + Shot("tidy_rules") + "back\nwait 1\n");
  ASSERT_TRUE(played) << played.message();

  // The day's open-app task pays the first key; the tasks window opens from the key counter.
  played =
      Play(driver, "tap keyPropComp/key_btn\nwait-window Panel_TidyActivityTaskView\nwait 1\n" + Shot("tidy_tasks") +
                       "tap btn_login\nwait 2\n" + Shot("tidy_tasks_claimed") + "back\nwait 1\n");
  ASSERT_TRUE(played) << played.message();
  EXPECT_EQ(info->keyCount, 1);
  EXPECT_EQ(info->tidyTaskData.openApp, Tessary::TaskStatus::Claimed);
  // The keys of the days to come, as their tasks would pay them.
  ASSERT_TRUE(NetDataHelper::AddTidyPropCount(Tessary::TidyPorpType::tidyKey, 24));

  for (int level = 0; level < 6; ++level) {
    const std::string room = "room_" + std::to_string(level);
    if (level > 0) {
      // The rooms lie one above the other; the next one up is brought into view.
      played = Play(driver, std::string(level > 1 ? kReopenMap : ""));
      ASSERT_TRUE(played) << played.message();
      // The map takes no tap until it has opened and scrolled to the room; on a busy machine that can take a while.
      ASSERT_TRUE(StepUntil(
          host,
          [] {
            auto map = Game::UI::UIManager::Instance()->GetWindow<Tessary::UI::Panel_TidyActivityListView>();
            return map && map->IsShown() && !map->IsLock();
          },
          30));
      played = Play(driver, Shot(("tidy_before_" + room).c_str()) + "tap " + room + "_btn\nwait 1\n" +
                                (level == 1 ? Shot("tidy_unlocked") : ""));
      ASSERT_TRUE(played) << played.message();
      ASSERT_EQ(LevelInfoView{level}.Status(), LevelStatus::unlock) << "five keys opened room " << level;
    }
    PlayRoom(host, driver, level, true);
  }
  EXPECT_EQ(info->keyCount, 0);
  EXPECT_TRUE(info->allFinish);
  played = Play(driver, "wait 2\n" + Shot("tidy_map_finished"));
  ASSERT_TRUE(played) << played.message();
  EXPECT_TRUE(NetDataHelper::GetAvatarIsUnlock("frame_tidy")) << "the activity's frame is unlocked";
  // The frame's tip closes; a finished room now offers its puzzle again or its picture.
  played = Play(driver, "tap okBtn\nwait 1\ntap room_5_btn\nwait-window Panel_TidyActivityChooseView\nwait 1\n" +
                            Shot("tidy_choose"));
  ASSERT_TRUE(played) << played.message();
  EXPECT_TRUE(driver.Run({})) << "no exception on the way";
}

TEST_F(TidyJourneyTest, DayVariantOpensTheFirstRoomAndTheRestDayByDayToTheAvatarFrame) {
  options_.server_config["test_interior_activity"] = "B";
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  ASSERT_NO_FATAL_FAILURE(ToTheSecondDay(host));
  TidyActivityInfo* info = WaitForActivity(host);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->abType, Tessary::TidyActivityAbType::unlockByDay);
  drive::Driver driver(host, std::cout);
  engine::Status played = Play(driver,
                               "wait 3\ndismiss\nwait 1\ndismiss\nwait 1\n"
                               "tap tidy_entrance/btn\nwait-window Panel_TidyActivityListView\nwait 2\n" +
                                   Shot("tidy_map_days"));
  ASSERT_TRUE(played) << played.message();
  // A locked room tells when it opens.
  played = Play(driver, "tap room_1_btn\nwait 0.5\n" + Shot("tidy_day_toast") + "wait 3\n");
  ASSERT_TRUE(played) << played.message();
  EXPECT_EQ(LevelInfoView{1}.Status(), LevelStatus::locked);

  for (int level = 0; level < 6; ++level) {
    if (level > 0) {
      // A day passes; the day watcher notices it and the next room opens. The server's replies set the clock's
      // base again, so the days are counted on until the app's clock shows the day.
      const YTime::DateTime day = *YTime::DateTime::FromParts(2026, 3, 4 + level);
      for (int tries = 0; tries < 10 && Tessary::DataHelper::GetTime().Date() < day; ++tries) {
        gPassedDays += 1;
        StepUntil(
            host, [day] { return Tessary::DataHelper::GetTime().Date() >= day; }, 3);
      }
      ASSERT_TRUE(StepUntil(
          host, [level] { return LevelInfoView{level}.Status() == LevelStatus::unlock; }, 30))
          << "day " << level + 1 << " opens room " << level;
    }
    // The map stays open from day to day; the player scrolls up to the room that opened.
    ScrollMapTo(level);
    played = Play(driver, "wait 1\n");
    ASSERT_TRUE(played) << played.message();
    PlayRoom(host, driver, level, false);
  }
  EXPECT_TRUE(info->allFinish);
  EXPECT_TRUE(NetDataHelper::GetAvatarIsUnlock("frame_tidy"));
  EXPECT_TRUE(driver.Run({})) << "no exception on the way";
}

}  // namespace
}  // namespace desktop
