#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/routine.h"
#include "engine/core/screen.h"
#include "engine/core/time.h"
#include "engine/io/image.h"
#include "engine/render/material.h"
#include "engine/render/window.h"
#include "engine/scene/frame.h"
#include "engine/scene/node.h"

namespace engine {

/// A headless window with a GLES 3 context for each test. Without any GL the test is skipped, saying why.
class RenderTest : public testing::Test {
 protected:
  void SetUp() override {
    Time::SetFixedStep(1.0 / 60);
    Screen::SetSize({270, 480});
    auto window = Window::Open({.size = {270, 480}, .headless = true, .frame_rate = 0});
    if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here, so nothing to draw with: " << window.message();
    window_ = std::move(*window);
  }

  void TearDown() override {
    Scenes::Clear();
    Frame::Clear();
    Routines::Clear();
    ShaderGlobals::Clear();
    DestroyAllKept();
    window_.reset();
  }

  std::unique_ptr<Window> window_;
};

/// A node whose rectangle is (x, y, width, height) in its parent's rectangle, from the bottom-left corner.
inline Ref<Node> Place(const Ref<Node>& parent, const char* name, float x, float y, float w, float h) {
  Ref<Node> node = Node::Create(name, parent);
  node->SetAnchors({0, 0}, {0, 0});
  node->SetPivot({0, 0});
  node->SetAnchoredPosition({x, y});
  node->SetSizeDelta({w, h});
  return node;
}

using Rgba = std::array<int, 4>;

inline Rgba PixelAt(const Image& image, int x, int y) {
  const int n = BytesPerPixel(image.format);
  const uint8_t* p = image.Row(y) + static_cast<size_t>(x) * n;
  if (n == 3) return {p[0], p[1], p[2], 255};
  return {p[0], p[1], p[2], p[3]};
}

/// Whether two colours differ by at most `tolerance` in every channel.
inline bool Near(const Rgba& a, const Rgba& b, int tolerance = 2) {
  for (size_t i = 0; i < 4; ++i) {
    if (std::abs(a[i] - b[i]) > tolerance) return false;
  }
  return true;
}

inline std::string Show(const Rgba& c) {
  return "(" + std::to_string(c[0]) + ", " + std::to_string(c[1]) + ", " + std::to_string(c[2]) + ", " +
         std::to_string(c[3]) + ")";
}

/// Writes a PNG into $VEYRIN_RENDER_SHOTS, when set, for looking at.
inline void SaveShot(const Image& image, const std::string& name) {
  const char* folder = std::getenv("VEYRIN_RENDER_SHOTS");
  if (!folder || !*folder) return;
  auto png = EncodePng(image);
  ASSERT_TRUE(png) << png.message();
  std::filesystem::create_directories(folder);
  std::ofstream(std::filesystem::path(folder) / (name + ".png"), std::ios::binary)
      .write(reinterpret_cast<const char*>(png->data()), static_cast<std::streamsize>(png->size()));
}

}  // namespace engine
