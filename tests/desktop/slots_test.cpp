/*
 * Starts the whole game headless and checks that start-up has connected its layers, through the
 * static slots in one test and the replaceable interfaces in the other. Both wait for the main
 * window, then build a table of names and booleans and report each missing entry by name. The slot
 * test goes on to call a few slots and checks their answers for an idle home screen.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/app_prompts.h"
#include "commerce/analytics/catalogue_reports.h"
#include "commerce/slots.h"
#include "common/prompts/prompts.h"
#include "common/slots.h"
#include "data/analytics/analytics_reports.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/config/server_values.h"
#include "data/paths/ui_image_addresses.h"
#include "data/proxies/player_records.h"
#include "data/proxies/running_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/purchases/purchase_data_proxy.h"
#include "data/records/player_pictures.h"
#include "data/records/player_sign_in.h"
#include "desktop/journey_fixture.h"
#include "facades/slots.h"
#include "framework/slots.h"
#include "minigames/slots.h"
#include "picture/files/picture_files.h"
#include "picture/slots.h"
#include "ui/home/shell/game_main_window.h"

namespace desktop {
namespace {

using SlotsTest = journey::QuietHomeJourneyTest;

// Every slot of every level is filled once the game has started, and those filled for a screen read that screen.
TEST_F(SlotsTest, StartUpFillsEverySlot) {
  auto started = Host::Start(options_, {.headless = true});
  // A game that cannot start on this machine skips the test and gives the reason, so a skipped run
  // says nothing about the slots.
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  FixedFrames();
  // Slots filled for a screen may still be empty until that screen exists, so the table must not
  // be built before this wait ends.
  ASSERT_TRUE(StepUntil(**started, [] { return bool(Tessary::UI::GameMainWindow::instance); }));

  using namespace Tessary;
  // References to the slots themselves, so the checks and the calls below see what start-up
  // installed.
  const PaintEntry& entry = PictureSlots::paintEntry;
  const RecoveryPlayback& playback = PictureSlots::recoveryPlayback;
  // Each boolean is worked out once, while the vector is built. A slot that is a group of
  // functions counts as filled only if all the listed ones are set: recoveryPlayback without
  // playToEnd, for example, fails its whole row.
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
  // EXPECT rather than ASSERT, so one run names every empty slot.
  for (const auto& [name, filled] : slots) EXPECT_TRUE(filled) << name;
  // The checks below call through the slots, and calling an empty one would throw or crash instead
  // of giving a readable failure.
  if (testing::Test::HasFailure()) return;

  // On the home screen nothing is painted, the painting can take a picture and no puzzle's window is shown.
  EXPECT_FALSE(CommonSlots::paintingQuery());
  EXPECT_TRUE(entry.isIdle());
  EXPECT_EQ(PictureSlots::currentModel(), nullptr);
  // Two things are checked at once: the call answers false, and the callback it was given is not
  // run during it.
  EXPECT_FALSE(MinigameSlots::winSkeletonOpen([] { ADD_FAILURE() << "no win burst without the play window"; }));
}

// The interfaces by which a lower service reaches a higher one are each in place once the game has started, and
// are the app's own, not the stand-ins that answer before start-up.
TEST_F(SlotsTest, StartUpInstallsEveryInterface) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  FixedFrames();
  // As in the slot test, the interfaces are looked at only after the main window is up.
  ASSERT_TRUE(StepUntil(**started, [] { return bool(Tessary::UI::GameMainWindow::instance); }));

  using namespace Tessary;
  using FD::RunningProxy;
  const std::vector<std::pair<const char*, bool>> interfaces = {
      {"Prompts", dynamic_cast<AppPrompts*>(&Prompts::Current()) != nullptr},
      {"AnalyticsReports", dynamic_cast<CatalogueReports*>(&AnalyticsReports::Current()) != nullptr},
      {"PlayerRecords", FD::PlayerRecords::Loaded()},
      {"PlayerPictures", RunningProxy<FD::PlayerPictures>::Get() != nullptr},
      {"PlayerSignIn", RunningProxy<FD::PlayerSignIn>::Get() != nullptr},
      {"PlayerPremium", RunningProxy<FD::GzoDataProxy>::Get() && RunningProxy<FD::PurchaseDataProxy>::Get()},
      {"PictureFiles", FD::PictureFiles::Running() != nullptr},
      {"PictureCatalogue", RunningProxy<PictureCatalogue>::Get() != nullptr},
      {"UiImageAddresses", RunningProxy<FD::UiImageAddresses>::Get() != nullptr},
      {"ServerValues", RunningProxy<ServerValues>::Get() != nullptr},
  };
  for (const auto& [name, installed] : interfaces) EXPECT_TRUE(installed) << name;
}

}  // namespace
}  // namespace desktop
