/*
 * Pins down the small reading rules that the record parsers build on: typed members, dates, asset
 * entries, id lists, the response envelope and colours. Each test feeds short JSON or plain text
 * to a static function and compares the result, with bad input beside good. The rules differ on
 * failure: some give the caller's default, some zero or an empty value, and some keep what was
 * read before the bad part.
 */
#include <gtest/gtest.h>

#include "framework/json/json_value.h"
#include "json_text.h"
#include "net/api/config_parser_util.h"
#include "net/records/net_config_data_json_parser.h"

namespace Tessary {
namespace {

using Parser = NetConfigDataJsonParser;
using Json = Game::JsonValue;

// Values go through their text form, so the string "12" and the number 5 both read as integers,
// while 5.5 gives the text "5.5", which is no integer. The caller's default covers a missing or
// null member, not a bad one.
TEST(ParserRulesTest, MembersReadByTheirTextWithTheDefaultOnlyWhenMissing) {
  const Json dic = ReadJson(R"({"n":5,"r":5.5,"t":"12","b":"TRUE","one":1,"f":false,"nul":null,"s":"x"})");
  EXPECT_EQ(Parser::GetKeyIntValue(&dic, "n", 7), 5);
  EXPECT_EQ(Parser::GetKeyIntValue(&dic, "r", 7), 0) << "unreadable text is 0, not the default";
  EXPECT_EQ(Parser::GetKeyIntValue(&dic, "t", 7), 12);
  EXPECT_EQ(Parser::GetKeyIntValue(&dic, "nul", 7), 7);
  EXPECT_EQ(Parser::GetKeyIntValue(&dic, "missing", 7), 7);
  EXPECT_TRUE(Parser::GetKeyBoolValue(&dic, "b", false));
  EXPECT_FALSE(Parser::GetKeyBoolValue(&dic, "one", true)) << "the number 1 is not true";
  EXPECT_FALSE(Parser::GetKeyBoolValue(&dic, "f", true));
  EXPECT_TRUE(Parser::GetKeyBoolValue(&dic, "missing", true));
  EXPECT_FLOAT_EQ(Parser::GetKeyFloatValue(&dic, "r", 1), 5.5f);
  EXPECT_EQ(Parser::GetKeyStrValue(&dic, "f"), "False");
  EXPECT_EQ(Parser::GetKeyStrValue(&dic, "n"), "5");
  EXPECT_EQ(Parser::GetKeyStrValue(&dic, "nul"), std::nullopt);
  EXPECT_EQ(Parser::GetKeyStrValue(nullptr, "s"), std::nullopt);
}

TEST(ParserRulesTest, DatesReadEightDigitsAndFallBackToTheMomentOfParsing) {
  // Taken before any parsing, so a failed parse that falls back to the current time can't give an
  // earlier date.
  const YTime::DateTime before = YTime::DateTime::Now();
  struct Case {
    std::optional<std::string> text;
    bool ok;
    int year, month, day;
  };
  // Only the first eight characters count, so a time after them is ignored. The failures cover
  // dashes among those eight, month 13, 30 February, seven digits and no text.
  const Case cases[] = {
      {"20240131", true, 2024, 1, 31}, {"20240131T235959", true, 2024, 1, 31}, {"2024-01-31", false, 0, 0, 0},
      {"20241301", false, 0, 0, 0},    {"20240230", false, 0, 0, 0},           {"2024013", false, 0, 0, 0},
      {std::nullopt, false, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.value_or("<none>"));
    YTime::DateTime date;
    EXPECT_EQ(Parser::ParseStrToDateTime(c.text, date), c.ok);
    if (c.ok) {
      EXPECT_EQ(date, *YTime::DateTime::FromParts(c.year, c.month, c.day));
    } else {
      EXPECT_GE(date, before);
    }
  }
}

TEST(ParserRulesTest, AssetsInBothFormsAndFileNames) {
  const Json assets = ReadJson(R"({
    "picNpic": {"url": "ImageDatas/a.npic?ver=abc123", "md5": "ignored"},
    "picThumbnail": {"url": "Thumbnails/a.png"},
    "picAb": "not an object",
    "picFaLine": {"md5": "no url"}
  })");
  // In this form the token after "?ver=" becomes the md5 and the "md5" member is not used; the
  // path prefix is joined to the url.
  const AssetInfo newer = Parser::GetPictureDataProperty_New("release/1.0/", &assets, "picNpic");
  EXPECT_EQ(newer.md5, "abc123");
  EXPECT_EQ(newer.url, "release/1.0/ImageDatas/a.npic?ver=abc123");
  EXPECT_EQ(Parser::GetPictureDataProperty_New("", &assets, "picThumbnail").md5, "bnails/a.png")
      << "a url without a token gives itself from its fifth character on";
  // A value of the wrong type, an object without a url and a missing member give the same empty
  // result; an md5 without a url is dropped too.
  for (const char* empty : {"picAb", "picFaLine", "missing"}) {
    const AssetInfo info = Parser::GetPictureDataProperty_New("", &assets, empty);
    EXPECT_TRUE(info.md5.empty() && info.url.empty()) << empty;
  }
  // The older form reads "md5" from its own member and leaves the url without a prefix.
  const AssetInfo older = Parser::GetPictureDataProperty(&assets, "picNpic");
  EXPECT_EQ(older.md5, "ignored");
  EXPECT_EQ(older.url, "ImageDatas/a.npic?ver=abc123");

  EXPECT_EQ(Parser::ParseFileNameFromUrlString("release/1.0/Event/x/cover.png?ver=9"), "cover");
  EXPECT_EQ(Parser::ParseFileNameFromUrlString("?odd"), "?odd");
  EXPECT_EQ(Parser::ParseFileNameFromUrlString(""), std::nullopt);
}

// Reading ends at "x" but keeps the 3 and 12 already added; the valid 7 after it is not reached.
TEST(ParserRulesTest, ClassIdsStopAtTheFirstThatIsNoNumber) {
  std::vector<int> ids;
  Parser::ParsePicClassStringToInt("3,12,x,7", ids, "pic");
  EXPECT_EQ(ids, (std::vector<int>{3, 12}));
}

TEST(ParserRulesTest, TheEnvelopeKeepsWhatItCanRead) {
  NetLoadResponse response;
  Parser::ParseJsonToNetConfigDataResponse(
      R"({"errorCode":0,"errorMsg":"busy","data":{"a":1},"utcTime":"1700000000","utcMTime":1700000000123,"serverCostTime":4})",
      response);
  EXPECT_EQ(response.error_code, 0);
  EXPECT_EQ(response.error_msg, "busy");
  EXPECT_EQ(response.utcTime, 1700000000u);
  EXPECT_TRUE(response.isUtcMTimeValid);
  // This millisecond value does not fit in 32 bits, so the field has to stay a 64-bit one.
  EXPECT_EQ(response.utcMTime, 1700000000123);
  EXPECT_EQ(response.serverCostTime, "4");
  ASSERT_TRUE(response.data);

  for (std::string_view broken : {"", "{\"errorCode\":-1,\"data\":", "[1,2]", "\"text\""}) {
    NetLoadResponse untouched;
    // Set beforehand to show that a body that can't be read leaves an earlier transport message
    // alone.
    untouched.error_msg = "transport";
    Parser::ParseJsonToNetConfigDataResponse(broken, untouched);
    EXPECT_EQ(untouched.error_code, -1) << broken;
    EXPECT_FALSE(untouched.data) << broken;
    EXPECT_EQ(untouched.error_msg, "transport");
  }
  NetLoadResponse text_code;
  Parser::ParseJsonToNetConfigDataResponse(R"({"errorCode":"0","utcTime":"soon"})", text_code);
  EXPECT_EQ(text_code.error_code, -1) << "only an integer node is read";
  EXPECT_EQ(text_code.utcTime, 0u);
  EXPECT_FALSE(text_code.isUtcMTimeValid);
}

TEST(ParserRulesTest, ColoursFromTheirText) {
  struct Case {
    const char* text;
    engine::Color colour;
  };
  // Channels are divided by 255 and alpha is 1 when left out. An unreadable channel counts as 255,
  // fewer than three give white, and empty parts are skipped, so ",,10,,20,30," reads as 10, 20,
  // 30.
  const Case cases[] = {
      {"255,128,0", {1, 128 / 255.f, 0, 1}},
      {"0,128,255,64", {0, 128 / 255.f, 1, 64 / 255.f}},
      {"x,0,0", {1, 0, 0, 1}},
      {"255,255", engine::Color::kWhite},
      {"", engine::Color::kWhite},
      {",,10,,20,30,", {10 / 255.f, 20 / 255.f, 30 / 255.f, 1}},
  };
  for (const Case& c : cases) {
    const engine::Color colour = ConfigParserUtil::StringToIntRGBAColor(c.text);
    EXPECT_NEAR(colour.r, c.colour.r, 1e-6) << c.text;
    EXPECT_NEAR(colour.g, c.colour.g, 1e-6) << c.text;
    EXPECT_NEAR(colour.b, c.colour.b, 1e-6) << c.text;
    EXPECT_NEAR(colour.a, c.colour.a, 1e-6) << c.text;
  }
}

}  // namespace
}  // namespace Tessary
