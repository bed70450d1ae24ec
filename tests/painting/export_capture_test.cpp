/*
 * Captures the part of the screen that a node covers and checks the size and the pixels that come
 * back. The fixture opens a headless window with a canvas, the tests put coloured boxes on it, and
 * CaptureOf runs frames until the capture's callback has been called. Where no graphics context
 * can be had, the tests are skipped.
 */
#include <gtest/gtest.h>

#include <optional>

#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/render/render_system.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/graphics/ui_image.h"
#include "painting/export/pic_saver.h"

namespace Tessary {
namespace {

/// A headless window at half the screen's resolution, drawing a screen canvas every frame.
class CaptureTest : public ::testing::Test {
 protected:
  // The window comes first because it brings the graphics context. A skip here leaves canvas_
  // empty and the test body does not run, but TearDown still does.
  void SetUp() override {
    auto window = engine::Window::Open({.size = {540, 960}, .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
    window_ = std::move(*window);
    engine::InstallUISystems();
    engine::RenderSystem::Install();
    engine::Time::SetFixedStep(1.0 / 60);
    canvas_ = engine::Node::Create("canvas")->AddComponent<engine::Canvas>();
  }
  // Nodes and kept objects go before the window, so that the graphics resources they hold are
  // released while their context exists.
  void TearDown() override {
    engine::Scenes::Clear();
    engine::DestroyAllKept();
    window_.reset();
  }

  /// A coloured box at (x, y) of the screen, from its bottom-left corner, in screen points.
  engine::Ref<engine::Node> Box(glm::vec2 at, glm::vec2 size, engine::Color color) {
    engine::Ref<engine::Node> node = engine::Node::Create("box", canvas_->NodeRef());
    // With anchors and pivot at zero, the anchored position is the box's bottom-left corner: (200,
    // 400) with size (300, 240) covers x from 200 to 500 and y from 400 to 640.
    node->SetAnchors({0, 0}, {0, 0});
    node->SetPivot({0, 0});
    node->SetAnchoredPosition(at);
    node->SetSizeDelta(size);
    node->AddComponent<engine::UIImage>()->SetColor(color);
    return node;
  }

  /// Runs frames until the capture answers; none while it has not.
  std::optional<engine::Ref<engine::Texture>> CaptureOf(engine::Ref<engine::Node> rect) {
    // Two levels of "none": an empty optional means that no answer came within five frames, an
    // empty Ref inside it means that the answer was no texture.
    std::optional<engine::Ref<engine::Texture>> answer;
    PicSaver::CaptureByRectTransform(rect, [&answer](engine::Ref<engine::Texture> texture) { answer = texture; });
    for (int frame = 0; frame < 5 && !answer; ++frame) engine::Frame::Run(0);
    return answer;
  }

  std::unique_ptr<engine::Window> window_;
  engine::Ref<engine::Canvas> canvas_;
};

TEST_F(CaptureTest, ARectangleComesBackAtItsOwnSizeWithWhatTheScreenShowsThere) {
  Box({0, 0}, engine::Screen::Size(), engine::Color(0, 0, 1, 1));
  // Made after the blue box, so it is drawn over it.
  engine::Ref<engine::Node> red = Box({200, 400}, {300, 240}, engine::Color(1, 0, 0, 1));
  engine::Frame::Run(0);

  // In the half-size window the red box covers only 150 by 120 pixels, yet the texture must
  // measure 300 by 240.
  std::optional<engine::Ref<engine::Texture>> answer = CaptureOf(red);
  ASSERT_TRUE(answer);
  engine::Texture* texture = answer->Get();
  ASSERT_TRUE(texture);
  EXPECT_EQ(texture->Width(), 300);
  EXPECT_EQ(texture->Height(), 240) << "the screen's half-resolution pixels are scaled back to the rectangle's size";
  engine::Result<engine::Image> pixels = texture->ReadPixels();
  ASSERT_TRUE(pixels);
  // Row 120 and column 150 are the middle of the texture, away from edges that scaling may blend.
  // Byte 0 is red, byte 2 blue.
  const uint8_t* centre = pixels->Row(120) + 150 * engine::BytesPerPixel(pixels->format);
  EXPECT_GT(centre[0], 200);
  EXPECT_LT(centre[2], 50) << "the red box, not the blue screen around it";
  // The texture is the receiver's to destroy.
  engine::Destroy(texture);
}

// The box spans -900 to -600 on both axes, wholly off the screen. No frame runs after the call, so
// the answer must come from within it; the separate flag tells an empty answer from none at all.
TEST_F(CaptureTest, NoRectangleOrOneOffTheScreenAnswersNoneAtOnce) {
  engine::Ref<engine::Node> away = Box({-900, -900}, {300, 300}, engine::Color(1, 0, 0, 1));
  for (engine::Ref<engine::Node> rect : {engine::Ref<engine::Node>(), away}) {
    bool answered = false;
    engine::Ref<engine::Texture> got;
    PicSaver::CaptureByRectTransform(rect, [&](engine::Ref<engine::Texture> texture) {
      answered = true;
      got = texture;
    });
    EXPECT_TRUE(answered);
    EXPECT_FALSE(got);
  }
}

}  // namespace
}  // namespace Tessary
