/*
 * Pins down the pixel formats of the painting textures, the index and channel arithmetic of their
 * setters, and the dirty flag that decides whether ApplyIfNeed uploads.
 */
#include "picture/textures/paint_texture.h"

#include <gtest/gtest.h>

namespace Tessary {
namespace {

TEST(Color16_BARG4444, QuantisesByTruncationAndLaysOutBlueAlphaThenRedGreen) {
  // A byte is divided by 17 and truncated: 254 / 17 gives 14, 17 gives 1 and 16 gives 0, so only
  // 255 reaches 15.
  const Color16_BARG4444 color = Color16_BARG4444::FromColor32({255, 254, 17, 16});
  EXPECT_EQ(color.r(), 15);
  EXPECT_EQ(color.g(), 14);
  EXPECT_EQ(color.b(), 1);
  EXPECT_EQ(color.a(), 0);
  EXPECT_EQ(color.Word(), 15 * 4096 + 14 * 256 + 1 * 16 + 0);
  // Blue and alpha share the low byte of the word, red and green the high one, with the first
  // named in the upper four bits.
  EXPECT_EQ(color.b4a4, 0x10);
  EXPECT_EQ(color.r4g4, 0xFE);
}

TEST(PaintTexture, ChannelWritesTouchOnlyTheirNibbleOrByte) {
  PaintTexture_Color16_Unsafe mask(3, 2, "mask");
  mask.SetPixel16(1, 1, Color16_BARG4444::FromColor32({0, 136, 0, 255}));  // index 4: green 8, alpha 15
  mask.SetPixel16WithChannel_R(4, 255);
  // The channel setters keep the low four bits instead of dividing: 0x13 becomes 3, where
  // FromColor32 would give 1.
  mask.SetPixel16WithChannel_B(4, 0x13);
  EXPECT_EQ(mask.GetPixel16(4).r(), 15);
  EXPECT_EQ(mask.GetPixel16(4).g(), 8);
  EXPECT_EQ(mask.GetPixel16(4).b(), 3);
  EXPECT_EQ(mask.GetPixel16(4).a(), 15);
  mask.SetPixel16WithChannel_G(4, 0x13);
  mask.SetPixel16WithChannel_A(4, 0);
  EXPECT_EQ(mask.GetPixel16(4).g(), 3);
  EXPECT_EQ(mask.GetPixel16(4).a(), 0);
  EXPECT_EQ(mask.GetPixel16(4).r(), 15);

  PaintTexture_Color32_Unsafe colour(2, 2, "colour");
  colour.SetPixel32(1, 1, {1, 2, 3, 4});
  colour.SetPixel32WithChannel_G(3, 9);
  colour.SetPixel32WithChannel_A(3, 200);
  EXPECT_EQ(colour.GetPixelsReference()[3], (Color32{1, 9, 3, 200}));
  EXPECT_EQ(colour.GetPixelsReference()[0], (Color32{0, 0, 0, 0}));

  PaintTexture_Alpha8_Unsafe alpha(2, 2, "alpha");
  // x 0, y 1 on a width of 2 is index 2.
  alpha.SetAlpha(0, 1, 77);
  EXPECT_EQ(alpha.GetPixelsReference()[2], 77);
}

TEST(PaintTexture, UploadsOnlyWhenDirtyAndNeverOnceDisposed) {
  PaintTexture_Alpha8_Unsafe texture(4, 4, "paintTex(8bit)");
  EXPECT_TRUE(texture.ApplyIfNeed()) << "a new texture is dirty";
  EXPECT_FALSE(texture.ApplyIfNeed());
  texture.SetAlpha(3, 255);
  EXPECT_TRUE(texture.ApplyIfNeed());
  texture.GetPixelsReference()[0] = 1;
  texture.SetDirty();
  // The texture is dirty at this point, and disposal still wins.
  texture.Dispose();
  EXPECT_FALSE(texture.ApplyIfNeed());
}

}  // namespace
}  // namespace Tessary
