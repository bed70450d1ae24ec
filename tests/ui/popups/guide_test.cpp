/*
 * Runs guides against a small home scene built from layouts written to a temporary directory, and
 * checks the mask that darkens everything but the target. Taps and keys are fed as raw input and
 * frames are stepped by hand; the guide's callbacks append to one shared list, so the tests
 * compare the exact order of events. The fixture empties that list before each test. The last test
 * leaves guides aside and looks into the mask's mesh, triangle by triangle.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "common/events/keyed/c_event_manager.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/preferences.h"
#include "engine/io/resources.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "engine/ui_state.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/extensions/y_tools.h"
#include "framework/windows/ui_manager.h"
#include "framework/windows/ui_res_path.h"
#include "support/test_sdk.h"
#include "ui/popups/guide/basic_guide_panel.h"
#include "ui/popups/guide/guide_mask.h"

namespace Tessary::UI {
namespace {

/// What a guide did, in order.
std::vector<std::string> heard;

/// Two stages: tap the button "target" (or the object the test names), then any tap or the back key.
class TwoStageGuide final : public BasicGuidePanel {
 public:
  UI_RES_PATH("ui/guide_two");
  // Static, so that a test can change it before the guide exists; SetStages reads it when it adds
  // the first stage.
  static inline std::string target = "target";

 protected:
  void SetStages() override {
    guideSuccessAct = [](int step) { heard.push_back("success " + std::to_string(step)); };
    guideFailedAct = [](int step) { heard.push_back("failed " + std::to_string(step)); };
    guideBeginAct = [](int stage) { heard.push_back("begin " + std::to_string(stage)); };
    // Once this stage succeeds, the guide begins the next one without help. The second stage,
    // added with false, stays until the GUIDE_NEXT_STEP event is dispatched.
    AddStep(
        {}, target, GuideType::EnForce, [] { heard.push_back("stage 0 done"); }, true);
    AddStep(
        GuideType::AlwaysPass, [] { heard.push_back("stage 1 done"); }, false);
  }
};
ENGINE_COMPONENT(TwoStageGuide);

// Adds no stages of its own, which makes it the case of a guide with nothing to wait for.
class EmptyGuide final : public BasicGuidePanel {
 public:
  UI_RES_PATH("ui/guide_empty");
};
ENGINE_COMPONENT(EmptyGuide);

// The middle of the 1080 by 1920 canvas. The target is 200 units square, so it reaches 100 units
// to each side of this point and the corner point lies well outside it.
constexpr glm::vec2 kCentre{540, 960};
constexpr glm::vec2 kCorner{100, 100};

class GuideTest : public ::testing::Test {
 protected:
  void SetUp() override {
    heard.clear();
    Game::YTools::Init();
    testing::InstallTestSdk();
    engine::StartUiState();
    // The process id keeps test processes that run side by side out of each other's files.
    root_ = std::filesystem::temp_directory_path() / ("veyrin-guides-" + std::to_string(::getpid()));
    std::filesystem::remove_all(root_);
    Write("ui/prefabs/common/ui_root.xml", R"(<Node name="UI Root">
  <Canvas name="Canvas" class="CanvasScaler" reference_resolution="1080 1920"/>
</Node>)");
    // Every guide's layout names its class and lets its mask send its taps.
    const std::string guide = R"(<Canvas override_sorting="true" anchor="stretch" class="{}">
  <GuideMask id="guideMask" sendClickMessage="true" color="#33303A99"/>
</Canvas>)";
    // The class name fills the empty braces in the layout. The text is only known at run time, so
    // fmt::runtime is needed to get past the compile-time format check.
    Write("ui/guide_two.xml", fmt::format(fmt::runtime(guide), "TwoStageGuide"));
    Write("ui/guide_empty.xml", fmt::format(fmt::runtime(guide), "EmptyGuide"));
    Write("scenes/home.xml", R"(<Canvas name="Home" class="CanvasScaler" reference_resolution="1080 1920">
  <Image name="target" size="200 200" color="#FF74A8"/>
</Canvas>)");
    // The layouts have to be on disk before the root is set and the scene is loaded from it.
    engine::Resources::SetRoot(root_);
    engine::Resources::Install();
    engine::Layouts::SetStyleFiles({});
    const engine::Status loaded = engine::Scenes::LoadNow("home");
    ASSERT_TRUE(loaded) << loaded.message();
    Tessary::FD::DataManager::Instance()->LoadData();
    // Loading is spread over frames, so frames are run until it is done. The limit of 600 frames,
    // ten seconds of engine time, keeps a stalled load from hanging the run.
    for (int i = 0; i < 600 && !Tessary::FD::DataManager::Instance()->isDone(); ++i) Step();
  }
  void TearDown() override {
    // Scenes, routines and kept objects would otherwise carry over into the next test. They go
    // before the directory that their layouts came from.
    engine::Scenes::Clear();
    engine::Frame::Clear();
    engine::Routines::Clear();
    engine::DestroyAllKept();
    engine::Preferences::DeleteAll();
    std::filesystem::remove_all(root_);
  }
  void Write(const std::string& path, std::string_view text) {
    const std::filesystem::path file = root_ / path;
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary, so it is flushed and closed at the end of this statement and the
    // file is complete for whoever reads it next.
    std::ofstream(file, std::ios::binary) << text;
  }
  static void Step(int frames = 1) {
    // Every frame is a fixed sixtieth of a second, so 30 steps are half a second however fast the
    // machine is.
    for (int i = 0; i < frames; ++i) engine::Frame::Run(1.0 / 60);
  }
  // Press and release each get a frame of their own, so that the event system sees the button go
  // down before it comes up.
  static void Tap(glm::vec2 point) {
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
    Step();
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
    Step();
  }
  static Game::UI::UIManager& Manager() { return *Game::UI::UIManager::Instance(); }

  std::filesystem::path root_;
};

TEST_F(GuideTest, TappingTheTargetWalksTheStagesAndTheLastTapFinishesTheGuide) {
  engine::Ref<TwoStageGuide> guide = Manager().ShowWindow<TwoStageGuide>();
  Step(30);
  ASSERT_TRUE(Manager().IsWindowShown<TwoStageGuide>());
  Tap(kCorner);  // Off the target: the stage waits.
  Tap(kCentre);
  // The corner tap accounts for the failure. The tap on the target then runs the stage's own
  // action first, reports success second, and only after that begins stage 1.
  EXPECT_EQ(heard, (std::vector<std::string>{"begin 0", "failed 0", "stage 0 done", "success 0", "begin 1"}));
  EXPECT_EQ(guide->CurrentStep(), 1);
  // The second stage points the mask nowhere new, so the hole stays; it does not go on by itself.
  heard.clear();
  Tap(kCorner);
  Tap(kCentre);
  // The hole still lies over the target, so the corner tap fails here too and only the tap in the
  // middle completes the stage.
  EXPECT_EQ(heard, (std::vector<std::string>{"failed 1", "stage 1 done", "success 1"}));
  Tap(kCentre);  // Done already: neither action runs again.
  EXPECT_EQ(heard.size(), 3u);
  Game::CEventManager::Instance()->DispatchEvent_Auto(static_cast<int>(Game::CEventType::GUIDE_NEXT_STEP), 0);
  Step(30);
  EXPECT_FALSE(Manager().IsWindowShown<TwoStageGuide>());
  // The finished guide is recorded under its node's name, which can still be read because the
  // reference outlives the hiding.
  EXPECT_TRUE(DataHelper::CheckGuideStep(guide->GetNode().Name()));
}

TEST_F(GuideTest, AMissingTargetLeavesNoHoleAndAnyTapCounts) {
  TwoStageGuide::target = "no_such_button";
  engine::Ref<TwoStageGuide> guide = Manager().ShowWindow<TwoStageGuide>();
  Step(30);
  // Equal corners mean a hole without any size. The corner tap that fails when there is a target
  // then passes the stage.
  EXPECT_EQ(guide->GetBounds().min, guide->GetBounds().max);
  Tap(kCorner);
  EXPECT_EQ(guide->CurrentStep(), 1);
  // The back key passes a stage that lets it.
  engine::Input::FeedKey(engine::Key::Escape, true);
  Step();
  engine::Input::FeedKey(engine::Key::Escape, false);
  Step(30);
  EXPECT_FALSE(Manager().IsWindowShown<TwoStageGuide>());
}

TEST_F(GuideTest, AGuideWithoutStagesIsDoneAndHidesOnceShown) {
  engine::Ref<EmptyGuide> guide = Manager().ShowWindow<EmptyGuide>();
  Step(40);
  EXPECT_FALSE(Manager().IsWindowShown<EmptyGuide>());
  EXPECT_TRUE(DataHelper::CheckGuideStep(guide->GetNode().Name()));
  // A later show starts afresh.
  Manager().ShowWindow<EmptyGuide>();
  Step(40);
  EXPECT_FALSE(Manager().IsWindowShown<EmptyGuide>());
}

/// Whether a point of the mask's space lies in one of the triangles that its mesh darkens.
bool Darkened(GuideMask& mask, glm::vec2 point) {
  const engine::UIMesh& mesh = mask.Mesh();
  // The sign tells on which side of the line from a to b the point lies. For a at (0, 0), b at
  // (10, 0) and p at (5, 3) it is 10 * 3 - 0 * 5 = 30, so positive; with p at (5, -3) it is -30.
  auto side = [](glm::vec2 a, glm::vec2 b, glm::vec2 p) {
    return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
  };
  for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
    const glm::vec2 a(mesh.vertices[mesh.indices[i]].position), b(mesh.vertices[mesh.indices[i + 1]].position),
        c(mesh.vertices[mesh.indices[i + 2]].position);
    const float d1 = side(a, b, point), d2 = side(b, c, point), d3 = side(c, a, point);
    // A triangle collapsed to a line or a point can give three zeros. Without this skip it would
    // show no mixed signs below and count as covering the point.
    if (d1 == 0 && d2 == 0 && d3 == 0) continue;  // a degenerate triangle
    const bool negative = d1 < 0 || d2 < 0 || d3<0, positive = d1> 0 || d2 > 0 || d3 > 0;
    // Inside a triangle the three signs agree, whichever way its corners run, so only a mix of
    // both rules it out. A point exactly on an edge counts as darkened.
    if (!(negative && positive)) return true;
  }
  return false;
}

TEST_F(GuideTest, ARoundedHoleFollowsTheTargetsCornersAtItsScale) {
  engine::Ref<engine::Node> canvas = engine::Node::Create("mask canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->SetSizeDelta({1080, 1920});
  // A 400 x 200 card with corners of 40, shown at half size: a 200 x 100 hole with corners of 20.
  engine::Ref<engine::Node> card = engine::Node::Create("card", canvas);
  card->SetSizeDelta({400, 200});
  card->SetLocalScale({0.5f, 0.5f, 1});
  engine::Ref<engine::Node> node = engine::Node::Create("mask", canvas);
  node->SetSizeDelta({1080, 1920});
  engine::Ref<GuideMask> mask = node->AddComponent<GuideMask>();
  mask->SetTarget(card);
  // The hole reaches from -100 to 100 across and from -50 to 50 up, so this point lies one unit
  // inside both edges.
  EXPECT_FALSE(Darkened(*mask, {-99, -49})) << "a square hole leaves its corner open";
  mask->allowSliced = true;
  // The radius is given in the card's own units; at half scale, 40 becomes 20 on the mask.
  mask->slicedPara = 40;
  // The target is set again after the two settings change, and the checks below read the mesh with
  // the rounding in it.
  mask->SetTarget(card);
  // The lower left corner is rounded about (-80, -30). This point is 19 away in both directions,
  // about 26.9 in all and beyond the radius of 20, while (-85, -35) is only about 7.1 away and
  // stays open.
  EXPECT_TRUE(Darkened(*mask, {-99, -49})) << "the corner outside the rounding";
  EXPECT_TRUE(Darkened(*mask, {98, 48}));
  EXPECT_FALSE(Darkened(*mask, {-85, -35})) << "just inside the rounded corner";
  EXPECT_FALSE(Darkened(*mask, {0, 0})) << "the middle of the hole";
  EXPECT_FALSE(Darkened(*mask, {-99, 0})) << "the middle of an edge";
  EXPECT_TRUE(Darkened(*mask, {-150, 0})) << "beside the hole";
}

}  // namespace
}  // namespace Tessary::UI
