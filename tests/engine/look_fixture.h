#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/resources.h"
#include "engine/render/render_system.h"
#include "engine/render/window.h"
#include "engine/render_fixture.h"
#include "engine/scene/frame.h"
#include "engine/scene/layout.h"
#include "engine/ui/canvas/ui_systems.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/layout/layout_rebuilder.h"

namespace engine {

/// A headless window that shows the 1080 x 1920 screen at half size, over the real theme and parts.
class LookTest : public RenderTest {
 protected:
  void SetUp() override {
    Time::SetFixedStep(1.0 / 60);
    Screen::SetSize({1080, 1920});
    auto window = Window::Open({.size = {540, 960}, .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
    window_ = std::move(*window);
    Input::Reset();
    EventSystem::Reset();
    LayoutRebuilder::Reset();
    InstallUISystems();
    RenderSystem::Install();
    PrepareResources();
    Resources::Install();
    Layouts::ForgetStyles();
    Layouts::SetStyleFiles({"ui/theme"});
  }
  void TearDown() override {
    Tweens::Clear();
    Resources::UnloadAll();
    RenderTest::TearDown();
  }
  /// Runs just before the resources are installed, for a test that points them at files of its own.
  virtual void PrepareResources() {}

  Image Shot(const std::string& name) {
    auto image = RenderSystem::Capture();
    EXPECT_TRUE(image) << image.message();
    if (!image) return {};
    SaveShot(*image, name);
    return *image;
  }
  static void Step(int frames = 1) {
    for (int i = 0; i < frames; ++i) Frame::Run(1.0 / 60);
  }
  /// The pixel of the shot at a point of the 1080 x 1920 canvas, y up.
  static Rgba At(const Image& image, float x, float y) {
    return PixelAt(image, static_cast<int>(x / 2), static_cast<int>(y / 2));
  }
};

}  // namespace engine
