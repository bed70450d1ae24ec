/*
 * Takes the sampling survey window from its first page to its thanks by clicking nodes found by
 * name and stepping time. Open shows the window with its context data and lets half a second pass;
 * Choose then clicks a face, and Tags and Shown read what the second page offers. The survey marks
 * itself as shown in the preferences, so TearDown wipes them before the next test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/prefs/game_prefs.h"
#include "engine/io/preferences.h"
#include "engine/ui/graphics/label.h"
#include "ui/popups/survey/panel_sampling_survey_view.h"
#include "ui/widgets/feedback/feedback_fixture.h"

namespace Tessary::UI {
namespace {

using Phase = Panel_SamplingSurveyView::ViewPhaseType;
using Result = StatisticsHelper_New::Resut_Act_Sampling_Survey;

class SamplingSurveyTest : public FeedbackTest {
 protected:
  void TearDown() override {
    engine::Preferences::DeleteAll();
    FeedbackTest::TearDown();
  }
  engine::Ref<Panel_SamplingSurveyView> Open() {
    Game::UI::UIWindowContextData data;
    data.Add("type", StatisticsHelper_New::Type_Act_Sampling_Survey::retention_days_over_7);
    data.Add("picName", std::string("pic_rose"));
    Manager().ShowWindow<Panel_SamplingSurveyView>(std::move(data));
    StepSeconds(0.5);
    return Manager().GetWindow<Panel_SamplingSurveyView>();
  }
  static engine::Ref<SamplingSurveyPart2Comp> Tags(const Panel_SamplingSurveyView& survey) {
    return Find(survey, "part2Comp")->GetComponent<SamplingSurveyPart2Comp>();
  }
  /// The texts of the tags shown, in order.
  static std::vector<std::string> Shown(const SamplingSurveyPart2Comp& tags) {
    std::vector<std::string> texts;
    for (const auto& tag : tags.Tags()) {
      // Tags that the chosen experience does not use stay in the list but hidden, so they are
      // filtered out here.
      if (tag->isShown()) texts.push_back(Find(*tag, "tag_txt")->GetComponent<engine::Label>()->Text());
    }
    return texts;
  }
  static void Choose(const Panel_SamplingSurveyView& survey, const char* face) { Click(Find(survey, face)); }
};

TEST_F(SamplingSurveyTest, EachExperienceOffersItsTagsAndChangingItClearsTheChoice) {
  engine::Ref<Panel_SamplingSurveyView> survey = Open();
  ASSERT_TRUE(survey);
  EXPECT_TRUE(Game::GamePrefs::GetBool(Panel_SamplingSurveyView::kHasShownKey, false)) << "marked at its show";
  EXPECT_EQ(survey->Phase(), Phase::part1);

  Choose(*survey, "exp_neutral_btn");
  EXPECT_EQ(survey->Phase(), Phase::part2);
  const std::vector<std::string> bad = {"Bad linear design",    "Bad color design", "Bad color experience",
                                        "Too many small areas", "Crash/Freezing",   "Nothing special"};
  EXPECT_EQ(Shown(*Tags(*survey)), bad);

  Choose(*survey, "exp_bad_btn");
  // Index 4 is the fifth tag, "Crash/Freezing" in the list above, hence the single crash result.
  Tags(*survey)->Tags()[4]->OnBtnClick();
  ASSERT_EQ(Tags(*survey)->GetReuslt(), (std::vector<Result>{Result::crash}));
  Choose(*survey, "exp_good_btn");
  // The crash tag is not offered for a good experience: five tags are left of six.
  EXPECT_EQ(Shown(*Tags(*survey)),
            (std::vector<std::string>{"Like linear design", "Like color design", "Like color experience",
                                      "Too many small areas", "Nothing special"}));
  EXPECT_EQ(Tags(*survey)->GetReuslt(), std::vector<Result>{}) << "the choice is cleared";

  // An id goes to all the tags, and the tag it belongs to must pick itself out. The second id adds
  // to the first, so both results come back.
  for (int id : {11, 13}) {
    for (const auto& tag : Tags(*survey)->Tags()) tag->SetSelect(id);
  }
  EXPECT_EQ(Tags(*survey)->GetReuslt(), (std::vector<Result>{Result::good_color, Result::small_area}));
}

TEST_F(SamplingSurveyTest, OkThanksAndClosesByItselfWhileClosingEarlierStopsTheThanks) {
  engine::Ref<Panel_SamplingSurveyView> survey = Open();
  // Called directly rather than clicked, while no face has been chosen yet.
  survey->OnPart2OkClick();
  EXPECT_EQ(survey->Phase(), Phase::part1) << "OK needs an experience";

  Choose(*survey, "exp_good_btn");
  StepSeconds(0.5);
  Click(Find(*survey, "ok_btn"));
  EXPECT_EQ(survey->Phase(), Phase::part3);
  // The two steps bracket the 3.2 s of thanks: 3.0 s falls short of it, and 3.6 s in all leaves
  // 0.4 s for the slide.
  StepSeconds(3.0);
  EXPECT_TRUE(Manager().IsWindowShown<Panel_SamplingSurveyView>()) << "still thanking at 3.0 s";
  StepSeconds(0.6);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_SamplingSurveyView>()) << "gone after 3.2 s and its slide";

  // The last show ended on part3, so the phase must be reset by the new one.
  survey = Open();
  EXPECT_EQ(survey->Phase(), Phase::part1) << "a new show starts on page 1";
  Click(Find(*survey, "closeBtn"));
  StepSeconds(0.5);
  EXPECT_FALSE(Manager().IsWindowShown<Panel_SamplingSurveyView>());
}

}  // namespace
}  // namespace Tessary::UI
