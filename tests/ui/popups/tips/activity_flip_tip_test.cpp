/*
 * Checks the flip-card activity tip against records fed to the proxy in the form the server sends.
 * SetUp installs the test SDK, starts the popup fixture and stores activity 1; the tests then open
 * the tip on that record and read its labels, its reported actions and the record it refers to.
 * The look test has a different fixture, so it feeds a record of its own before its shot.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "activities/flip_card/flip_card_activity_data.h"
#include "activities/flip_card/flip_card_activity_proxy.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/content/net_data_manager.h"
#include "net/records/temp_config_records.h"
#include "ui/popups/popup_fixture.h"
#include "ui/popups/tips/panel_activity_flip_tip_view.h"

// After the fixtures, whose names of the test library it would otherwise hide.
#include "support/test_sdk.h"

namespace Tessary::UI {
namespace {

using Tip = Panel_ActivityFlipTipView;

/// An activity as the server sends it, with its title and description.
TempData_FlipCardInfo Info(int id, const std::string& title, const std::string& description) {
  TempData_FlipCardInfo info;
  info.id = id;
  info.start = "2026-3-1";
  info.end = "2026-3-20";
  // The texts are joined into the JSON unescaped, so they must hold no quotes or backslashes.
  // Title A and description B give {"title_key":"A","desc_key":"B"}.
  info.content = R"({"title_key":")" + title + R"(","desc_key":")" + description + R"("})";
  return info;
}

class ActivityFlipTipTest : public PopupTest {
 protected:
  void SetUp() override {
    // The native side first: the fixture's services find it at their start.
    sdk = testing::InstallTestSdk();
    PopupTest::SetUp();
    Flips().OnGetServerFlipCardInfos({Info(1, "Spring cards", "Flip a card for every picture you finish.")});
    activity = Flips().GetDataWithID(1);
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the pointer
    // unchecked.
    ASSERT_TRUE(activity);
  }
  static FD::FlipCardActivityProxy& Flips() { return *NetDataManager::Instance()->flipCardActivityProxy(); }
  engine::Ref<testing::TestSdk> sdk;
  // Points into the proxy's own storage, so it is good only until more records arrive. The test
  // that adds records looks the activity up again instead of using this.
  FlipCardActivityData* activity = nullptr;
};

TEST_F(ActivityFlipTipTest, ItShowsOnlyWithAnActivityAndNamesIt) {
  // Without an activity the call must leave the window closed.
  Tip::ShowView(nullptr);
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Tip>());

  Tip::ShowView(activity);
  StepSeconds(1);
  engine::Ref<Tip> tip = Manager().GetWindow<Tip>();
  ASSERT_TRUE(tip && tip->IsShown());
  EXPECT_EQ(tip->ActivityData(), activity);
  EXPECT_EQ(Find(*tip, "title_content")->GetComponent<engine::Label>()->Text(), "Spring cards");
  EXPECT_EQ(Find(*tip, "des_content")->GetComponent<engine::Label>()->Text(),
            "Flip a card for every picture you finish.");
  // The whole list is compared, so the earlier call with null must have reported nothing either.
  EXPECT_EQ(sdk->Actions("act_flip_activity_funnel"), std::vector<std::string>{"show_activity_guide_dlg"});
  EXPECT_FALSE(tip->HoldsBackground()) << "without the activity's package there is no picture to hold";
}

TEST_F(ActivityFlipTipTest, TheTipKeepsItsActivityWhileTheServerAddsMore) {
  Tip::ShowView(activity);
  StepSeconds(1);
  engine::Ref<Tip> tip = Manager().GetWindow<Tip>();
  ASSERT_TRUE(tip && tip->IsShown());
  // Enough new activities that the list that holds the records moves them.
  std::vector<TempData_FlipCardInfo> more;
  // Ids 2 to 65 make 64 new records beside activity 1.
  for (int id = 2; id < 66; ++id) more.push_back(Info(id, "Later cards", "Another board."));
  Flips().OnGetServerFlipCardInfos(more);
  StepSeconds(1);
  EXPECT_EQ(tip->ActivityData(), Flips().GetDataWithID(1)) << "the tip finds the record where it lies now";
  ASSERT_NE(tip->ActivityData(), nullptr);
  // The id and title are read through the pointer to show that it leads to the right record, not
  // merely to the same address as the lookup.
  EXPECT_EQ(tip->ActivityData()->id, 1);
  EXPECT_EQ(tip->ActivityData()->titleKey, "Spring cards");
}

TEST_F(ActivityFlipTipTest, ClosingForgetsTheActivity) {
  Tip::ShowView(activity);
  StepSeconds(1);
  engine::Ref<Tip> tip = Manager().GetWindow<Tip>();
  ASSERT_TRUE(tip);
  Click(Find(*tip, "closeBtn"));
  StepSeconds(1);
  EXPECT_FALSE(tip->IsShown());
  // The closed tip can still be asked through the reference, and must answer null rather than the
  // old record.
  EXPECT_EQ(tip->ActivityData(), nullptr);
}

TEST_P(PopupLookTest, ActivityFlipTip) {
  NetDataManager::Instance()->flipCardActivityProxy()->OnGetServerFlipCardInfos(
      {Info(1, "Spring cards", "Flip a card for every picture you finish, and win a picture of your own.")});
  Tip::ShowView(NetDataManager::Instance()->flipCardActivityProxy()->GetDataWithID(1));
  StepSeconds(1);
  Shot("activity_flip_tip");
  Manager().HideWindow<Tip>(false);
}

}  // namespace
}  // namespace Tessary::UI
