/*
 * Opens the loading screen, its failure page, the wait mask and the timed covers, then checks what
 * they show and which events reach the navigation. No picture is loaded: Progress and Phase raise
 * the pipeline's own events by hand, and the open window reacts as it would to a load. Listeners
 * added in SetUp under one owner gather exit reasons and finished picture names into vectors that
 * the tests compare. Delays, tips and closing only move on when Step or StepSeconds runs frames,
 * so a test acts, steps past the delay it means to cross, and then looks.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/load_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "ui/paint/finish/finish_fixture.h"
#include "ui/paint/jigsaw/jigsaw_fixture.h"
#include "ui/paint/loading/panel_base_loading.h"
#include "ui/paint/loading/panel_load_faild.h"
#include "ui/paint/loading/panel_loading.h"
#include "ui/paint/loading/progress_bar_loading.h"
#include "ui/widgets/feedback/feedback_fixture.h"

// Last: its namespace would hide the test library's from the fixtures above.
#include "support/test_sdk.h"

namespace Tessary::UI {
namespace {

using Phase = PaintInitProcessArgs::ProcessPhase;
using ExitReason = LoadingViewExitArgs::ExitReason;

/// The loading screen shown for one picture, with the navigation's two events heard.
class LoadingTest : public FeedbackTest {
 protected:
  void SetUp() override {
    UseScratchDataDir();
    sdk = Tessary::testing::InstallTestSdk();  // Before anything asks for the SDK.
    FeedbackTest::SetUp();
    // The events are global and outlive the test, while this lambda holds the fixture. It is added
    // under owner_ so that TearDown can take it out again by that key.
    UIBridge::onLoadingViewExit.Add(
        &owner_, [this](const std::shared_ptr<LoadingViewExitArgs>& args) { exits.push_back(args->exitReason); });
    UIBridge::onLoadPaintPictureFinished.Add(
        &owner_,
        [this](const std::shared_ptr<LoadPaintPictureFinishedArgs>& args) { finished.push_back(args->picName); });
  }
  void TearDown() override {
    UIBridge::onLoadingViewExit.RemoveAll(&owner_);
    UIBridge::onLoadPaintPictureFinished.RemoveAll(&owner_);
    // SetUp adds nothing here. Tests add their own answers under the same owner, one of them
    // holding a local counter by reference, so the listener must not outlive the test.
    UIBridge::onRequestExitLoadingView.RemoveAll(&owner_);
    FeedbackTest::TearDown();
  }

  // Shows the screen through the window manager with the picture's name in its context data, and
  // runs two frames so that tests meet a window that has already been updated.
  engine::Ref<Panel_Loading> Open(const std::string& picName = "pic_7") {
    Game::UI::UIWindowContextData data;
    data.Add(Panel_Loading::kPicNameKey, picName);
    engine::Ref<Panel_Loading> loading = Manager().ShowWindow<Panel_Loading>(std::move(data));
    Step(2);
    return loading;
  }
  // Raises the event directly, so listeners have run by the time it returns. The progress is a
  // fraction, where 1 is the whole file, and onStart marks the beginning of a load.
  static void Progress(float progress, bool onStart = false, bool fromNet = true) {
    auto args = std::make_shared<ImageDataLoadProgressArgs>();
    args->progress = progress;
    args->isOnStart = onStart;
    args->isLoadFromNet = fromNet;
    GameResponse::Load::onImageDataLoadProgress(args);
  }
  static void Phase(PaintInitProcessArgs::ProcessPhase phase) {
    auto args = std::make_shared<PaintInitProcessArgs>();
    args->phase = phase;
    GameResponse::Paint::onPaintInitProcess(args);
  }
  // A node that is missing reads as inactive too. The tests that expect false for a name therefore
  // also expect true for it at another moment, which proves that the name is found.
  static bool Active(const engine::Component& window, std::string_view name) {
    engine::Ref<engine::Node> node = Find(window, name);
    return node && node->ActiveInHierarchy();
  }
  // The key goes down in one frame and up in the next, so each call is a fresh press and not a key
  // still held from the last one.
  static void PressBack() {
    engine::Input::FeedKey(engine::Key::Escape, true);
    Step();
    engine::Input::FeedKey(engine::Key::Escape, false);
    Step();
  }

  engine::Ref<Tessary::testing::TestSdk> sdk;
  // Only a key: listeners are added and removed under its address.
  engine::Object owner_;
  std::vector<ExitReason> exits;
  std::vector<std::string> finished;
};

TEST_F(LoadingTest, TheFileFillsNinetyPercentAndTheReadyModelGoesOnWithoutAnExit) {
  engine::Ref<Panel_Loading> loading = Open();
  ASSERT_TRUE(loading);
  Progress(0, true);
  Progress(1.0f);
  // The file alone reaches 90 of 100: a fraction of 1.0 gives 1.0 * 90 = 90.
  EXPECT_FLOAT_EQ(loading->TargetProgress(), 90);
  Progress(-0.5f);
  // A fraction of -0.5 would give -45 and is held at 0. The target also follows a lower value down
  // and does not stay at its highest.
  EXPECT_FLOAT_EQ(loading->TargetProgress(), 0);
  auto done = std::make_shared<PaintInitFinishArgs>();
  done->picNameID = "pic_7";
  GameResponse::Paint::onPaintInitFinish(done);
  // Time for the screen to finish and hide. The name must arrive through the finished event, with
  // no exit reason beside it.
  StepSeconds(0.6);
  EXPECT_EQ(finished, std::vector<std::string>{"pic_7"});
  EXPECT_TRUE(exits.empty());
  EXPECT_FALSE(loading->IsShown());
  // Once hidden the screen no longer follows the pipeline.
  GameResponse::Paint::onPaintInitFinish(done);
  EXPECT_EQ(finished.size(), 1u);
}

TEST_F(LoadingTest, OnlyTheFirstEntryIntoAPictureReportsItsLoadingSteps) {
  // Reporting depends on how often the player has entered the picture, so the count must not come
  // from an earlier test.
  FreshPlayer();
  auto done = std::make_shared<PaintInitFinishArgs>();
  done->picNameID = "pic_7";
  // One whole entry: open, start from local data, parse, finish, and time for the screen to close,
  // so that the second call opens it anew.
  const auto enter = [&] {
    Open();
    Progress(0, true, false);
    Phase(Phase::ProcessTexture);
    GameResponse::Paint::onPaintInitFinish(done);
    StepSeconds(0.6);
  };
  enter();
  EXPECT_EQ(sdk->Actions("act_picture_enter"),
            (std::vector<std::string>{"load_picture", "load_success", "show_coloring_page"}));
  DataHelper::RecordPictureEnterCount("pic_7");  // The painting screen counts the entry.
  enter();
  // The recorder keeps the actions of both entries. Three from the first and none from the second
  // still make 3.
  EXPECT_EQ(sdk->Actions("act_picture_enter").size(), 3u) << "a picture entered before reports nothing";
}

TEST_F(LoadingTest, TheWayBackAppearsOnlyForASlowLoadAndGoesForGoodOnceParsingStarts) {
  engine::Ref<Panel_Loading> loading = Open();
  int requests = 0;
  UIBridge::onRequestExitLoadingView.Add(&owner_, [&](const std::shared_ptr<RequestExitLoadingViewArgs>& args) {
    ++requests;
    // The answer is given inside the event, and false refuses the exit.
    args->onResultReply(false);
  });
  Progress(0, true);
  StepSeconds(3);
  Progress(0, true);  // A new start waits its 5 s again.
  StepSeconds(3);
  // Six seconds have passed since the first start but only three since the second, so the button
  // must still be hidden. Without the restart it would have appeared at five.
  EXPECT_FALSE(Active(*loading, "btn_back"));
  // The back key follows the same rule as the button: before the button shows, the key asks for
  // nothing.
  PressBack();
  EXPECT_EQ(requests, 0);
  // 3 + 2.2 = 5.2 s after the second start, just past the 5 s wait.
  StepSeconds(2.2);
  EXPECT_TRUE(Active(*loading, "btn_back"));
  EXPECT_FALSE(Active(*loading, "lb_networkTip"));
  // 5.2 + 3.1 = 8.3 s after the second start: the network tip comes later than the button, as the
  // check before this step shows.
  StepSeconds(3.1);
  EXPECT_TRUE(Active(*loading, "lb_networkTip"));
  PressBack();
  EXPECT_EQ(requests, 1);
  EXPECT_TRUE(loading->IsShown());  // Refused: the screen stays.
  Phase(Phase::ProcessTexture);
  EXPECT_FALSE(Active(*loading, "btn_back"));
  EXPECT_FALSE(Active(*loading, "lb_networkTip"));
  // Longer than either wait, so a timer left running after parsing began would have brought the
  // button back by now.
  StepSeconds(9);
  EXPECT_FALSE(Active(*loading, "btn_back"));
}

TEST_F(LoadingTest, AnAllowedBackExitsWithClickBack) {
  engine::Ref<Panel_Loading> loading = Open();
  UIBridge::onRequestExitLoadingView.Add(
      &owner_, [](const std::shared_ptr<RequestExitLoadingViewArgs>& args) { args->onResultReply(true); });
  Progress(0, true);
  StepSeconds(5.2);
  // Here the button itself is clicked, where the test before used the key.
  Click(Find(*loading, "btn_back"));
  StepSeconds(0.6);
  EXPECT_EQ(exits, std::vector<ExitReason>{ExitReason::ClickBack});
  EXPECT_FALSE(loading->IsShown());
}

TEST_F(LoadingTest, AFailedLoadShowsItsPageAndLeavesThePlayerAWayBack) {
  engine::Ref<Panel_Loading> loading = Open();
  Phase(Phase::LoadImageDataFailed);
  StepSeconds(0.6);
  // Exactly one reason: the failure is not reported a second time as a player's exit.
  EXPECT_EQ(exits, std::vector<ExitReason>{ExitReason::LoadingFailed});
  EXPECT_FALSE(loading->IsShown());
  // The test never shows this page itself. It is fetched from the manager because the failed load
  // must have opened it.
  engine::Ref<Panel_loadFaild> failed = Manager().GetWindow<Panel_loadFaild>();
  ASSERT_TRUE(failed);
  EXPECT_TRUE(failed->IsShown());
  Click(Find(*failed, "OkBtn"));
  StepSeconds(0.6);
  EXPECT_FALSE(failed->IsShown());
}

TEST_F(LoadingTest, TheTipsChangeEveryFourSecondsAndTheLastStays) {
  engine::Ref<Panel_Loading> loading = Open();
  // The node is looked up again at each call, so the text is the one on show at that moment.
  auto tip = [&] { return Find(*loading, "lb_tip")->GetComponent<engine::Label>()->Text(); };
  EXPECT_EQ(tip(), "Preparing paint and brushes...");
  StepSeconds(4.1);
  EXPECT_EQ(tip(), "Getting canvas ready...");
  // 4.1 + 8.1 = 12.2 s in all, past the changes due at 4, 8 and 12 s, and the last text has to be
  // still there.
  StepSeconds(8.1);
  EXPECT_EQ(tip(), "Almost there. Get ready to color it up!");
}

TEST_F(LoadingTest, TheWaitMaskClosesByItselfOnlyWhenAskedAndRestartsItsDelays) {
  // The arguments are spinner, notice, seconds until the close button shows, and seconds until the
  // mask closes by itself. A last value of 0 means that it never does, which the 30 s below
  // confirm.
  Panel_LoadingMask::ShowView(false, true, 1, 0);
  Step(2);
  engine::Ref<Panel_LoadingMask> mask = Manager().GetWindow<Panel_LoadingMask>();
  ASSERT_TRUE(mask);
  EXPECT_FALSE(Active(*mask, "btn_close"));
  StepSeconds(1.1);
  EXPECT_TRUE(Active(*mask, "btn_close"));
  StepSeconds(30);
  EXPECT_TRUE(mask->IsShown());
  Panel_LoadingMask::ShowView(false, false, 1, 3);
  // Checked before any frame runs: ShowView itself must hide the button left over from the first
  // showing.
  EXPECT_FALSE(Active(*mask, "btn_close")) << "shown again, it waits for its close button again";
  StepSeconds(2);
  Panel_LoadingMask::ShowView(false, false, 1, 3);  // Again while open: 3 s from now.
  StepSeconds(2);
  // Four seconds after the first of these two calls but two after the second, so the mask stands
  // only if its 3 s were started again. At 2 + 1.2 = 3.2 s it is gone.
  EXPECT_TRUE(mask->IsShown());
  StepSeconds(1.2);
  EXPECT_FALSE(mask->IsShown());
}

TEST_F(LoadingTest, TheWaitMaskCardClosesUpAroundWhatItShows) {
  struct Case {
    bool showLoading, showTxt;
  };
  for (const Case& shown : {Case{true, true}, Case{false, true}, Case{true, false}, Case{false, false}}) {
    SCOPED_TRACE(::testing::Message() << "spinner " << shown.showLoading << ", notice " << shown.showTxt);
    Panel_LoadingMask::ShowView(shown.showLoading, shown.showTxt, 0.5f, 0);
    // Past the 0.5 s wait for the close button, whose place is measured below.
    StepSeconds(1);
    engine::Ref<Panel_LoadingMask> mask = Manager().GetWindow<Panel_LoadingMask>();
    ASSERT_TRUE(mask);
    // As used here, corner 0 is the bottom left, 1 the top left and 2 the top right.
    const auto close = Find(*mask, "btn_close")->WorldCorners();
    ASSERT_TRUE(Active(*mask, "btn_close"));
    const bool card = shown.showLoading || shown.showTxt;
    EXPECT_EQ(Active(*mask, "rect_card"), card) << "no empty card";
    if (!card) {
      const auto panel = Find(*mask, "panel")->WorldCorners();
      // Opposite corners added together give twice the centre: edges at 100 and 140 make 240, for
      // a centre of 120. A tolerance of 1 thus allows the centres to differ by half a unit.
      EXPECT_NEAR(close[0].x + close[2].x, panel[0].x + panel[2].x, 1) << "the close button alone, in the middle";
      EXPECT_NEAR(close[0].y + close[2].y, panel[0].y + panel[2].y, 1);
    } else {
      const auto frame = Find(*mask, "rect_card")->WorldCorners();
      // The spinner sits above the notice. With both shown they are the top and bottom ones; with
      // a single one, both lookups find that same node.
      const auto top = Find(*mask, shown.showLoading ? "rect_loading" : "rect_notice")->WorldCorners();
      const auto bottom = Find(*mask, shown.showTxt ? "rect_notice" : "rect_loading")->WorldCorners();
      EXPECT_NEAR(frame[1].y - top[1].y, bottom[0].y - frame[0].y, 1) << "as much room above what it shows as below";
      EXPECT_GE(close[0].x, frame[0].x);
      EXPECT_LE(close[2].x, frame[2].x);
      EXPECT_LE(close[1].y, frame[1].y) << "the close button sits in the card";
      if (shown.showTxt) {
        const auto notice = Find(*mask, "rect_notice")->WorldCorners();
        EXPECT_LE(notice[2].x, close[0].x) << "the notice keeps clear of the close button";
      }
    }
    // The mask is one window shared by the four cases, so it is closed before the next case
    // starts.
    Panel_LoadingMask::HideView();
    StepSeconds(1);
  }
}

TEST_F(LoadingTest, TheCoverRunsItsActionOnlyWhenItClosesByItself) {
  int runs = 0;
  Panel_BackToGameLoading::ShowView([&] { ++runs; }, 1);
  Step(2);
  Manager().HideWindow<Panel_BackToGameLoading>(false);
  // Twice the cover's one second: hiding it early must also drop the pending action, not merely
  // delay it.
  StepSeconds(2);
  EXPECT_EQ(runs, 0);
  Panel_BackToGameLoading::ShowView([&] { ++runs; }, 1);
  StepSeconds(1.5);
  EXPECT_EQ(runs, 1);
  EXPECT_FALSE(Manager().GetWindow<Panel_BackToGameLoading>()->IsShown());
}

TEST_F(LoadingTest, TheEasedCoverSpeedsUpAndSaysOnceWhenFull) {
  engine::Ref<Panel_BaseLoading> cover = Manager().ShowWindow<Panel_BaseLoading>();
  ASSERT_TRUE(cover);
  int done = 0;
  cover->onProgressFinishHandler = [&] { ++done; };
  StepSeconds(1);
  EXPECT_FLOAT_EQ(cover->Progress(), 0.f);  // No target yet.
  cover->SetTargetProgress(100);
  // Speed is compared over two equal runs of frames. If the first ten reach 4, the next ten must
  // pass 8, which a constant speed would not do.
  Step(10);
  const float early = cover->Progress();
  Step(10);
  EXPECT_GT(cover->Progress() - early, early);  // The second ten frames go further than the first.
  StepSeconds(3);
  EXPECT_FLOAT_EQ(cover->Progress(), 100.f);
  EXPECT_FLOAT_EQ(cover->Percent(), 100.f);
  // A further second at 100 shows that the handler is not called again on later frames.
  StepSeconds(1);
  EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace Tessary::UI
