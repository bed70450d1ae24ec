#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "activities/easter/easter_activity_data.h"
#include "common/time/time_center.h"
#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "desktop/options.h"
#include "desktop/server/local_server.h"
#include "engine/scene/node.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/raw_image.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/easter/easter_popups.h"
#include "ui/activities/easter/easter_ui_logic.h"
#include "ui/activities/easter/panel_actvity_easter_detail_view.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/navigation/game_helper.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"

namespace desktop {
namespace {

using Tessary::EasterActivityGiftStatus;
using Tessary::EasterActivityLevelStatus;
using Tessary::NetDataHelper;
using Tessary::FD::EasterActivityData;
using Tessary::UI::EasterUIlogic;
using Tessary::UI::Panel_ActvityEasterDetailView;

/// The lines that follow the week's tip on the home screen into the detail view.
constexpr const char* kToDetailView =
    "wait-window Panel_EasterActivityTip 120\nwait 1\ntap-text Let's go\nwait-window Panel_ActvityEasterDetailView\n"
    "wait 1.5\n";

class EasterJourneyTest : public journey::JourneyTest {
 protected:
  /// Steps the game until the home screen has settled and the activity is valid, or the time is up.
  static EasterActivityData* WaitForActivity(Host& host, double seconds = 60) {
    FixedFrames();
    StepUntil(
        host, [] { return NetDataHelper::GetValidEasterActivityData() != nullptr; }, seconds);
    return NetDataHelper::GetValidEasterActivityData();
  }
  /// Closes the pop-ups that a new day brings, whatever they are.
  static void DismissPopups(drive::Driver& driver) {
    for (int i = 0; i < 4; ++i) {
      (void)Play(driver, "wait 1.5\ndismiss");
      (void)Play(driver, "tap claimBtn");
    }
  }
  static int MainHolds() { return Tessary::CheckToShowPopWindowCtrl::Instance()->MainActiveCount(); }
  static std::string Shot(const std::string& name) { return JourneyTest::Shot("easter_" + name); }

  /// Starts the game on the week's first day as `host`; the test is skipped where the game does not start.
  void StartOnTheFirstDay() {
    options_.date = "2024-03-26 10:00";
    auto started = Host::Start(options_, {.headless = true});
    if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
    host = std::move(*started);
  }
  /// That, then steps the game until the activity runs: `activity` and `driver` are set unless the test has been
  /// skipped or has failed.
  void StartTheWeek() {
    StartOnTheFirstDay();
    if (IsSkipped()) return;
    activity = WaitForActivity(*host);
    ASSERT_NE(activity, nullptr) << "the week runs once its package has arrived";
    driver.emplace(*host, out);
  }
  void TearDown() override {
    driver.reset();
    host.reset();
    JourneyTest::TearDown();
  }

  std::unique_ptr<Host> host;
  EasterActivityData* activity = nullptr;
  std::ostringstream out;
  std::optional<drive::Driver> driver;
};

TEST_F(EasterJourneyTest, OneEggOpensEachDayAndEachOpeningHandsOutItsGift) {
  StartTheWeek();
  if (IsSkipped() || HasFatalFailure()) return;
  // The tip of the week leads in; the first visit points at the first egg, and the first touch takes the hint.
  engine::Status played = Play(*driver, kToDetailView + Shot("first_visit"));
  ASSERT_TRUE(played) << played.message();
  EXPECT_FALSE(activity->needShowRedTip) << "the activity is no longer new";
  const int held = MainHolds();
  // A banner link while the view is open adds no second hold on the home pop-ups.
  EasterUIlogic::Instance()->ShowActivityDetailFormEnterance(EasterUIlogic::EnterType::banner);
  EXPECT_EQ(MainHolds(), held);
  played = Play(*driver, "tap-at 540 200\nwait 1\ntap btn_close\nwait 1.5");
  ASSERT_TRUE(played) << played.message();
  EXPECT_EQ(MainHolds(), held + 2) << "closing gives back the view's hold and the activity's";
  EXPECT_FALSE(EasterUIlogic::Instance()->IsInActivity());

  struct Day {
    const char* date;
    int level;
    int hints;
    int tokens;
    const char* leave;  ///< how the reward window is left: closing it grants the gift as well
  };
  const Day days[] = {{"2024-03-27 10:30", 2, 1, 0, "m_btn"},
                      {"2024-03-28 10:30", 3, 1, 0, "m_closeBtn"},
                      {"2024-03-29 10:30", 4, 3, 1, "m_btn"}};
  for (const Day& day : days) {
    SCOPED_TRACE(day.date);
    // The next morning: the server's clock has moved on, and the game sees a new day.
    auto moment = ParseDate(day.date);
    ASSERT_TRUE(moment);
    // Both clocks move, the device's and the server's, or the next answer would take the game back a day.
    ASSERT_NE(host->GetServer(), nullptr);
    host->GetServer()->SetClock(*moment);
    engine::DeviceClock::StartAt(*moment);
    Game::TimeCenter::Instance()->UpdateTime(
        std::chrono::duration_cast<std::chrono::seconds>(moment->time_since_epoch()).count());
    played = Play(*driver, "wait 2");
    ASSERT_TRUE(played) << played.message();
    ASSERT_EQ(activity->GetLevelData(day.level)->status, EasterActivityLevelStatus::canUnlock) << "its day has come";
    DismissPopups(*driver);
    const int hints = Tessary::DataHelper::GetHintCount();
    const int tokens = Tessary::DataHelper::GetVideoTokenCount();
    const std::string card = "level_" + std::to_string(day.level) + "/btn";
    played = Play(*driver,
                  "tap easter_entrance/btn\nwait-window Panel_ActvityEasterDetailView\nwait 1.5\n"
                  "drag 540 1500 540 900\nwait 1\ntap " +
                      card + "\nwait 4\nwait-window RewardWindow_Common\n" + Shot("day" + std::to_string(day.level)) +
                      "tap " + day.leave + "\nwait 2\n");
    ASSERT_TRUE(played) << played.message();
    EXPECT_EQ(activity->GetLevelData(day.level)->status, EasterActivityLevelStatus::unlocked);
    EXPECT_EQ(activity->GetGiftInfo(day.level)->status, EasterActivityGiftStatus::Received);
    EXPECT_EQ(Tessary::DataHelper::GetHintCount(), hints + day.hints);
    EXPECT_EQ(Tessary::DataHelper::GetVideoTokenCount(), tokens + day.tokens);
    // A picture that opens from here destroys the view: the player is out of the activity, and the home
    // pop-ups run again.
    const int holds = MainHolds();
    EasterUIlogic::Instance()->DestroyEasterWindow();
    played = Play(*driver, "wait 0.1");  // windows go at the frame's end
    ASSERT_TRUE(played) << played.message();
    EXPECT_EQ(MainHolds(), holds + 2);
    EXPECT_FALSE(EasterUIlogic::Instance()->IsInActivity());
  }
  EXPECT_EQ(activity->showRecord.size(), 3u) << "the tip showed on each of the first three days, not on the fourth";
}

TEST_F(EasterJourneyTest, TheGuidesTipBreaksItsChineseBetweenWords) {
  options_.sets = {"device.language=ChineseSimplified"};
  StartTheWeek();
  if (IsSkipped() || HasFatalFailure()) return;
  engine::Status played =
      Play(*driver,
           "wait-window Panel_EasterActivityTip 120\nwait 1\ntap-text \u51FA\u53D1\u5427\n"  // 出发吧
           "wait-window Panel_ActvityEasterDetailView\nwait 1.5\n" +
               Shot("guide_zh"));
  ASSERT_TRUE(played) << played.message();
  engine::Ref<engine::Node> tip = engine::Scenes::Find("guide_tip");
  ASSERT_TRUE(tip && tip->ActiveInHierarchy()) << "the first visit points at the first egg";
  engine::Ref<engine::Node> node = tip->FindDescendant("lb_tip");
  ASSERT_TRUE(node);
  engine::Label& label = *node->GetComponent<engine::Label>();
  const std::u32string text = engine::DecodeUtf8(label.Text());
  std::vector<std::string> lines;
  for (const engine::TextLine& line : label.Layout().lines) {
    lines.push_back(engine::EncodeUtf8(std::u32string_view(text).substr(line.begin, line.end - line.begin)));
  }
  // 点击第一枚彩蛋开始 | 装饰: "start" (开始) is not torn across the lines.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"\u70B9\u51FB\u7B2C\u4E00\u679A\u5F69\u86CB\u5F00\u59CB", "\u88C5\u9970"}));
}

TEST_F(EasterJourneyTest, TheDecoratedEggIsSavedToTheAlbumAndItsCardShowsIt) {
  StartTheWeek();
  if (IsSkipped() || HasFatalFailure()) return;
  // The first egg opens its game and counts as finished; a colour, then its picture goes to the album.
  engine::Status played =
      Play(*driver, std::string(kToDetailView) +
                        "tap-at 540 200\nwait 1\ntap level_1/btn\nwait-window EasterEggGamePanel\nwait 2\n"
                        "tap-at 540 200\nwait 1\ntap color_2\nwait 2\ntap-at 540 200\nwait 1\n"
                        "tap btn_share\nwait-window Panel_EasterEggDownAndShare\nwait 1.5\n" +
                        Shot("share") + "tap btn_save\nwait 2\n");
  ASSERT_TRUE(played) << played.message();
  EXPECT_EQ(activity->GetLevelData(1)->status, EasterActivityLevelStatus::finished);
  const std::filesystem::path album = options_.data_dir / "companion" / "album";
  ASSERT_TRUE(std::filesystem::exists(album));
  EXPECT_FALSE(std::filesystem::is_empty(album)) << "the egg's picture is in the album";
  // Back through the panel and the game: the detail view returns, its card showing the decorated egg.
  played = Play(*driver, "tap btn_close\nwait 1.5\ntap btn_close\nwait-window Panel_ActvityEasterDetailView\nwait 2\n" +
                             Shot("egg_card"));
  ASSERT_TRUE(played) << played.message();
  EXPECT_TRUE(std::filesystem::exists(Tessary::GameHelper::GetEasterEggRenderTexturePath(0)));
  auto view = Game::UI::UIManager::Instance()->GetWindow<Panel_ActvityEasterDetailView>();
  ASSERT_TRUE(view && view->IsShown());
  engine::Ref<engine::Node> card = view->GetNode().FindDescendant("level_1");
  ASSERT_TRUE(card);
  engine::Ref<engine::Node> picture = card->FindDescendant("egg_pic");
  ASSERT_TRUE(picture);
  EXPECT_TRUE(picture->ActiveInHierarchy());
  auto image = picture->GetComponent<engine::RawImage>();
  ASSERT_TRUE(image);
  EXPECT_TRUE(image->HasTexture());
}

TEST_F(EasterJourneyTest, UnlockAllLeadsAPlayerWithoutPremiumToTheStore) {
  StartTheWeek();
  if (IsSkipped() || HasFatalFailure()) return;
  engine::Status played =
      Play(*driver, std::string(kToDetailView) +
                        "tap-at 540 200\nwait 1\ndrag 540 1600 540 300\nwait 1\ntap btn_unlock_all\n"
                        "wait-window Panel_UnlockAllTip\nwait 1\n" +
                        Shot("unlock_all") + "tap btn_ok\nwait-window Panel_SubscribeStore\nwait 1");
  ASSERT_TRUE(played) << played.message();
  EXPECT_EQ(activity->GetLockedLevelCount(), 3) << "the store opens; nothing is unlocked before a purchase";
}

TEST_F(EasterJourneyTest, APackageThatCannotBeFetchedHidesTheWeekAndBlocksNothing) {
  options_.sets.push_back("minigame.cdn_url=http://127.0.0.1:9");
  StartOnTheFirstDay();
  if (IsSkipped()) return;
  EXPECT_EQ(WaitForActivity(*host, 15), nullptr);
  ASSERT_NE(NetDataHelper::GeEasterActivityData(), nullptr) << "the week itself is open";
  driver.emplace(*host, out);
  DismissPopups(*driver);
  auto windows = Game::UI::UIManager::Instance();
  EXPECT_FALSE(windows->GetWindow<Panel_ActvityEasterDetailView>());
  EXPECT_FALSE(Play(*driver, "tap easter_entrance/btn")) << "the entrance is hidden";
  EXPECT_FALSE(windows->GetWindow<Tessary::UI::Panel_EasterActivityTip>()) << "and no tip is queued";
  auto home = windows->GetWindow<Tessary::UI::GameMainWindow>();
  ASSERT_TRUE(home);
  EXPECT_TRUE(home->IsShown());
  EXPECT_GT(MainHolds(), 0) << "the home pop-ups are not held";
}

}  // namespace
}  // namespace desktop
