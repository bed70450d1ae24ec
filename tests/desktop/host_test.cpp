/*
 * Starts the desktop host headless on a temporary assets folder with one hand-written scene, and
 * checks how it takes scripted taps, a second start and SIGTERM. SetUp builds the folder and the
 * options, StartOrSkip turns them into a running host, and JourneyTest::Drive plays scripts on it.
 * A probe component on the scene's canvas appends the app-wide hooks to a list shared by the whole
 * file, which the tests then compare in order.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <csignal>
#include <fstream>
#include <string>
#include <vector>

#include "desktop/host.h"
#include "desktop/journey_fixture.h"
#include "engine/core/settings.h"
#include "engine/io/file.h"
#include "engine/io/image.h"
#include "engine/io/resources.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/toggle.h"

namespace desktop {
namespace {

// Kept outside the fixture because the scene creates the probe, so a test holds no probe object to
// ask. SetUp empties it, or hooks from one test would count in the next.
std::vector<std::string> heard;

/// Writes down the app-wide hooks, as the savers that listen for them do.
class HookProbe : public engine::Component {
 public:
  void OnApplicationPause(bool paused) override { heard.push_back(paused ? "pause" : "resume"); }
  void OnApplicationQuit() override { heard.push_back("quit"); }
};
ENGINE_COMPONENT(HookProbe);

// `hidden` and `cover` have the same size and position, and `cover` comes later, so it lies on top
// and must take the tap meant for that spot.
constexpr const char* kScene = R"(<Scene>
  <Canvas name="UI" class="CanvasScaler HookProbe">
    <Image name="bg" anchor="stretch" color="#FBF8F4"/>
    <Toggle name="switch" size="300 120" pos="0 -400" is_on="false">
      <Image name="track" anchor="stretch" color="#FF74A8"/>
    </Toggle>
    <Toggle name="hidden" size="300 120" pos="0 400" is_on="false">
      <Image name="hidden_track" anchor="stretch" color="#4CC38A"/>
    </Toggle>
    <Image name="cover" size="300 120" pos="0 400" color="#6C8CFF"/>
  </Canvas>
</Scene>)";

/// A copy of the game's assets, by links, with one scene of our own.
class HostTest : public testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    folder_ = std::filesystem::temp_directory_path() / ("veyrin-host-" + std::to_string(::getpid()));
    const auto assets = folder_ / "assets";
    std::filesystem::create_directories(assets / "scenes");
    // Everything but `scenes` is linked. That folder is a real one, so writing probe.xml below
    // does not reach through a link into the game's own assets.
    for (const auto& entry : std::filesystem::directory_iterator(engine::Resources::Root())) {
      if (entry.path().filename() != "scenes")
        std::filesystem::create_symlink(entry.path(), assets / entry.path().filename());
    }
    ASSERT_TRUE(engine::WriteFileAtomic(assets / "scenes" / "probe.xml", std::string_view(kScene)));
    options_.data_dir = folder_ / "data";
    options_.sets = {"assets.dir=" + assets.string(), "start.scene=probe"};
  }
  void TearDown() override {
    engine::Settings::Clear();
    // Removes the links themselves, not the assets they point to.
    std::filesystem::remove_all(folder_);
  }

  // A start that fails without the word "scene" in its message is put down to the machine and
  // leaves its reason in `skipped_`. A failure that mentions a scene fails the test, but also
  // returns null, so callers must check for null in both cases.
  std::unique_ptr<Host> StartOrSkip() {
    auto host = Host::Start(options_, {.headless = true});
    if (!host && host.message().find("scene") == std::string::npos) {
      skipped_ = host.message();
      return nullptr;
    }
    EXPECT_TRUE(host) << host.message();
    return host ? std::move(*host) : nullptr;
  }

  std::filesystem::path folder_;
  Options options_;
  std::string skipped_;
};

TEST_F(HostTest, TapsGoThroughTheHitTestAndTheEndOfTheScriptPausesThenQuits) {
  auto host = StartOrSkip();
  if (!host) GTEST_SKIP() << "no headless GL here: " << skipped_;
  const auto shot = folder_ / "shot.png";
  std::string tree;
  // The point 324 336 is the middle of `cover`: half of the 648 pixels across, and 240 pixels from
  // the middle of 1152, which is the 400 of its `pos` at 0.6 pixels a unit.
  ASSERT_TRUE(
      journey::JourneyTest::Drive(*host, "tap UI/switch\ntap-at 324 336\ntree\nshot " + shot.string() + "\n", &tree));
  EXPECT_TRUE(engine::Scenes::Find("UI/switch")->GetComponent<engine::Toggle>()->IsOn());
  EXPECT_FALSE(engine::Scenes::Find("UI/hidden")->GetComponent<engine::Toggle>()->IsOn())
      << "the image drawn over it takes the tap";
  EXPECT_NE(tree.find("UI/switch ["), std::string::npos) << tree;
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "quit"}));

  auto bytes = engine::ReadFile(shot);
  ASSERT_TRUE(bytes);
  auto image = engine::DecodeImage(*bytes, "shot");
  ASSERT_TRUE(image);
  EXPECT_EQ(image->width, 648);
  EXPECT_EQ(image->height, 1152);
}

TEST_F(HostTest, ASecondRunOnTheSameDataIsRefusedAndABadLineSaysWhere) {
  auto host = StartOrSkip();
  if (!host) GTEST_SKIP() << "no headless GL here: " << skipped_;
  // The first host is still alive here and both use the same `data_dir`, which is what the refusal
  // rests on.
  auto second = Host::Start(options_, {.headless = true});
  ASSERT_FALSE(second);
  EXPECT_NE(second.message().find("already running"), std::string::npos) << second.message();

  const struct {
    const char* script;
    const char* says;
  } kFailures[] = {
      {"wait 0.1\ntap no_such_button\n", "line 2: tap no_such_button: no visible node 'no_such_button'"},
      {"windows\nwait-window GameMainWindow 0.1\n", "line 2: wait-window GameMainWindow 0.1: no window GameMainWindow"},
  };
  for (const auto& failure : kFailures) {
    engine::Status failed = journey::JourneyTest::Drive(*host, failure.script);
    ASSERT_FALSE(failed) << failure.script;
    EXPECT_NE(failed.message().find(failure.says), std::string::npos) << failed.message();
  }
}

TEST_F(HostTest, SigtermDeliversThePauseBeforeAnythingIsTornDown) {
  auto host = StartOrSkip();
  if (!host) GTEST_SKIP() << "no headless GL here: " << skipped_;
  ASSERT_TRUE(host->Step());
  std::raise(SIGTERM);
  bool running = true;
  // The signal does not end the process: the host notices it while stepping and answers false, for
  // which ten frames are allowed.
  for (int frame = 0; frame < 10 && running; ++frame) running = host->Step();
  EXPECT_FALSE(running);
  EXPECT_EQ(heard, (std::vector<std::string>{"pause", "quit"}));
  EXPECT_TRUE(engine::Scenes::Find("UI/switch")) << "the scene still stands when the pause is heard";
}

}  // namespace
}  // namespace desktop
