#include <gtest/gtest.h>

#include "engine/text/glyph_atlas.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_layout.h"
#include "engine/text/utf8.h"
#include "support/test_fonts.h"

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(font_); }

  ShapedText Shape(std::string_view text, FontStyle style = FontStyle::Normal) {
    return ShapedText::Shape(text, font_, {.style = style});
  }
  float Width(std::string_view text, float size = 32) { return MeasureText(Shape(text), size).x; }
  /// Each line's text, as UTF-8 without its line end.
  std::vector<std::string> LineTexts(const ShapedText& shaped, const TextLayout& layout) {
    std::vector<std::string> out;
    for (const TextLine& line : layout.lines) {
      int end = line.end;
      while (end > line.begin && shaped.chars()[end - 1].line_end) --end;
      out.push_back(EncodeUtf8(std::u32string_view(shaped.text()).substr(line.begin, end - line.begin)));
    }
    return out;
  }
  std::vector<std::string> Wrapped(std::string_view text, float width) {
    const ShapedText shaped = Shape(text);
    return LineTexts(shaped, LayOutText(shaped, {.size = 32, .wrap = true}, {0, 0, width, 1000}, nullptr));
  }

  std::shared_ptr<const FontSet> font_ = TestFont();
  GlyphAtlas atlas_;
};

using Lines = std::vector<std::string>;

TEST_F(TextLayoutTest, MeasuresAtOnceAfterShaping) {
  const ShapedText shaped = Shape("Hello world");
  const glm::vec2 one_line = MeasureText(shaped, 32);
  const FaceMetrics& metrics = font_->metrics();
  EXPECT_GT(one_line.x, 100);
  EXPECT_FLOAT_EQ(one_line.y, (metrics.ascent + metrics.descent) * 32);
  EXPECT_FLOAT_EQ(MeasureText(shaped, 64).x, 2 * one_line.x);
  // Wrapped to less than its width, it takes two lines, a line height apart.
  const glm::vec2 wrapped = MeasureText(shaped, 32, one_line.x - 1);
  EXPECT_FLOAT_EQ(wrapped.y, one_line.y + metrics.line_height * 32);
  EXPECT_LT(wrapped.x, one_line.x);
  EXPECT_FLOAT_EQ(MeasureText(shaped, 32, one_line.x - 1, 1.5f).y, one_line.y + metrics.line_height * 48);
  // Markup takes no room; bold does.
  EXPECT_FLOAT_EQ(Width("<color=#ff0000>Hello</color> world"), one_line.x);
  EXPECT_GT(Width("<b>Hello world</b>"), one_line.x);
  EXPECT_EQ(MeasureText(Shape(""), 32), glm::vec2(0, 0));
  // Without rich text the tags are letters like any other.
  EXPECT_GT(MeasureText(ShapedText::Shape("<b>x</b>", font_, {.rich_text = false}), 32).x, 4 * Width("x"));
}

TEST_F(TextLayoutTest, WrapsAtWordsAndCutsOnlyWordsThatCannotFit) {
  const float two_words = Width("one two");
  const std::tuple<std::string_view, float, Lines> cases[] = {
      {"one two three", two_words + 1, {"one two ", "three"}},
      {"one two three", two_words - 1, {"one ", "two ", "three"}},
      {"one two", two_words, {"one two"}},                // Exactly its own width: one line.
      {"one two    ", two_words, {"one two    "}},        // Spaces hang past the end.
      {"one-two", Width("one-") + 1, {"one-", "two"}},    // After a hyphen.
      {"abcdefgh", Width("abcd") + 1, {"abcd", "efgh"}},  // Nothing else fits: the word is cut.
      {"\u4E2D\u6587\u5B57\u4F53", Width("\u4E2D\u6587") + 1, {"\u4E2D\u6587", "\u5B57\u4F53"}},
      // Between Han characters, but a comma never starts a line: it takes the character before it along.
      {"\u9A6C\u4E0A\u5C31\u597D\uFF0C\u51C6\u5907",
       Width("\u9A6C\u4E0A\u5C31\u597D") + 1,
       {"\u9A6C\u4E0A\u5C31", "\u597D\uFF0C\u51C6\u5907"}},
      // A line that is nearly full ends at its clause's comma rather than between two characters of a word, here
      // 这些设置适用， | 并保存在本机; an earlier comma would leave too much of the line empty.
      {"\u8FD9\u4E9B\u8BBE\u7F6E\u9002\u7528\uFF0C\u5E76\u4FDD\u5B58\u5728\u672C\u673A",
       Width("\u4E2D") * 9 + 1,
       {"\u8FD9\u4E9B\u8BBE\u7F6E\u9002\u7528\uFF0C", "\u5E76\u4FDD\u5B58\u5728\u672C\u673A"}},
      {"\u8FD9\u4E9B\u8BBE\u7F6E\u9002\u7528\uFF0C\u5E76\u4FDD\u5B58\u5728\u672C\u673A",
       Width("\u4E2D") * 12 + 1,
       {"\u8FD9\u4E9B\u8BBE\u7F6E\u9002\u7528\uFF0C\u5E76\u4FDD\u5B58\u5728", "\u672C\u673A"}},
      // Nor when it would cost the paragraph a line: 今天画完一幅， | 就能领取奖励并解锁 | 新图 would outgrow a box
      // made for two lines and leave its tail alone, so the paragraph breaks as if it had no comma; the next one
      // still ends its first line at its own.
      {"\u4ECA\u5929\u753B\u5B8C\u4E00\u5E45\uFF0C\u5C31\u80FD\u9886\u53D6\u5956\u52B1\u5E76\u89E3\u9501\u65B0"
       "\u56FE\n\u8FD9\u4E9B\u8BBE\u7F6E\u9002\u7528\uFF0C\u5E76\u4FDD\u5B58\u5728\u672C\u673A",
       Width("\u4E2D") * 9 + 1,
       {"\u4ECA\u5929\u753B\u5B8C\u4E00\u5E45\uFF0C\u5C31\u80FD",
        "\u9886\u53D6\u5956\u52B1\u5E76\u89E3\u9501\u65B0\u56FE", "\u8FD9\u4E9B\u8BBE\u7F6E\u9002\u7528\uFF0C",
        "\u5E76\u4FDD\u5B58\u5728\u672C\u673A"}},
      {"aa bb cc", Width("aa bb") + 1, {"aa bb ", "cc"}},
      {"aa bb\u00A0cc", Width("aa bb") + 1, {"aa ", "bb\u00A0cc"}},  // A no-break space holds words together.
      // A short last word does not stand alone under a full line; a longer one, or one the pair would overflow,
      // may.
      {"aaaa bbbb cc", Width("aaaa bbbb") + 1, {"aaaa ", "bbbb cc"}},
      {"aaaa bbbb\ncc dd", Width("aaaa bbbb") + 1, {"aaaa bbbb", "cc dd"}},
      {"a bbbbbbbbbbbb cc", Width("a bbbbbbbbbbbb") + 1, {"a bbbbbbbbbbbb ", "cc"}},
      {"aaaa bbbb cccccc", Width("aaaa bbbb") + 1, {"aaaa bbbb ", "cccccc"}},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines) << text;
}

TEST_F(TextLayoutTest, LineEndsAlwaysBreak) {
  const std::pair<std::string_view, Lines> cases[] = {
      {"a\nb", {"a", "b"}},   {"a\r\nb", {"a", "b"}},   {"a\n", {"a", ""}},
      {"\n\n", {"", "", ""}}, {"a\u2028b", {"a", "b"}},
  };
  for (const auto& [text, lines] : cases) {
    const ShapedText shaped = Shape(text);
    EXPECT_EQ(LineTexts(shaped, LayOutText(shaped, {}, {0, 0, 500, 500}, nullptr)), lines) << text;
  }
  const glm::vec2 two = MeasureText(Shape("a\nb"), 32);
  EXPECT_FLOAT_EQ(two.x, std::max(Width("a"), Width("b")));
}

TEST_F(TextLayoutTest, AlignsLinesInTheBox) {
  const ShapedText shaped = Shape("wide line\nab");
  const float wide = Width("wide line"), narrow = Width("ab");
  const FaceMetrics& m = font_->metrics();
  const float height = (m.ascent + m.descent + m.line_height) * 32;
  const TextBox box{10, 20, 400, 300};
  struct Case {
    HorizontalAlign horizontal;
    VerticalAlign vertical;
    float second_left;
    float first_baseline;
  };
  const Case cases[] = {
      {HorizontalAlign::Left, VerticalAlign::Top, 10, 320 - m.ascent * 32},
      {HorizontalAlign::Center, VerticalAlign::Middle, 10 + (400 - narrow) / 2, 170 + height / 2 - m.ascent * 32},
      {HorizontalAlign::Right, VerticalAlign::Bottom, 410 - narrow, 20 + height - m.ascent * 32},
  };
  for (const Case& c : cases) {
    const TextLayout layout = LayOutText(shaped, {.horizontal = c.horizontal, .vertical = c.vertical}, box, nullptr);
    ASSERT_EQ(layout.lines.size(), 2u);
    EXPECT_NEAR(layout.lines[1].left, c.second_left, 1e-3);
    EXPECT_NEAR(layout.lines[0].baseline, c.first_baseline, 1e-3);
    EXPECT_NEAR(layout.lines[1].baseline, c.first_baseline - m.line_height * 32, 1e-3);
    EXPECT_NEAR(layout.bounds.height, height, 1e-3);
    EXPECT_NEAR(layout.bounds.width, wide, 1e-3);
    EXPECT_TRUE(layout.fits);
  }
}

TEST_F(TextLayoutTest, QuadsDrawEachVisibleCharacterWithYUp) {
  const ShapedText shaped = Shape("<color=#ff000080>g</color> x");
  const TextLayout layout = LayOutText(shaped, {.size = 40, .color = Color{1, 1, 1, 0.5f}}, {0, 0, 400, 100}, &atlas_);
  ASSERT_EQ(layout.quads.size(), 2u);  // The space draws nothing.
  const GlyphQuad& g = layout.quads[0];
  const float baseline = layout.lines[0].baseline;
  EXPECT_EQ(g.char_index, 0);
  EXPECT_EQ(layout.quads[1].char_index, 2);
  // Bottom-left, top-left, top-right, bottom-right; "g" hangs below its baseline.
  EXPECT_LT(g.corners[0].position.y, baseline);
  EXPECT_GT(g.corners[1].position.y, baseline);
  EXPECT_EQ(g.corners[0].position.x, g.corners[1].position.x);
  EXPECT_LT(g.corners[1].position.x, g.corners[2].position.x);
  EXPECT_EQ(g.corners[0].position.y, g.corners[3].position.y);
  EXPECT_LT(g.corners[0].uv.y, g.corners[1].uv.y);
  // The tag's colour, faded with the label's own alpha.
  EXPECT_EQ(g.corners[2].color, (Color{1, 0, 0, 128 / 255.f * 0.5f}));
  EXPECT_EQ(layout.quads[1].corners[0].color, (Color{1, 1, 1, 0.5f}));
  EXPECT_EQ(g.corners[0].threshold, kSdfEdge);
  const Image& page = atlas_.page(g.page);
  EXPECT_LE(g.corners[2].uv.x, page.width);
  EXPECT_LE(g.corners[2].uv.y, page.height);
}

TEST_F(TextLayoutTest, FakedStylesSlantAndThicken) {
  const ShapedText shaped = Shape("<i>l</i><b>\u4E2D</b>l<b>l</b>");
  const TextLayout layout = LayOutText(shaped, {}, {0, 0, 400, 100}, &atlas_);
  ASSERT_EQ(layout.quads.size(), 4u);
  auto lean = [](const GlyphQuad& q) { return q.corners[1].position.x - q.corners[0].position.x; };
  EXPECT_GT(lean(layout.quads[0]), 5);
  EXPECT_EQ(lean(layout.quads[2]), 0);
  EXPECT_EQ(layout.quads[1].corners[0].threshold, kSdfEdge);  // No bold Chinese face: it stays regular.
  EXPECT_EQ(layout.quads[3].corners[0].threshold, kSdfEdge);  // Quicksand Bold draws it.
  // A set's own face without a bold is thickened.
  const ShapedText icon = ShapedText::Shape("<b>\uE838</b>", TestFont("Material Icons"), {});
  const TextLayout thick = LayOutText(icon, {}, {0, 0, 400, 100}, &atlas_);
  ASSERT_EQ(thick.quads.size(), 1u);
  EXPECT_LT(thick.quads[0].corners[0].threshold, kSdfEdge);
}

TEST_F(TextLayoutTest, BoldThatChineseCannotHaveLeavesTheWholeStretchRegular) {
  // The face of each glyph, by file: one weight for all, or the digits stand out of a Chinese title.
  auto faces = [](const ShapedText& shaped) {
    std::string names;
    for (const ShapedGlyph& glyph : shaped.glyphs()) names += std::string(glyph.face->name()) + " ";
    return names;
  };
  const std::string regular = "Quicksand-Regular.ttf ", bold = "Quicksand-Bold.ttf ";
  const std::string chinese = "DroidSansFallbackFull.ttf ";
  EXPECT_EQ(faces(Shape("\u7B2C3\u5929", FontStyle::Bold)), chinese + regular + chinese) << "第3天, a bold label";
  EXPECT_EQ(faces(Shape("<color=#FF74A8>\u7B2C</color>3", FontStyle::Bold)), chinese + regular)
      << "a label's bold is one for all its runs";
  EXPECT_EQ(faces(Shape("Day 3", FontStyle::Bold)), bold + bold + bold + bold + bold) << "Latin keeps its bold";
  EXPECT_EQ(faces(Shape("Go \uE838", FontStyle::Bold)), bold + bold + bold + "MaterialIcons-Regular.ttf ")
      << "an icon has no weight to lose, and leaves the words bold";
  EXPECT_EQ(faces(Shape("<b>3\u5929</b> <b>3</b>")), regular + chinese + regular + bold)
      << "a bold tag decides for its own run";
}

TEST_F(TextLayoutTest, BestFitChoosesTheLargestSizeThatFits) {
  const ShapedText shaped = Shape("Paint every region to finish the picture");
  const TextBox box{0, 0, 300, 90};
  const LayoutOptions options{.wrap = true, .best_fit = true, .min_size = 10, .max_size = 60};
  const TextLayout layout = LayOutText(shaped, options, box, nullptr);
  EXPECT_GT(layout.size, 10);
  EXPECT_LT(layout.size, 60);
  EXPECT_TRUE(layout.fits);
  EXPECT_GT(layout.lines.size(), 1u);
  LayoutOptions larger = options;
  larger.best_fit = false;
  larger.size = layout.size + 1;
  EXPECT_FALSE(LayOutText(shaped, larger, box, nullptr).fits);

  EXPECT_EQ(LayOutText(Shape("Hi"), options, box, nullptr).size, 60);       // Short: the largest size.
  EXPECT_EQ(LayOutText(shaped, options, {0, 0, 20, 5}, nullptr).size, 10);  // Nothing fits: the smallest.
  EXPECT_EQ(FitTextSize(Shape("Hi"), {.min_size = 12, .max_size = 12}, box), 12);
  // Without wrapping, the one line has to fit the width.
  const LayoutOptions one_line{.best_fit = true, .min_size = 10, .max_size = 60};
  const TextLayout unwrapped = LayOutText(shaped, one_line, box, nullptr);
  EXPECT_EQ(unwrapped.lines.size(), 1u);
  EXPECT_LE(unwrapped.bounds.width, 300);
  EXPECT_GT(MeasureText(shaped, unwrapped.size + 1).x, 300);
}

TEST_F(TextLayoutTest, LinkSpansReportTheirBoxes) {
  const ShapedText shaped = Shape("Read our <a href=terms>terms of use</a> first");
  const TextBox box{0, 0, 1000, 100};
  const TextLayout layout = LayOutText(shaped, {}, box, nullptr);
  ASSERT_EQ(layout.link_boxes.size(), 1u);
  const TextBox link = layout.link_boxes[0].box;
  EXPECT_NEAR(link.x, Width("Read our\u00A0"), 1e-3);  // A space at the end would hang and not count.
  EXPECT_NEAR(link.width, Width("terms of use"), 1e-3);
  EXPECT_EQ(layout.LinkAt({link.x + link.width / 2, link.y + link.height / 2}), "terms");
  EXPECT_EQ(layout.LinkAt({link.x - 2, link.y + link.height / 2}), std::nullopt);

  // Broken over two lines, the span has a box on each.
  const TextLayout wrapped = LayOutText(shaped, {.wrap = true}, {0, 0, Width("Read our terms of") + 1, 200}, nullptr);
  ASSERT_EQ(wrapped.link_boxes.size(), 2u);
  EXPECT_NEAR(wrapped.link_boxes[0].box.width, Width("terms of"), 1e-3);
  EXPECT_NEAR(wrapped.link_boxes[1].box.x, 0, 1e-3);
  EXPECT_GT(wrapped.link_boxes[0].box.y, wrapped.link_boxes[1].box.y);
  EXPECT_EQ(wrapped.links, std::vector<std::string>{"terms"});
}

}  // namespace
}  // namespace engine
