/*
 * Checks the sizes that HalvingSteps plans, which needs no graphics, and then the blits and
 * read-backs themselves in a headless window. The drawn tests use a picture with a red and a blue
 * half, so single pixels tell whether scaling and placement kept left and right. Another target is
 * active throughout, to show that the helpers put it back.
 */
#include "picture/textures/texture_helper.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/render/render_target.h"
#include "engine/render/texture.h"
#include "engine/render/window.h"
#include "engine/scene/node.h"

namespace Tessary {
namespace {

TEST(TextureHelper, LargeTargetsAreDownsizedInHalvingSteps) {
  using Steps = std::vector<glm::ivec2>;
  EXPECT_EQ(TextureHelper::HalvingSteps(2048, 2048, 256, 256), (Steps{{1024, 1024}, {512, 512}, {256, 256}}));
  // Halving 1024 again would give 512, which is below 1000, so the last step goes straight to the
  // size asked for.
  EXPECT_EQ(TextureHelper::HalvingSteps(2048, 2048, 1000, 1000), (Steps{{1024, 1024}, {1000, 1000}}));
  EXPECT_EQ(TextureHelper::HalvingSteps(2048, 2048, 256, 512), (Steps{{256, 512}})) << "another shape: one blit";
  EXPECT_EQ(TextureHelper::HalvingSteps(1024, 1024, 600, 600), (Steps{{600, 600}})) << "not below half: one blit";
}

/// A target, its left half red and its right half blue.
engine::Ref<engine::RenderTarget> Halves(int width, int height) {
  engine::Ref<engine::Texture> source = engine::Texture::Create(width, height);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = source->Pixels().Row(y) + 4 * x;
      // Four bytes make a pixel: with a width of 256, x = 0 to 127 gets red in byte 0 and x = 128
      // to 255 gets blue in byte 2.
      pixel[0] = x < width / 2 ? 255 : 0;
      pixel[2] = x < width / 2 ? 0 : 255;
      pixel[3] = 255;
    }
  }
  source->Apply();
  engine::Ref<engine::RenderTarget> target = engine::RenderTarget::Create(width, height, {.depth = false});
  TextureHelper::SafeBlit(source, target);
  // The blit has already copied the halves into the target, so the source is no longer needed.
  engine::DestroyImmediate(source);
  return target;
}

TEST(TextureHelper, TargetsAreReadBackAtTheSizeAskedAndTheActiveTargetStays) {
  auto window = engine::Window::Open({.size = {64, 64}, .headless = true, .frame_rate = 0});
  if (!window) GTEST_SKIP() << "no OpenGL ES 3.0 context here: " << window.message();
  const engine::Ref<engine::RenderTarget> active = engine::RenderTarget::Create(8, 8);
  engine::RenderTarget::SetActive(active);
  const engine::Ref<engine::RenderTarget> picture = Halves(256, 128);
  // The first size equals the picture's own, and the second is an eighth of it on both sides.
  for (const glm::ivec2 size : {glm::ivec2{256, 128}, glm::ivec2{32, 16}}) {
    SCOPED_TRACE(size.x);
    engine::Ref<engine::Texture> copy = TextureHelper::CreateFromRT(picture, size.x, size.y);
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Width(), size.x);
    const uint8_t* row = copy->Pixels().Row(size.y / 2);
    EXPECT_EQ(row[0], 255) << "red on the left";
    // The blue byte of the last pixel in the row: for a width of 32 it is at 4 * 31 + 2 = 126.
    EXPECT_EQ(row[4 * (size.x - 1) + 2], 255) << "blue on the right";
    engine::DestroyImmediate(copy);
  }
  engine::Ref<engine::Texture> thumbnail = TextureHelper::RenderTextureToTexture2D_UseSizeMip(picture, 32, 16);
  ASSERT_TRUE(thumbnail);
  EXPECT_EQ(thumbnail->Pixels().Row(8)[0], 255);
  EXPECT_EQ(engine::RenderTarget::Active(), active);

  // The pattern goes over the source in its rectangle, counted from the lower-left corner.
  engine::Ref<engine::Texture> white = engine::Texture::Create(2, 2);
  std::fill(white->Pixels().pixels.begin(), white->Pixels().pixels.end(), 255);
  white->Apply();
  const engine::Ref<engine::RenderTarget> stamped = engine::RenderTarget::Create(256, 128, {.depth = false});
  TextureHelper::RenderPattern(stamped, picture->ColorTexture(), white, {192, 0, 64, 32});
  auto pixels = stamped->ReadPixels();
  ASSERT_TRUE(pixels);
  // Column 200 lies in the blue half, whose green is 0, so a green of 255 can only come from the
  // white pattern. The rectangle covers columns 192 to 255 and rows 0 to 31.
  EXPECT_EQ(pixels->Row(10)[4 * 200 + 1], 255) << "inside the pattern";
  EXPECT_EQ(pixels->Row(40)[4 * 200 + 1], 0) << "above it, the source";
  EXPECT_EQ(pixels->Row(10)[4 * 10 + 0], 255);
  EXPECT_EQ(engine::RenderTarget::Active(), active);
  engine::RenderTarget::SetActive({});
  engine::DestroyAllKept();
}

}  // namespace
}  // namespace Tessary
