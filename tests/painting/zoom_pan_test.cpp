/*
 * Checks the gestures that move the view: panning, gliding, pinching, resetting and focusing on a
 * room. Simulated input runs through the drag control frame by frame at a fixed step of 1/60
 * second, so the frame count of a stroke sets its speed. The result is read from the transform of
 * the controller's node, which carries both pan and zoom. The last test stands apart and checks
 * only how the camera fits the screen.
 */
#include <gtest/gtest.h>

#include <vector>

#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "engine/core/input.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "painting/canvas/paint_camera_ctrl.h"
#include "painting/canvas/paint_drag_ctrl.h"
#include "painting_fixture.h"
#include "picture/model/paint_setting.h"

namespace Tessary {
namespace {

using painting_test::PaintingTest;
using painting_test::Tiles;

class ZoomPanTest : public PaintingTest {
 protected:
  void SetUp() override {
    PaintingTest::SetUp();
    Open(Tiles(4, 4, 15, 4));
    drag = controller->dragCtrl();
    controller->GetNode().GetComponent<PaintDragCtrl>();
    // No colour is selected in these tests, so a tap on the picture always fails, and counting the
    // failures counts the taps.
    GameResponse::Paint::onPaintRoomHitFailed.Add(managerNode.Get(),
                                                  [this](const std::shared_ptr<PaintRoomHitFailedArgs>&) { ++taps; });
    GameResponse::Paint::onRoomLongPress.Add(managerNode.Get(),
                                             [this](const std::shared_ptr<RoomLongPressArgs>&) { ++longPresses; });
  }
  /// A press at `from` moved to `to` over `frames` frames, then lifted.
  void Stroke(glm::vec2 from, glm::vec2 to, int frames) {
    engine::Input::FeedMouseButton(engine::MouseButton::Left, true, from);
    engine::Frame::Run(0);
    for (int i = 1; i <= frames; ++i) {
      // The last step has i == frames and lands on `to`, so the release adds no further movement.
      engine::Input::FeedMouseMove(from + (to - from) * (static_cast<float>(i) / static_cast<float>(frames)));
      engine::Frame::Run(0);
    }
    engine::Input::FeedMouseButton(engine::MouseButton::Left, false, to);
    engine::Frame::Run(0);
  }
  // Panning moves the picture's node and not the camera, so its local x is the pan.
  float X() const { return controller->GetNode().LocalPosition().x; }
  float Scale() const { return controller->GetNode().LocalScale().x; }

  PaintDragCtrl* drag = nullptr;
  int taps = 0;
  int longPresses = 0;
};

TEST_F(ZoomPanTest, ShortMovesAreTapsLongerOnesPanAndOnlyQuickLongOnesGlide) {
  const glm::vec2 centre{540, 960};
  Stroke(centre, centre + glm::vec2(10, 0), 3);  // under 13 pixels: a tap, no pan
  EXPECT_EQ(taps, 1);
  EXPECT_FLOAT_EQ(X(), 0);

  Stroke(centre, centre + glm::vec2(40, 0), 6);  // 13 to 49: pans, and still a tap on release
  EXPECT_EQ(taps, 2);
  // The pan stays between strokes, so later checks compare with a stored value and not with zero.
  const float panned = X();
  EXPECT_GT(panned, 0.2f);

  Stroke(centre, centre + glm::vec2(300, 0), 30);  // half a second: a pan, no glide, no tap
  EXPECT_EQ(taps, 2);
  const float slow = X();
  Frames(10);
  EXPECT_FLOAT_EQ(X(), slow) << "no inertia after a slow swipe";

  // Brings the view back to the middle, so the quick stroke has room to glide before the clamp
  // area ends.
  drag->DoReset();
  // 200 pixels in 6 frames are about 2000 pixels a second; the slow stroke above made 300 in 30
  // frames, about 600.
  Stroke(centre, centre + glm::vec2(200, 0), 6);  // a tenth of a second: it glides on
  const float quick = X();
  EXPECT_TRUE(drag->IsMoving());
  Frames(10);
  EXPECT_GT(X(), quick);
  EXPECT_EQ(taps, 2);
}

TEST_F(ZoomPanTest, AHeldPressIsOneLongPressAndNoTap) {
  const glm::vec2 point = CenterOf(6);
  engine::Input::FeedMouseButton(engine::MouseButton::Left, true, point);
  // A full second, yet the long press must fire once and not repeat while the button is held.
  for (int i = 0; i < 60; ++i) engine::Frame::Run(0);
  engine::Input::FeedMouseButton(engine::MouseButton::Left, false, point);
  Frames(2);
  EXPECT_EQ(longPresses, 1);
  EXPECT_EQ(taps, 0);
}

TEST_F(ZoomPanTest, PinchingPastTheRangeSlowsAtItsEdgeAndSpringsBack) {
  EXPECT_FLOAT_EQ(drag->scaleMax, PaintSetting::paintScale_Max);
  EXPECT_FLOAT_EQ(drag->ScaleEdgeMax(), 1.7f * PaintSetting::paintScale_Max);
  // The scale slows down near its edge, so the loop stops 0.01 short of it; the limit of 80 rounds
  // keeps the test from hanging if the scale stalls.
  for (int i = 0; i < 80 && Scale() < drag->ScaleEdgeMax() - 0.01f; ++i) {
    engine::Input::FeedPinch({540, 960}, 4);
    Frames(engine::Input::kPinchFrames);
  }
  EXPECT_GT(Scale(), drag->scaleMax);
  EXPECT_LE(Scale(), drag->ScaleEdgeMax());
  Frames(2);  // the fingers lift
  EXPECT_TRUE(drag->IsClampScaleTweening());
  // The spring back is a tween, so it needs frames to run before the scale is exactly at its
  // maximum.
  Frames(20);
  EXPECT_FLOAT_EQ(Scale(), drag->scaleMax);
  const glm::vec4 params = engine::ShaderGlobals::GetVector("_PaintScaleParams");
  EXPECT_FLOAT_EQ(params.z, drag->scaleMax) << "the shaders see the zoom";

  for (int i = 0; i < 80 && Scale() > drag->ScaleEdgeMin() + 0.01f; ++i) {
    engine::Input::FeedPinch({540, 960}, 0.25f);
    Frames(engine::Input::kPinchFrames);
  }
  EXPECT_LT(Scale(), drag->scaleMin);
  EXPECT_GE(Scale(), drag->ScaleEdgeMin());
  Frames(30);
  EXPECT_FLOAT_EQ(Scale(), drag->scaleMin);
}

TEST_F(ZoomPanTest, TheViewStaysInItsClampAreaAndTheResetButtonFollowsTheZoom) {
  std::vector<bool> button;
  GameResponse::Paint::onNeedShowOrHideResetViewButton.Add(
      managerNode.Get(),
      [&](const std::shared_ptr<NeedShowOrHideResetViewButtonArgs>& args) { button.push_back(args->isShow); });
  int zoomEvents = 0;
  GameResponse::Paint::onZoomChanged.Add(managerNode.Get(),
                                         [&](const std::shared_ptr<ZoomChangedArgs>&) { ++zoomEvents; });
  bool finished = false;
  // With nothing to move, the callback runs inside the call, before any frame.
  drag->TweenResetView([&] { finished = true; });
  EXPECT_TRUE(finished) << "an untouched view is reset at once";
  EXPECT_EQ(zoomEvents, 0);
  EXPECT_EQ(button, std::vector<bool>{false}) << "a reset always hides the button";

  // Far to the right at scale 1 stops at the area's edge; at scale 3 the edge lies 10 units further out.
  Stroke({100, 960}, {1000, 960}, 30);
  // A second stroke makes sure that the pan pushes against the edge and does not just end near it.
  Stroke({100, 960}, {1000, 960}, 30);
  EXPECT_FLOAT_EQ(X(), drag->clampInfo_11.right);
  drag->ApplyScale(3);
  Frames(1);
  EXPECT_EQ(button, (std::vector<bool>{false, true}));
  Stroke({100, 960}, {1000, 960}, 30);
  Stroke({100, 960}, {1000, 960}, 30);
  Stroke({100, 960}, {1000, 960}, 30);
  // The edge moves out by 5 units for each unit of scale above 1, so scale 3 gives 10 units and
  // scale 1 none.
  EXPECT_FLOAT_EQ(X(), drag->clampInfo_11.right + 5 * (3 - 1));

  finished = false;
  drag->TweenResetView([&] { finished = true; });
  // This time the view has moved, so the reset is a tween and the callback comes only after some
  // frames.
  Frames(40);
  EXPECT_TRUE(finished);
  EXPECT_FLOAT_EQ(Scale(), 1);
  EXPECT_FLOAT_EQ(X(), 0);
  EXPECT_EQ(button, (std::vector<bool>{false, true, false}));
}

TEST_F(ZoomPanTest, AFocusCentresTheRoomAndItsSizeSetsTheZoom) {
  const auto model = controller->GetCurrentPaintTextureData();
  const auto room = model->GetRoom(6);
  bool done = false;
  ASSERT_TRUE(controller->FocusRoom(*room, [&](bool ok) { done = ok; }));
  EXPECT_FALSE(controller->CanFocusRoom()) << "one focus at a time";
  Frames(40);
  EXPECT_TRUE(done);
  // A centre radius of 7 pixels: 15 - 14 * 7 / 50.
  EXPECT_NEAR(Scale(), 15 - 14 * 7.f / 50, 1e-3f);
  // Computed again after the focus, so it is the room's place in the new view: the middle of the
  // 1080 x 1920 screen.
  const glm::vec2 center = CenterOf(6);
  EXPECT_NEAR(center.x, 540, 1);
  EXPECT_NEAR(center.y, 960, 1);
}

TEST(PaintCameraFit, ANarrowerScreenWidensTheViewAndAWiderOneKeepsIt) {
  // At 1080 x 2400 the aspect drops from 0.5625 to 0.45, so 9.6 * 0.5625 / 0.45 = 12 keeps the
  // same width in view. At 1440 x 1920 the same formula would give 7.2, but the size does not go
  // below 9.6.
  for (const auto& [screen, expected] : {std::pair{glm::vec2(1080, 1920), 9.6f}, std::pair{glm::vec2(1080, 2400), 12.f},
                                         std::pair{glm::vec2(1440, 1920), 9.6f}}) {
    engine::Screen::SetSize(screen);
    engine::Ref<engine::Node> node = engine::Node::Create("camera");
    node->AddComponent<engine::Camera>()->SetOrthographicSize(9.6f);
    // Added last, because the fit is read without running a frame and depends on the screen and
    // the camera size set above.
    engine::Ref<PaintCameraCtrl> fit = node->AddComponent<PaintCameraCtrl>();
    EXPECT_NEAR(fit->initialSize(), expected, 1e-4f) << screen.x << " x " << screen.y;
    EXPECT_FLOAT_EQ(node->LocalPosition().z, -fit->distance);
    engine::DestroyImmediate(node);
  }
}

}  // namespace
}  // namespace Tessary
