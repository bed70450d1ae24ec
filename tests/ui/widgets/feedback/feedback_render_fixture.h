/*
 * Adds real drawing to the feedback fixture, so that a test can look at pixels. SetUp opens a
 * headless window first and then runs the base SetUp, which calls the MakeRoot override to build a
 * canvas that draws through a camera into a render target. Shot runs a frame, reads that target
 * back and saves the picture.
 */
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/io/image.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/render/window.h"
#include "engine/render_fixture.h"
#include "engine/ui/graphics/ui_image.h"
#include "feedback_fixture.h"

namespace Tessary::UI {

constexpr glm::ivec2 kShotSize{540, 960};

/// Windows drawn on a paper screen at half the design size, for looking at.
class FeedbackRenderTest : public FeedbackTest {
 protected:
  /// A screen of `size` pixels, with the paper under the windows or with nothing there.
  explicit FeedbackRenderTest(glm::ivec2 size = kShotSize, bool paper = true) : size_(size), paper_(paper) {}

  // The window comes first because MakeRoot, called from the base SetUp, creates a render target
  // and needs its context. Without a context the test is skipped before the base SetUp; TearDown
  // still runs then, with window_ empty.
  void SetUp() override {
    auto window = engine::Window::Open({.size = size_, .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
    window_ = std::move(*window);
    FeedbackTest::SetUp();
    engine::Screen::SetSize(size_);
    engine::RenderSystem::Install();
  }
  // The UI state goes before the window, so the scene is taken down while its graphics context is
  // still open.
  void TearDown() override {
    FeedbackTest::TearDown();
    window_.reset();
  }

  void MakeRoot() override {
    engine::Screen::SetSize(size_);
    root = engine::Node::Create("UI Root");
    engine::Ref<engine::Node> camera_node = engine::Node::Create("UICamera", root);
    camera_node->AddComponent<Game::UI::UICamera>();
    camera_ = camera_node->AddComponent<engine::Camera>();
    camera_->SetTargetTexture(engine::RenderTarget::Create(size_.x, size_.y));
    engine::Ref<engine::Node> canvas_node = engine::Node::Create("Canvas", root);
    engine::Ref<engine::Canvas> canvas = canvas_node->AddComponent<engine::Canvas>();
    canvas->SetMode(engine::Canvas::RenderMode::ScreenSpaceCamera);
    canvas->SetWorldCamera(camera_);
    canvas_node->AddComponent<engine::CanvasScaler>();
    if (!paper_) return;
    engine::Ref<engine::Node> paper = engine::Node::Create("paper", canvas_node);
    // Anchors at both corners with a size delta of zero stretch the paper over the whole canvas,
    // whatever the scaler makes of its size.
    paper->SetAnchors({0, 0}, {1, 1});
    paper->SetSizeDelta({0, 0});
    paper->AddComponent<engine::UIImage>()->SetColor(engine::Color::Hex(0xFBF8F4));
  }

  // Taking a picture moves time on by one frame, which also draws the latest changes. If the read
  // fails, the test is marked failed and the caller gets an empty image.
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

 private:
  glm::ivec2 size_;
  bool paper_;
};

}  // namespace Tessary::UI
