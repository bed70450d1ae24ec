/*
 * Tests the tutorial guides, windows that point at a named control on the screen below. A tap on
 * the control ends the guide and runs its action, while a tap beside it just ends the guide.
 * PlaceTarget puts a control in the middle of the screen, Tap feeds the mouse input, and
 * PageHearer records what the guides ask of the home screen through UIBridge. One test uses the
 * real settings page instead and compares where things lie.
 */
#include <gtest/gtest.h>

#include <array>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/guide/guide_data_proxy.h"
#include "engine/core/input.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/ui_image.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "ui/popups/account/panel_account_login_choice.h"
#include "ui/popups/popup_fixture.h"
#include "ui/popups/settings/panel_game_setting.h"
#include "ui/popups/tutorial/tutorial_guides.h"

namespace Tessary::UI {
namespace {

// A 200 by 200 target centred here spans 440 to 640 across and 860 to 1060 in height, so this
// point hits it and kCorner misses it.
constexpr glm::vec2 kCentre{540, 960};
constexpr glm::vec2 kCorner{100, 100};

// Listens in place of the home screen. Pages are kept in the order asked for, so a test can check
// both which page was requested and that it was requested once.
class PageHearer final : public engine::Object {
 public:
  std::vector<GameMainPanelType> pages;
  int scrolls = 0;
  void OnPage(const std::shared_ptr<RequestPageChangeArgs>& args) { pages.push_back(args->type); }
  void OnScroll(const std::shared_ptr<RequestScrollToEventViewArgs>&) { ++scrolls; }
};

class TutorialGuidesTest : public PopupTest {
 protected:
  void SetUp() override {
    PopupTest::SetUp();
    hearer = engine::New<PageHearer>();
    UIBridge::onRequestPageChange.Add(hearer.Get(), &PageHearer::OnPage);
    UIBridge::onRequestScrollToEventView.Add(hearer.Get(), &PageHearer::OnScroll);
  }
  void TearDown() override {
    // The events are static and outlast the fixture, so the listener comes off them before it is
    // released with the test.
    UIBridge::onRequestPageChange.RemoveAll(hearer.Get());
    UIBridge::onRequestScrollToEventView.RemoveAll(hearer.Get());
    PopupTest::TearDown();
  }
  /// A control of the home screen that a guide points at, in the middle of the screen.
  engine::Ref<engine::Node> PlaceTarget(const char* name) {
    // A guide looks for its target by name, so callers pass that guide's own kTarget.
    engine::Ref<engine::Node> target = engine::Node::Create(name, root->Child(0));
    target->SetSizeDelta({200, 200});
    target->AddComponent<engine::UIImage>();
    return target;
  }
  static void Tap(glm::vec2 point) {
    // Press and release get a step each, so that they fall in separate frames.
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
    Step();
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
    Step();
  }
  engine::Ref<PageHearer> hearer;
};

TEST_F(TutorialGuidesTest, ATapOnTheEventsTabSwitchesToIt) {
  PlaceTarget(Guide_ClickEventMenuItem::kTarget);
  ASSERT_TRUE(Manager().ShowWindow<Guide_ClickEventMenuItem>());
  StepSeconds(1);
  // The step is recorded at the show, before the tap, so a guide left unanswered still counts as
  // seen.
  EXPECT_TRUE(DataHelper::CheckGuideStep(Guide_ClickEventMenuItem::kRecordKey));
  Tap(kCentre);
  StepSeconds(1);
  EXPECT_EQ(hearer->pages, std::vector<GameMainPanelType>{GameMainPanelType::Feature});
  EXPECT_FALSE(Manager().IsWindowShown<Guide_ClickEventMenuItem>());
}

TEST_F(TutorialGuidesTest, ATapOnTheAccountRowOpensTheSignInChoice) {
  PlaceTarget(Guide_AccountBtn::kTarget);
  ASSERT_TRUE(Manager().ShowWindow<Guide_AccountBtn>());
  StepSeconds(1);
  EXPECT_TRUE(DataHelper::CheckGuideStep(Guide_AccountBtn::kRecordKey));
  Tap(kCentre);
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Guide_AccountBtn>());
  EXPECT_TRUE(Manager().IsWindowShown<Panel_AccountLoginChoice>());
  Manager().HideWindow<Panel_AccountLoginChoice>(false);
}

TEST_F(TutorialGuidesTest, TheFirstSettingsPageSignedOutPointsTheGuideAtTheAccountBlock) {
  // A fresh guide record: no step taken yet.
  FD::DataManager::Instance()->guideProxy()->Load();
  // Nothing in this test shows the guide itself: opening the settings page has to bring it up.
  Panel_GameSetting::ShowView("gallery", GameSettingViewType::normal);
  StepSeconds(2);
  engine::Ref<Guide_AccountBtn> guide = Manager().GetWindow<Guide_AccountBtn>();
  ASSERT_TRUE(guide && guide->IsShown());
  engine::Ref<Panel_GameSetting> page = Manager().GetWindow<Panel_GameSetting>();
  ASSERT_TRUE(page);
  const auto middle = [](const engine::Node& node) {
    // Corners 0 and 1 are the lower and upper ends of the left edge, so their mean is the height
    // of the node's middle.
    const auto corners = node.WorldCorners();
    return (corners[0].y + corners[1].y) / 2;
  };
  EXPECT_NEAR(middle(*Find(*guide, "rect_switchRoot0")), middle(*Find(*page, Guide_AccountBtn::kTarget)), 0.5f);
  // The prompt's bubble leaves in view the block's own texts, the heading under it and the first row's label.
  const auto bubble = Find(*guide, "txt_unlogined")->Parent()->WorldCorners();
  // The guide and the page both have a node named txt_unlogined. The bubble came from the guide's;
  // this loop looks in the page.
  for (const char* name : {"txt_unlogined", "loginBtn", "lb_painting", "item_AutoSwitch_title"}) {
    const auto label = Find(*page, name)->WorldCorners();
    // Two boxes are apart when one lies wholly below, above, left or right of the other. Touching
    // edges count as apart: a bubble with its top at 200 clears a label with its bottom at 200.
    const bool apart = bubble[1].y <= label[0].y || bubble[0].y >= label[1].y || bubble[2].x <= label[0].x ||
                       bubble[0].x >= label[2].x;
    EXPECT_TRUE(apart) << "the bubble covers " << name;
  }
  guide->Hide(false);
  page->Hide(false);
  StepSeconds(1);
  // The guide record is not loaded afresh this time, so the step taken at the first show still
  // stands.
  Panel_GameSetting::ShowView("gallery", GameSettingViewType::normal);
  StepSeconds(2);
  EXPECT_FALSE(Manager().IsWindowShown<Guide_AccountBtn>()) << "once only";
  Manager().HideWindow<Panel_GameSetting>(false);
}

TEST_F(TutorialGuidesTest, ATapBesideTheTargetEndsTheGuideWithoutItsAction) {
  PlaceTarget(Guide_ClickSubEventItem::kTarget);
  ASSERT_TRUE(Manager().ShowWindow<Guide_ClickSubEventItem>());
  StepSeconds(1);
  Tap(kCorner);
  StepSeconds(1);
  EXPECT_EQ(hearer->scrolls, 0);
  EXPECT_FALSE(Manager().IsWindowShown<Guide_ClickSubEventItem>());
}

TEST_F(TutorialGuidesTest, ThePointerStandsOverTheMiddleOfATargetPinnedByItsEdge) {
  // The events switch is the last tag of its row, placed by its right edge.
  engine::Ref<engine::Node> target = PlaceTarget(Guide_ClickSubEventItem::kTarget);
  // The node's position now refers to its right edge, which puts the middle of the 200 wide target
  // 100 units to the left of it. A pointer placed at the position itself would miss the 0.5
  // tolerance by far.
  target->SetPivot({1, 0.5f});
  engine::Ref<Guide_ClickSubEventItem> guide = Manager().ShowWindow<Guide_ClickSubEventItem>();
  ASSERT_TRUE(guide);
  StepSeconds(1);
  const auto middle = [](const engine::Node& node) {
    const std::array<glm::vec3, 4> corners = node.WorldCorners();
    // The midpoint of two opposite corners is the centre whatever the pivot is.
    return (corners[0] + corners[2]) / 2.f;
  };
  const glm::vec3 pointer = middle(*Find(*guide, "rect_target"));
  EXPECT_NEAR(pointer.x, middle(*target).x, 0.5f);
  EXPECT_NEAR(pointer.y, middle(*target).y, 0.5f);
}

TEST_F(TutorialGuidesTest, WithoutItsTargetATapStillEndsTheGuide) {
  // No target has been placed, yet the guide must open and must not trap the player behind it.
  ASSERT_TRUE(Manager().ShowWindow<Guide_ClickEventMenuItem>());
  StepSeconds(1);
  Tap(kCorner);
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Guide_ClickEventMenuItem>());
}

TEST_P(PopupLookTest, TutorialGuides) {
  // The guides are drawn here without targets, and the first two are hidden before the next one
  // opens so that the shots do not overlap.
  ASSERT_TRUE(Manager().ShowWindow<Guide_ClickEventMenuItem>());
  StepSeconds(1);
  Shot("guide_click_event_menu_item");
  Manager().HideWindow<Guide_ClickEventMenuItem>(false);
  ASSERT_TRUE(Manager().ShowWindow<Guide_ClickSubEventItem>());
  StepSeconds(1);
  Shot("guide_click_sub_event_item");
  Manager().HideWindow<Guide_ClickSubEventItem>(false);
  ASSERT_TRUE(Manager().ShowWindow<Guide_AccountBtn>());
  StepSeconds(1);
  Shot("guide_account_btn");
}

}  // namespace
}  // namespace Tessary::UI
