/*
 * Draws real glyphs into an atlas of distance fields and reads the pages back, to check packing,
 * growth, upload rectangles and field values. Each fixture test builds its own atlas, so no state
 * passes between them. TakeDirty hands out the rectangle to upload and clears it, so the order of
 * Get and TakeDirty calls matters. The last two tests need no font: one measures a hand-made
 * bitmap, the other the threshold that makes outlines thicker or thinner.
 */
#include <gtest/gtest.h>

#include "engine/text/distance_field.h"
#include "engine/text/glyph_atlas.h"
#include "support/test_fonts.h"

namespace engine {
namespace {

class TextAtlasTest : public testing::Test {
 protected:
  // font_ is set when the fixture is constructed, before SetUp. A fatal failure here makes gtest
  // skip the test body, so the tests can dereference font_ unchecked.
  void SetUp() override { ASSERT_TRUE(font_); }
  uint32_t Glyph(char32_t c) { return font_->regular().GlyphIndex(c); }
  // Copies the glyph's rectangle out row by row, so the result can be compared with a later one
  // after the page has grown and its stride has changed.
  std::vector<uint8_t> Texels(const GlyphAtlas& atlas, const AtlasGlyph& glyph) {
    std::vector<uint8_t> out;
    const Image& page = atlas.page(glyph.page);
    for (int y = glyph.rect.y; y < glyph.rect.y + glyph.rect.height; ++y) {
      for (int x = glyph.rect.x; x < glyph.rect.x + glyph.rect.width; ++x)
        out.push_back(page.pixels[y * page.width + x]);
    }
    return out;
  }

  std::shared_ptr<const FontSet> font_ = TestFont();
};

TEST_F(TextAtlasTest, OnlyNewGlyphsMakeTheirRectangleDirty) {
  GlyphAtlas atlas;
  const AtlasGlyph a = atlas.Get(font_->regular(), Glyph(U'A'));
  ASSERT_EQ(atlas.page_count(), 1);
  EXPECT_EQ(atlas.page(0).format, PixelFormat::Alpha8);
  EXPECT_EQ(atlas.TakeDirty(0), (PixelRect{0, 0, 512, 512}));  // A new page uploads whole.
  EXPECT_EQ(atlas.TakeDirty(0), std::nullopt);

  const AtlasGlyph b = atlas.Get(font_->regular(), Glyph(U'B'));
  EXPECT_EQ(atlas.TakeDirty(0), b.rect);
  atlas.Get(font_->regular(), Glyph(U'A'));
  EXPECT_EQ(atlas.dirty(0), std::nullopt);  // Already there.
  const AtlasGlyph c = atlas.Get(font_->regular(), Glyph(U'C'));
  const AtlasGlyph d = atlas.Get(font_->regular(), Glyph(U'D'));
  EXPECT_EQ(atlas.TakeDirty(0), Union(c.rect, d.rect));

  // Fields are about 1/8 em larger than the outline on each side, and the rectangles do not overlap.
  EXPECT_NEAR(a.width * kSdfEmPixels, a.rect.width, 1e-4);
  // In whole texels this is b.x >= a.x + a.width: touching is allowed, and B must lie to the right
  // of A.
  EXPECT_GT(b.rect.x, a.rect.x + a.rect.width - 1);
  EXPECT_LT(a.left, 0);
  EXPECT_LT(a.bottom, 0);
  EXPECT_TRUE(atlas.Get(font_->regular(), Glyph(U' ')).empty());
  EXPECT_EQ(atlas.dirty(0), std::nullopt);
}

TEST_F(TextAtlasTest, PagesGrowWithoutMovingGlyphsThenMore) {
  GlyphAtlas atlas({.first_page_size = 128, .max_page_size = 256});
  const AtlasGlyph first = atlas.Get(font_->regular(), Glyph(U'W'));
  const std::vector<uint8_t> before = Texels(atlas, first);
  ASSERT_EQ(atlas.page(0).width, 128);
  atlas.TakeDirty(0);

  int grown_at = 0;
  // grown_at also counts the letter that made the page grow. Growth on 'a' would leave it at 1, so
  // more than 1 means at least one letter fitted along with W.
  for (char32_t c = U'a'; c <= U'z' && atlas.page(0).width == 128; ++c, ++grown_at) {
    atlas.Get(font_->regular(), Glyph(c));
  }
  ASSERT_EQ(atlas.page(0).width, 256);
  EXPECT_EQ(atlas.page(0).height, 256);
  EXPECT_GT(grown_at, 1);
  EXPECT_EQ(atlas.TakeDirty(0), (PixelRect{0, 0, 256, 256}));
  EXPECT_EQ(Texels(atlas, first), before);

  for (char32_t c = U'A'; c <= U'Z' && atlas.page_count() == 1; ++c) atlas.Get(font_->regular(), Glyph(c));
  ASSERT_EQ(atlas.page_count(), 2);
  // A further page starts from first_page_size again.
  EXPECT_EQ(atlas.page(1).width, 128);
  EXPECT_EQ(Texels(atlas, first), before);
  // Every glyph still has texels of its own.
  const AtlasGlyph again = atlas.Get(font_->regular(), Glyph(U'W'));
  EXPECT_EQ(again.rect, first.rect);
  EXPECT_EQ(again.page, 0);
}

TEST_F(TextAtlasTest, FieldsAreHighInsideAndLowOutside) {
  GlyphAtlas atlas;
  const AtlasGlyph dot = atlas.Get(font_->regular(), Glyph(U'.'));
  const Image& page = atlas.page(dot.page);
  auto texel = [&](int x, int y) { return page.pixels[(dot.rect.y + y) * page.width + dot.rect.x + x]; };
  EXPECT_GT(texel(dot.rect.width / 2, dot.rect.height / 2), 140);  // The dot's middle, inside.
  EXPECT_LT(texel(0, 0), 10);
  EXPECT_LT(texel(dot.rect.width - 1, dot.rect.height - 1), 10);
  // The dot sits on the baseline: its field's bottom is about the spread below it.
  EXPECT_NEAR(dot.bottom, -static_cast<float>(kSdfSpreadPixels) / kSdfEmPixels, 0.05);
}

TEST_F(TextAtlasTest, AGlyphLargerThanAPageDrawsNothing) {
  GlyphAtlas atlas({.first_page_size = 32, .max_page_size = 32});
  EXPECT_TRUE(atlas.Get(font_->regular(), Glyph(U'W')).empty());
  EXPECT_EQ(atlas.page_count(), 0);
}

TEST(TextDistanceField, MeasuresToTheOutlineBetweenTexels) {
  // A 10 x 10 square whose right edge runs through the middle of an 11th, half-covered column.
  GlyphBitmap square{.width = 11, .height = 10, .left = 3, .top = 20};
  for (int y = 0; y < 10; ++y) {
    for (int x = 0; x < 11; ++x) square.texels.push_back(x < 10 ? 255 : 128);
  }
  const int spread = 8;
  const GlyphBitmap field = MakeDistanceField(square, spread);
  ASSERT_EQ(field.width, 11 + 2 * spread);
  ASSERT_EQ(field.height, 10 + 2 * spread);
  EXPECT_EQ(field.left, 3 - spread);
  EXPECT_EQ(field.top, 20 + spread);
  // Takes the square's own coordinates; the margin lies at negative ones and past its far edges.
  auto value = [&](int x, int row) {
    return field.texels[static_cast<size_t>(row + spread) * field.width + x + spread];
  };
  // Distance in texels, positive inside, mapped from -8..8 to 0..255: 0 gives 128, 4 gives 191,
  // and -8 or less gives 0.
  auto expected = [&](float inside) { return std::lround(std::clamp(0.5f + inside / (2 * spread), 0.f, 1.f) * 255); };
  const int middle = 5;
  // Distances run from texel centres, at x + 0.5, to the nearest edge. The right edge is at 10.5,
  // so column 13 is 13.5 - 10.5 = 3 outside. Column 6 is 4 inside: the right edge is nearer than
  // the bottom, which is 4.5 from the centre of row 5.
  const std::pair<int, float> across[] = {{10, 0}, {13, -3}, {6, 4}, {0, 0.5f}, {-3, -2.5f}, {-8, -7.5f}};
  for (const auto& [x, inside] : across) EXPECT_NEAR(value(x, middle), expected(inside), 2) << x;
  EXPECT_NEAR(value(4, -2), expected(-1.5f), 2);  // Above the top, a hard edge between texels.
  EXPECT_NEAR(value(4, 11), expected(-1.5f), 2);  // Below the bottom.
  // Off a corner the corner is nearest; there the field is off by less than half a texel.
  EXPECT_NEAR(value(-3, 12), expected(-std::hypot(2.5f, 2.5f)), 255 / (4 * spread));
  EXPECT_TRUE(MakeDistanceField({}, spread).empty());
}

TEST(TextAtlasThreshold, GrowsOutlinesByEms) {
  EXPECT_FLOAT_EQ(SdfThreshold(0), 0.5f);
  EXPECT_FLOAT_EQ(SdfThreshold(static_cast<float>(kSdfSpreadPixels) / kSdfEmPixels), 0);
  EXPECT_GT(SdfThreshold(-0.05f), 0.5f);
}

}  // namespace
}  // namespace engine
