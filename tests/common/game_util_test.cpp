/*
 * Checks the date, digest and layout helpers of GameUtil against values worked out by hand. The
 * layout tests build small node trees and clear the scenes themselves, as there is no fixture to
 * do it.
 */
#include <gtest/gtest.h>

#include "common/util/game_util.h"
#include "engine/scene/node.h"
#include "framework/time/date_time.h"

namespace Tessary {
namespace {

using YTime::DateTime;

// Dereferences the result of FromParts unchecked, so pass only dates and times that exist.
DateTime At(int year, int month, int day, int hour, int minute) {
  return *DateTime::FromParts(year, month, day, hour, minute);
}

TEST(GameUtilTest, CompareDayAnswersOneWhenTheFirstDayIsEarlier) {
  const DateTime newYearsEve = At(2024, 12, 31, 23, 0), newYear = At(2025, 1, 1, 0, 30);
  // The sign is the reverse of a usual comparison. Calendar days are compared, not elapsed time:
  // these two moments are 90 minutes apart and differ, while 0:01 and 23:59 of one day are equal.
  EXPECT_EQ(GameUtil::CompareDay(newYearsEve, newYear), 1);
  EXPECT_EQ(GameUtil::CompareDay(newYear, newYearsEve), -1);
  EXPECT_EQ(GameUtil::CompareDay(At(2025, 1, 1, 0, 1), At(2025, 1, 1, 23, 59)), 0);
  EXPECT_TRUE(GameUtil::IsSameDay(At(2025, 1, 1, 0, 1), At(2025, 1, 1, 23, 59)));
  // The day of the month drops from 28 to 1 here, so comparing that number alone would give the
  // wrong sign.
  EXPECT_EQ(GameUtil::CompareDay(At(2025, 2, 28, 12, 0), At(2025, 3, 1, 12, 0)), 1);
}

TEST(GameUtilTest, TimestampsCountWholeSecondsFromTheLocalEpoch) {
  const DateTime noon = At(2024, 3, 5, 12, 0);
  const int64_t seconds = GameUtil::GetTimestampFromDateTime(noon);
  EXPECT_EQ(GameUtil::GetDateTimeFromTimestamp(seconds), noon);
  DateTime read;
  EXPECT_TRUE(GameUtil::TryGetDateTimeFromTimestamp(std::to_string(seconds), read));
  EXPECT_EQ(read, noon);
  // Failures cover letters, empty text, trailing characters and a number too large for int64_t. In
  // each case the output is overwritten with the epoch and does not keep the noon value read
  // before.
  for (const char* text : {"abc", "", "12x", "99999999999999999999999"}) {
    EXPECT_FALSE(GameUtil::TryGetDateTimeFromTimestamp(text, read)) << text;
    EXPECT_EQ(read, DateTime::UnixEpoch()) << text;
  }
  EXPECT_EQ(GameUtil::ParseToDateTime("2024-03-05", noon), At(2024, 3, 5, 0, 0));
  EXPECT_EQ(GameUtil::ParseToDateTime("not a date", noon), noon);
}

TEST(GameUtilTest, DigestsAreStandardMd5InHexOrBase64) {
  const std::string abc = "abc";
  const std::span<const uint8_t> bytes(reinterpret_cast<const uint8_t*>(abc.data()), abc.size());
  EXPECT_EQ(GameUtil::ComputeMD5FromBytes(bytes, false), "900150983cd24fb0d6963f7d28e17f72");
  // The Base64 form encodes the 16 raw digest bytes, not the hex text.
  EXPECT_EQ(GameUtil::ComputeMD5FromBytes(bytes, true), "kAFQmDzST7DWlj99KOF/cg==");
  // Empty input gives empty text, not the MD5 of zero bytes.
  EXPECT_EQ(GameUtil::ComputeMD5FromBytes({}, false), "");
}

TEST(GameUtilTest, WithoutAWindowManagerTheCanvasIsTheScreen) {
  EXPECT_FLOAT_EQ(GameUtil::GetProportion_DesignSizeAndCanvasSize(), 1);
  EXPECT_FLOAT_EQ(GameUtil::GetOriginalAspect(), 0.5625f);
  EXPECT_FALSE(GameUtil::IsIPhoneX());
}

TEST(GameUtilTest, ChildrenAreLaidOutOneAfterAnotherSkippingHiddenOnes) {
  engine::Ref<engine::Node> row = engine::Node::Create("row");
  for (const auto& [name, width] : {std::pair{"a", 100.0f}, {"hidden", 500.0f}, {"b", 60.0f}}) {
    engine::Ref<engine::Node> child = engine::Node::Create(name, row);
    child->SetSizeDelta({width, 40});
    child->SetPivot({0.5f, 0.5f});
  }
  row->FindChild("hidden")->SetActive(false);
  GameUtil::LayoutAllChildFromLeftToRight(row, 12, 24, false);
  // With a centred pivot, the position is the left padding of 24 plus half the width of 100, which
  // makes 74. The hidden child takes neither its 500 nor a gap of 12; otherwise "b" would land at
  // 678 instead of 166.
  EXPECT_FLOAT_EQ(row->FindChild("a")->AnchoredPosition().x, 74);
  EXPECT_FLOAT_EQ(row->FindChild("b")->AnchoredPosition().x, 24 + 100 + 12 + 30);
  engine::Scenes::Clear();
}

TEST(GameUtilTest, ARowOfChildrenIsCentredOnItsParent) {
  engine::Ref<engine::Node> button = engine::Node::Create("button");
  button->SetSizeDelta({600, 132});
  for (const auto& [name, width] : {std::pair{"icon", 60.0f}, {"hidden", 500.0f}, {"text", 120.0f}}) {
    engine::Ref<engine::Node> child = engine::Node::Create(name, button);
    child->SetSizeDelta({width, 60});
    child->SetPivot({0.5f, 0.5f});
    child->SetAnchoredPosition({0, 7});
  }
  button->FindChild("hidden")->SetActive(false);
  GameUtil::LayoutAllChildPos(button, 10, false);
  // 60 + 10 + 120 = 190 wide, from -95 to 95.
  EXPECT_FLOAT_EQ(button->FindChild("icon")->AnchoredPosition().x, -65);
  // The text starts after the icon and the gap, at -95 + 60 + 10 = -25, and half its width of 120
  // puts its centre at 35.
  EXPECT_FLOAT_EQ(button->FindChild("text")->AnchoredPosition().x, 35);
  EXPECT_FLOAT_EQ(button->FindChild("text")->AnchoredPosition().y, 7) << "a row keeps each child's height";
  engine::Scenes::Clear();
}

}  // namespace
}  // namespace Tessary
