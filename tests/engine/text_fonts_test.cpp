/*
 * Checks how a font set picks a face for a character and style, and how a library finds font files
 * and reports those it cannot. A set tries its own faces first and then fallback faces for icons
 * and Chinese, faking a slant where it has no italic. The last two tests carry the choice through
 * shaping, layout and the atlas to the drawn quads. Several tests name real files and folders, so
 * they depend on the fonts installed on the machine.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/text/font_library.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "support/test_fonts.h"

namespace engine {
namespace {

constexpr char32_t kUnassigned = U'\u0378';  // Unassigned in Unicode, so no face has it.

TEST(TextFonts, EachCodePointComesFromTheFirstFaceThatHasIt) {
  const auto font = TestFont();
  ASSERT_TRUE(font);
  const std::pair<char32_t, std::string_view> cases[] = {
      {U'A', "Quicksand-Regular.ttf"},          {U'\u221E', "Quicksand-Regular.ttf"},  // ∞
      {U'\u2019', "Quicksand-Regular.ttf"},     {U'\u00A0', "Quicksand-Regular.ttf"},
      {U'\uE87D', "MaterialIcons-Regular.ttf"},  // An icon.
      {U'\u4E2D', "DroidSansFallbackFull.ttf"},  // 中
      {U'\u6587', "DroidSansFallbackFull.ttf"},  // 文
  };
  for (const auto& [c, file] : cases) {
    const GlyphChoice choice = font->Find(c, FontStyle::Normal);
    // The cast prints the code point as a number, since C++20 deletes stream output of char32_t to
    // a char stream.
    ASSERT_TRUE(choice) << static_cast<uint32_t>(c);
    EXPECT_EQ(choice.face->name(), file) << static_cast<uint32_t>(c);
    // Glyph 0 is the font's missing-glyph box, so it would mean the face lacks the character.
    EXPECT_NE(choice.glyph, 0u);
  }
}

TEST(TextFonts, StylesUseTheirFaceOrAreFaked) {
  const auto font = TestFont();
  ASSERT_TRUE(font);
  const GlyphChoice bold = font->Find(U'A', FontStyle::Bold);
  EXPECT_EQ(bold.face->name(), "Quicksand-Bold.ttf");
  EXPECT_FALSE(bold.fake_bold);
  // The set has no italic face, so the regular one is chosen and marked for slanting.
  const GlyphChoice italic = font->Find(U'A', FontStyle::Italic);
  EXPECT_EQ(italic.face->name(), "Quicksand-Regular.ttf");
  EXPECT_TRUE(italic.fake_italic);
  const GlyphChoice chinese = font->Find(U'\u4E2D', FontStyle::BoldItalic);
  EXPECT_EQ(chinese.face->name(), "DroidSansFallbackFull.ttf");
  EXPECT_FALSE(chinese.fake_bold) << "a fallback face has no bold of its own, and a thickened one clogs";
  EXPECT_TRUE(chinese.fake_italic);
  EXPECT_EQ(TestFont("Quicksand Medium")->regular().name(), "Quicksand-Medium.ttf");

  // A face named as a set's bold is bold there, even one whose file says otherwise.
  FontLibrary library;
  const auto heavier = library.AddSet("Heavier", {.regular = "Quicksand-Regular.ttf", .bold = "Quicksand-Medium.ttf"});
  ASSERT_TRUE(heavier) << heavier.message();
  const GlyphChoice medium = (*heavier)->Find(U'A', FontStyle::Bold);
  EXPECT_EQ(medium.face->name(), "Quicksand-Medium.ttf");
  EXPECT_FALSE(medium.fake_bold);
}

TEST(TextFonts, AdvanceAnswersNoSuchGlyph) {
  const auto font = TestFont();
  ASSERT_TRUE(font);
  // No face has it, so the answer is empty rather than the width of the missing-glyph box.
  EXPECT_FALSE(font->Advance(kUnassigned, 32, FontStyle::Normal));
  EXPECT_FALSE(font->HasGlyph(kUnassigned));
  const auto regular = font->Advance(U'W', 32, FontStyle::Normal);
  const auto bold = font->Advance(U'W', 32, FontStyle::Bold);
  ASSERT_TRUE(regular && bold);
  EXPECT_NE(*bold, *regular);
  EXPECT_FLOAT_EQ(*font->Advance(U'W', 64, FontStyle::Normal), 2 * *regular);
  // Advances of a width-tested name: the sum is the width a label of that size lays the name out at.
  const auto shaped = ShapedText::Shape("2024", font);
  float sum = 0;
  for (char32_t c : U"2024") sum += *font->Advance(c, 40, FontStyle::Normal);
  EXPECT_NEAR(MeasureText(shaped, 40).x, sum, 1e-3);
}

TEST(TextFonts, AMissingFontIsAClearError) {
  FontLibrary library;
  library.SetSearchPath({std::filesystem::temp_directory_path() / "no-fonts-here"});
  const Status status = library.AddDefaultSets();
  ASSERT_FALSE(status);
  EXPECT_NE(status.message().find("'Quicksand-Regular.ttf' not found"), std::string::npos) << status.message();
  EXPECT_NE(status.message().find("no-fonts-here"), std::string::npos) << status.message();
  // The failed call leaves no set behind under this name.
  EXPECT_FALSE(library.Find("Quicksand"));

  // A fresh library, so the search path set above plays no part. A name that climbs out of a
  // folder finds nothing.
  EXPECT_FALSE(FontLibrary().FindFile("../quicksand/Quicksand-Bold.ttf"));
  EXPECT_FALSE(FontLibrary().AddSet("empty", {}));
  const auto not_a_font = FontFace::Open("/etc/hostname");
  ASSERT_FALSE(not_a_font);
  EXPECT_NE(not_a_font.message().find("/etc/hostname"), std::string::npos);
}

TEST(TextFonts, TheSearchPathIsSettable) {
  FontLibrary library;
  // Folders are tried in turn, and one that does not exist is passed over without an error.
  library.SetSearchPath({"/nowhere", "/usr/share/fonts/truetype/droid"});
  const auto found = library.FindFile("DroidSansFallbackFull.ttf");
  ASSERT_TRUE(found) << found.message();
  EXPECT_EQ(*found, "/usr/share/fonts/truetype/droid/DroidSansFallbackFull.ttf");
  const auto set = library.AddSet("Chinese", {.regular = "DroidSansFallbackFull.ttf"});
  ASSERT_TRUE(set) << set.message();
  EXPECT_EQ(library.Find("Chinese"), *set);
  // This set was given no other face, so a letter the Chinese file lacks is simply absent.
  EXPECT_FALSE((*set)->HasGlyph(U'A'));
}

TEST(TextFonts, InfinityAndChineseDraw) {
  const auto font = TestFont();
  ASSERT_TRUE(font);
  GlyphAtlas atlas;
  const auto shaped = ShapedText::Shape("\u221E \u4E2D\u6587", font);
  const TextLayout layout = LayOutText(shaped, {.size = 32}, {0, 0, 300, 100}, &atlas);
  ASSERT_EQ(layout.quads.size(), 3u);
  for (const GlyphQuad& quad : layout.quads) {
    // Corners 0 and 2 are opposite, and uv is in texels here, so they bound the glyph's rectangle
    // on its page.
    const glm::vec2 low = quad.corners[0].uv, high = quad.corners[2].uv;
    const Image& page = atlas.page(quad.page);
    int inside = 0;  // Texels past the outline.
    for (int y = static_cast<int>(low.y); y < static_cast<int>(high.y); ++y) {
      for (int x = static_cast<int>(low.x); x < static_cast<int>(high.x); ++x) {
        // The outline lies at half of 255, so higher values are inside; a blank quad would count
        // 0.
        inside += page.pixels[static_cast<size_t>(y) * page.width + x] > 128;
      }
    }
    EXPECT_GT(inside, 100) << quad.char_index;
  }
}

TEST(TextFonts, AMissingGlyphDrawsTheMissingGlyphBox) {
  const auto font = TestFont();
  ASSERT_TRUE(font);
  GlyphAtlas atlas;
  const auto shaped = ShapedText::Shape("a\u0378\u200Bb", font);
  const TextLayout layout = LayOutText(shaped, {.size = 32}, {0, 0, 300, 100}, &atlas);
  ASSERT_EQ(layout.quads.size(), 3u);  // The zero-width space draws nothing and needs no face.
  // Characters are a = 0, U+0378 = 1, the zero-width space = 2 and b = 3, so the middle quad is
  // the box.
  EXPECT_EQ(layout.quads[1].char_index, 1);
  EXPECT_GT(MeasureText(shaped, 32).x, MeasureText(ShapedText::Shape("ab", font), 32).x);
}

}  // namespace
}  // namespace engine
