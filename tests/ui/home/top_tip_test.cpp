/*
 * Drives the top tip window through simulated time and checks when it opens, what it says and when
 * it folds away. Requests are announced with CheckSlowConnectTimer and answers arrive as the event
 * for a finished picture list, so no network is involved. The tests tell the window's state, which
 * changes at once, from the view's height, which needs some frames to follow.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "data/records/temp_picture_records.h"
#include "engine/anim/tween.h"
#include "engine/core/device.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui_state.h"
#include "facades/player/data_helper.h"
#include "framework/extensions/y_tools.h"
#include "framework/windows/ui_manager.h"
#include "support/test_sdk.h"
#include "ui/home/tips/top_tip_window.h"
#include "ui/widgets/tips/top_tips_controller.h"

namespace Tessary::UI {
namespace {

/// The game's own top tip window, shown over the real theme.
class TopTipWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::YTools::Init();
    testing::InstallTestSdk();
    engine::StartUiState();
    engine::Resources::Install();
    engine::Layouts::SetStyleFiles({"ui/theme"});
    engine::Device::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    tip = Game::UI::UIManager::Instance()->ShowWindow<TopTipWindow>();
    ASSERT_TRUE(tip);
    Seconds(1.5);  // Past the view's cool-down.
  }
  // Reachability is global, so it is put back here for whatever runs after the offline test.
  void TearDown() override {
    engine::Device::SetReachability(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    engine::Tweens::Clear();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
    engine::Preferences::DeleteAll();
  }
  // Runs frames of a sixtieth of a second without waiting in real time. Adding 0.5 rounds to the
  // nearest frame: 6.2 seconds are 372 frames, and a product just under a whole number loses none.
  static void Seconds(double seconds) {
    for (int i = 0; i < static_cast<int>(seconds * 60 + 0.5); ++i) engine::Frame::Run(1.0 / 60);
  }
  // Any height above zero counts as open, so a tip that is still folding is open too. That is why
  // the tests let half a second pass before they expect it closed.
  bool Open() const { return tip->TipView()->currentHeight() > 0; }
  std::string Text() const { return tip->TipView()->m_topTipsText->Text(); }
  static void ListArrives() {
    GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList(std::make_shared<FinishLoadNetPictureDataListArgs>());
  }

  engine::Ref<TopTipWindow> tip;
};

TEST_F(TopTipWindowTest, OfflineARequestSaysNetworkErrorAtOnceAndWatchesNothing) {
  engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
  tip->CheckSlowConnectTimer("Gallery - [PullDown] - [All]");
  // Type and record are set within the call itself; only the view needs the frames that follow.
  EXPECT_EQ(tip->CurrentType(), TopTipWindowType::NetError);
  EXPECT_FALSE(tip->IsWatching());
  EXPECT_EQ(tip->Record(), "Gallery - [PullDown] - [All]");
  Seconds(0.5);
  EXPECT_TRUE(Open());
  EXPECT_EQ(Text(), DataHelper::GetLocalizationText("Network error"));
  ListArrives();
  Seconds(0.5);
  EXPECT_FALSE(Open()) << "an answer folds the error away";
}

TEST_F(TopTipWindowTest, OnlyAnAnswerLaterThanSixSecondsShowsSlowConnection) {
  tip->CheckSlowConnectTimer("Daily - [PullUp]");
  Seconds(5);
  // The answer comes at 5 seconds, and the 3 seconds after it carry the clock to 8, past the limit
  // of six. A watch that the answer had not stopped would show its tip by then.
  ListArrives();
  tip->OpenAutoHide();
  Seconds(3);
  EXPECT_FALSE(Open()) << "a request that answers within 6 s shows nothing";

  tip->CheckSlowConnectTimer("Daily - [PullUp]");
  // Just past the limit the type has already changed and the watch has ended, while the view gets
  // another half second to unfold.
  Seconds(6.2);
  EXPECT_EQ(tip->CurrentType(), TopTipWindowType::SlowConnect);
  EXPECT_FALSE(tip->IsWatching());
  Seconds(0.5);
  EXPECT_TRUE(Open());
  EXPECT_EQ(Text(), DataHelper::GetLocalizationText("Slow connection"));
  // OpenAutoHide is not called in this half, so time alone does not close the tip.
  Seconds(3);
  EXPECT_TRUE(Open()) << "it stays until an answer comes";
  ListArrives();
  Seconds(0.5);
  EXPECT_FALSE(Open());
}

TEST_F(TopTipWindowTest, AnInformationalTipOutlivesAnswersAndStaysItsOneAndAHalfSeconds) {
  tip->ShowTip("Loading new pictures...", TopTipWindowType::Tips, true);
  ListArrives();
  Seconds(0.5);
  EXPECT_TRUE(Open()) << "list answers leave an informational tip";
  // The 1.5 seconds are counted from this call, not from ShowTip. The tip is looked at after 42
  // frames, when it must still be open, and again after 90, when it must be closed.
  tip->OpenAutoHide();
  Seconds(0.7);
  EXPECT_TRUE(Open()) << "not before 1.5 s";
  Seconds(0.8);
  EXPECT_FALSE(Open());
  EXPECT_FALSE(tip->IsAutoClosing());
}

}  // namespace
}  // namespace Tessary::UI
