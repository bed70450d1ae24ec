/*
 * Tests the star prompt: a tap picks the rating and changes card and texts at once, while the
 * rating is stored only when the rate button is clicked. The cases follow a first tap, a low
 * rating that leads on to the feedback note, and a close without rating. A look test takes
 * pictures of the states.
 */
#include <gtest/gtest.h>

#include "common/prefs/game_prefs.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/widgets/button.h"
#include "ui/popups/popup_fixture.h"
#include "ui/popups/rating/panel_comment.h"

namespace Tessary::UI {
namespace {

class CommentTest : public PopupTest {
 protected:
  engine::Ref<Panel_Comment> Open() {
    engine::Ref<Panel_Comment> prompt = Manager().ShowWindow<Panel_Comment>();
    StepSeconds(1);
    return prompt;
  }
  // Stars count from 1 to 5 here, so star 3 is index 2. The click event is raised directly,
  // without a pointer.
  static void Tap(const Panel_Comment& prompt, int star) {
    prompt.Stars()[static_cast<size_t>(star - 1)]->Btn()->on_click.Raise();
  }
  static std::string Text(const Panel_Comment& prompt, std::string_view name) {
    return Find(prompt, name)->GetComponent<engine::Label>()->Text();
  }
};

TEST_F(CommentTest, TheFirstStarGrowsTheCardAndShowsTheRateButton) {
  engine::Ref<Panel_Comment> prompt = Open();
  ASSERT_TRUE(prompt);
  ASSERT_EQ(prompt->Stars().size(), 5u);
  engine::Ref<engine::Node> bg = Find(*prompt, "bg");
  // Until a star is chosen the card is shorter by offsetHeight, the room the rate button takes up
  // later.
  EXPECT_FLOAT_EQ(bg->Size().y, 804 - Panel_Comment::offsetHeight);
  EXPECT_FALSE(Find(*prompt, "rateBtn")->ActiveSelf());
  EXPECT_EQ(Text(*prompt, "lb_describe1"), "DO YOU LIKE OUR GAME?");
  Tap(*prompt, 3);
  StepSeconds(1);
  EXPECT_FLOAT_EQ(bg->Size().y, 804);
  EXPECT_TRUE(Find(*prompt, "rateBtn")->ActiveSelf());
  EXPECT_EQ(prompt->StarCount(), 3);
}

TEST_F(CommentTest, FewerThanFiveStarsLeadToTheFeedbackNote) {
  engine::Ref<Panel_Comment> prompt = Open();
  // A later tap replaces an earlier one: the thanks for five stars give way to the text for two,
  // and 2 is what gets stored.
  Tap(*prompt, 5);
  EXPECT_EQ(Text(*prompt, "lb_describe1"), "Thank You!");
  Tap(*prompt, 2);
  EXPECT_EQ(Text(*prompt, "lb_describe1"), "Your Opinion Matters!");
  EXPECT_EQ(Text(*prompt, "lb_describe2"), "Leave us a review to let us know");
  StepSeconds(1);
  Click(Find(*prompt, "rateBtn"));
  StepSeconds(1);
  EXPECT_EQ(Game::GamePrefs::GetInt(Panel_Comment::kStarCountKey, 0), 2);
  EXPECT_TRUE(Manager().IsWindowShown<Panel_CommentTip>());
  EXPECT_FALSE(Manager().IsWindowShown<Panel_Comment>());
}

// Four stars are chosen but never confirmed, so the stored count still reads as the default 0.
TEST_F(CommentTest, ClosingWithoutRatingStoresNothing) {
  engine::Ref<Panel_Comment> prompt = Open();
  Tap(*prompt, 4);
  Click(Find(*prompt, "closeBtn"));
  StepSeconds(1);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_Comment>());
  EXPECT_EQ(Game::GamePrefs::GetInt(Panel_Comment::kStarCountKey, 0), 0);
}

TEST_P(PopupLookTest, Comment) {
  ASSERT_TRUE(Manager().ShowWindow<Panel_Comment>());
  StepSeconds(1);
  Shot("comment_empty");
  engine::Ref<Panel_Comment> prompt = Manager().GetWindow<Panel_Comment>();
  // Index 3 is the fourth star.
  prompt->Stars()[3]->Btn()->on_click.Raise();
  StepSeconds(1);
  Shot("comment_four_stars");
  Manager().HideWindow<Panel_Comment>(false);
  ASSERT_TRUE(Manager().ShowWindow<Panel_CommentTip>());
  StepSeconds(1);
  Shot("comment_tip");
}

}  // namespace
}  // namespace Tessary::UI
