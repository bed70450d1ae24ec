#include <gtest/gtest.h>

#include "engine/io/image.h"
#include "ui/popups/survey/panel_sampling_survey_view.h"
#include "ui/popups/survey/questionnaire_window.h"
#include "ui/widgets/feedback/feedback_render_fixture.h"

namespace Tessary::UI {
namespace {

// Half a tablet's 1536 x 2048: the full-width sheets must still reach both edges.
constexpr glm::ivec2 kTabletShot{768, 1024};

/// The windows on the bare screen, where a sheet that falls short of an edge shows as black.
class TabletRenderTest : public FeedbackRenderTest {
 protected:
  TabletRenderTest() : FeedbackRenderTest(kTabletShot, false) {}
};

TEST_F(TabletRenderTest, TheSurveyAndTheQuestionnaireSpanATabletsWidth) {
  Manager().ShowWindow<Panel_SamplingSurveyView>();
  StepSeconds(1);
  Manager().GetWindow<Panel_SamplingSurveyView>()->OnExpClick(SampleSurveyExpType::bad);
  StepSeconds(1);
  engine::Image sheet = Shot("tablet_survey");
  EXPECT_GT(engine::PixelAt(sheet, 4, 20)[0], 200) << "the sheet reaches the left edge";
  EXPECT_GT(engine::PixelAt(sheet, kTabletShot.x - 4, 20)[0], 200) << "and the right one";
  Manager().HideWindow<Panel_SamplingSurveyView>(false);
  Step(2);

  Manager().ShowWindow<QuestionnaireWindow>();
  StepSeconds(1);
  engine::Image page = Shot("tablet_questionnaire");
  EXPECT_GT(engine::PixelAt(page, kTabletShot.x - 4, kTabletShot.y / 2)[0], 200) << "the page covers the screen";
}

}  // namespace
}  // namespace Tessary::UI
