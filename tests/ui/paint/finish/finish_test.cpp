/*
 * Checks how the finish screens, the replay view, the watermark badge and the finish date behave
 * over time. The fixture listens to the exit events and records their arguments; a test opens a
 * window by picture name, steps time, clicks nodes found by name and compares what was recorded.
 * Many checks fall between two moments of an animation, so the step lengths are part of what is
 * tested. Most pictures are opened by name alone with no stored image, and only the test of the
 * flight back writes one.
 */
#include <gtest/gtest.h>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "engine/core/screen.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/time/date_time.h"
#include "net/config/server_config_helper.h"
#include "net/language/language_proxy.h"
#include "painting/playback/paint_playback_helper.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "ui/paint/finish/finish_fixture.h"
#include "ui/paint/finish/panel_paint_finish.h"
#include "ui/paint/finish/panel_wallpaper_finish.h"
#include "ui/paint/finish/water_mark_panel.h"
#include "ui/paint/replay/panel_playback_view.h"
#include "ui/paint/replay/pic_paint_date_component.h"
#include "ui/widgets/share/panel_share_tip.h"

namespace Tessary::UI {
namespace {

using FinishExit = PaintFinishViewExitArgs::ExitReason;

// Keeps what the exit events bring, so that tests can check how often a window left and with which
// arguments. Events that only one test needs are subscribed in that test but removed here.
class FinishTest : public FeedbackTest {
 protected:
  void SetUp() override {
    // Comes before the base class is set up, so that anything it reads or writes already goes to
    // the scratch directory.
    UseScratchDataDir();
    FeedbackTest::SetUp();
    UIBridge::onBeforePaintFinishViewExit.Add(
        &owner_, [this](const std::shared_ptr<PaintFinishViewExitArgs>& args) { before.push_back(args); });
    UIBridge::onAfterPaintFinishViewExit.Add(
        &owner_, [this](const std::shared_ptr<PaintFinishViewExitArgs>& args) { after.push_back(args); });
  }
  void TearDown() override {
    // The events are static and outlive the test, while the handlers hold this or a test's locals.
    // They are removed by owner before the base class tears down, so nothing can call into a
    // fixture that is gone.
    UIBridge::onBeforePaintFinishViewExit.RemoveAll(&owner_);
    UIBridge::onAfterPaintFinishViewExit.RemoveAll(&owner_);
    UIBridge::onAfterPaintViewExit.RemoveAll(&owner_);
    UIBridge::onDetailViewBtnClick.RemoveAll(&owner_);
    FeedbackTest::TearDown();
  }

  // Shows a finish window with nothing but the picture's name. A window type that is already
  // loaded may come back as the same object, which the tests for a second showing build on.
  template <typename T>
  engine::Ref<T> OpenFinish(const std::string& picName) {
    Game::UI::UIWindowContextData data;
    data.Add(Panel_FinishView::kPicNameKey, picName);
    return Manager().ShowWindow<T>(std::move(data));
  }
  static engine::Ref<engine::Node> Node(const engine::Component& window, std::string_view name) {
    return Find(window, name);
  }

  // Serves only as the identity under which handlers are added and removed.
  engine::Object owner_;
  // The shared pointers are kept rather than copies, so a test can tell whether both events
  // carried the same object.
  std::vector<std::shared_ptr<PaintFinishViewExitArgs>> before;
  std::vector<std::shared_ptr<PaintFinishViewExitArgs>> after;
  std::vector<DetailBtnType> clicks;
};

TEST_F(FinishTest, TheRoundButtonsPopInTurnAfterTheFlightAndContinueLeavesOnce) {
  engine::Ref<Panel_PaintFinish> finish = OpenFinish<Panel_PaintFinish>("pic_done");
  ASSERT_TRUE(finish);
  EXPECT_TRUE(finish->IsPlayingAnimation());
  // Just before the buttons' turn the whole panel is still switched off, not merely scaled to
  // zero.
  StepSeconds(0.68);
  EXPECT_FALSE(Node(*finish, "rect_btnPanel")->ActiveSelf());
  // The replay button waits for the replay, so it takes no slot: save grows first, share from 0.77 s.
  StepSeconds(0.05);
  EXPECT_GT(Node(*finish, "btn_save")->LocalScale().x, 0.f);
  EXPECT_FLOAT_EQ(Node(*finish, "btn_share")->LocalScale().x, 0.f);
  // This makes about 0.83 seconds in all, just past the 0.77 at which the share button starts to
  // grow.
  StepSeconds(0.1);
  EXPECT_GT(Node(*finish, "btn_share")->LocalScale().x, 0.f);
  StepSeconds(1.2);
  EXPECT_FALSE(finish->IsPlayingAnimation());
  // The replay button took no part in the popping, yet it has to be at full size as well, so that
  // it looks right once it appears.
  for (const char* name : {"btn_replay", "btn_save", "btn_share", "likeRoot"}) {
    EXPECT_NEAR(Node(*finish, name)->LocalScale().x, 1.f, 1e-4) << name;
  }
  Click(Node(*finish, "btn_continue"));
  StepSeconds(0.5);
  ASSERT_EQ(before.size(), 1u);
  ASSERT_EQ(after.size(), 1u);
  // Compares pointers: one arguments object goes through both events, so a change made by a
  // listener before the exit is seen by those after it.
  EXPECT_EQ(before[0], after[0]);
  EXPECT_EQ(after[0]->exitReason, FinishExit::ClickExit);
  EXPECT_EQ(after[0]->picName, "pic_done");
  EXPECT_FALSE(finish->IsShown());
  // A second look hears its events once, and the title rests hidden until it plays again.
  OpenFinish<Panel_PaintFinish>("pic_done");
  StepSeconds(2);
  Click(Node(*finish, "btn_continue"));
  StepSeconds(0.5);
  // One more exit, not two: a click handler left over from the first showing would make this 3.
  EXPECT_EQ(after.size(), 2u);
}

// Records every button event of a save as a photo and a share as a video, to check that the
// choices arrive under the right kind and in order.
TEST_F(FinishTest, SaveAndShareEachOfferAPhotoOrAVideo) {
  UIBridge::onDetailViewBtnClick.Add(
      &owner_, [this](const std::shared_ptr<DetailViewBtnClickArgs>& args) { clicks.push_back(args->btnType); });
  engine::Ref<Panel_PaintFinish> finish = OpenFinish<Panel_PaintFinish>("pic_done");
  ASSERT_TRUE(finish);
  StepSeconds(2.2);
  // Clicks a round button, waits for the tip to open, picks a choice and waits for the tip to
  // close, so the next button is not clicked through it. A failed ASSERT leaves only this lambda.
  auto choose = [&](const char* button, const char* choice) {
    Click(Node(*finish, button));
    StepSeconds(0.6);
    engine::Ref<Panel_ShareTip> tip = Manager().GetWindow<Panel_ShareTip>();
    ASSERT_TRUE(tip && tip->IsShown()) << button;
    Click(Find(*tip, choice));
    StepSeconds(0.6);
  };
  choose("btn_save", "btn_sharePhoto");
  choose("btn_share", "btn_shareVideo");
  // Each round trip reports twice: first the round button when the tip opens, then the choice made
  // in it.
  const std::vector<DetailBtnType> expected = {DetailBtnType::Save, DetailBtnType::SavePhoto, DetailBtnType::Share,
                                               DetailBtnType::ShareVideo};
  EXPECT_EQ(clicks, expected);
}

TEST_F(FinishTest, AWallpaperLeavesWithoutTheFlightAndTheBackKeyFirstClosesItsFullView) {
  engine::Ref<Panel_WallpaperFinish> finish = OpenFinish<Panel_WallpaperFinish>("wall_done");
  ASSERT_TRUE(finish);
  StepSeconds(2);
  ASSERT_TRUE(Node(*finish, "btn_fullView")->ActiveSelf());  // No replay could be made, so it shows at once.
  EXPECT_FALSE(Node(*finish, "waterMarkTemplate(Clone)") && Node(*finish, "waterMarkTemplate(Clone)")->ActiveSelf());
  Click(Node(*finish, "btn_fullView"));
  Step(2);
  EXPECT_TRUE(Node(*finish, "fullViewPanel")->ActiveSelf());
  // The key is held for two frames and then let go, so that the second press further down counts
  // as a new one. The first press may close only the full view; the second leaves the screen.
  engine::Input::FeedKey(engine::Key::Escape, true);
  Step(2);
  engine::Input::FeedKey(engine::Key::Escape, false);
  Step(2);
  EXPECT_FALSE(Node(*finish, "fullViewPanel")->ActiveSelf());
  EXPECT_TRUE(finish->IsShown());
  engine::Input::FeedKey(engine::Key::Escape, true);
  Step(2);
  engine::Input::FeedKey(engine::Key::Escape, false);
  StepSeconds(0.5);
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(after[0]->isWallPaper);
  // The transition may never have been created, in which case there is nothing to look up, or it
  // may exist unused. Both are fine for a wallpaper.
  auto transition = Manager().GetWindow<Panel_PaintFinishTransition>();
  EXPECT_FALSE(transition && transition->IsShown());
}

TEST_F(FinishTest, AnOrdinaryPictureFliesBackThroughTheTransition) {
  // The flight needs a real painted picture, so this one is stored first.
  WritePaintedPicture("pic_fly", PicTextureType::Paint_High, PicAspectType::Normal, 64, 64);
  engine::Ref<Panel_PaintFinish> finish = OpenFinish<Panel_PaintFinish>("pic_fly");
  StepSeconds(2);
  Click(Node(*finish, "btn_continue"));
  // The finish page left the painted image in the cache, so the flying picture has it at once.
  Step(1);
  auto transition = Manager().GetWindow<Panel_PaintFinishTransition>();
  ASSERT_TRUE(transition);
  EXPECT_TRUE(transition->IsShown());
  // The stored picture decodes off the main thread, which a busy machine may take a while to do.
  ASSERT_TRUE(StepUntil([&] { return !after.empty(); }));
  ASSERT_EQ(after.size(), 1u);
  EXPECT_TRUE(Node(*transition, "picRoot")->ActiveSelf());
  bool flown = false;
  // Nobody in this test answers the exit event, so the test itself starts the flight that a
  // listener would. Until then the transition stays up with its picture; at the end it calls back
  // and hides.
  transition->PlayPicAnimation({}, [&] { flown = true; });
  StepSeconds(0.7);
  EXPECT_TRUE(flown);
  EXPECT_FALSE(transition->IsShown());
}

TEST_F(FinishTest, TheReplayViewHandsOverOnSkipWithItsPictureAndFinishReason) {
  std::vector<std::shared_ptr<PaintViewExitArgs>> exits;
  UIBridge::onAfterPaintViewExit.Add(&owner_,
                                     [&](const std::shared_ptr<PaintViewExitArgs>& args) { exits.push_back(args); });
  Manager().PreLoadWindow<Panel_PaintFinish>();
  engine::Ref<Panel_PlaybackView> replay = Panel_PlaybackView::ShowView("pic_7", false);
  ASSERT_TRUE(replay);
  CornerInfo corners;
  corners.bottomLeft = {-100, -100, 0};
  corners.topRight = {100, 100, 0};
  replay->SetPicPosAndSize(corners);
  replay->PlayAnimation();
  // The skip comes while the replay is still under way. It must end like a replay watched to its
  // end: one exit, with the reason for a finished painting.
  StepSeconds(0.2);
  Click(Node(*replay, "btn_skip"));
  Step(2);
  ASSERT_EQ(exits.size(), 1u);
  EXPECT_EQ(exits[0]->exitReason, PaintViewExitArgs::ExitReason::PaintFinish);
  EXPECT_EQ(exits[0]->picName, "pic_7");
  EXPECT_FALSE(replay->IsShown());
}

// Shows and hides the badge at awkward moments. A new Show must go on from the present size, and
// must call off a Hide that has not yet shrunk the badge.
TEST_F(FinishTest, TheBadgeNeitherRestartsWhenShownAgainNorLeavesWhenShownDuringItsClose) {
  engine::Ref<engine::Node> node = engine::Node::Create("badge", root);
  node->AddComponent<engine::Button>();
  engine::Ref<WaterMarkPanel> badge = node->AddComponent<WaterMarkPanel>();
  badge->Init({}, true);
  EXPECT_FALSE(badge->isShown());
  badge->Show(WaterMarkType::WatchAdToRemoveWaterMark, true);
  StepSeconds(0.1);
  // The size partway through the growing. A restart would begin from nothing again and fall below
  // it in the next frame.
  const float halfway = node->LocalScale().x;
  badge->Show(WaterMarkType::WatchAdToRemoveWaterMark, true);
  Step();
  EXPECT_GE(node->LocalScale().x, halfway);
  StepSeconds(0.2);
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1.f);
  badge->Hide(true);
  StepSeconds(0.6);  // In the wait before it shrinks.
  badge->Show(WaterMarkType::WatchAdToRemoveWaterMark, true);
  // Long enough for the earlier Hide to have run to its end, as the plain Hide below does in the
  // same second. If it were still pending, the badge would be gone by now.
  StepSeconds(1);
  EXPECT_TRUE(badge->isShown());
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1.f);
  badge->Hide(true);
  StepSeconds(1);
  EXPECT_FALSE(badge->isShown());
  // Hidden while it still grows, then shown again during the wait before it shrinks: it stays.
  badge->Show(WaterMarkType::WatchAdToRemoveWaterMark, true);
  StepSeconds(0.1);
  badge->Hide(true);
  StepSeconds(0.3);
  badge->Show(WaterMarkType::WatchAdToRemoveWaterMark, true);
  StepSeconds(1);
  EXPECT_TRUE(badge->isShown());
  EXPECT_FLOAT_EQ(node->LocalScale().x, 1.f);
}

TEST_F(FinishTest, TheDailyTaskNamesItsGoalInItsText) {
  FD::DataManager& data = *FD::DataManager::Instance();
  data.languageProxy()->LoadBuiltinTables(
      R"({"English": {"finish pictures": "Finish {0} pictures", "finish area": "Paint {0} areas",
                      "finish colors": "Finish {0} colors"}})");
  data.dailyTaskDataProxy()->Load();
  const FD::DailyTask* task = DataHelper::GetDailyTask();
  ASSERT_TRUE(task);
  const std::string goal = std::to_string(task->totalCount);
  // The kind of task is not fixed by the test, so the expected text is built from the task that
  // was loaded. A normal task with a goal of 3 gives "Finish 3 pictures"; a kind not listed keeps
  // this fallback.
  std::string expected = "unknow";
  if (task->type == FD::DailyTaskType::Normal) expected = "Finish " + goal + " pictures";
  if (task->type == FD::DailyTaskType::FinishRoom) expected = "Paint " + goal + " areas";
  if (task->type == FD::DailyTaskType::FinishColor) expected = "Finish " + goal + " colors";
  engine::Ref<Panel_PaintFinish> finish = OpenFinish<Panel_PaintFinish>("pic_done");
  EXPECT_EQ(Node(*finish, "lb_title2")->GetComponent<engine::Label>()->Text(), expected);
}

TEST(PicPaintDate, AFinishDateReadsAsMonthDayAndYear) {
  const YTime::DateTime date = *YTime::DateTime::FromParts(2024, 3, 5, 12);
  // Noon keeps the day the same even if the time is read back some hours earlier or later.
  const int64_t stamp = GameUtil::GetTimestampFromDateTime(date);
  EXPECT_EQ(PicPaintDateComponent::FormatDate(std::to_string(stamp)), "March 05, 2024");
  // Text that is no number falls back to a timestamp of zero, which reads as the first day of
  // 1970.
  EXPECT_EQ(PicPaintDateComponent::FormatDate("not a time"), "January 01, 1970");
}

}  // namespace
}  // namespace Tessary::UI
