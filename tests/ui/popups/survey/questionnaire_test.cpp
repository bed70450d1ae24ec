/*
 * Walks the questionnaire window from its opening page to the slider page by reporting toggles and
 * clicking the live button of each page, then checks the answers kept in the window and in the
 * global data. A page's button is enabled only once that page has an answer, apart from the
 * opening page. Preferences are wiped after each test, since a finished questionnaire is stored.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/global/global_data.h"
#include "engine/io/preferences.h"
#include "engine/ui/widgets/slider.h"
#include "ui/popups/survey/questionnaire_window.h"
#include "ui/widgets/feedback/feedback_fixture.h"
// After the fixture, whose base it would otherwise shadow.
#include "support/test_sdk.h"  // NOLINT

namespace Tessary::UI {
namespace {

using Type = QuestionnaireToggleType;

// Installs the test SDK before the base set-up and empties the preferences afterwards, so that no
// test meets the answers of another.
class QuestionnaireTest : public FeedbackTest {
 protected:
  void SetUp() override {
    // The stored answers are text preferences, which live in the SDK's store.
    Tessary::testing::InstallTestSdk();
    FeedbackTest::SetUp();
  }
  void TearDown() override {
    engine::Preferences::DeleteAll();
    FeedbackTest::TearDown();
  }
  engine::Ref<QuestionnaireWindow> Open() {
    Manager().ShowWindow<QuestionnaireWindow>();
    StepSeconds(1);
    return Manager().GetWindow<QuestionnaireWindow>();
  }
  // Presses the button of whichever page is current, so a caller must answer that page first or
  // the window stays where it is.
  static void Next(const QuestionnaireWindow& window) {
    Click(Find(window, "page" + std::to_string(window.CurrentPage()) + "_live"));
  }
};

TEST_F(QuestionnaireTest, AnswersFollowTheirTogglesAndNextWaitsForAnAnswer) {
  engine::Ref<QuestionnaireWindow> window = Open();
  ASSERT_TRUE(window);
  EXPECT_TRUE(window->NextEnabled(0)) << "the opening page";
  Next(*window);
  ASSERT_EQ(window->CurrentPage(), 1);
  EXPECT_FALSE(window->NextEnabled(1));
  window->OnToggleClick(Type::SingleToggle, 1, 1, false);
  window->OnToggleClick(Type::SingleToggle, 1, 0, false);
  // The last argument is true when an answer is taken back. On a single-choice page that does not
  // leave the page without an answer.
  window->OnToggleClick(Type::SingleToggle, 1, 0, true);
  EXPECT_EQ(window->GetListValue(1), "Female") << "one answer on a single-choice page";
  EXPECT_TRUE(window->NextEnabled(1));
  // Answer 9 and page 42 do not exist.
  window->OnToggleClick(Type::SingleToggle, 1, 9, false);
  window->OnToggleClick(Type::SingleToggle, 42, 0, false);
  EXPECT_EQ(window->GetListValue(1), "Female") << "out-of-range reports are ignored";

  // Page 6 accepts reports although page 1 is still the current one. Each chosen text is followed
  // by a comma, the last one included.
  window->OnToggleClick(Type::Multi, 6, 2, false);
  window->OnToggleClick(Type::Multi, 6, 5, false);
  EXPECT_EQ(window->GetMultiListValue(6), "Cook,Sleep,");
  EXPECT_TRUE(window->NextEnabled(6));
  window->OnToggleClick(Type::Multi, 6, 2, true);
  window->OnToggleClick(Type::Multi, 6, 5, true);
  EXPECT_EQ(window->GetMultiListValue(6), "");
  EXPECT_FALSE(window->NextEnabled(6)) << "all answers taken back";
}

TEST_F(QuestionnaireTest, TheSliderPageNeedsATouchAndTheFinishKeepsEveryAnswer) {
  engine::Ref<QuestionnaireWindow> window = Open();
  Next(*window);
  // Page p takes answers[p - 1], so page 4 gets answer 3.
  const int answers[] = {1, 2, 1, 3, 1};
  for (int page = 1; page <= 5; ++page) {
    window->OnToggleClick(Type::SingleToggle, page, answers[page - 1], false);
    Next(*window);
  }
  window->OnToggleClick(Type::Multi, 6, 0, false);
  window->OnToggleClick(Type::Multi, 6, 4, false);
  Next(*window);
  window->OnToggleClick(Type::SingleToggle, 7, 1, false);
  Next(*window);
  window->OnToggleClick(Type::Multi, 8, 1, false);
  window->OnToggleClick(Type::Multi, 8, 5, false);
  Next(*window);
  ASSERT_EQ(window->CurrentPage(), 9);
  EXPECT_FALSE(window->NextEnabled(9));
  // The slider has a value from the start, so only a touch can show that the player meant to
  // answer.
  window->OnSliderPointDown();
  EXPECT_TRUE(window->NextEnabled(9)) << "touching the slider is enough";
  Find(*window, "slider")->GetComponent<engine::Slider>()->SetValue(8);
  EXPECT_TRUE(Find(*window, "mark8_on")->ActiveSelf());
  Next(*window);
  EXPECT_TRUE(GlobalData::IsFinishedQuestionnaire.Get());
  // One list for each page from 0 to 9: empty for the opening page, [3] for page 4, [0,4] for the
  // two choices on page 6 and [8] for the slider.
  EXPECT_EQ(GlobalData::FinishedQuestionnaireData.Get(), "[[],[1],[2],[1],[3],[1],[0,4],[1],[1,5],[8]]");
  StepSeconds(3);
  EXPECT_FALSE(Manager().IsWindowShown<QuestionnaireWindow>());

  window = Open();
  EXPECT_EQ(window->CurrentPage(), 0) << "a new show starts empty";
  EXPECT_EQ(window->GetListValue(1), "");
}

}  // namespace
}  // namespace Tessary::UI
