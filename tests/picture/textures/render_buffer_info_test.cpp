/*
 * Creates a single and a paired RenderBufferInfo in a headless window, then follows their targets
 * through swapping, clearing and destruction; without a graphics context the test is skipped.
 */
#include "picture/textures/render_buffer_info.h"

#include <gtest/gtest.h>

#include "engine/render/render_target.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"

namespace Tessary {
namespace {

TEST(RenderBufferInfo, APairSwapsAndClearsBothWhileASingleBufferKeepsItsFront) {
  auto window = engine::Window::Open({.size = {16, 16}, .headless = true, .frame_rate = 0});
  if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
  RenderBufferInfo single;
  single.Create(8, 4, false);
  const engine::Ref<engine::RenderTarget> front = single.frontBuffer();
  ASSERT_TRUE(front);
  EXPECT_FALSE(single.backBuffer());
  // With no back buffer a swap must do nothing, or the front would become empty.
  single.SwapBuffer();
  EXPECT_EQ(single.frontBuffer(), front);

  RenderBufferInfo pair;
  pair.Create(8, 4, true);
  const engine::Ref<engine::RenderTarget> first = pair.frontBuffer(), second = pair.backBuffer();
  pair.SwapBuffer();
  EXPECT_EQ(pair.frontBuffer(), second);
  EXPECT_EQ(pair.backBuffer(), first);

  // A third target is made active, so a clear that left one of the pair active would show.
  const engine::Ref<engine::RenderTarget> active = engine::RenderTarget::Create(2, 2);
  engine::RenderTarget::SetActive(active);
  pair.ClearBuffer({0, 1, 0, 1});
  EXPECT_EQ(engine::RenderTarget::Active(), active) << "the active target stays";
  for (const engine::Ref<engine::RenderTarget>& target : {first, second}) {
    auto pixels = target->ReadPixels();
    ASSERT_TRUE(pixels);
    EXPECT_EQ(pixels->pixels[1], 255);
    EXPECT_EQ(pixels->pixels[0], 0);
  }
  engine::RenderTarget::SetActive({});
  pair.Destroy();
  // `first` is still held here, but a reference turns false once its object is destroyed.
  EXPECT_FALSE(first) << "destroyed with the pair";
  EXPECT_FALSE(pair.frontBuffer());
  engine::DestroyAllKept();
}

}  // namespace
}  // namespace Tessary
