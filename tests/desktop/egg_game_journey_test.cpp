/*
 * Plays the egg decorating game in a headless host and checks what the player's choices leave
 * behind: the record in memory, the saved picture, the hints shown and the egg restored by a later
 * run. Each test starts its own host, waits until the activity data is valid, and only then builds
 * a driver on that host. Scripts go through the driver, while the record and the panel's root are
 * read directly from the game's singletons in the same process. The restart check runs the
 * separate drive program on the same data folder, so only what reached the disk can show up there.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "activities/easter/easter_activity_data.h"
#include "activities/easter/egg/easter_egg_memory_data.h"
#include "common/events/game_response_easter_egg.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "engine/render/texture.h"
#include "engine/scene/node.h"
#include "facades/content/net_data_helper.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/window_class.h"
#include "ui/activities/easter/easter_egg_step_guides.h"
#include "ui/activities/easter/egg/easter_egg_fixed_display.h"
#include "ui/activities/easter/egg/easter_egg_game_panel.h"
#include "ui/activities/easter/egg/easter_game_guide_ctrl.h"
#include "ui/activities/easter/egg/easter_game_root.h"
#include "ui/activities/easter/egg/img_egg.h"
#include "ui/activities/easter/egg/my_slider_scroll_rect.h"
#include "ui/navigation/game_helper.h"

namespace desktop {
namespace {

using Tessary::EasterEggMemoryData;
using Tessary::NetDataHelper;
using Tessary::UI::EasterEggGamePanel;
using Tessary::UI::EasterGameRoot;

class EggGameJourneyTest : public journey::JourneyTest {
 protected:
  void SetUp() override {
    JourneyTest::SetUp();
    // The tests hand `options_` to `Host::Start`, so the date has to be in place before their
    // bodies run. The restarted process is given the same date.
    options_.date = "2024-03-26 10:00";
  }
  /// Steps the game until the Easter week shows, its package ready.
  static bool WaitForActivity(Host& host) {
    FixedFrames();
    // The valid data stays null while the package is still on its way, even though the week itself
    // is already open.
    return StepUntil(host, [] { return NetDataHelper::GetValidEasterActivityData() != nullptr; });
  }
  // Null when the panel has no window; otherwise a borrowed pointer that must not outlive the
  // panel. The name does not clash with the namespace: before `::` the lookup ignores functions,
  // so `Game::UI` still means the namespace.
  static EasterGameRoot* Game() {
    auto window = Game::UI::UIManager::Instance()->GetWindow<EasterEggGamePanel>();
    return window ? window->gameRoot().Get() : nullptr;
  }
};

// The first run lives in a block of its own, so its driver and host are destroyed before the
// second run opens the same data folder.
TEST_F(EggGameJourneyTest, AnEggDecoratedByTapsAndDragsIsFoundAgainAfterARestart) {
  {
    auto started = Host::Start(options_, {.headless = true});
    if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
    Host& host = **started;
    ASSERT_TRUE(WaitForActivity(host)) << "the week runs once its package has arrived";
    std::ostringstream out;
    drive::Driver driver(host, out);
    // The tip leads to the Easter page, whose first egg opens the game. Yellow, a cheerful face and flowers; the
    // chick is tapped onto the egg, the flower dragged up out of the strip. The first time, a hint follows the
    // opening and each new step, and a tap anywhere lets it go.
    const std::string hint = "wait 0.8\ntap-at 324 300\nwait 0.6\n";
    // The hint lines are played six times: after the opening, the colour, the emoji tab, the
    // emoji, the pattern tab and the sticker tab. Between the pattern and the sticker tab there is
    // only a short wait.
    engine::Status played = Play(
        driver,
        "wait 4\ntap btn_go\nwait 3\ntap-text Decorate\n"
        "wait-window EasterEggGamePanel\nwait 1.5\n" +
            hint + "tap color_2\nwait 0.6\n" + hint + "tap txt_unSelected_emoji\n" + hint + "tap emoji_1\n" + hint +
            "tap txt_unSelected_pattern\n" + hint + "tap pattern_3\nwait 0.5\ntap txt_unSelected_sticker\n" + hint +
            "tap itemRoot_sticker_0\nwait 1\ndrag 230 1040 200 560\nwait 1\n" + Shot("egg_game_decorated"));
    ASSERT_TRUE(played) << played.message();
    const auto* setting = EasterEggMemoryData::Instance()->Setting();
    ASSERT_TRUE(setting && setting->record);
    // A reference into the live record, so these checks come before the script leaves the game.
    const Tessary::FD::EasterGameRecord& egg = *setting->record;
    EXPECT_EQ(egg.sceneIndex, 0);
    EXPECT_EQ(egg.baseColorIndex, 2);
    EXPECT_EQ(egg.expressionIndex, 1);
    EXPECT_EQ(egg.patternIndex, 3);
    ASSERT_EQ(egg.stickerRecords.size(), 2u);
    EXPECT_EQ(egg.stickerRecords[0].index, 0) << "tapped on first";
    EXPECT_EQ(egg.stickerRecords[1].index, 2) << "then the flower, dragged on from the closed-up strip, on top";
    EXPECT_GT(egg.stickerRecords[1].GetV2().y, 300) << "it rests well above the strip";
    EasterGameRoot* game = Game();
    ASSERT_TRUE(game);
    EXPECT_TRUE(game->Egg()->UsePattern());
    EXPECT_TRUE(game->Egg()->UseExpression());
    for (int step = 0; step < Tessary::UI::EasterGameGuideCtrl::kStepCount; ++step) {
      EXPECT_TRUE(Tessary::UI::EasterGameGuideCtrl::CheckHaveOpenGuide(step)) << "hint " << step << " was met";
    }

    // Leaving saves the egg's picture; the game then quits, writing the week's record.
    played = Play(driver, "tap btn_close\nwait 1.5\n");
    ASSERT_TRUE(played) << played.message();
    EXPECT_FALSE(EasterEggMemoryData::Instance()->IsInGame());
    auto picture = Tessary::FileUtil::ReadAllBytes(Tessary::PathDefine::PlayerEasterEggRenderTex(0));
    // The assertion ends the test on a missing or tiny file, which keeps the two reads by index
    // below within the data.
    ASSERT_TRUE(picture && picture->size() > 1000) << "the egg's picture is kept for the Easter page";
    EXPECT_EQ((*picture)[0], 0xFF);
    EXPECT_EQ((*picture)[1], 0xD8);
    host.Quit();
  }
  // A new run of the game on the same data: the page's first egg opens as it was left.
  const std::filesystem::path script = folder_ / "reopen.txt";
  {
    // The stream has its own block so that the script is flushed and closed before the other
    // process reads it.
    std::ofstream lines(script);
    lines << "wait 6\ndismiss\nwait 1\ntap easter_entrance/btn\nwait 3\ntap level_1/btn\nwait-window "
             "EasterEggGamePanel\nwait 1.5\ntree\n"
          << Shot("egg_game_reopened");
  }
  // Resolved from the running test program, so the drive program is found beside it whatever the
  // working directory is.
  const std::filesystem::path drive = std::filesystem::canonical("/proc/self/exe").parent_path() / "veyrin-drive";
  // The date contains a space and is quoted to stay one argument in the shell; `2>&1` puts error
  // output into the captured text as well.
  const std::string command = drive.string() + " --data-dir " + options_.data_dir.string() + " --date '" +
                              options_.date + "' " + script.string() + " 2>&1";
  std::string tree;
  // If the process cannot be started, `tree` stays empty and the checks for restored nodes fail.
  // Reading to the end before `pclose` keeps the child from blocking on a full pipe.
  if (FILE* pipe = ::popen(command.c_str(), "r")) {
    char buffer[4096];
    while (size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) tree.append(buffer, read);
    // The wait status is 0 only when the process exits normally with code 0.
    EXPECT_EQ(::pclose(pipe), 0) << tree;
  }
  // The ` [` marks the end of a node's path: without it, `fix_1` would also be found in `fix_10`.
  auto shows = [&tree](const std::string& path) { return tree.find(path + " [") != std::string::npos; };
  EXPECT_TRUE(shows("rect_coverFixed/fix_0")) << "the tapped chick is back on the egg";
  EXPECT_TRUE(shows("rect_coverFixed/fix_2")) << "and the dragged flower";
  // The sticker and colour that were not chosen are the counter-check that the tree does not
  // simply list every item.
  EXPECT_FALSE(shows("rect_coverFixed/fix_1"));
  EXPECT_TRUE(shows("row_color/color_2/check")) << "the yellow is still chosen";
  EXPECT_FALSE(shows("row_color/color_3/check"));
}

TEST_F(EggGameJourneyTest, TheFirstTapOnAColourLetsTheHintGoAndChoosesTheColour) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  ASSERT_TRUE(WaitForActivity(host));
  std::ostringstream out;
  drive::Driver driver(host, out);
  engine::Status played = Play(driver,
                               "wait 4\ntap btn_go\nwait 3\ntap-text Decorate\nwait-window EasterEggGamePanel\n"
                               "wait 1.5\ntap color_2\nwait 0.8\n");
  ASSERT_TRUE(played) << played.message();
  auto* setting = EasterEggMemoryData::Instance()->Setting();
  ASSERT_TRUE(setting);
  EXPECT_EQ(setting->baseColorIndex(), 2) << "the tap that closed the first hint chose its colour too";
  auto windows = Game::UI::UIManager::Instance();
  // The closed hint is expected to be still known to the manager but hidden; a null window fails
  // the check too.
  auto first = windows->GetWindow<Tessary::UI::Panel_Guide_EasterEgg_0_0>();
  auto next = windows->GetWindow<Tessary::UI::Panel_Guide_EasterEgg_0_1>();
  EXPECT_TRUE(first && !first->IsShown());
  EXPECT_TRUE(next && next->IsShown()) << "and the hint that follows a colour is up";
}

// Calls the game's root directly instead of tapping, so that the state between two choices can be
// checked with no frame stepped. The driver is used to let time pass.
TEST_F(EggGameJourneyTest, AChoiceTappedAgainClearsItTapsWaitForTheWipeAndTheFinishedEggIsCelebratedOnce) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  ASSERT_TRUE(WaitForActivity(host));
  std::ostringstream out;
  drive::Driver driver(host, out);
  std::vector<std::string> shown;
  engine::Object owner;
  Game::UI::UIManager::Instance()->onWindowShowImmediate.Add(&owner, [&shown](Game::UI::BaseWindow& window) {
    const std::string name =
        Game::UI::WindowClass::Find(Game::UI::WindowClass::GenerateWindowId(typeid(window)))->Name();
    if (name.starts_with("Panel_Guide_EasterEgg")) shown.push_back(name);
  });
  std::vector<bool> opened;
  // The index counts from zero, so 4 is level 5. The callback must have run exactly once by the
  // next line, before the driver steps anything.
  Tessary::GameHelper::LoadEasterEggGame(4, true, [&opened](bool done) { opened.push_back(done); });
  EXPECT_EQ(opened, std::vector<bool>{true}) << "level 5 is the first egg again";
  ASSERT_TRUE(Play(driver, "wait 1.5\n"));
  EXPECT_EQ(shown, std::vector<std::string>{"Panel_Guide_EasterEgg_0_0"}) << "the first hint follows the opening";
  EasterGameRoot* game = Game();
  ASSERT_TRUE(game);
  auto* setting = EasterEggMemoryData::Instance()->Setting();

  game->OnSelectClick(Tessary::SelectType::Color, 3);
  EXPECT_TRUE(game->isInAnimation());
  // Nothing has stepped the game since the colour was chosen, so its wipe is still running and the
  // pattern stays at -1, which means none.
  game->OnSelectClick(Tessary::SelectType::Pattern, 1);
  EXPECT_EQ(setting->patternIndex(), -1) << "taps wait for the colour to spread";
  ASSERT_TRUE(Play(driver, "wait 0.7\n"));
  EXPECT_FALSE(game->isInAnimation());
  EXPECT_EQ(setting->baseColorIndex(), 3);
  EXPECT_FALSE(game->Egg()->Tex_cover());
  game->OnSelectClick(Tessary::SelectType::Color, 3);
  EXPECT_EQ(setting->baseColorIndex(), -1) << "the chosen colour tapped again is taken off";
  // Time passes before the pattern is tapped, since taps during an animation are ignored, and a
  // second hint would have had its chance to appear before the list is compared.
  ASSERT_TRUE(Play(driver, "wait 0.7\n"));
  EXPECT_EQ((std::vector<std::string>{"Panel_Guide_EasterEgg_0_0", "Panel_Guide_EasterEgg_0_1"}), shown)
      << "a hint after the first colour only";
  // The pattern goes 1, -1, 1 and ends chosen, as the completed egg below needs. The first round
  // also shows that the tap made during the wipe was dropped, not postponed: otherwise this tap
  // would clear the pattern.
  for (bool chosen : {true, false, true}) {
    game->OnSelectClick(Tessary::SelectType::Pattern, 1);
    EXPECT_EQ(setting->patternIndex(), chosen ? 1 : -1);
    EXPECT_EQ(game->Egg()->UsePattern(), chosen);
  }

  // Colour, face and pattern chosen: a sticker placed by a tap completes the egg, once per record.
  game->OnSelectClick(Tessary::SelectType::Emoji, 2);
  // The colour was taken off above and comes back last, because its wipe holds up the taps that
  // follow it.
  game->OnSelectClick(Tessary::SelectType::Color, 1);
  ASSERT_TRUE(Play(driver, "wait 0.7\n"));
  EXPECT_FALSE(game->EffectObject()->ActiveSelf());
  // The item is put on the play area first, then the event announces its index. The effect is on
  // as soon as `Raise` returns, with no frame in between.
  game->Strip()->SetItemOnGame(0, game->Strip()->GetPlayAreaWorldPos());
  Tessary::GameResponse::EasterEgg::onEasterEggGameClickLockSticker.Raise(0);
  EXPECT_TRUE(game->EffectObject()->ActiveSelf());
  EXPECT_TRUE(setting->record->haveFinishedOnce);
  EasterEggMemoryData::Instance()->ResetGame();
  EXPECT_FALSE(setting->record->haveFinishedOnce) << "a restart starts a record that can be celebrated again";
  EXPECT_EQ(setting->record->stickerRecords.size(), 0u);
  EXPECT_EQ(game->Strip()->FindItem(0)->Status(), Tessary::EggItemStatus::OnUi);
  // The handler writes to `shown`, which is destroyed before the host, so it is removed while the
  // vector still exists.
  Game::UI::UIManager::Instance()->onWindowShowImmediate.RemoveAll(&owner);
  EXPECT_TRUE(driver.Run({})) << "no exception on the way";
}

}  // namespace
}  // namespace desktop
