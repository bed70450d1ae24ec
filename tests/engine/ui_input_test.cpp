#include <gtest/gtest.h>

#include <vector>

#include <glm/geometric.hpp>

#include "engine/core/input.h"
#include "engine/core/screen.h"

namespace engine {
namespace {

class UiInputTest : public testing::Test {
 protected:
  // The state is static, so it is cleared on both sides of a test. The screen size comes first
  // because mouse positions are clamped to it.
  void SetUp() override {
    Screen::SetSize({1080, 1920});
    Input::Reset();
  }
  void TearDown() override { Input::Reset(); }
};

// Frames without touch 0 add nothing, so the result can be shorter than the number of frames run.
std::vector<TouchPhase> PhasesOfTouch0(int frames) {
  std::vector<TouchPhase> phases;
  for (int i = 0; i < frames; ++i) {
    Input::NewFrame();
    const Touch* touch = Input::FindTouch(0);
    if (touch) phases.push_back(touch->phase);
  }
  return phases;
}

TEST_F(UiInputTest, TheMouseIsTouchZeroWithPhasesAndTheEndStaysForItsFrame) {
  Input::FeedMouseButton(MouseButton::Left, true, {100, 200});
  Input::NewFrame();
  ASSERT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::GetTouch(0).finger_id, 0);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_TRUE(Input::PrimaryDown());
  EXPECT_TRUE(Input::MouseButtonDown(MouseButton::Left));
  EXPECT_TRUE(Input::AnyKeyDown());

  Input::NewFrame();
  // Down and up are true for a single frame; held lasts in between.
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
  EXPECT_FALSE(Input::PrimaryDown());
  EXPECT_TRUE(Input::PrimaryHeld());

  Input::FeedMouseMove({130, 160});
  Input::NewFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  // The movement since the last frame: 130 - 100 and 160 - 200.
  EXPECT_EQ(Input::GetTouch(0).delta, glm::vec2(30, -40));

  Input::FeedMouseButton(MouseButton::Left, false, {130, 160});
  Input::NewFrame();
  ASSERT_EQ(Input::TouchCount(), 1) << "an ended touch is listed in its last frame";
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  EXPECT_FALSE(Input::GetTouch(0).canceled);
  EXPECT_TRUE(Input::PrimaryUp());
  EXPECT_FALSE(Input::PrimaryHeld());
  EXPECT_FALSE(Input::AnyFingerDown());

  Input::NewFrame();
  // The ended touch had its one frame and is gone now.
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::PrimaryUp());
}

TEST_F(UiInputTest, APressAndReleaseFedTogetherComeOneFrameApart) {
  // Two quick taps in a row, all fed before one frame: nothing is lost and every phase shows once.
  for (int i = 0; i < 2; ++i) {
    Input::FeedMouseButton(MouseButton::Left, true, {10, 10});
    Input::FeedMouseButton(MouseButton::Left, false, {10, 10});
  }
  // Four events take a frame each, and the fifth frame finds no touch left.
  EXPECT_EQ(PhasesOfTouch0(5),
            (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Ended, TouchPhase::Began, TouchPhase::Ended}));
}

TEST_F(UiInputTest, MousePositionsAreClampedToTheScreen) {
  Input::FeedMouseMove({-50, 5000});
  Input::NewFrame();
  // Both edges are valid positions: -50 becomes 0 and 5000 becomes 1920.
  EXPECT_EQ(Input::MousePosition(), glm::vec2(0, 1920));
  Input::FeedMouseButton(MouseButton::Left, true, {2000, -3});
  Input::NewFrame();
  EXPECT_EQ(Input::GetTouch(0).position, glm::vec2(1080, 0));
}

TEST_F(UiInputTest, LosingTheFocusReleasesEverythingAsCanceled) {
  Input::FeedMouseButton(MouseButton::Left, true, {10, 10});
  // A finger beside the mouse, so the loss of focus has two kinds of touch to end.
  Input::FeedTouchDown(77, {500, 500});
  Input::FeedKey(Key::Left, true);
  Input::NewFrame();
  ASSERT_EQ(Input::TouchCount(), 2);
  Input::FeedFocus(false);
  Input::NewFrame();
  for (const Touch& touch : Input::Touches()) {
    EXPECT_EQ(touch.phase, TouchPhase::Ended);
    EXPECT_TRUE(touch.canceled);
  }
  // Buttons and keys report a normal release; the canceled mark is on the touches.
  EXPECT_TRUE(Input::MouseButtonUp(MouseButton::Left));
  EXPECT_TRUE(Input::KeyUp(Key::Left));
  Input::NewFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
  EXPECT_FALSE(Input::MouseButtonHeld(MouseButton::Left));
}

TEST_F(UiInputTest, RealFingersTakeIdsFromOneAndTheFirstIsThePrimary) {
  Input::FeedTouchDown(9001, {100, 100});
  Input::NewFrame();
  Input::FeedTouchDown(9002, {200, 200});
  Input::FeedTouchMove(9001, {110, 100});
  Input::NewFrame();
  ASSERT_EQ(Input::TouchCount(), 2);
  // The platform's id 9001 is replaced by a small one, given out in the order the fingers came
  // down.
  EXPECT_EQ(Input::GetTouch(0).finger_id, 1);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::GetTouch(1).finger_id, 2);
  EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::PrimaryFingerId(), 1);
  EXPECT_EQ(Input::PrimaryPosition(), glm::vec2(110, 100));
  EXPECT_TRUE(Input::AnyTouchBegan());

  Input::FeedTouchUp(9001, {110, 100});
  Input::NewFrame();
  // The first of these two frames lists the finger as ended, the second drops it.
  Input::NewFrame();
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_EQ(Input::PrimaryFingerId(), -1) << "a finger already down does not become the primary";
  EXPECT_TRUE(Input::AnyFingerDown());
}

TEST_F(UiInputTest, EscapeIsTheBackKeyOnlyInTheFrameItGoesDown) {
  Input::FeedKey(Key::Escape, true);
  // The repeat must not count as a second press, or the key would still read as down one frame
  // later.
  Input::FeedKey(Key::Escape, true);  // A repeat.
  Input::NewFrame();
  EXPECT_TRUE(Input::BackKeyDown());
  EXPECT_TRUE(Input::AnyKeyDown());
  Input::NewFrame();
  EXPECT_FALSE(Input::BackKeyDown());
  EXPECT_TRUE(Input::KeyHeld(Key::Escape));
  Input::FeedKey(Key::Escape, false);
  Input::FeedText("hé");
  Input::NewFrame();
  EXPECT_FALSE(Input::BackKeyDown());
  EXPECT_TRUE(Input::KeyUp(Key::Escape));
  EXPECT_EQ(Input::InputString(), "hé");
  Input::NewFrame();
  // Typed text lasts for one frame, like the down and up states.
  EXPECT_EQ(Input::InputString(), "");
}

TEST_F(UiInputTest, APinchIsTwoFingersThatSpreadByTheFactorAroundTheCentre) {
  // Spread to twice the span in 4 frames: one frame to begin, four that move and one to end.
  Input::FeedPinch({540, 960}, 2, 4);
  Input::NewFrame();
  ASSERT_EQ(Input::TouchCount(), 2);
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
  EXPECT_EQ(Input::PrimaryFingerId(), -1) << "the stand-in is not a primary pointer";
  const auto span = [] { return glm::distance(Input::GetTouch(0).position, Input::GetTouch(1).position); };
  const auto centre = [] { return (Input::GetTouch(0).position + Input::GetTouch(1).position) * 0.5f; };
  EXPECT_FLOAT_EQ(span(), Input::kPinchStartSpan);
  float last = span();
  for (int i = 0; i < 4; ++i) {
    Input::NewFrame();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_GT(span(), last);
    last = span();
  }
  EXPECT_NEAR(span(), 2 * Input::kPinchStartSpan, 1e-3);
  // The fingers move apart evenly, so the point between them stays put.
  EXPECT_EQ(centre(), glm::vec2(540, 960));
  Input::NewFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
  Input::NewFrame();
  EXPECT_EQ(Input::TouchCount(), 0);
}

TEST_F(UiInputTest, APinchAskedForWhileOneRunsCarriesOnWithTheSameFingers) {
  Input::FeedPinch({540, 960}, 2, 4);
  Input::NewFrame();
  Input::NewFrame();
  // The factors multiply onto the first pinch's goal, not onto the span reached so far: 2 * 0.5 =
  // 1, so the fingers end at the starting span, now in 2 frames.
  Input::FeedPinch({540, 960}, 0.5f, 2);  // Another wheel step the other way, half-way through.
  for (int i = 0; i < 2; ++i) {
    // The phase stays Moved: the running touches are not ended and begun anew.
    Input::NewFrame();
    ASSERT_EQ(Input::TouchCount(), 2);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
  }
  EXPECT_NEAR(Input::GetTouch(1).position.x - Input::GetTouch(0).position.x, Input::kPinchStartSpan, 1e-3);
  Input::NewFrame();
  EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
}

TEST_F(UiInputTest, WindowPointsMapThroughTheLetterbox) {
  // A 1080 x 1920 screen in a 1000 x 1000 window is 562.5 wide, with bars of 218.75 at each side.
  const auto near = [](glm::vec2 a, glm::vec2 b) { return glm::distance(a, b) < 1e-3f; };
  // Window y runs down and screen y runs up, so the top of the window is 1920. One window unit is
  // 1920 / 1000 = 1.92 screen units.
  EXPECT_TRUE(near(Input::WindowToScreen({218.75f, 0}, {1000, 1000}), {0, 1920}));
  EXPECT_TRUE(near(Input::WindowToScreen({500, 1000}, {1000, 1000}), {540, 0}));
  // The window has the screen's own shape here, so there are no bars and the centre maps to the
  // centre.
  EXPECT_TRUE(near(Input::WindowToScreen({324, 576}, {648, 1152}), {540, 960}));
  // Points in a bar are not clamped: 218.75 left of the picture gives x = -420.
  EXPECT_TRUE(near(Input::WindowToScreen({0, 0}, {1000, 1000}), {-218.75f * 1.92f, 1920})) << "in the bar";
}

}  // namespace
}  // namespace engine
