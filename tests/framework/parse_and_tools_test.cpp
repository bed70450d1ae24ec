/*
 * Checks the helpers that turn outside text into values and back: numbers, dates, lists, query
 * strings, JSON, byte sizes, prices and graphics device names. The common rule is that bad input
 * gives the caller's default or an empty result instead of an exception. Some date failures must
 * also log exactly one error line, which CountErrorLines counts around the call.
 */
#include <gtest/gtest.h>

#include <thread>

#include "framework/device/black_picture_center.h"
#include "framework/extensions/y_tools.h"
#include "framework/text/parse_helper.h"
#include "support/error_lines.h"

namespace Game {
namespace {

using Tessary::testing::CountErrorLines;
using YTime::DateTime;

TEST(ParseHelper, NumbersOrTheDefault) {
  EXPECT_EQ(ParseHelper::TryParseInt("12abc", -1), -1);
  EXPECT_EQ(ParseHelper::TryParseInt(" +42 ", -1), 42);
  EXPECT_EQ(ParseHelper::TryParseInt("-7", 0), -7);
  // Above the int limit of 2147483647, so the default comes back, not a wrapped number.
  EXPECT_EQ(ParseHelper::TryParseInt("3000000000", 5), 5);
  EXPECT_EQ(ParseHelper::TryParseInt("", 5), 5);
  EXPECT_EQ(ParseHelper::TryParseInt("1.5", 5), 5);
  EXPECT_EQ(ParseHelper::TryParseLong("-9223372036854775808", 0), INT64_MIN);
  EXPECT_EQ(ParseHelper::TryParseUlong("18446744073709551615", 0), UINT64_MAX);
  // A minus sign is refused, not wrapped round to a huge unsigned value.
  EXPECT_EQ(ParseHelper::TryParseUlong("-1", 3), 3u);
  EXPECT_EQ(ParseHelper::TryParseFloat("4.99", 0), 4.99f);
  EXPECT_EQ(ParseHelper::TryParseFloat("1e3", 0), 1000.f);
  // Infinity counts as no number, although many parsers accept the word.
  EXPECT_EQ(ParseHelper::TryParseFloat("inf", 2), 2.f);
  EXPECT_EQ(ParseHelper::TryParseDouble("0.1x", 9), 9.0);
}

TEST(ParseHelper, DatesAsPreferencesKeepThem) {
  const DateTime fallback = *DateTime::FromParts(2000, 1, 1);
  EXPECT_EQ(ParseHelper::ParseStringToDateTime("2024-2-3", fallback), *DateTime::FromParts(2024, 2, 3));
  // Only the first three parts between dashes matter; what follows the day is ignored.
  EXPECT_EQ(ParseHelper::ParseStringToDateTime("2024-02-03-junk", fallback), *DateTime::FromParts(2024, 2, 3));
  EXPECT_EQ(ParseHelper::ParseStringToDateTime("2024-2", fallback), fallback);
  EXPECT_EQ(ParseHelper::ParseStringToDateTime("", fallback), fallback);
  // All three parts are there but name no real day, so besides the fallback one error is logged.
  EXPECT_EQ(CountErrorLines([&] { EXPECT_EQ(ParseHelper::ParseStringToDateTime("2024-02-30", fallback), fallback); }),
            1);
  EXPECT_EQ(CountErrorLines([&] { EXPECT_EQ(ParseHelper::ParseStringToDateTime("x-1-1", fallback), fallback); }), 1);
  // The time of day is dropped and nothing is padded with zeros; ParseStringToDateTime reads this
  // form back.
  EXPECT_EQ(ParseHelper::ParseDateTimeToString(*DateTime::FromParts(2024, 3, 5, 23, 59)), "2024-3-5");
  EXPECT_EQ(ParseHelper::GetDateTimeString(*DateTime::FromParts(2024, 3, 5), "yyyyMMdd"), "20240305");
  // The quote is never closed, so the pattern can't be used.
  EXPECT_EQ(CountErrorLines([] { ParseHelper::GetDateTimeString(DateTime(), "'open"); }), 1);
  // The month comes first: 03/05 is the 5th of March.
  EXPECT_EQ(ParseHelper::TryParseDateTime("03/05/2024 10:00:00", fallback), *DateTime::FromParts(2024, 3, 5, 10));
  EXPECT_EQ(ParseHelper::TryParseDateTime("someday", fallback), fallback);
}

TEST(ParseHelper, JoinsListsAndEncodesQueries) {
  const std::vector<std::string> items = {"", "a", "b"};
  // The empty first item leaves no separator in front: "a,b", not ",a,b".
  EXPECT_EQ(ParseHelper::ParseListToString(items, ","), "a,b");
  EXPECT_EQ(ParseHelper::ParseListToString(items, ""), "ab");
  EXPECT_EQ(ParseHelper::ParseListToString({}, ","), "");

  // Pairs keep their given order, a missing value still writes its key and equals sign, and other
  // characters are escaped as UTF-8 bytes, with a space as %20 and not a plus.
  const std::vector<std::pair<std::string, std::optional<std::string>>> query = {
      {"z", "1"}, {"media", "a&b=c#d"}, {"none", std::nullopt}, {"name", "Zoë 画"}};
  EXPECT_EQ(ParseHelper::ParseDicToUrlStr(query), "z=1&media=a%26b%3Dc%23d&none=&name=Zo%C3%AB%20%E7%94%BB");
  const std::vector<std::pair<std::string, int>> numbers = {{"v", 3}};
  EXPECT_EQ(ParseHelper::ParseDicToUrlStr(numbers), "v=3");
  EXPECT_EQ(ParseHelper::ParseDicToUrlStr(std::vector<std::pair<std::string, bool>>{}), "");
}

TEST(ParseHelper, JsonTreesOnlyOfObjectsAndArrays) {
  EXPECT_TRUE(ParseHelper::TryParseStringToJsonData(" {\"a\":1} "));
  // A bare number is valid JSON but no object or array, so it is refused.
  EXPECT_FALSE(ParseHelper::TryParseStringToJsonData("12"));
  EXPECT_FALSE(ParseHelper::TryParseStringToJsonData("{\"a\"}"));
  EXPECT_EQ(ParseHelper::TryParseJsonDataToString(*JsonValue::Parse("[1, 2.5]")), "[1,2.5]");
  EXPECT_EQ(ParseHelper::ParseBytesToString({}), std::nullopt);
}

TEST(YTools, ReadableSizesUnixDatesAndPrices) {
  // The fraction comes from whole units of the next smaller size: 1288490189 bytes hold 1228 whole
  // MB, and 1228 / 1024 = 1.19921875 is shown as 1.199, although the full quotient is about 1.2.
  // INT64_MIN has no positive counterpart in 64 bits, so its size needs care: 2^63 / 2^60 gives 8
  // EB.
  const std::pair<int64_t, const char*> sizes[] = {{1023, "1023 B"},   {1024, "1 KB"},           {1536, "1.5 KB"},
                                                   {-1536, "-1.5 KB"}, {1048576, "1 MB"},        {-5, "-5 B"},
                                                   {0, "0 B"},         {1288490189, "1.199 GB"}, {INT64_MIN, "-8 EB"}};
  for (const auto& [count, text] : sizes) EXPECT_EQ(YTools::GetBytesReadable(count), text) << count;

  EXPECT_EQ(YTools::GetUTCDate("0").value(), DateTime::UnixEpoch());
  EXPECT_EQ(YTools::GetUTCDate("1709647629").value(), *DateTime::FromParts(2024, 3, 5, 14, 7, 9));
  EXPECT_FALSE(YTools::GetUTCDate("12s"));
  EXPECT_FALSE(YTools::GetUTCDate(""));

  std::string value = "old", symbol = "old";
  YTools::parseGooglePayPrice("US$1.99", value, symbol);
  EXPECT_EQ(symbol, "US$");
  EXPECT_EQ(value, "1.99");
  // The split is at the first digit, so a sign behind the amount stays in the value and the symbol
  // is emptied.
  YTools::parseGooglePayPrice("1,99 €", value, symbol);
  EXPECT_EQ(symbol, "");
  EXPECT_EQ(value, "1,99 €");
  // Without a digit there is no price, and the value from the call before stays in place.
  YTools::parseGooglePayPrice("free", value, symbol);
  EXPECT_EQ(value, "1,99 €");
}

TEST(YTools, JsonValidityDigestsAndTheMainThread) {
  EXPECT_TRUE(YTools::IsValidJsonString("  {\"a\": [1]}\n"));
  EXPECT_TRUE(YTools::IsValidJsonString("[]"));
  EXPECT_FALSE(YTools::IsValidJsonString("42"));
  EXPECT_FALSE(YTools::IsValidJsonString("{\"a\"}"));
  EXPECT_FALSE(YTools::IsValidJsonString(std::nullopt));
  // No bytes give no digest, not the digest of empty input.
  EXPECT_EQ(YTools::MD5Counter({}), std::nullopt);
  const uint8_t abc[] = {'a', 'b', 'c'};
  EXPECT_EQ(YTools::MD5Counter(abc), "900150983cd24fb0d6963f7d28e17f72");

  // Called on the test's own thread, which then counts as the main one.
  YTools::Init();
  EXPECT_TRUE(YTools::IsMainThread());
  // Starts as true, so the false checked below must come from the other thread.
  bool other = true;
  std::thread([&] { other = YTools::IsMainThread(); }).join();
  EXPECT_FALSE(other);
}

TEST(BlackPictureCenter, OlderAdrenoAndMaliGoWithoutMipmaps) {
  // Within one family the model decides: Adreno 506 goes without and 640 keeps them, Mali-G72 goes
  // without and G76 keeps them. An empty or unlisted name keeps mipmaps.
  const std::pair<const char*, bool> devices[] = {
      {"Adreno (TM) 506", false}, {"Adreno (TM) 640", true}, {"Mali-G76", true}, {"Mali-T860 MP2", false}, {"", true},
      {"PowerVR Rogue", true},    {"Mali-G72 MP3", false}};
  for (const auto& [name, mipmaps] : devices) EXPECT_EQ(BlackPictureCenter::IsSetMipmap(name), mipmaps) << name;
}

}  // namespace
}  // namespace Game
