/*
 * Plays one journey through the running game: an animated picture is opened, painted to its end,
 * and left through the finish screen back to the gallery. The driver carries out short scripts,
 * and between them the test looks at which windows are shown and what the player's record says.
 * Each script relies on the screen the one before it reached, so a failed script ends the test.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "data/records/player_save_data.h"
#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/paint/finish/panel_paint_finish.h"
#include "ui/paint/panel_paint_view_third.h"
#include "ui/paint/replay/panel_playback_view.h"

namespace desktop {
namespace {

template <typename Window>
bool Shown() {
  // A window that does not exist and one that exists but is hidden both count as not shown.
  auto window = Game::UI::UIManager::Instance()->GetWindow<Window>();
  return window && window->IsShown();
}

using AnimatedFinishJourneyTest = journey::QuietHomeJourneyTest;

// An animated picture painted to its end by taps goes on living on the painting screen, whose next button leads on
// to the finish screen, and the finish screen's continue back home.
TEST_F(AnimatedFinishJourneyTest, TheNextButtonLeadsFromAFinishedAnimatedPictureToTheFinishScreenAndHome) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  std::ostringstream out;
  drive::Driver driver(**started, out);
  // One command stands on each line, and they run in order. Each wait-window comes before the
  // commands that need that window.
  engine::Status played =
      Play(driver,
           "wait-window GameMainWindow 60\nwait 3\ndismiss\ntap-text Animal\nwait 3\nopen owl_moonlit\n"
           "wait-window Panel_PaintView_Third 150\nwait 2\npaint all\nwait 4\n" +
               Shot("animated_finished"));
  ASSERT_TRUE(played) << played.message();
  EXPECT_TRUE(Shown<Tessary::UI::Panel_PaintView_Third>()) << "the finished picture stays to play its animation";
  EXPECT_FALSE(Shown<Tessary::UI::Panel_PlaybackView>());
  const Tessary::MyPictureInfo* owl = Tessary::DataHelper::GetMyPic("owl_moonlit");
  // Stops before the dereference below if the picture never entered the player's record.
  ASSERT_NE(owl, nullptr);
  EXPECT_TRUE(owl->isFinished) << "and it is recorded finished";

  played = Play(driver, "tap btn_next\nwait-window Panel_PaintFinish 60\nwait 4\n" + Shot("animated_finish_screen"));
  ASSERT_TRUE(played) << played.message() << "\n" << out.str();
  EXPECT_FALSE(Shown<Tessary::UI::Panel_PaintView_Third>());

  played = Play(driver, "tap btn_continue\nwait 3\n");
  ASSERT_TRUE(played) << played.message();
  EXPECT_FALSE(Shown<Tessary::UI::Panel_PaintFinish>());
  EXPECT_TRUE(Shown<Tessary::UI::GameMainWindow>()) << "continue leads back to the gallery";
  // An empty script adds no step of its own; it asks the driver once more whether all went well.
  EXPECT_TRUE(driver.Run({})) << "no exception on the way";
}

}  // namespace
}  // namespace desktop
