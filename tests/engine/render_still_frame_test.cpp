#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/gpu.h"
#include "engine/render/material.h"
#include "engine/render/render_system.h"
#include "engine/render/render_target.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/graphics/ui_image.h"
#include "render_fixture.h"

namespace engine {
namespace {

/// The game's own frames, drawn and shown by the render system, over a screen of a few graphics.
class StillFrameTest : public RenderTest {
 protected:
  void SetUp() override {
    RenderTest::SetUp();
    if (!window_) return;
    RenderSystem::Install();
    Ref<Canvas> canvas = Node::Create("canvas")->AddComponent<Canvas>();
    canvas->SetMode(Canvas::RenderMode::ScreenSpaceOverlay);
    root_ = canvas->NodeRef();
    box_ = Place("box", 10, 10, 100, 100)->AddComponent<UIImage>();
    box_->SetColor(Color::Hex(0xFF74A8));
    Image pixels = Image::Blank(4, 4, PixelFormat::RGBA32);
    pixels.pixels.assign(pixels.pixels.size(), 200);
    texture_ = Texture::FromImage(pixels);
    Place("picture", 120, 10, 100, 100)->AddComponent<RawImage>()->SetTexture(texture_);
  }

  Ref<Node> Place(const char* name, float x, float y, float w, float h) {
    return engine::Place(root_, name, x, y, w, h);
  }

  /// Runs one frame and answers whether it drew anything.
  static bool FrameDraws() {
    Gpu::ResetStats();
    Frame::Run(1.0 / 60);
    return Gpu::Stats().draw_calls > 0;
  }

  /// Runs frames until one is left undrawn; false when none is within a few.
  static bool SettlesStill() {
    for (int i = 0; i < 4; ++i) {
      if (!FrameDraws()) return true;
    }
    return false;
  }

  Ref<Node> root_;
  Ref<UIImage> box_;
  Ref<Texture> texture_;
};

TEST_F(StillFrameTest, AStillScreenIsNotDrawnAgainUntilWhatItShowsChanges) {
  ASSERT_TRUE(FrameDraws()) << "the first frame draws";
  ASSERT_TRUE(SettlesStill());
  EXPECT_FALSE(FrameDraws()) << "and so does the next still one";

  const std::vector<std::pair<std::string, std::function<void()>>> changes = {
      {"a moved graphic",
       [&] {
         box_->GetNode().SetAnchoredPosition({20, 10});
       }},
      {"a new colour", [&] { box_->SetColor(Color::Hex(0x6C8CFF)); }},
      {"pixels uploaded into a shown texture", [&] { texture_->Apply(); }},
      {"a global texture that a plain box samples", [&] { ShaderGlobals::SetTexture("_MainTex", texture_); }},
      {"a hidden graphic", [&] { box_->GetNode().SetActive(false); }},
  };
  for (const auto& [what, change] : changes) {
    change();
    EXPECT_TRUE(FrameDraws()) << what;
    EXPECT_TRUE(SettlesStill()) << what;
  }
  // A value that no shader reads changes nothing on the screen.
  ShaderGlobals::SetFloat("_UnreadForTest", 3);
  EXPECT_FALSE(FrameDraws());
}

TEST_F(StillFrameTest, ACamerasListenersHearEveryFrameAndWhatTheyDrawIsShown) {
  Ref<Camera> camera = Node::Create("camera")->AddComponent<Camera>();
  camera->SetCullingMask(0);
  camera->SetClearFlags(Camera::ClearFlags::Nothing);
  Ref<RenderTarget> target = RenderTarget::Create(8, 8);
  Place("live", 10, 120, 100, 100)->AddComponent<RawImage>()->SetTexture(target);
  int heard = 0;
  bool draw_next = false;
  Camera::PostRender().Add(camera.Get(), [&](Camera&) {
    ++heard;
    if (std::exchange(draw_next, false)) target->Clear(Color::Hex(0x4CC38A));
  });
  FrameDraws();
  ASSERT_TRUE(SettlesStill());
  const int before = heard;
  EXPECT_FALSE(FrameDraws());
  EXPECT_EQ(heard, before + 1) << "a frame left undrawn still lets the listeners hear the camera, once";

  draw_next = true;
  EXPECT_TRUE(FrameDraws()) << "what a listener drew into a shown target is shown in that frame";
  EXPECT_EQ(heard, before + 2);
}

}  // namespace
}  // namespace engine
