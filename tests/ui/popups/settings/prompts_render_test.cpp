/*
 * Shows popups through the window manager, takes a shot and reads single pixels from it, so the
 * checks concern what is really drawn and not the state of the nodes. Each test follows the same
 * path: show the window, step some seconds so that it settles, take a shot, compare colour
 * channels. Pixel coordinates count from the bottom left, so a small y lies near the bottom of the
 * screen. The survey and questionnaire tests also move through pages by calling the window's own
 * handlers.
 */
#include <gtest/gtest.h>

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "framework/windows/ui_manager.h"
#include "ui/popups/account/facebook_login_gate_window.h"
#include "ui/popups/account/panel_account_logout_tip.h"
#include "ui/popups/music/panel_music_choose.h"
#include "ui/popups/prompts/panel_clear_cache_tip_view.h"
#include "ui/popups/prompts/small_prompts.h"
#include "ui/popups/settings/panel_game_setting.h"
#include "ui/popups/survey/panel_sampling_survey_view.h"
#include "ui/popups/survey/questionnaire_window.h"
#include "ui/widgets/feedback/feedback_render_fixture.h"

namespace Tessary::UI {
namespace {

// Each prompt drawn once, with its white card over the darkened screen.
TEST_F(FeedbackRenderTest, ThePromptsDrawTheirCardsOverTheMask) {
  // ShowWindow and HideWindow take the window's type at compile time, so a table of different
  // windows needs a pair of functions for each. The lambdas capture nothing, which is what lets
  // them convert to plain function pointers.
  struct Prompt {
    const char* shot;
    void (*show)();
    void (*hide)();
  };
  // The last entry goes through its own ShowView with an empty callback, which is enough because
  // nothing here presses its confirm button.
  const Prompt prompts[] = {
      {"prompt_facebook_tip", [] { Manager().ShowWindow<Panel_FacebookTip>(); },
       [] { Manager().HideWindow<Panel_FacebookTip>(false); }},
      {"prompt_hide_picture_guide", [] { Manager().ShowWindow<Panel_HidePictureGuide>(); },
       [] { Manager().HideWindow<Panel_HidePictureGuide>(false); }},
      {"prompt_new_version", [] { Manager().ShowWindow<Panel_NewVersionFunctionDesView>(); },
       [] { Manager().HideWindow<Panel_NewVersionFunctionDesView>(false); }},
      {"prompt_login_gate", [] { Manager().ShowWindow<FacebookLoginGateWindow>(); },
       [] { Manager().HideWindow<FacebookLoginGateWindow>(false); }},
      {"prompt_music_choose", [] { Manager().ShowWindow<Panel_MusicChoose>(); },
       [] { Manager().HideWindow<Panel_MusicChoose>(false); }},
      {"prompt_low_memory", [] { Manager().ShowWindow<Panel_LowMemoryClearCacheTip>(); },
       [] { Manager().HideWindow<Panel_LowMemoryClearCacheTip>(false); }},
      {"prompt_delete_account_confirm", [] { Panel_LogoutConfirmTip::ShowView({}); },
       [] { Manager().HideWindow<Panel_LogoutConfirmTip>(false); }},
  };
  for (const Prompt& prompt : prompts) {
    prompt.show();
    StepSeconds(1.5);
    engine::Image image = Shot(prompt.shot);
    // Channel 0 is red: above 200 means the light card, below 150 the darkened screen. The same
    // two points serve the whole table, so a prompt added here must have a card that covers (100,
    // 300) and leaves (10, 10) free.
    EXPECT_GT(engine::PixelAt(image, 100, 300)[0], 200) << prompt.shot << ": the card";
    EXPECT_LT(engine::PixelAt(image, 10, 10)[0], 150) << prompt.shot << ": the mask over the screen";
    // Each prompt goes before the next is shown, or the earlier card and mask could satisfy the
    // checks of the later one.
    prompt.hide();
    Step(2);
  }
}

// The settings' highlight row shows the chosen style as the chooser shows it: pink stripes are pink, not grey.
TEST_F(FeedbackRenderTest, TheHighlightRowShowsTheChosenStyleInItsOwnColours) {
  Panel_GameSetting::ShowView("gallery", GameSettingViewType::normal);
  StepSeconds(1.5);
  engine::Ref<Panel_GameSetting> page = Manager().GetWindow<Panel_GameSetting>();
  ASSERT_TRUE(page);
  // What the chooser stores and announces when the pink stripes are picked (its second sample).
  GlobalData::paintHighlightTextureIndex.Set(1);
  // The page is already open, so it has to react to a change. The index is stored before the
  // event, so that a listener reading it finds 1; the payload itself keeps its defaults.
  UIBridge::onPaintHighlightTextureIndexSelect(std::make_shared<PaintHighlightTextureIndexSelectArgs>());
  const engine::Image image = Shot("settings_highlight_row");
  const engine::Node& example = *Find(*page, "highLightSetItem_example");
  const auto corners = example.WorldCorners();
  const engine::Canvas* canvas = engine::Canvas::Of(example);
  ASSERT_TRUE(canvas);
  // Screen points are the shot's pixels, y up.
  const glm::vec2 low = canvas->WorldToScreen(corners[0]);
  // Corners 0 and 2 are opposite ones, the low and the high end of the rectangle on both axes.
  const glm::vec2 high = canvas->WorldToScreen(corners[2]);
  int pink = 0, grey = 0, pixels = 0;
  // The inset of two pixels keeps the blended edge out of the count: with low.x 100.6 and high.x
  // 180.2, x runs from 102 to 177.
  for (int y = static_cast<int>(low.y) + 2; y < static_cast<int>(high.y) - 2; ++y) {
    for (int x = static_cast<int>(low.x) + 2; x < static_cast<int>(high.x) - 2; ++x) {
      const auto pixel = engine::PixelAt(image, x, y);
      ++pixels;
      // The accent (255, 116, 168) passes all three limits, while white fails on green.
      if (pixel[0] > 220 && pixel[1] < 150 && pixel[2] > 130) ++pink;
      // Grey means three nearly equal channels that are not bright: (128, 128, 128) counts, white
      // does not. A pixel may be neither pink nor grey.
      if (std::abs(pixel[0] - pixel[1]) < 12 && std::abs(pixel[1] - pixel[2]) < 16 && pixel[0] < 170) ++grey;
    }
  }
  // Without a fair number of pixels the shares below mean little, since the divisions are whole:
  // under 20 pixels, pixels / 20 is 0. For 400 pixels the test wants at least 101 pink and at most
  // 19 grey.
  ASSERT_GT(pixels, 100);
  EXPECT_GT(pink, pixels / 4) << "the accent's stripes";
  EXPECT_LT(grey, pixels / 20) << "no grey tile";
  Manager().HideWindow<Panel_GameSetting>(false);
  Step(2);
}

// The account deletion page is a whole page that slides in over the settings, not a card.
TEST_F(FeedbackRenderTest, TheAccountDeletionPageCoversTheScreen) {
  Manager().ShowWindow<Panel_AccountLogoutTip>();
  StepSeconds(1.5);
  engine::Image image = Shot("prompt_delete_account");
  // The very point that must be dark beside a card must be light here.
  EXPECT_GT(engine::PixelAt(image, 10, 10)[0], 200) << "the page's paper, not the mask";
}

TEST_F(FeedbackRenderTest, TheSurveySheetRisesFromTheBottomWithItsTags) {
  Manager().ShowWindow<Panel_SamplingSurveyView>();
  StepSeconds(1);
  Shot("survey_page1");
  engine::Ref<Panel_SamplingSurveyView> survey = Manager().GetWindow<Panel_SamplingSurveyView>();
  ASSERT_TRUE(survey);
  // Answering the first page is what brings up the second; the handler is called directly in place
  // of a tap.
  survey->OnExpClick(SampleSurveyExpType::good);
  StepSeconds(1);
  engine::Image image = Shot("survey_page2");
  // Height 20 is just above the bottom edge and 950 is far up, so the pair shows a sheet that
  // touches the bottom without filling the screen.
  EXPECT_GT(engine::PixelAt(image, 270, 20)[0], 200) << "the sheet reaches the bottom";
  EXPECT_LT(engine::PixelAt(image, 10, 950)[0], 150) << "the mask above it";
}

TEST_F(FeedbackRenderTest, TheQuestionnairePagesShowTheirAnswersAndProgress) {
  Manager().ShowWindow<QuestionnaireWindow>();
  StepSeconds(1);
  engine::Ref<QuestionnaireWindow> window = Manager().GetWindow<QuestionnaireWindow>();
  ASSERT_TRUE(window);
  Shot("questionnaire_open");
  Click(Find(*window, "page0_live"));
  window->OnToggleClick(QuestionnaireToggleType::SingleToggle, 1, 1, false);
  engine::Image image = Shot("questionnaire_page1");
  EXPECT_GT(engine::PixelAt(image, 270, 20)[0], 200) << "the paper page";
  // The loop does not ask which kind of toggles a page has. It reports a single and a multiple
  // choice to each, so that the page has an answer and its button lets the test go on. The last
  // click leaves the page before the slider, so the final shot shows the slider page.
  for (int page = 1; page < QuestionnaireWindow::kSliderPage; ++page) {
    window->OnToggleClick(QuestionnaireToggleType::SingleToggle, page, 0, false);
    window->OnToggleClick(QuestionnaireToggleType::Multi, page, 0, false);
    Click(Find(*window, "page" + std::to_string(page) + "_live"));
  }
  Shot("questionnaire_slider");
}

}  // namespace
}  // namespace Tessary::UI
