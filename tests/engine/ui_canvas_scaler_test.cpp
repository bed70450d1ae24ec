/*
 * Checks how the canvas scaler turns a screen size into a scale factor and a canvas size in design
 * units. One test runs a table of screens and match values; the other forces tablet and notch on,
 * gives the choice back to the screen, and then checks that hit tests agree with the scaled
 * canvas.
 */
#include "engine/ui/canvas/canvas_scaler.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class CanvasScalerTest : public UiTest {
 protected:
  // The forced values are static and would carry over into later tests, so they are given back
  // before the shared teardown.
  void TearDown() override {
    CanvasScaler::ForceTablet(std::nullopt);
    CanvasScaler::ForceNotch(std::nullopt);
    UiTest::TearDown();
  }
};

TEST_F(CanvasScalerTest, TheScaleFactorKeepsTheDesignWidthOrHeight) {
  struct Case {
    glm::vec2 screen;
    float match;
    float factor;
    glm::vec2 canvas;
  };
  // The canvas is the screen divided by the factor. At match 0.5 the factor is the geometric mean
  // of both ratios: width gives 1, height 2400 / 1920 = 1.25, and the root of 1.25 is 1.118034, so
  // 1080 becomes 965.98.
  const Case cases[] = {
      {{1080, 1920}, 0, 1, {1080, 1920}},
      {{648, 1152}, 0, 0.6f, {1080, 1920}},
      {{1080, 2400}, 0, 1, {1080, 2400}},     // A tall phone keeps the width and gets more height.
      {{1080, 2400}, 1, 1.25f, {864, 1920}},  // ... or keeps the height.
      {{1080, 2400}, 0.5f, 1.118034f, {965.9814f, 2146.6253f}},
      {{1536, 2048}, 0, 1, {1536, 2048}},  // A tablet: 1536 wide by design.
  };
  Ref<CanvasScaler> scaler = canvas->AddComponent<CanvasScaler>();
  for (const Case& c : cases) {
    Screen::SetSize(c.screen);
    scaler->SetMatchWidthOrHeight(c.match);
    EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), c.factor, 1e-4) << c.screen.x << "x" << c.screen.y;
    EXPECT_NEAR(canvas->Size().x, c.canvas.x, 0.01);
    EXPECT_NEAR(canvas->Size().y, c.canvas.y, 0.01);
    EXPECT_NEAR(scaler->CanvasToScreenRatio().x, 1 / c.factor, 1e-4);
  }
}

TEST_F(CanvasScalerTest, TabletAndNotchCanBeForcedAndTheFrameFollowsTheScreen) {
  Ref<CanvasScaler> scaler = canvas->AddComponent<CanvasScaler>();
  Screen::SetSize({1080, 1920});
  EXPECT_FALSE(CanvasScaler::IsTablet());
  CanvasScaler::ForceTablet(true);
  Step();
  EXPECT_EQ(scaler->DesignSize(), glm::vec2(1536, 1920));
  EXPECT_NEAR(canvas->GetComponent<Canvas>()->ScaleFactor(), 1080.f / 1536, 1e-5);
  Screen::SetSize({1500, 2000});
  CanvasScaler::ForceTablet(std::nullopt);
  EXPECT_TRUE(CanvasScaler::IsTablet()) << "width / height 0.75";
  EXPECT_FALSE(CanvasScaler::HasNotch());
  CanvasScaler::ForceNotch(true);
  EXPECT_TRUE(CanvasScaler::HasNotch());
  Step();
  EXPECT_NEAR(canvas->Size().x, 1536, 0.01);

  // Touches land where the scaled canvas shows its graphics.
  Screen::SetSize({648, 1152});
  Step();
  Ref<Node> box = Box("box", {100, 100}, {50, 50});
  EXPECT_EQ(EventSystem::RaycastAll({100, 100}).size(), 1u);
  // This screen is back to the 1080-wide design: 648 / 1080 = 0.6, and 50 units become 30 pixels.
  EXPECT_NEAR(box->Size().x * canvas->GetComponent<Canvas>()->ScaleFactor(), 30, 1e-3);
}

}  // namespace
}  // namespace engine
