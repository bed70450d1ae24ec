#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "commerce/slots.h"
#include "common/slots.h"
#include "desktop/journey_fixture.h"
#include "facades/slots.h"
#include "framework/slots.h"
#include "minigames/slots.h"
#include "picture/slots.h"
#include "ui/home/shell/game_main_window.h"

namespace desktop {
namespace {

using SlotsTest = journey::QuietHomeJourneyTest;

// Every slot of every level is filled once the game has started, and those filled for a screen read that screen.
TEST_F(SlotsTest, StartUpFillsEverySlot) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  FixedFrames();
  ASSERT_TRUE(StepUntil(**started, [] { return bool(Tessary::UI::GameMainWindow::instance); }));

  using namespace Tessary;
  const PaintEntry& entry = PictureSlots::paintEntry;
  const RecoveryPlayback& playback = PictureSlots::recoveryPlayback;
  const std::vector<std::pair<const char*, bool>> slots = {
      {"FrameworkSlots::exceptionReporter", bool(Game::FrameworkSlots::exceptionReporter)},
      {"CommonSlots::paintingQuery", CommonSlots::paintingQuery != nullptr},
      {"CommonSlots::dayBookkeeping", CommonSlots::dayBookkeeping != nullptr},
      {"CommonSlots::configuredMusicName", bool(CommonSlots::configuredMusicName)},
      {"CommonSlots::sendMusicProperty", bool(CommonSlots::sendMusicProperty)},
      {"PictureSlots::paintEntry", entry.isIdle && entry.start && entry.releaseAnimatedData},
      {"PictureSlots::recoveryPlayback", playback.breakAndReset && playback.preprocessWithoutScene &&
                                             playback.paintTextureData && playback.play && playback.playToEnd &&
                                             playback.playbackTexture},
      {"PictureSlots::onGroupFinished", PictureSlots::onGroupFinished != nullptr},
      {"PictureSlots::currentModel", PictureSlots::currentModel != nullptr},
      {"PictureSlots::gridPosToWorldPos", PictureSlots::gridPosToWorldPos != nullptr},
      {"CommerceSlots::galleryClassName", bool(CommerceSlots::galleryClassName)},
      {"CommerceSlots::eventsWindowShowsNews", bool(CommerceSlots::eventsWindowShowsNews)},
      {"FacadeSlots::paintingSave", FD::FacadeSlots::paintingSave != nullptr},
      {"MinigameSlots::showPlayWindow", bool(MinigameSlots::showPlayWindow)},
      {"MinigameSlots::hidePlayWindow", bool(MinigameSlots::hidePlayWindow)},
      {"MinigameSlots::winSkeletonOpen", bool(MinigameSlots::winSkeletonOpen)},
  };
  for (const auto& [name, filled] : slots) EXPECT_TRUE(filled) << name;
  if (testing::Test::HasFailure()) return;

  // On the home screen nothing is painted, the painting can take a picture and no puzzle's window is shown.
  EXPECT_FALSE(CommonSlots::paintingQuery());
  EXPECT_TRUE(entry.isIdle());
  EXPECT_EQ(PictureSlots::currentModel(), nullptr);
  EXPECT_FALSE(MinigameSlots::winSkeletonOpen([] { ADD_FAILURE() << "no win burst without the play window"; }));
}

}  // namespace
}  // namespace desktop
