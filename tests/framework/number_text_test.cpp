/*
 * Pins down the exact text that numbers turn into: plain floats and doubles, numbers with a format
 * string, and whole sentences whose placeholders carry such formats. FormatNumber gives no result
 * for a format it can't use, while FormatText always gives some text, since a bad template must
 * not lose the message.
 */
#include "framework/text/number_text.h"

#include <gtest/gtest.h>

#include "framework/text/text_format.h"

namespace Game {
namespace {

TEST(NumberText, FloatsKeepSevenDigitsAndDoublesFifteen) {
  EXPECT_EQ(FloatText(4.99f), "4.99");
  EXPECT_EQ(FloatText(0.1f), "0.1");
  EXPECT_EQ(FloatText(3.0f), "3");
  EXPECT_EQ(FloatText(1234567.f), "1234567");
  // Eight digits are one too many: 1.2345678 is rounded to 1.234568 and the exponent form takes
  // over.
  EXPECT_EQ(FloatText(12345678.f), "1.234568E+07");
  EXPECT_EQ(FloatText(-0.0f), "0");
  // The sum is slightly above 0.3 in binary; fifteen digits round that excess away.
  EXPECT_EQ(DoubleText(0.1 + 0.2), "0.3");
  EXPECT_EQ(DoubleText(1.0 / 3), "0.333333333333333");
  EXPECT_EQ(DoubleTextWithPoint(3.0), "3.0");
  EXPECT_EQ(DoubleTextWithPoint(2.5), "2.5");
  EXPECT_EQ(DoubleTextWithPoint(1e20), "1E+20");
  EXPECT_EQ(DoubleText(std::numeric_limits<double>::quiet_NaN()), "NaN");
  // A plain cast of 4.99f would give about 4.9899998; this goes by the digits the float is written
  // with.
  EXPECT_EQ(WidenAsWritten(4.99f), 4.99);
}

TEST(NumberText, StandardAndPatternFormatsRoundHalvesToEven) {
  struct Case {
    double value;
    const char* format;
    const char* text;
  };
  // The halves here are exact in binary, so they show the rule: 0.125 goes down to 0.12, 0.375 up
  // to 0.38, 2.5 to 2 and 3.5 to 4. A negative value that rounds to zero loses its sign.
  const Case cases[] = {
      {0.125, "f2", "0.12"},       {0.375, "F2", "0.38"},     {2.5, "F0", "2"},      {3.5, "F0", "4"},
      {-0.001, "F2", "0.00"},      {1234.5, "N1", "1,234.5"}, {1.5, "0.###", "1.5"}, {1.0, "0.###", "1"},
      {1.23456, "0.###", "1.235"}, {7.25, "0.0", "7.2"},      {512, "0 B", "512 B"}, {5, "00", "05"},
      {1.5, "0.### ", "1.5 "},     {5, "D3", "005"},
  };
  for (const Case& c : cases) EXPECT_EQ(FormatNumber(c.value, c.format), c.text) << c.format << " " << c.value;
  EXPECT_EQ(FormatInteger(-5, "D2"), "-05");
  EXPECT_EQ(FormatInteger(255, "X4"), "00FF");
  EXPECT_EQ(FormatInteger(7, "d2"), "07");
  EXPECT_FALSE(FormatNumber(1, "Q"));
  // D takes whole numbers only: 5 passes above, 1.5 does not.
  EXPECT_FALSE(FormatNumber(1.5, "D2"));
}

TEST(TextFormat, FillsPlaceholdersWithTheirFormats) {
  EXPECT_EQ(FormatText("{0}:{1:d2}:{2:D2}", 5, 7, 30), "5:07:30");
  EXPECT_EQ(FormatText("{1} of {0}", "ten", 3), "3 of ten");
  EXPECT_EQ(FormatText("{0:f2}", 4.99f), "4.99");
  EXPECT_EQ(FormatText("{0:0.0}Hours", 7.25), "7.2Hours");
  // A positive width pads on the left, a negative one on the right.
  EXPECT_EQ(FormatText("[{0,4}|{1,-4}]", 7, "ab"), "[   7|ab  ]");
  EXPECT_EQ(FormatText("{0} {1}", true, 2.0), "True 2");
  EXPECT_EQ(FormatText("{{0}} is {0}", 1), "{0} is 1");
}

TEST(TextFormat, MalformedServerTextsStayAsWritten) {
  // There is one argument, so {1} is out of range; each text must come back unchanged.
  const char* kept[] = {"{1}", "{", "}", "{0", "a {x} b", "{0:d2", "{ }", "{-1}", "{99999999999}", "}{"};
  for (const char* text : kept) EXPECT_EQ(FormatText(text, "only"), text) << text;
  EXPECT_EQ(FormatText("Get {0} and {1} now {", 3), "Get 3 and {1} now {");
  // An unusable format falls back to the plain number, and the placeholder is still filled.
  EXPECT_EQ(FormatText("{0:zz}", 12), "12");
  EXPECT_EQ(FormatText("no args {0}"), "no args {0}");
}

}  // namespace
}  // namespace Game
