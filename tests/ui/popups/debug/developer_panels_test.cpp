/*
 * Exercises two developer windows: a bench that flips a card between its sides, and an empty shell
 * that only shows and hides. The bench's buttons drive the card component, whose state and
 * animation flag are then read directly.
 */
#include <gtest/gtest.h>

#include "ui/activities/flip_card/flip_card_ani_comp.h"
#include "ui/popups/debug/main_entry.h"
#include "ui/popups/debug/panel_qv_test.h"
#include "ui/popups/popup_fixture.h"
#include "ui/widgets/feedback/feedback_fixture.h"

namespace Tessary::UI {
namespace {

using State = FlipCardAniComp::CardState;
using DeveloperPanelsTest = FeedbackTest;

TEST_F(DeveloperPanelsTest, TheFlipBenchTurnsTheCardAndASecondPressEndsAFlipAtOnce) {
  engine::Ref<Panel_QVTest> panel = Manager().ShowWindow<Panel_QVTest>();
  ASSERT_TRUE(panel);
  StepSeconds(1);
  engine::Ref<FlipCardAniComp> card = panel->Card();
  ASSERT_TRUE(card);
  EXPECT_EQ(card->State(), State::Front);

  Click(Find(*panel, "btn_doBack"));
  EXPECT_TRUE(card->OnAnimation());
  // The state names the side being turned to as soon as the flip starts, not when it ends.
  EXPECT_EQ(card->State(), State::Back);
  Click(Find(*panel, "btn_doFront"));
  EXPECT_FALSE(card->OnAnimation()) << "the press ended the flip instead of starting another";
  EXPECT_EQ(card->State(), State::Back);

  // No flip is running now, so the same button that just cut one short starts a new one.
  Click(Find(*panel, "btn_doFront"));
  StepSeconds(1);
  EXPECT_FALSE(card->OnAnimation());
  EXPECT_EQ(card->State(), State::Front);

  // Each show starts from the front.
  Click(Find(*panel, "btn_doBack"));
  StepSeconds(1);
  panel->Hide(false);
  Manager().ShowWindow<Panel_QVTest>();
  // The reference taken before hiding is still used here, and the card has gone back to its front
  // without a click.
  EXPECT_EQ(card->State(), State::Front);
  panel->Hide(false);
}

TEST_F(DeveloperPanelsTest, TheEmptyShellShowsAndHides) {
  ASSERT_TRUE(Manager().ShowWindow<MainEntry>());
  StepSeconds(1);
  EXPECT_TRUE(Manager().IsWindowShown<MainEntry>());
  Manager().HideWindow<MainEntry>(false);
  EXPECT_FALSE(Manager().IsWindowShown<MainEntry>());
}

TEST_P(PopupLookTest, QVTestPanel) {
  engine::Ref<Panel_QVTest> panel = Manager().ShowWindow<Panel_QVTest>();
  ASSERT_TRUE(panel);
  StepSeconds(1);
  Shot("qv_test_front");
  panel->Card()->DoFilpCard(State::Back, {});
  StepSeconds(1);
  Shot("qv_test_back");
  panel->Hide(false);
}

}  // namespace
}  // namespace Tessary::UI
