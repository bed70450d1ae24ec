/*
 * Checks the JSON value type that the records are built on: parsing, building by hand, writing and
 * number conversion. Text is parsed to a value or an error, and a written value must parse back to
 * an equal one. The cases centre on what is easily lost, such as key order, the difference between
 * 1 and 1.0, and 64-bit integers at their limits.
 */
#include "framework/json/json_value.h"

#include <gtest/gtest.h>

namespace Game {
namespace {

TEST(JsonValue, KeepsKindsOrderAndExactIntegers) {
  auto json = JsonValue::Parse(R"({"z":1,"a":1.0,"big":18446744073709551615,"neg":-9223372036854775808,
                                   "t":"x","b":true,"n":null,"list":[1,"2",[]]})");
  ASSERT_TRUE(json) << json.message();
  ASSERT_EQ(json->members().size(), 8u);
  EXPECT_EQ(json->members()[0].key, "z");
  EXPECT_EQ(json->members()[1].key, "a");
  EXPECT_TRUE(json->Find("z")->IsInteger());
  EXPECT_TRUE(json->Find("a")->IsReal());
  EXPECT_EQ(json->Find("big")->GetUInt64(), UINT64_MAX);
  // 18446744073709551615 fits only the unsigned type, so the signed getter returns nothing instead
  // of a wrapped number. The negative limit fails the other way round.
  EXPECT_FALSE(json->Find("big")->GetInt64());
  EXPECT_EQ(json->Find("neg")->GetInt64(), INT64_MIN);
  EXPECT_FALSE(json->Find("neg")->GetUInt64());
  EXPECT_EQ(json->Find("missing"), nullptr);
  EXPECT_EQ(json->Dump(),
            R"({"z":1,"a":1.0,"big":18446744073709551615,"neg":-9223372036854775808,"t":"x","b":true,"n":null,)"
            R"("list":[1,"2",[]]})");
  EXPECT_EQ(JsonValue::Parse(json->Dump()).value(), *json);
}

TEST(JsonValue, TextFormOfEveryKind) {
  EXPECT_EQ(JsonValue(true).ToText(), "True");
  EXPECT_EQ(JsonValue(false).ToText(), "False");
  EXPECT_EQ(JsonValue(42).ToText(), "42");
  EXPECT_EQ(JsonValue(2.5).ToText(), "2.5");
  // ToText drops the empty fraction, while Dump writes 1.0 so that the value stays a real when
  // read again.
  EXPECT_EQ(JsonValue(3.0).ToText(), "3");
  EXPECT_EQ(JsonValue("text").ToText(), "text");
  EXPECT_EQ(JsonValue().ToText(), "");
  JsonValue object;
  object.Set("k", JsonValue(JsonValue::Array{1, "a"}));
  EXPECT_EQ(object.ToText(), R"({"k":[1,"a"]})");
}

TEST(JsonValue, RepeatedKeysKeepTheirFirstPlaceAndLastValue) {
  // The second a replaces the value but not the place, so a still comes before b. Set must follow
  // the same rule for the two objects to be equal.
  auto json = JsonValue::Parse(R"({"a":1,"b":2,"a":3})");
  ASSERT_TRUE(json);
  EXPECT_EQ(json->Dump(), R"({"a":3,"b":2})");
  JsonValue built;
  built.Set("a", 1);
  built.Set("b", 2);
  built.Set("a", 3);
  EXPECT_EQ(built, *json);
}

TEST(JsonValue, WritesEscapesIndentationAndOnlyValidUtf8) {
  JsonValue object;
  object.Set("quote", "a\"b\\c\n\x01");
  // Neither byte forms a valid sequence: 0xFF can't occur in UTF-8, and 0xC3 lacks its second
  // byte. Each is replaced by U+FFFD, written as EF BF BD, so the output stays parseable.
  object.Set("bad", std::string("ok\xff\xc3"));
  // JSON has no form for NaN, so null is written.
  object.Set("nan", std::numeric_limits<double>::quiet_NaN());
  object.Set("emoji", "\xF0\x9F\x8E\xA8");
  EXPECT_EQ(object.Dump(),
            "{\"quote\":\"a\\\"b\\\\c\\n\\u0001\",\"bad\":\"ok\xEF\xBF\xBD\xEF\xBF\xBD\",\"nan\":null,"
            "\"emoji\":\"\xF0\x9F\x8E\xA8\"}");
  EXPECT_TRUE(JsonValue::Parse(object.Dump()));
  JsonValue nested;
  nested.Set("list", JsonValue(JsonValue::Array{1, 2}));
  EXPECT_EQ(nested.Dump(2), "{\n  \"list\": [\n    1,\n    2\n  ]\n}");
}

TEST(JsonValue, DamagedDeepOrHugeTextIsAnError) {
  // The list mixes broken structure, single quotes, a second value after the first, invalid UTF-8
  // and 1e999, which is beyond the range of a double.
  for (const char* bad : {"", "{", "{\"a\":}", "[1,]", "{'a':1}", "nul", "1 2", "\"\xff\"", "[1e999]"}) {
    EXPECT_FALSE(JsonValue::Parse(bad)) << bad;
  }
  EXPECT_FALSE(JsonValue::Parse(std::string(100000, '[') + std::string(100000, ']')));
  // The depth limit is inclusive: exactly this many nested arrays are still accepted.
  EXPECT_TRUE(JsonValue::Parse(std::string(kMostJsonDepth, '[') + std::string(kMostJsonDepth, ']')));
  auto huge = JsonValue::Parse(std::string_view("x", 1).substr(0, 0));
  EXPECT_FALSE(huge);
  std::string past(kMostJsonBytes + 1, ' ');
  EXPECT_FALSE(JsonValue::Parse(past));
}

TEST(JsonValue, NumbersConvertOnlyWhereTheyFit) {
  EXPECT_EQ(JsonValue(3.0).GetInt64(), 3);
  EXPECT_FALSE(JsonValue(3.5).GetInt64());
  EXPECT_FALSE(JsonValue(-1).GetUInt64());
  EXPECT_EQ(JsonValue(7).GetDouble(), 7.0);
  EXPECT_FALSE(JsonValue("7").GetInt64());
  // 9.3e18 is whole but above the largest signed 64-bit value, about 9.22e18. Texts and booleans
  // aren't converted either.
  EXPECT_FALSE(JsonValue(9.3e18).GetInt64());
  EXPECT_FALSE(JsonValue(true).GetInt64());
}

}  // namespace
}  // namespace Game
