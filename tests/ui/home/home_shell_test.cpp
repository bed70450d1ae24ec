/*
 * Drives the real home window with recording panels in its tab slots and checks what it tells
 * them, when, and where it puts them. SetUp copies the assets to a temporary folder, rewrites the
 * home layout there and points engine::Resources at the copy; Home() then opens the window and
 * Step advances it by fixed frames. The panels and the panel-change handler write to the shared
 * list `heard`, so one comparison checks the order of calls across panels and events. Engine state
 * and events outlive a test object, so TearDown empties them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/global/global_data.h"
#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/scene/fields.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui_state.h"
#include "framework/extensions/y_tools.h"
#include "framework/windows/ui_manager.h"
#include "support/test_sdk.h"
#include "ui/home/shell/game_main_panel_type_transfomer.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/home/shell/game_main_window_menu_item.h"
#include "ui/home/shell/i_game_main_panel.h"
#include "ui/home/tips/top_tip_window.h"

namespace Tessary::UI {
namespace {

namespace fs = std::filesystem;

/// What the panels and the window's events said, in order.
std::vector<std::string> heard;

/// A tab panel that writes down every call of the contract.
class TestPanel final : public engine::Component, public IGameMainPanel {
 public:
  // Reads the layout's type attribute, so one class can stand in for any of the four tabs.
  void Bind(engine::Fields& fields) override { fields("type", type); }
  void PanelInit() override { Say("init"); }
  void SetToTop() override { Say("top"); }
  void OnPanelInitEnd() override { Say("init end"); }
  void OnBeforeShow() override { Say("before show"); }
  void OnAfterShow() override { Say("after show"); }
  void OnBeforeHide() override { Say("before hide"); }
  void OnAfterHide() override { Say("after hide"); }
  void OnPanelDestory() override { Say("destroy"); }
  void RefreshOnClearCache() override { Say("clear cache"); }
  GameMainPanelType GetGameMainPanelType() const override { return static_cast<GameMainPanelType>(type); }

  int type = 0;

 private:
  // Puts the tab number first: tab 2 writes "2 before show", and lines from different panels can
  // be told apart in one list.
  void Say(const std::string& what) const { heard.push_back(std::to_string(type) + " " + what); }
};
ENGINE_COMPONENT(TestPanel);

/// Owns the test's handlers of the window's events.
class Ear final : public engine::Object {};

/// The home window's own layout with four test panels in place of the tabs, listed out of order.
std::string HomeLayoutWithTestPanels(const std::string& real) {
  std::string layout = real;
  const std::string panels = R"(<TestPanel id="p3" type="3" anchor="stretch"/>
  <TestPanel id="p0" type="0" anchor="stretch"/>
  <TestPanel id="p2" type="2" anchor="stretch"/>
  <TestPanel id="p1" type="1" anchor="stretch"/>)";
  // Every tab's include goes; the test panels take the first one's place.
  for (const char* tab : {"gallery", "events", "daily", "mine"}) {
    const size_t include = layout.find(std::string("<include id=\"") + tab + "\"");
    if (include == std::string::npos) continue;
    // The + 2 takes in the closing characters themselves, so the whole element is replaced. The
    // search relies on the include being self-closing.
    const size_t end = layout.find("/>", include) + 2;
    // Only the gallery's include becomes the four panels; the others become nothing. Each search
    // starts at the beginning of the text, so the change in length does not upset the next one.
    layout.replace(include, end - include, tab == std::string("gallery") ? panels : "");
  }
  const size_t list = layout.find("allPanels=\"");
  // The searched text is 11 characters long, opening quote included, so the search for the closing
  // quote starts at the value's first character.
  const size_t close = layout.find('"', list + 11);
  // The order 3, 0, 2, 1 differs from the bar order, so a window that merely kept the listed order
  // would fail the sorting test.
  layout.replace(list, close + 1 - list, "allPanels=\"#p3 #p0 #p2 #p1\"");
  return layout;
}

class HomeShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The list is shared by the whole file; lines left by an earlier test would shift comparisons
    // that count from its start.
    heard.clear();
    Game::YTools::Init();
    sdk = testing::InstallTestSdk();
    engine::StartUiState();
    const fs::path assets = engine::Resources::Root();
    // The process id keeps test processes that run at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("veyrin-home-shell-" + std::to_string(getpid()));
    fs::remove_all(root_);
    fs::create_directories(root_);
    // The copy lets the home layout be rewritten below without changing the assets it came from.
    for (const char* folder : {"ui", "skeletons", "anim"}) {
      fs::copy(assets / folder, root_ / folder, fs::copy_options::recursive);
    }
    const fs::path home = root_ / "ui/prefabs/home/game_main_window.xml";
    std::ifstream in(home);
    const std::string real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The text is already in `real`; the file is closed before it is opened again with trunc,
    // which empties it.
    in.close();
    std::ofstream(home, std::ios::trunc) << HomeLayoutWithTestPanels(real);
    engine::Resources::SetRoot(root_);
    engine::Resources::Install();
    engine::Layouts::ForgetStyles();
    engine::Layouts::SetStyleFiles({"ui/theme"});
    ear = engine::New<Ear>();
    // Writes a switch from position 0 to 2 as "start 0->2", in the same list as the panels' own
    // lines.
    UIBridge::onChangePanelStart.Add(ear.Get(), [](const std::shared_ptr<ChangePanelStartArgs>& a) {
      heard.push_back(fmt::format("start {}->{}", a->lastShowingIndex, a->curShowingIndex));
    });
  }
  void TearDown() override {
    UIBridge::onChangePanelStart.Clear();
    UIBridge::onChangePanelEnd.Clear();
    // A handler may capture a test's local by reference, as the one filling `bottoms` does, so it
    // must be gone before another test raises the event.
    UIResponse::onClickBottomMenue.Clear();
    engine::Tweens::Clear();
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
    engine::Preferences::DeleteAll();
    engine::Resources::UnloadAll();
    // One test sets this global to true; the reset also covers a test that stops before setting it
    // back.
    GlobalData::isNewUser = false;
    fs::remove_all(root_);
  }
  // Runs frames of 1/60 second whatever the real time, so frame counts are durations: 30 frames
  // are half a second, 192 are 3.2 seconds.
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) engine::Frame::Run(1.0 / 60);
  }
  engine::Ref<GameMainWindow> Home() {
    engine::Ref<GameMainWindow> home = Game::UI::UIManager::Instance()->ShowWindow<GameMainWindow>();
    Step(30);
    return home;
  }
  // Takes a position in bar order, not in layout order. The cast holds because the rewritten
  // layout lists only TestPanel objects.
  static engine::Node& Panel(GameMainWindow& home, int position) {
    return dynamic_cast<TestPanel*>(home.SortedPanels()[position])->GetNode();
  }

  fs::path root_;
  engine::Ref<Ear> ear;
  engine::Ref<testing::TestSdk> sdk;
};

TEST_F(HomeShellTest, PanelsAreSortedIntoBarOrderAndInitialisedInIt) {
  engine::Ref<GameMainWindow> home = Home();
  ASSERT_TRUE(home);
  ASSERT_EQ(home->SortedPanels().size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(static_cast<int>(home->SortedPanels()[i]->GetGameMainPanelType()), i);
  // Stops the test when fewer than ten lines exist, since begin() + 10 would then run past the
  // end. The ten are four inits, four init ends and the first tab's two show calls.
  ASSERT_GE(heard.size(), 10u);
  EXPECT_EQ(std::vector<std::string>(heard.begin(), heard.begin() + 10),
            (std::vector<std::string>{"0 init", "1 init", "2 init", "3 init", "0 init end", "1 init end", "2 init end",
                                      "3 init end", "0 before show", "0 after show"}));
  ASSERT_EQ(home->MenuItems().size(), 4u);
  EXPECT_EQ(home->MenuItems()[1]->GetNode().Name(), "menu_Feature");
  EXPECT_EQ(home->MenuItems()[1]->ObjTarget()->Name(), "Guide_Target_Feature") << "the events tab's tutorial target";
  EXPECT_EQ(home->GetCurSelectingPanelType(), GameMainPanelType::Gallery);
  EXPECT_TRUE(Panel(*home, 0).ActiveSelf());
  EXPECT_FALSE(Panel(*home, 2).ActiveSelf());
}

TEST_F(HomeShellTest, ASwitchSlidesForAThirdOfASecondAndIgnoresTapsMeanwhile) {
  engine::Ref<GameMainWindow> home = Home();
  std::vector<int> bottoms;
  UIResponse::onClickBottomMenue.Add(ear.Get(), [&bottoms](const std::shared_ptr<ClickBottomMenueArgs>& args) {
    bottoms.push_back(static_cast<int>(args->bottomMainMenue));
  });
  // Drops the lines from opening the window, so that the comparison below holds only what the
  // switch itself caused.
  heard.clear();
  EXPECT_TRUE(home->ChangeSelectPanel(GameMainPanelType::Daily, nullptr, false, true));
  EXPECT_TRUE(GameMainWindow::isTweeningPanel);
  // Checked before any frame runs: the switch makes these calls at once, while the two after calls
  // wait for the end of the slide.
  EXPECT_EQ(heard, (std::vector<std::string>{"start 0->2", "0 before hide", "2 before show"}));
  EXPECT_FLOAT_EQ(Panel(*home, 2).LocalPosition().x, 1080) << "a later tab comes in from the right";
  EXPECT_EQ(bottoms, std::vector<int>{1}) << "the daily panel is bottom-menu tab 1";
  EXPECT_FALSE(home->ChangeSelectPanel(3, nullptr, false, true)) << "refused while the slide runs";
  // A third of a second is 20 frames. After 10 the slide must still run; after 22 it must be over,
  // with two frames to spare.
  Step(10);
  EXPECT_TRUE(GameMainWindow::isTweeningPanel);
  Step(12);
  EXPECT_FALSE(GameMainWindow::isTweeningPanel);
  EXPECT_FALSE(Panel(*home, 0).ActiveSelf());
  EXPECT_NEAR(Panel(*home, 2).LocalPosition().x, 0, 0.01f);
  EXPECT_EQ(std::vector<std::string>(heard.end() - 2, heard.end()),
            (std::vector<std::string>{"0 after hide", "2 after show"}));
  EXPECT_EQ(home->GetCurSelectingPanelType(), GameMainPanelType::Daily);

  // From position 3 back to 1 the new panel comes from the left and the old one leaves to the right.
  ASSERT_TRUE(home->ChangeSelectPanel(3, nullptr, false, true));
  Step(30);
  ASSERT_TRUE(home->ChangeSelectPanel(1, nullptr, false, true));
  // Position 1 is lower than 3, so the new panel starts one screen width to the left and moves
  // from -1080 to 0.
  EXPECT_FLOAT_EQ(Panel(*home, 1).LocalPosition().x, -1080);
  Step(30);
  EXPECT_NEAR(Panel(*home, 1).LocalPosition().x, 0, 0.01f);
  EXPECT_EQ(bottoms.back(), static_cast<int>(BottomMainMenuType::Feature));
}

TEST_F(HomeShellTest, EveryShownTabIsReportedAndEachTabsFirstTapOnlyOnceARun) {
  engine::Ref<GameMainWindow> home = Home();
  // Opening the window already reports its first tab, without any tap.
  EXPECT_EQ(sdk->Actions("act_tab"), std::vector<std::string>{"show_gallery"});
  home->ChangePage(GameMainPanelType::Daily);
  // Half a second outlasts the slide, during which a further change would be refused.
  Step(30);
  home->ChangePage(GameMainPanelType::Gallery);
  Step(30);
  home->ChangePage(GameMainPanelType::Daily);
  Step(30);
  // Three changes give two clicks, as daily was tapped before. The gallery's first tap still
  // counts, although the tab was already shown at opening.
  EXPECT_EQ(sdk->Actions("v_home"), (std::vector<std::string>{"click_daily", "click_gallery"}));
  EXPECT_EQ(sdk->Actions("act_tab"),
            (std::vector<std::string>{"show_gallery", "show_daily", "show_gallery", "show_daily"}));
}

TEST_F(HomeShellTest, TheSelectedTabScrollsItsPanelToTheTopAndAMissingTabIsRefused) {
  engine::Ref<GameMainWindow> home = Home();
  heard.clear();
  // False means that no switch took place, even though the panel was told to scroll to the top.
  EXPECT_FALSE(home->ChangeSelectPanel(0, nullptr, false, true));
  EXPECT_EQ(heard, std::vector<std::string>{"0 top"}) << "no change events for the selected tab";
  // The four panels have positions 0 to 3, so 4 and -1 are the nearest numbers outside the range
  // on either side.
  EXPECT_FALSE(home->ChangeSelectPanel(4, nullptr, false, true));
  EXPECT_FALSE(home->ChangeSelectPanel(-1, nullptr, false, true));
  EXPECT_EQ(heard.size(), 1u);
}

TEST_F(HomeShellTest, RedPointsNeverShowToANewUserAndTheSlideHidesTheNewTabsPoint) {
  engine::Ref<GameMainWindow> home = Home();
  // The same SetRedPoint call is made twice with only this flag changed, so the flag alone decides
  // the outcome.
  GlobalData::isNewUser = true;
  home->SetRedPoint(GameMainPanelType::Mine, true);
  EXPECT_FALSE(home->MenuItems()[3]->IsRedPointShown());
  GlobalData::isNewUser = false;
  home->SetRedPoint(GameMainPanelType::Mine, true);
  EXPECT_TRUE(home->MenuItems()[3]->IsRedPointShown());
  ASSERT_TRUE(home->ChangeSelectPanel(3, nullptr, false, true));
  EXPECT_FALSE(home->MenuItems()[3]->IsRedPointShown()) << "no reward waits, so the recheck leaves it hidden";
}

TEST_F(HomeShellTest, ATabsRedPointPulsesThenHoldsStillUntilItsNextPulse) {
  engine::Ref<GameMainWindow> home = Home();
  home->SetRedPoint(GameMainPanelType::Mine, true);
  const engine::Ref<engine::Node> point = home->MenuItems()[3]->GetNode().FindChild("red_point");
  ASSERT_TRUE(point);
  // Two pulses of 1.6 seconds: each swells and settles within 0.45 of them, and the point then holds its size, so
  // that the home screen around it can stay still.
  int moving = 0;
  for (int frame = 0; frame < 192; ++frame) {
    Step();
    if (point->LocalScale() != glm::vec3(1)) ++moving;
  }
  EXPECT_GT(moving, 0);
  // A pulse may move for 28 frames, the 27 of its 0.45 seconds and one more, so at least 136 of
  // the 192 frames must show the resting scale of 1.
  EXPECT_LE(moving, 2 * 28);
}

TEST_F(HomeShellTest, TheHomeScreenMovesDownUnderAnOpeningTopTipAndASwitchFoldsTheTip) {
  engine::Ref<GameMainWindow> home = Home();
  // Opening the home window is enough to create the tip; the test does not show that window
  // itself.
  engine::Ref<TopTipWindow> tip = TopTipWindow::m_instance;
  ASSERT_TRUE(tip);
  Step(70);  // Past the tip view's cool-down.
  tip->ShowTip("Slow", TopTipWindowType::SlowConnect, true);
  Step(30);
  EXPECT_FLOAT_EQ(home->GetNode().OffsetMax().y, -100) << "fully open, the screen sits 100 lower";
  ASSERT_TRUE(home->ChangeSelectPanel(2, nullptr, false, true));
  Step(30);
  EXPECT_FLOAT_EQ(home->GetNode().OffsetMax().y, 0) << "a tab switch closes the tip";
}

TEST_F(HomeShellTest, FramesDrawnOnlyWhereTheRedPointPulsesOrATipSlidesInShowWhatWholeFramesWould) {
  // Drawing needs a graphics context even with no visible window; where none can be made the test
  // is skipped, not failed.
  auto window = engine::Window::Open({.size = {540, 960}, .headless = true, .frame_rate = 0});
  if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
  engine::Ref<engine::RenderSystem> render = engine::RenderSystem::Install();
  // Switched on before the home window opens, so the mismatch count read at the end covers the
  // window's frames from the first one.
  render->SetCheckingParts(true);
  engine::Ref<GameMainWindow> home = Home();
  home->SetRedPoint(GameMainPanelType::Mine, true);
  Step(192);
  EXPECT_GT(render->Counts().partial, 20) << "the red point's pulses are drawn in part";
  engine::Ref<TopTipWindow> tip = TopTipWindow::m_instance;
  ASSERT_TRUE(tip);
  // No extra wait for the tip's cool-down is needed, as 222 frames have run since the window was
  // opened.
  tip->ShowTip("Slow", TopTipWindowType::SlowConnect, true);
  Step(30);
  ASSERT_TRUE(home->ChangeSelectPanel(2, nullptr, false, true));
  Step(60);
  // Zero mismatches mean something only together with the checks on the partial and whole counts,
  // which prove that both ways of drawing took place.
  EXPECT_EQ(render->Counts().mismatched, 0);
  EXPECT_GT(render->Counts().whole, 0) << "the tip moves the whole screen down";
}

// The two enums number the tabs differently, so a cast between them would pick a wrong tab: daily
// is panel position 2 but bottom-menu tab 1.
TEST(HomeTabNumbers, TheTabNumberingsMapByName) {
  using T = GameMainPanelTypeTransfomer;
  EXPECT_EQ(T::GetTransformedType(BottomMainMenuType::Daily), GameMainPanelType::Daily);
  EXPECT_EQ(T::GetTransformedType(BottomMainMenuType::Mine), GameMainPanelType::Mine);
  EXPECT_EQ(T::GetTransformedType(BottomMainMenuType::Feature), GameMainPanelType::Feature);
  EXPECT_EQ(T::GetTransformedType(GameMainPanelType::Feature), BottomMainMenuType::Feature);
  EXPECT_EQ(T::GetTransformedType(GameMainPanelType::Daily), BottomMainMenuType::Daily);
  // 7 is no tab's number; it becomes the gallery.
  EXPECT_EQ(T::GetTransformedType(static_cast<GameMainPanelType>(7)), BottomMainMenuType::Gallery);
}

}  // namespace
}  // namespace Tessary::UI
