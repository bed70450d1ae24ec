/*
 * Checks the markup parser and the UTF-8 conversion used with it. Parse decodes the bytes and
 * splits the text into styled runs; Describe turns those runs back into one string, so a table row
 * can compare text, look and links at once. A tag that is not understood or has no partner must
 * come through as plain text, and malformed bytes as replacement characters.
 */
#include <fmt/format.h>
#include <gtest/gtest.h>

#include "engine/text/markup.h"
#include "engine/text/utf8.h"

namespace engine {
namespace {

/// "plain{b i #rrggbbaa @link}" for each run, so that a table can say what a parse gives at a glance.
std::string Describe(const StyledText& styled) {
  std::string out;
  for (const StyleRun& run : styled.runs) {
    std::vector<std::string> look;
    if (run.bold) look.push_back("b");
    if (run.italic) look.push_back("i");
    if (run.color) {
      const Color& c = *run.color;
      // Adding 0.5 rounds to the nearest byte, so an alpha of 128 / 255 prints as 80 again.
      auto byte = [](float v) { return static_cast<int>(v * 255 + 0.5f); };
      look.push_back(fmt::format("#{:02x}{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b), byte(c.a)));
    }
    if (run.link >= 0) look.push_back("@" + styled.links[run.link]);
    // Run offsets count code points, so the slice is taken before encoding; used on UTF-8 bytes
    // they could split 中.
    out += EncodeUtf8(std::u32string_view(styled.text).substr(run.begin, run.end - run.begin));
    out += "{" + fmt::format("{}", fmt::join(look, " ")) + "}";
  }
  return out;
}

StyledText Parse(std::string_view markup) { return ParseMarkup(DecodeUtf8(markup)); }

TEST(TextMarkup, TagsSetTheLookOfWhatTheyEnclose) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"plain", "plain{}"},
      {"<b>bold</b> text", "bold{b} text{}"},
      {"<i>lean</i>", "lean{i}"},
      {"<b>a<i>b</i>c</b>", "a{b}b{b i}c{b}"},
      {"<color=#ff0000>red</color>", "red{#ff0000ff}"},
      {"<color=#33303A80>ink</color>", "ink{#33303a80}"},
      {"<color=white>w</color>", "w{#ffffffff}"},
      {"<color=\"#00ff00\">g</color>", "g{#00ff00ff}"},
      {"<color=#ff0000>r<color=#0000ff>b</color>r</color>", "r{#ff0000ff}b{#0000ffff}r{#ff0000ff}"},
      {"tap <a href=shop>here</a>!", "tap {}here{@shop}!{}"},
      {"<a href='a b'>x</a>", "x{@a b}"},
      {"<b><i>x</b>y</i>", "x{b i}y{i}"},  // Overlapping tags each end where they close.
      {"中<b>文</b>", "中{}文{b}"},
  };
  // In the nested colour row, closing blue brings back the red around it, which gives three runs.
  // Six hex digits mean opaque, hence the ff.
  for (const auto& [markup, expected] : cases) EXPECT_EQ(Describe(Parse(markup)), expected) << markup;
}

TEST(TextMarkup, StrayAndBrokenTagsShowAsText) {
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"</b>x", "</b>x{}"},
      {"<b>never closed", "<b>never closed{}"},
      {"<b>one</b> two</b>", "one{b} two</b>{}"},
      {"<u>unknown</u>", "<u>unknown</u>{}"},
      {"<color=#12>x</color>", "<color=#12>x</color>{}"},
      {"<color=nocolour>x</color>", "<color=nocolour>x</color>{}"},
      {"<color=>x</color>", "<color=>x</color>{}"},
      {"<a>x</a>", "<a>x</a>{}"},
      {"<a href=>x</a>", "<a href=>x</a>{}"},
      {"<a href=\"open>x</a>", "<a href=\"open>x</a>{}"},
      {"<B>caps</B>", "<B>caps</B>{}"},
      {"1 < 2 <b>and</b> 3 > 2", "1 < 2 {}and{b} 3 > 2{}"},
      {"<b", "<b{}"},
      {"<>", "<>{}"},
  };
  // In the unclosed row the opening tag stays as text, so a tag can take effect only once its
  // close is found.
  for (const auto& [markup, expected] : cases) EXPECT_EQ(Describe(Parse(markup)), expected) << markup;
}

TEST(TextMarkup, LinksAreNumberedInTheOrderTheyOpen) {
  const StyledText styled = Parse("<a href=one>1</a> and <a href=two>2<b>!</b></a>");
  EXPECT_EQ(styled.links, (std::vector<std::string>{"one", "two"}));
  // The bold tag splits the second link into two runs that share one entry in links.
  EXPECT_EQ(Describe(styled), "1{@one} and {}2{@two}!{b @two}");
  EXPECT_EQ(EncodeUtf8(styled.text), "1 and 2!");
}

TEST(TextMarkup, PlainTextKeepsTagsAsWritten) {
  const StyledText styled = PlainText(U"<b>x</b>");
  EXPECT_EQ(Describe(styled), "<b>x</b>{}");
  // No text means no runs, not one empty run; a tag pair around nothing gives the same.
  EXPECT_TRUE(PlainText(U"").runs.empty());
  EXPECT_TRUE(ParseMarkup(U"<b></b>").runs.empty());
}

TEST(TextUtf8, MalformedBytesBecomeReplacementCharacters) {
  const std::pair<std::string_view, std::u32string_view> cases[] = {
      {"a\xC3\xA9z", U"a\u00E9z"},
      {"\xE2\x88\x9E", U"\u221E"},
      {"\xF0\x9F\x98\x80", U"\U0001F600"},
      {"a\xFFz", U"a\uFFFDz"},
      {"\xC0\xAF", U"\uFFFD\uFFFD"},            // Overlong.
      {"\xED\xA0\x80", U"\uFFFD\uFFFD\uFFFD"},  // An encoded surrogate.
      {"\xE2\x88", U"\uFFFD\uFFFD"},            // Cut short.
  };
  // Decoding gives one U+FFFD for each bad byte and then goes on: E2 88 gives two, and the z after
  // FF survives.
  for (const auto& [bytes, expected] : cases) EXPECT_EQ(DecodeUtf8(bytes), expected) << bytes;
  EXPECT_EQ(EncodeUtf8(U"\u4E2D\u221E\U0001F600x"), "\xE4\xB8\xAD\xE2\x88\x9E\xF0\x9F\x98\x80x");
  // A literal cannot name a surrogate, so it is built from its number; it encodes as U+FFFD, which
  // is EF BF BD.
  EXPECT_EQ(EncodeUtf8(std::u32string(1, char32_t{0xD800})), "\xEF\xBF\xBD");
}

}  // namespace
}  // namespace engine
