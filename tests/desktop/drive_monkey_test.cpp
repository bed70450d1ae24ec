/*
 * Checks how the random play and network commands are parsed, then runs scripts against the game
 * itself. One test drives a Host inside this process, where the returned status can be read
 * directly. The others go through RunDrive and judge a run by its exit status and by what it
 * printed. Each of those keeps its game data in a temporary folder named after the process id, so
 * test processes running side by side do not share progress.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "desktop/drive/driver.h"
#include "desktop/drive/script.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/shell/game_main_window.h"

namespace desktop {
namespace {

// The seed fills an unsigned 32-bit number: 4294967295 is the largest and must come through whole,
// while 4294967296 is refused below, as are a sign and a fraction. The seconds may be a fraction,
// such as 0.5, but not zero.
TEST(DriveMonkey, ReadsTheRandomPlayAndTheNetworkSwitch) {
  std::istringstream in("monkey 30 7\nmonkey 0.5 4294967295\nnetwork off\nnetwork on\n");
  auto script = drive::ParseScript(in, "monkey");
  ASSERT_TRUE(script) << script.message();
  ASSERT_EQ(script->size(), 4u);
  EXPECT_DOUBLE_EQ(std::get<drive::Monkey>((*script)[0].command).seconds, 30);
  EXPECT_EQ(std::get<drive::Monkey>((*script)[0].command).seed, 7u);
  EXPECT_EQ(std::get<drive::Monkey>((*script)[1].command).seed, 4294967295u);
  EXPECT_FALSE(std::get<drive::Network>((*script)[2].command).reachable);
  EXPECT_TRUE(std::get<drive::Network>((*script)[3].command).reachable);
  // Each row pairs a line with a fragment its error must contain, so the wording around the
  // fragment is free to change.
  const struct {
    const char* line;
    const char* says;
  } kBad[] = {
      {"monkey 30", "takes 2 numbers"},
      {"monkey 0 1", "above 0"},
      {"monkey 30 -1", "whole number"},
      {"monkey 30 1.5", "whole number"},
      {"monkey 30 4294967296", "whole number"},
      {"network", "on or off"},
      {"network down", "on or off"},
  };
  for (const auto& bad : kBad) {
    auto command = drive::ParseCommand(bad.line);
    ASSERT_FALSE(command) << bad.line;
    EXPECT_NE(command.message().find(bad.says), std::string::npos) << bad.line << ": " << command.message();
  }
}

/// The game in this process, on a fresh data folder with its local server.
class DriveMonkeyGameTest : public journey::QuietHomeJourneyTest {
 protected:
  /// Steps the game until the home screen is there.
  static bool ReachHome(Host& host) {
    FixedFrames();
    // A null manager counts as "not there yet", so the stepping goes on until the manager exists
    // and shows the home window.
    return StepUntil(host, [] {
      auto manager = Game::UI::UIManager::InstanceNotAutoCreate();
      return manager && manager->IsWindowShown<Tessary::UI::GameMainWindow>();
    });
  }
};

TEST_F(DriveMonkeyGameTest, AScriptStopsWhereThePlayerLeftTheGame) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  ASSERT_TRUE(ReachHome(**started));
  // The back key at home asks whether to leave; yes ends the game, and nothing after it can run.
  const engine::Status ran = Drive(**started, "wait 3\ndismiss\nback\nwait 1\ntap btn_ok\nwait 1\nwindows\n");
  ASSERT_FALSE(ran);
  EXPECT_NE(ran.message().find("line 7: windows: the game has ended"), std::string::npos) << ran.message();
}

// The status handed back is a wait status, not an exit code, so callers must take it apart with
// WIFEXITED and WEXITSTATUS; on Linux an exit code of 1 arrives as 256.
std::string RunDrive(const std::filesystem::path& folder, const std::string& script, int& status) {
  return journey::RunDrive(folder, "monkey", script, "", status);
}

TEST(DriveMonkeyPlay, DismissClosesACardRevealedOnTheFlipBoardAndThenTheBoard) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("veyrin-drive-monkey-flip-" + std::to_string(::getpid()));
  // Process ids are reused, so a folder may remain from an earlier run; emptying it keeps that
  // run's progress out of this one.
  std::filesystem::remove_all(folder);
  int status = 0;
  // The revealed card lies over the board, whose own close button waits until the card is closed.
  const std::string printed = RunDrive(folder,
                                       "wait-window GameMainWindow 120\nwait 4\ntap-text Let's flip\n"
                                       "wait-window Panel_ActvityFlipDetailView\nwait 6\ntap task_login\nwait 1.5\n"
                                       "tap card_0/card_btn\nwait 3\ndismiss\nwindows\n",
                                       status);
  // Checked along with the missing name below, because a run that broke off early would print no
  // window list and so would lack the board's name too.
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
  // The script holds a single dismiss after the card is turned, so that one command has to close
  // both the card and the board before windows prints its list.
  EXPECT_EQ(printed.find("Panel_ActvityFlipDetailView\n"), std::string::npos) << printed;
  std::filesystem::remove_all(folder);
}

// The taps go to fixed points on the screen, so a change to the layout of the home or theme page
// can break this script even when the windows themselves work.
TEST(DriveMonkeyPlay, APictureOpenedFromAThemesPageIsPaintedInFullView) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("veyrin-drive-monkey-theme-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  int status = 0;
  // The featured tab, its first theme, and that theme's first picture.
  const std::string printed = RunDrive(folder,
                                       "wait-window GameMainWindow 120\nwait 3\ndismiss\ntap-at 243 1094\nwait 2\n"
                                       "tap-at 315 453\nwait-window Panel_FeatureThemeDetailView_New\nwait 3\n"
                                       "tap-at 173 778\nwait-window Panel_PaintView_Third 60\nwait 3\nwindows\n",
                                       status);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << printed;
  // The position matters as well as the presence: the search below starts here, so only a theme
  // page listed after the painting screen, and so lying over it, counts as a failure. Without the
  // assertion, a missing painting screen would make that search start at npos, find nothing and
  // pass.
  const size_t shown = printed.find("Panel_PaintView_Third\n");
  ASSERT_NE(shown, std::string::npos) << printed;
  EXPECT_EQ(printed.find("Panel_FeatureThemeDetailView_New", shown), std::string::npos)
      << "the theme's page, a pop-up, would lie over the painting screen:\n"
      << printed;
  std::filesystem::remove_all(folder);
}

TEST(DriveMonkeyPlay, AFewSeedsPlayWithoutAFaultAndFindTheWayHome) {
  const std::filesystem::path folder =
      std::filesystem::temp_directory_path() / ("veyrin-drive-monkey-play-" + std::to_string(::getpid()));
  // The folder is emptied for each seed, so no seed inherits what another one played, and a
  // failing seed can be run again alone from the same start.
  for (const int seed : {11, 12, 13}) {
    std::filesystem::remove_all(folder);
    int status = 0;
    const std::string printed = RunDrive(
        folder, "wait-window GameMainWindow 120\nwait 3\ndismiss\nmonkey 40 " + std::to_string(seed) + "\n", status);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "seed " << seed << ":\n" << printed;
    // An exit code of zero does not by itself show that the play came back, so the printed mark is
    // required too.
    EXPECT_NE(printed.find("# home"), std::string::npos) << "seed " << seed << " played to its end";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace desktop
