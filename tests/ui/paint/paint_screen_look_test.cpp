#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <glm/vec3.hpp>

#include "common/events/game_response_common.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/prefs/game_prefs.h"
#include "engine/io/image.h"
#include "engine/render/graphics.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/render_fixture.h"
#include "engine/ui/canvas/canvas_scaler.h"
#include "paint_screen_fixture.h"
#include "progress/progress_fixture.h"
#include "ui/paint/hint_tool.h"
#include "ui/paint/paint_view_tool_third.h"
#include "ui/paint/panel_paint_high_light_select.h"

namespace Tessary::UI::paint_test {
namespace {

using painting_test::Tiles;

/// A device the screen is looked at on: its name, its screen (at half its size in points) and its kind.
struct Device {
  const char* name;
  glm::vec2 screen;
  bool notch;
  bool tablet;
};

constexpr Device kDevices[] = {
    {"phone", {540, 960}, false, false},
    {"notched", {540, 1170}, true, false},
    {"tablet", {768, 1024}, false, true},
};

/// The painting screen over the canvas, drawn as the game draws it, on each device.
class PaintScreenLookTest : public PaintScreenTest, public ::testing::WithParamInterface<Device> {
 protected:
  void SetUp() override {
    engine::CanvasScaler::ForceNotch(GetParam().notch);
    engine::CanvasScaler::ForceTablet(GetParam().tablet);
    PaintScreenTest::SetUp();
  }
  void TearDown() override {
    PaintScreenTest::TearDown();
    render_.Reset();
    window_.reset();
    engine::CanvasScaler::ForceNotch(std::nullopt);
    engine::CanvasScaler::ForceTablet(std::nullopt);
  }
  glm::vec2 ScreenSize() const override { return GetParam().screen; }
  void BeforeWindows() override {
    auto window = engine::Window::Open({.size = glm::ivec2(GetParam().screen), .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
    window_ = std::move(*window);
    render_ = engine::RenderSystem::Install();
    // Frames are drawn only for the shots, so that the journey to them runs at the speed of the logic.
    render_->SetDrawing(false);
  }

  engine::Image Shot(const std::string& what) {
    render_->SetDrawing(true);
    Frame();
    auto image = engine::RenderSystem::Capture();
    render_->SetDrawing(false);
    EXPECT_TRUE(image) << image.message();
    if (!image) return {};
    engine::SaveShot(*image, std::string("paint_screen_") + GetParam().name + "_" + what);
    return *image;
  }
  /// The colour under a UI node's centre.
  engine::Rgba At(const engine::Image& image, const engine::Node& node) {
    const glm::vec2 point = ScreenPoint(node);
    // Rows count from the bottom, as screen points do.
    return engine::PixelAt(image, static_cast<int>(point.x), static_cast<int>(point.y));
  }

  /// How many rows, from the screen's foot up, are paper and nothing else.
  static int BarePaperRowsAtFoot(const engine::Image& image) {
    const engine::Rgba paper{251, 248, 244, 255};
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        if (!engine::Near(engine::PixelAt(image, x, y), paper, 6)) return y;
      }
    }
    return image.height;
  }

  /// The mean colour of a 9 x 9 grid of points 10 pixels apart round a node's centre.
  glm::vec3 MeanAround(const engine::Image& image, const engine::Node& node) {
    const glm::vec2 point = ScreenPoint(node);
    glm::vec3 sum(0);
    for (int dy = -4; dy <= 4; ++dy) {
      for (int dx = -4; dx <= 4; ++dx) {
        const engine::Rgba pixel =
            engine::PixelAt(image, static_cast<int>(point.x) + 10 * dx, static_cast<int>(point.y) + 10 * dy);
        sum += glm::vec3(pixel[0], pixel[1], pixel[2]);
      }
    }
    return sum / 81.f;
  }

  std::unique_ptr<engine::Window> window_;
  engine::Ref<engine::RenderSystem> render_;
};

TEST_P(PaintScreenLookTest, ThePaletteAndToolsLieOverTheCanvas) {
  Game::GamePrefs::SetBool(Panel_PaintView_Third::kIsActivatePopRewardKey, true);
  Open(Tiles(6, 8, 40, 12));
  engine::Image first = Shot("first_colour");
  ASSERT_FALSE(first.pixels.empty());
  const engine::Rgba sheet = At(first, *screen->GetNode().FindDescendant("sheet_bg"));
  EXPECT_TRUE(engine::Near(sheet, {255, 255, 255, 255}, 3)) << "the palette's sheet is white: " << engine::Show(sheet);
  const engine::Rgba swatch = At(first, Palette()->Items()[1]->rectTransform());
  EXPECT_FALSE(engine::Near(swatch, {255, 255, 255, 255}, 12)) << "a swatch shows its colour: " << engine::Show(swatch);

  // A colour painted to its end, then the offer of two hints and the hand that points at the hint button.
  PaintSelectedColor();
  Seconds(0.35);
  Shot("finishing_colour");
  Seconds(3);
  auto offer = std::make_shared<TriggerPopRewardArgs>();
  offer->duration = 10;
  GameResponse::Common::onTriggerPopReward(offer);
  Seconds(2);
  screen->Hint()->PlaySpecialTipAnimation();
  // The view moved away from the whole picture: the locate button comes under the top bar.
  auto moved = std::make_shared<NeedShowOrHideResetViewButtonArgs>();
  moved->isShow = true;
  GameResponse::Paint::onNeedShowOrHideResetViewButton(moved);
  Seconds(1);
  Shot("tips");

  // The finished swatch at the end of the palette, slid into view.
  screen->Hint()->StopSpecialTipAnimation();
  Palette()->AdjustItemToMiddle(Palette()->FindItem(1), false, {});
  Seconds(1);
  Shot("finished_swatch");
}

TEST_P(PaintScreenLookTest, TheHighlightChooserAndTheFlightBack) {
  Open(Tiles(6, 8, 40, 12));
  PaintSelectedColor();
  Seconds(3);
  Panel_PaintHighLightSelect::ShowView();
  Seconds(1);
  engine::Ref<Panel_PaintHighLightSelect> chooser = Manager().GetWindow<Panel_PaintHighLightSelect>();
  chooser->OnItemSelect(4);
  Seconds(1);
  const engine::Image checks = Shot("highlight_chooser");
  ASSERT_FALSE(checks.pixels.empty());
  // The samples stand at the page's foot, under the preview: no band of bare paper is left below them.
  EXPECT_LT(BarePaperRowsAtFoot(checks), checks.height / 8);
  engine::Ref<engine::Node> preview = chooser->GetNode().FindDescendant("preview_pattern");
  ASSERT_TRUE(preview);
  // The preview wears its sample's colour: the gold checks, then the plain green tint of the fourth sample, which
  // is a style of its own rather than a second "no highlight".
  const glm::vec3 gold = MeanAround(checks, *preview);
  EXPECT_GT(gold.r - gold.b, 60) << "the gold checks";
  chooser->OnItemSelect(3);
  Seconds(1);
  const engine::Image tint = Shot("highlight_chooser_tint");
  const glm::vec3 green = MeanAround(tint, *preview);
  EXPECT_GT(green.g - green.r, 60) << "the green tint";
  const engine::Rgba none = At(tint, *chooser->GetNode().FindDescendant("sample_2_btn"));
  const engine::Rgba plain = At(tint, *chooser->GetNode().FindDescendant("sample_3_btn"));
  EXPECT_FALSE(engine::Near(none, plain, 24)) << engine::Show(none) << " against " << engine::Show(plain);
  Manager().GetWindow<Panel_PaintHighLightSelect>()->HideView();
  Seconds(1);

  TapNamed("btn_back");
  Frames(8);  // The canvas is already whole: the thumbnail sets off towards its cell.
  Shot("flying_back");
}

TEST_P(PaintScreenLookTest, AFinishedPictureSaysSo) {
  auto catalogue = std::make_unique<Tessary::testing::FixtureCatalogue>();
  catalogue->pictures["tiles"] = std::make_shared<NormalPicture>();
  PictureCatalogue::Use(std::move(catalogue));
  auto saved = std::make_shared<SavePaintedDataArgs>();
  saved->picNameID = "tiles";
  saved->isFinishPaint = true;
  GameResponse::Paint::onSavePaintedData(saved);
  Open(Tiles(6, 8, 40, 12));
  Shot("completed");
  PictureCatalogue::Use(nullptr);
}

TEST_P(PaintScreenLookTest, FramesDrawnInPartWhilePaintingShowWhatWholeFramesWould) {
  Open(Tiles(6, 8, 40, 12));
  render_->SetDrawing(true);
  render_->SetCheckingParts(true);
  // Regions painted one by one, the next colour chosen from the palette, the highlight chooser opened and closed.
  PaintSelectedColor();
  Seconds(1);
  TapColor(2);
  PaintSelectedColor();
  Seconds(1);
  Panel_PaintHighLightSelect::ShowView();
  Seconds(1);
  Manager().GetWindow<Panel_PaintHighLightSelect>()->HideView();
  Seconds(1);
  EXPECT_GT(render_->Counts().partial, 0);
  EXPECT_EQ(render_->Counts().mismatched, 0);
  // What the window was last given is what a whole frame drawn straight into it shows.
  const engine::Result<engine::Image> shown = engine::Graphics::ReadScreen();
  const engine::Result<engine::Image> whole = engine::RenderSystem::Capture();
  ASSERT_TRUE(shown && whole);
  EXPECT_EQ(shown->pixels, whole->pixels);
  render_->SetCheckingParts(false);
  render_->SetDrawing(false);
}

INSTANTIATE_TEST_SUITE_P(Devices, PaintScreenLookTest, ::testing::ValuesIn(kDevices),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace Tessary::UI::paint_test
