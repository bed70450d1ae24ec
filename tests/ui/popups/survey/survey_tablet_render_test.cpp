#include <gtest/gtest.h>

#include <memory>

#include "engine/io/image.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/window.h"
#include "engine/render_fixture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_scaler.h"
#include "engine/ui/ui_image.h"
#include "framework/ui/ui_camera.h"
#include "ui/popups/survey/panel_sampling_survey_view.h"
#include "ui/popups/survey/questionnaire_window.h"
#include "ui/widgets/feedback/feedback_fixture.h"

namespace Tessary::UI {
namespace {

// Half a tablet's 1536 x 2048: the full-width sheets must still reach both edges.
constexpr glm::ivec2 kTabletShot{768, 1024};

class TabletRenderTest : public FeedbackTest {
 protected:
  void SetUp() override {
    auto window = engine::Window::Open({.size = kTabletShot, .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
    window_ = std::move(*window);
    FeedbackTest::SetUp();
    engine::Screen::SetSize(kTabletShot);
    engine::RenderSystem::Install();
  }
  void TearDown() override {
    FeedbackTest::TearDown();
    window_.reset();
  }
  void MakeRoot() override {
    engine::Screen::SetSize(kTabletShot);
    root = engine::Node::Create("UI Root");
    engine::Ref<engine::Node> camera_node = engine::Node::Create("UICamera", root);
    camera_node->AddComponent<Game::UI::UICamera>();
    camera_ = camera_node->AddComponent<engine::Camera>();
    camera_->SetTargetTexture(engine::RenderTarget::Create(kTabletShot.x, kTabletShot.y));
    engine::Ref<engine::Node> canvas_node = engine::Node::Create("Canvas", root);
    engine::Ref<engine::Canvas> canvas = canvas_node->AddComponent<engine::Canvas>();
    canvas->SetMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera_);
    canvas_node->AddComponent<engine::CanvasScaler>();
  }
  engine::Image Shot(const char* name) {
    Step();
    auto pixels = camera_->TargetTexture()->ReadPixels();
    EXPECT_TRUE(pixels) << pixels.message();
    if (!pixels) return {};
    engine::SaveShot(*pixels, name);
    return *pixels;
  }

  std::unique_ptr<engine::Window> window_;
  engine::Ref<engine::Camera> camera_;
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
