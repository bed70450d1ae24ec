#include <gtest/gtest.h>

#include "activities/flip_card/flip_card_activity_data.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "ui/popups/popup_fixture.h"
#include "ui/popups/tips/panel_activity_flip_tip_view.h"

// After the fixtures, whose names of the test library it would otherwise hide.
#include "support/test_sdk.h"

namespace Tessary::UI {
namespace {

using Tip = Panel_ActivityFlipTipView;

class ActivityFlipTipTest : public PopupTest {
 protected:
  void SetUp() override {
    // The native side first: the fixture's services find it at their start.
    sdk = testing::InstallTestSdk();
    PopupTest::SetUp();
    activity.titleKey = "Spring cards";
    activity.descKey = "Flip a card for every picture you finish.";
  }
  engine::Ref<testing::TestSdk> sdk;
  FlipCardActivityData activity;
};

TEST_F(ActivityFlipTipTest, ItShowsOnlyWithAnActivityAndNamesIt) {
  Tip::ShowView(nullptr);
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Tip>());

  Tip::ShowView(&activity);
  StepSeconds(1);
  engine::Ref<Tip> tip = Manager().GetWindow<Tip>();
  ASSERT_TRUE(tip && tip->IsShown());
  EXPECT_EQ(tip->ActivityData(), &activity);
  EXPECT_EQ(Find(*tip, "title_content")->GetComponent<engine::Label>()->Text(), activity.titleKey);
  EXPECT_EQ(Find(*tip, "des_content")->GetComponent<engine::Label>()->Text(), activity.descKey);
  EXPECT_EQ(sdk->Actions("act_flip_activity_funnel"), std::vector<std::string>{"show_activity_guide_dlg"});
  EXPECT_FALSE(tip->HoldsBackground()) << "without the activity's package there is no picture to hold";
}

TEST_F(ActivityFlipTipTest, ClosingForgetsTheActivity) {
  Tip::ShowView(&activity);
  StepSeconds(1);
  engine::Ref<Tip> tip = Manager().GetWindow<Tip>();
  ASSERT_TRUE(tip);
  Click(Find(*tip, "closeBtn"));
  StepSeconds(1);
  EXPECT_FALSE(tip->IsShown());
  EXPECT_EQ(tip->ActivityData(), nullptr);
}

TEST_P(PopupLookTest, ActivityFlipTip) {
  FlipCardActivityData activity;
  activity.titleKey = "Spring cards";
  activity.descKey = "Flip a card for every picture you finish, and win a picture of your own.";
  Tip::ShowView(&activity);
  StepSeconds(1);
  Shot("activity_flip_tip");
  Manager().HideWindow<Tip>(false);
}

}  // namespace
}  // namespace Tessary::UI
