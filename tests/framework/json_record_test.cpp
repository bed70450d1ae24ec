/*
 * Turns records into JSON text and back through the field list that each record declares. One
 * record carries a field of each supported kind, and it is written, read again and compared field
 * by field. Other cases read damaged, partial or mistyped text and check which defaults survive
 * and which message comes back. The last test covers the bit-set type used as a field, whose mask
 * and member order are kept side by side.
 */
#include "framework/json/json_record.h"

#include <gtest/gtest.h>

#include "framework/records/multiple_int.h"

namespace Game {
namespace {

// The jump to 7 shows that the number of the value is written, not its position in the list.
enum class Stage { Locked, Open, Done = 7 };

struct Gift {
  int id = 0;
  Stage stage = Stage::Locked;
  VEYRIN_JSON_FIELDS(Gift, id, stage)
  bool operator==(const Gift&) const = default;
};

// The defaults \"1.0\" and 5 differ from a zeroed value, so a test can tell a field left alone
// from one that was overwritten. The order in the field list is the order of the keys in the text.
struct Save {
  std::string version = "1.0";
  int count = 5;
  int64_t stamp = 0;
  uint64_t mask = 0;
  float price = 0;
  double ratio = 0;
  bool vip = false;
  std::optional<std::string> note;
  YTime::DateTime start;
  std::vector<Gift> gifts;
  std::map<std::string, int> likes;
  std::optional<Gift> best;
  MultipleInt flags;
  VEYRIN_JSON_FIELDS(Save, version, count, stamp, mask, price, ratio, vip, note, start, gifts, likes, best, flags)
};

struct Renamed {
  bool isOpen = true;
  // Lists the fields by hand instead of through the macro, which lets the key differ from the
  // member's name. The key's spelling is part of the stored form, so changing it would stop old
  // text from being read.
  static constexpr auto Fields() { return std::make_tuple(Field("IsOpne", &Renamed::isOpen)); }
};

TEST(JsonRecord, WritesFieldsInTheirOrderWithExactNumbersAndRecordDates) {
  Save save;
  save.stamp = -1700000000123;
  save.mask = UINT64_MAX;
  // 4.99f is not exactly 4.99; the text must hold the short form that reads back as the same
  // float, not the longer digits of its double value.
  save.price = 4.99f;
  save.ratio = 2.0;
  // An empty text is a value: it is written as \"\", whereas an empty optional such as best
  // becomes null.
  save.note = "";
  save.start = *YTime::DateTime::FromParts(2024, 3, 5, 14, 7, 9);
  save.gifts = {{1, Stage::Open}, {2, Stage::Done}};
  save.likes = {{"b", 2}, {"a", 1}};
  save.flags.AddTarget(3);
  // Members are bit positions, so 3 and 63 give 8 + 9223372036854775808 = 9223372036854775816,
  // which needs the full unsigned range.
  save.flags.AddTarget(63);
  EXPECT_EQ(ToJsonText(save),
            R"({"version":"1.0","count":5,"stamp":-1700000000123,"mask":18446744073709551615,"price":4.99,)"
            R"("ratio":2.0,"vip":false,"note":"","start":"03/05/2024 14:07:09",)"
            R"("gifts":[{"id":1,"stage":1},{"id":2,"stage":7}],"likes":{"a":1,"b":2},"best":null,)"
            R"("flags":{"MultipleIntValue":9223372036854775816}})");

  auto back = FromJsonText<Save>(ToJsonText(save));
  ASSERT_TRUE(back) << back.message();
  EXPECT_EQ(back->mask, UINT64_MAX);
  EXPECT_EQ(back->stamp, save.stamp);
  EXPECT_EQ(back->price, 4.99f);
  EXPECT_EQ(back->note, "");
  EXPECT_EQ(back->start, save.start);
  EXPECT_EQ(back->gifts, save.gifts);
  EXPECT_EQ(back->likes, save.likes);
  EXPECT_FALSE(back->best);
  EXPECT_EQ(back->flags.MultipleIntValue(), save.flags.MultipleIntValue());
  EXPECT_EQ(back->flags.ToString(), "3,63");
}

TEST(JsonRecord, MissingKeysKeepTheConstructorsValuesAndUnknownOnesAreIgnored) {
  // A null empties the optional note but leaves the plain version at its default, and an empty
  // object in the list still makes one default Gift.
  auto save = FromJsonText<Save>(R"({"count":9,"unknown":{"deep":[1,2]},"note":null,"version":null,)"
                                 R"("best":{"stage":1},"gifts":[{}]})");
  ASSERT_TRUE(save) << save.message();
  EXPECT_EQ(save->count, 9);
  EXPECT_EQ(save->version, "1.0");
  EXPECT_FALSE(save->note);
  ASSERT_TRUE(save->best);
  EXPECT_EQ(save->best->id, 0);
  EXPECT_EQ(save->best->stage, Stage::Open);
  ASSERT_EQ(save->gifts.size(), 1u);
  EXPECT_EQ(save->gifts[0], Gift{});
  EXPECT_EQ(save->start, YTime::DateTime());
}

TEST(JsonRecord, AValueOfTheWrongKindNamesItsKey) {
  struct Case {
    const char* text;
    const char* message;
  };
  // The message is a path from the outside in: 'gifts': [1]: 'id' means the second element, as
  // positions count from 0. 3000000000 is whole but exceeds the 2147483647 of an int.
  const Case cases[] = {
      {R"({"count":"9"})", "'count': expected a whole number that fits, found a text"},
      {R"({"count":1.5})", "'count': expected a whole number that fits, found a real"},
      {R"({"count":3000000000})", "'count': expected a whole number that fits, found an integer"},
      {R"({"mask":-1})", "'mask': expected a whole number that fits, found an integer"},
      {R"({"gifts":[{"id":1},{"id":true}]})", "'gifts': [1]: 'id': expected a whole number that fits, found a boolean"},
      {R"({"start":"yesterday"})", "'start': 'yesterday' is not a date"},
      {R"({"likes":[]})", "'likes': expected an object, found an array"},
      {R"([])", "expected an object, found an array"},
  };
  for (const Case& c : cases) {
    auto save = FromJsonText<Save>(c.text);
    ASSERT_FALSE(save) << c.text;
    EXPECT_EQ(save.message(), c.message);
  }
  EXPECT_FALSE(FromJsonText<Save>("{\"count\":"));
}

TEST(JsonRecord, AcceptsWholeRealsForIntegersAndKeysThatDifferFromMembers) {
  // A real without a fraction fits an integer field, so 7.0 is taken while the 1.5 above is
  // refused.
  auto save = FromJsonText<Save>(R"({"count":7.0,"ratio":3,"price":1})");
  ASSERT_TRUE(save);
  EXPECT_EQ(save->count, 7);
  EXPECT_EQ(save->ratio, 3.0);
  EXPECT_EQ(save->price, 1.0f);
  EXPECT_EQ(ToJsonText(Renamed{}), R"({"IsOpne":true})");
  EXPECT_FALSE(FromJsonText<Renamed>(R"({"IsOpne":false})")->isOpen);
  EXPECT_EQ(ToJsonText(std::vector<std::optional<int>>{1, std::nullopt}), "[1,null]");
}

TEST(MultipleInt, KeepsMembersInOrderOfAdditionAndTheMaskAsTheirSet) {
  MultipleInt set((1u << 5) | (1u << 1) | (1u << 3));
  EXPECT_EQ(set.GetMultipleArray(), (std::vector<int>{1, 3, 5}));
  EXPECT_EQ(set.ToString(), "1,3,5");
  // AddTarget tells whether the set changed. A new member goes to the end, so the text shows 2
  // after 5 although its bit is lower.
  EXPECT_TRUE(set.AddTarget(2));
  EXPECT_EQ(set.ToString(), "1,3,5,2");
  EXPECT_FALSE(set.AddTarget(3));
  EXPECT_EQ(set.ToString(), "1,3,5,2");
  EXPECT_TRUE(set.Contains(2));
  EXPECT_FALSE(set.RemoveTarget(40));
  EXPECT_TRUE(set.RemoveTarget(3));
  EXPECT_FALSE(set.RemoveTarget(3));
  EXPECT_EQ(set.ToString(), "1,5,2");
  // A set that already has members ignores the new mask: bits 1, 2 and 5 remain. The empty set
  // below accepts it, and mask 1 means member 0.
  set.MultipleIntValue(1);
  EXPECT_EQ(set.MultipleIntValue(), 0b100110u);
  MultipleInt empty;
  empty.MultipleIntValue(1);
  EXPECT_EQ(empty.ToString(), "0");
  EXPECT_TRUE(MultipleInt(6).Equals(MultipleInt(6)));
}

}  // namespace
}  // namespace Game
