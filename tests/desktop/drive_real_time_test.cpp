#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <sstream>
#include <thread>

#include "desktop/drive/driver.h"
#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "engine/io/http.h"
#include "engine/io/load_request.h"
#include "framework/windows/ui_manager.h"
#include "ui/home/shell/game_main_window.h"

namespace desktop {
namespace {

/// The game in this process, driven by script lines once its home has settled.
class DriveRealTimeTest : public journey::QuietHomeJourneyTest {
 protected:
  /// Steps the game until the home screen is there and nothing loads any more.
  static bool ReachQuietHome(Host& host) {
    FixedFrames();
    return StepUntil(host, [] {
      auto manager = Game::UI::UIManager::InstanceNotAutoCreate();
      return manager && manager->IsWindowShown<Tessary::UI::GameMainWindow>() && engine::WebRequest::InFlight() == 0 &&
             engine::LoadRequest::InFlight() == 0;
    });
  }
};

TEST_F(DriveRealTimeTest, AWaitLastsAsLongAsAFileReadThatRunsMeanwhile) {
  auto started = Host::Start(options_, {.headless = true});
  if (!started) GTEST_SKIP() << "the game does not start here: " << started.message();
  Host& host = **started;
  ASSERT_TRUE(ReachQuietHome(host));
  std::ostringstream out;
  drive::Driver driver(host, out);
  // A picture file read and decoded on a busy machine takes its time on the I/O threads; the script's second of
  // waiting must cover it, as a second on the phone would.
  constexpr auto kReadTime = std::chrono::milliseconds(300);
  std::shared_ptr<engine::LoadRequest> read = engine::LoadRequest::Start(
      "slow picture file", [kReadTime](engine::detail::LoadState&) { std::this_thread::sleep_for(kReadTime); }, {});
  const engine::Status waited = Play(driver, "wait 1\n");
  ASSERT_TRUE(waited) << waited.message();
  EXPECT_TRUE(read->IsDone()) << "the wait ended before the read";
}

}  // namespace
}  // namespace desktop
