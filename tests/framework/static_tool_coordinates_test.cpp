/*
 * Checks the conversions between canvas, view, screen and world points, largely by going there and
 * back and comparing. The fixture's root layout puts a canvas beside the UI camera it is drawn
 * through, and that camera links canvas points to world points. The first test never asks for the
 * window manager and reads the fallback answers; the second makes it, runs a frame and then
 * measures.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/render/camera.h"
#include "framework/extensions/static_tool.h"
#include "framework/ui/ui_camera.h"
#include "window_fixture.h"

namespace Game::UI {
namespace {

using CFrameWork::StaticTool;

// Points less than 0.001 apart count as equal, since a trip through the camera and back picks up
// rounding errors.
bool Near(glm::vec3 a, glm::vec3 b) { return glm::distance(a, b) < 1e-3f; }
bool Near(glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-3f; }

/// The game's root: a canvas drawn through the UI camera.
class CoordinatesTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    // The canvas finds its camera by the id ui_camera, so the two have to match. The reference
    // resolution is the size that GetDesignCanvasSize gives back later.
    Write("ui/prefabs/common/ui_root.xml", R"(<Node name="UI Root">
  <Canvas name="Canvas" class="CanvasScaler" mode="ScreenSpaceCamera" world_camera="#ui_camera"
          reference_resolution="1080 1920"/>
  <Node id="ui_camera" name="UICamera" class="Camera UICamera"/>
</Node>)");
  }
};

TEST_F(CoordinatesTest, WithoutAWindowManagerSizesAreNoneAndCanvasPointsStayAsTheyAre) {
  EXPECT_EQ(StaticTool::GetCanvasSize(), glm::vec2(0));
  EXPECT_EQ(StaticTool::GetDesignCanvasSize(), glm::vec2(0));
  // The fallback ratio is 1 and not 0, so lengths multiplied by it stay as they are.
  EXPECT_EQ(StaticTool::GetUICanvasLengthToWorldLengthRatio(), 1);
  EXPECT_EQ(StaticTool::UIWorldPos_To_UICanvasLocalPos({3, 4, 5}), glm::vec3(3, 4, 5));
  EXPECT_EQ(StaticTool::UICanvasLocalPos_To_UIWorldPos({3, 4, 5}), glm::vec3(3, 4, 5));
  // An empty camera gives a length of 0.
  EXPECT_EQ(StaticTool::ScreenSizeToWorldSize(100, {}, 1.0f), 0);
}

TEST_F(CoordinatesTest, CanvasScreenViewAndWorldPointsMeetAgain) {
  // Set before the manager is made, with one step to lay the canvas out, so the sizes read below
  // belong to this screen. It is taller than the 1080 x 1920 design, which keeps the real and the
  // design size apart as two separate questions.
  engine::Screen::SetSize({1080, 2340});
  UIManager& manager = Manager();
  Step();
  const glm::vec2 size = StaticTool::GetCanvasSize();
  EXPECT_EQ(StaticTool::GetDesignCanvasSize(), glm::vec2(1080, 1920));
  EXPECT_TRUE(Near(size, manager.GetCanvasActiveSize()));
  EXPECT_NEAR(StaticTool::GetCanvasScaleRatioX(), size.x / 1080, 1e-5f);

  EXPECT_TRUE(Near(StaticTool::CanvasToViewPos({0, 0}), {0.5f, 0.5f}));
  // Canvas points count from the middle and view points from the lower left corner, so half the
  // width to the right and half the height down is (1, 0).
  EXPECT_TRUE(Near(StaticTool::CanvasToViewPos({size.x / 2, -size.y / 2}), {1, 0}));
  // 0.5 x 1080 = 540 and 0.25 x 2340 = 585.
  EXPECT_TRUE(Near(StaticTool::ViewToScreen({0.5f, 0.25f}), {540, 585}));
  EXPECT_TRUE(Near(StaticTool::ScreenToCanvas({}, {540, 1170}), {0, 0})) << "the screen's middle is the root's";

  engine::Ref<engine::Camera> camera = manager.uiCamera()->currentCamera();
  ASSERT_TRUE(camera);
  for (const glm::vec2 canvas : {glm::vec2(0, 0), glm::vec2(-300, 500), glm::vec2(400, -900)}) {
    const glm::vec3 world = StaticTool::CanvasToWorld(canvas);
    EXPECT_EQ(world.z, 0);
    EXPECT_TRUE(Near(StaticTool::WorldToCanvas(camera, world), canvas)) << canvas.x << " " << canvas.y;
    // The form without a camera must agree with the one that is given the manager's current
    // camera.
    EXPECT_TRUE(Near(StaticTool::ScreenToWorld(camera, StaticTool::ViewToScreen(StaticTool::CanvasToViewPos(canvas))),
                     StaticTool::ScreenToWorld(StaticTool::ViewToScreen(StaticTool::CanvasToViewPos(canvas)))));
  }
  const glm::vec3 local{120, -80, 0};
  EXPECT_TRUE(
      Near(StaticTool::UIWorldPos_To_UICanvasLocalPos(StaticTool::UICanvasLocalPos_To_UIWorldPos(local)), local));

  // The orthographic size is half the visible height, so dividing it by half the screen's height,
  // 1170 pixels, gives world units per pixel. The 7 passed below does not enter the result.
  const float per_pixel = camera->OrthographicSize() / (2340 / 2.0f);
  EXPECT_NEAR(StaticTool::ScreenSizeToWorldSize(100, camera, 7.0f), per_pixel * 100, 1e-4f);
  EXPECT_NEAR(StaticTool::ScreenLengthToWorldLength(100, camera), per_pixel * 100, 1e-4f);
}

}  // namespace
}  // namespace Game::UI
