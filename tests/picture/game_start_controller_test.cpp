/*
 * Tests how a picture is entered, from StartGame down to the single loader. The controller tests
 * go through the real data layer, which has no pictures here, so their loads fail at once. The
 * loader tests hand a made-up cache entry to OnLoadFinish and then read the picture's state from
 * the shared state manager. A loader enters when it has both its data and, if it was told to wait,
 * the start event, in either order; entering sets ProcessingImageData and copies the player's and
 * the server's settings into PaintSetting.
 */
#include "picture/entering/game_start_controller.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <optional>
#include <string>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/prefs/game_prefs.h"
#include "data/config/server_values.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "framework/extensions/y_tools.h"
#include "picture/caches/image_data_cache.h"
#include "picture/container/image_data.h"
#include "picture/entering/game_start_load_state_manager.h"
#include "picture/entering/game_start_loader.h"
#include "picture/model/paint_setting.h"
#include "picture_test_support.h"
// After the picture fixture, whose base it would otherwise shadow.
#include "data/data_fixture.h"  // NOLINT

namespace Tessary {
namespace {

using State = GameStartLoadStateManager::LoadState;
using Phase = PaintInitProcessArgs::ProcessPhase;
using testing_support::LogCapture;

// Records each phase that the paint events announce, so that a test can compare the whole sequence
// and not just the last state.
class GameStartControllerTest : public testing::DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    GameResponse::Paint::onPaintInitProcess.Add(
        &listener, [this](const std::shared_ptr<PaintInitProcessArgs>& args) { phases.push_back(args->phase); });
  }
  void TearDown() override {
    // The handler writes to this fixture's phases, so it has to go before the fixture does.
    GameResponse::Paint::onPaintInitProcess.RemoveAll(&listener);
    DataTest::TearDown();
  }
  static std::shared_ptr<FD::ImageDataCache> Entry(const std::string& id) {
    auto entry = std::make_shared<FD::ImageDataCache>(id, std::make_shared<ImageData>());
    // The entry arrives with one reference held for the loader, so a count of 0 later means that
    // the loader released it.
    entry->Retain();
    return entry;
  }
  static State StateOf(const std::string& id) { return GameStartLoadStateManager::Instance()->GetState(id); }

  engine::Object listener;
  std::vector<Phase> phases;
};

TEST_F(GameStartControllerTest, APictureThatCannotBeHadFailsItsLoadAndIsLeftIdle) {
  LogCapture log;
  GameStartController& controller = *GameStartController::Instance();
  controller.StartGame("missing", false, true, false, true);
  // Both phases are there before any frame has run: the failure is reported inside StartGame
  // itself.
  EXPECT_EQ(phases, (std::vector<Phase>{Phase::LoadImageData, Phase::LoadImageDataFailed}));
  EXPECT_TRUE(log.Has("加载失败，请确认图片id是否正确，id = missing"));
  EXPECT_EQ(StateOf("missing"), State::Idle);
  EXPECT_FALSE(controller.IsPrepareStart());
  // The finished loader is not removed within StartGame; it is gone after the next frame.
  Frames(1);
  EXPECT_EQ(controller.LoaderCount(), 0u);
}

TEST_F(GameStartControllerTest, ASecondStartWhileTheFirstPreparesIsRefused) {
  // The state is set by hand as if the picture were still being worked on, which keeps the start
  // below from going ahead.
  GameStartLoadStateManager::Instance()->SetState("busy", State::ProcessingImageData);
  GameStartController& controller = *GameStartController::Instance();
  controller.StartGame("busy", false, true, false, true);
  EXPECT_TRUE(controller.IsPrepareStart()) << "it waits until the picture reads Idle";
  LogCapture log;
  controller.StartGame("other", false, true, false, true);
  EXPECT_TRUE(log.Has("Can't StartGame When m_IsPrepareStart == true"));

  // Leaving the painting of that picture sets it Idle, and the waiting start goes on.
  auto args = std::make_shared<ExitPaintArgs>();
  args->picNameID = "busy";
  GameResponse::Paint::onExitPaint(args);
  Frames(2);
  EXPECT_FALSE(controller.IsPrepareStart());
  // No phase is announced while a start waits, so a first phase of LoadImageData shows that the
  // load really began after the exit.
  EXPECT_EQ(phases.front(), Phase::LoadImageData);
}

TEST_F(GameStartControllerTest, WithTheStartEventTheDataWaitsAndEntersOnIt) {
  // The data layer's answers come by hand here: the catalogue of a test has no pictures.
  GameStartLoader waiting("owl");
  // A progress report alone sets the state, and isNet decides which: false gives the local one.
  waiting.OnLoadProgress({.isNet = false, .isOnStart = true});
  EXPECT_EQ(StateOf("owl"), State::LoadingImageDataFromLocal);

  GameStartLoader early("hen");
  early.TryEnterGameOnEvent();  // the event first: the load enters as soon as it ends
  early.OnLoadFinish(Entry("hen"), LoadResultType::Success);
  EXPECT_EQ(StateOf("hen"), State::ProcessingImageData);

  GameStartLoader late("elk");
  // The opposite order: this loader is told to wait, so the data that comes first is kept, and the
  // event enters with it.
  late.Start(false, false);
  late.OnLoadFinish(Entry("elk"), LoadResultType::Success);
  EXPECT_TRUE(late.IsWaiting());
  EXPECT_TRUE(late.HasKeptData());
  late.TryEnterGameOnEvent();
  EXPECT_EQ(StateOf("elk"), State::ProcessingImageData);
  EXPECT_FALSE(late.IsWaiting());
}

TEST_F(GameStartControllerTest, AStartEventAfterAFailedLoadEntersNothingAndLogsNoError) {
  GameStartLoader failed("missing");
  failed.Start(false, false);  // waits for the start event; the picture cannot be had
  EXPECT_EQ(phases, (std::vector<Phase>{Phase::LoadImageData, Phase::LoadImageDataFailed}));
  // Capturing begins after the load has failed, so only what the event itself logs is looked at.
  LogCapture log;
  failed.TryEnterGameOnEvent();
  EXPECT_FALSE(log.Has("_DoEnterGame error! picNameID = missing, imageData = null"));
  EXPECT_EQ(StateOf("missing"), State::Idle);
  EXPECT_FALSE(failed.IsWaiting());
}

TEST_F(GameStartControllerTest, AStoppedLoaderNeverEntersAndGivesItsDataBack) {
  GameStartLoader loader("fox");
  GameStartLoadStateManager::Instance()->SetState("fox", State::LoadingImageDataFromLocal);
  loader.ForceStop();  // a local read runs on
  const std::shared_ptr<FD::ImageDataCache> entry = Entry("fox");
  // The read could not be cut short and still delivers. The loader has to take the entry in order
  // to release it, but must not enter with it.
  loader.OnLoadFinish(entry, LoadResultType::Success);
  EXPECT_EQ(entry->referenceCount(), 0) << "given back";
  EXPECT_EQ(StateOf("fox"), State::Idle);
  EXPECT_TRUE(loader.IsFinishLoad());
  EXPECT_FALSE(loader.IsWaiting());
  // An event that comes after the stop must not bring the picture back either.
  loader.TryEnterGameOnEvent();
  EXPECT_EQ(StateOf("fox"), State::Idle);

  // Stopped after its data came while it waited for the event: Idle, and the kept data goes with it.
  GameStartLoader kept("owl");
  kept.Start(false, false);
  const std::shared_ptr<FD::ImageDataCache> owl = Entry("owl");
  kept.OnLoadFinish(owl, LoadResultType::Success);
  // Sets a loading state by hand, so that the Idle expected below can only come from ForceStop.
  GameStartLoadStateManager::Instance()->SetState("owl", State::LoadingImageDataFromLocal);
  kept.ForceStop();
  EXPECT_EQ(StateOf("owl"), State::Idle);
  kept.Dispose();
  // The reference is checked after Dispose, the last point at which the loader may still hold its
  // kept entry.
  EXPECT_EQ(owl->referenceCount(), 0);
}

TEST_F(GameStartControllerTest, EnteringTakesThePlayersFillAnimationAndHighlightFlashSettings) {
  // The file carries the test's name, so that other tests with preferences of their own do not
  // share it.
  const std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) /
      ("game_start_controller_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
       ".sqlite");
  // A file left by a run that broke off would bring its old settings along.
  std::filesystem::remove(file);
  ASSERT_TRUE(engine::Preferences::Open(file));
  struct Case {
    std::optional<bool> setting;
    bool animated;
  };
  // Without a setting it is on, on a device that is not a low-end one.
  for (const Case& test : {Case{false, false}, Case{std::nullopt, true}, Case{true, true}, Case{false, false}}) {
    if (test.setting) {
      Game::GamePrefs::SetBool("FillAnimationStatus", *test.setting);
    } else {
      Game::GamePrefs::DeleteKey("FillAnimationStatus");
    }
    // Set to the opposite of what is expected, so the check passes only if entering writes the
    // value; a leftover from the round before cannot pass for it.
    PaintSetting::AllowPaintTween = !test.animated;
    GameStartLoader loader("fox");
    loader.OnLoadFinish(Entry("fox"), LoadResultType::Success);
    EXPECT_EQ(PaintSetting::AllowPaintTween, test.animated) << (test.setting ? *test.setting ? "on" : "off" : "none");
    // Every round uses the same id, and the state manager outlives the loader, so the state is put
    // back by hand.
    GameStartLoadStateManager::Instance()->SetState("fox", State::Idle);
  }
  // The highlight blinks on every change while the player's flash setting is on, never while it is off.
  for (const bool flash : {true, false, true}) {
    Game::GamePrefs::SetBool("HighlightFlashStatus", flash);
    // Again the opposite of the expected value: with the flash on it starts from None and has to
    // become EveryTime.
    PaintSetting::roomGroupHighlightBlinkType =
        flash ? RoomGroupHighlightBlinkType::None : RoomGroupHighlightBlinkType::EveryTime;
    GameStartLoader loader("fox");
    loader.OnLoadFinish(Entry("fox"), LoadResultType::Success);
    EXPECT_EQ(PaintSetting::roomGroupHighlightBlinkType,
              flash ? RoomGroupHighlightBlinkType::EveryTime : RoomGroupHighlightBlinkType::None)
        << (flash ? "on" : "off");
    GameStartLoadStateManager::Instance()->SetState("fox", State::Idle);
  }
  // PaintSetting is static, so a value left here would reach the tests that run after this one.
  PaintSetting::roomGroupHighlightBlinkType = RoomGroupHighlightBlinkType::None;
  engine::Preferences::Close();
  // SQLite may keep a write-ahead log and a shared memory file beside the database; they go too,
  // after the connection is closed.
  for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file.string() + suffix);
}

// The painting's view reset follows the server's test group (its "B"), read at each entering, and every picture
// orders its colour groups by their number of regions.
TEST_F(GameStartControllerTest, EnteringTakesTheServersResetGroupAndTheColourGroupOrder) {
  // Answers for the reset key alone; any other key reads as not configured.
  struct Values final : ServerValues {
    std::optional<std::string> reset;
    std::optional<std::string> GetConfig(std::string_view key) const override {
      return key == kNewPicReset ? reset : std::nullopt;
    }
  } values;
  // The replacement lives on this function's stack, so the former proxy is kept and set again
  // before the function ends.
  ServerValues* const running = FD::RunningProxy<ServerValues>::Get();
  FD::RunningProxy<ServerValues>::Set(&values);
  // "B" comes first and last, so the switch is seen going off after it was on and on again after
  // it was off.
  for (const std::optional<std::string>& reset : {std::optional<std::string>("B"), {"A"}, {}, {"B"}}) {
    values.reset = reset;
    // An empty optional differs from "B" too, so without a server value this starts as true and
    // entering has to turn it off.
    PaintSetting::UseNewResetLogic = reset != "B";
    // Starts from another order, so that the expected one must have been set by entering, whatever
    // the server's group is.
    PaintSetting::roomGroupSortType = RoomGroupSortType::总面积最大的排前面;
    GameStartLoader loader("fox");
    loader.OnLoadFinish(Entry("fox"), LoadResultType::Success);
    EXPECT_EQ(PaintSetting::UseNewResetLogic, reset == "B") << reset.value_or("none");
    EXPECT_EQ(PaintSetting::roomGroupSortType, RoomGroupSortType::色块最多的排前面);
    GameStartLoadStateManager::Instance()->SetState("fox", State::Idle);
  }
  FD::RunningProxy<ServerValues>::Set(running);
  PaintSetting::UseNewResetLogic = false;
}

}  // namespace
}  // namespace Tessary
