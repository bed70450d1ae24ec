/*
 * Pins down the date rules behind the daily calendar with fixed dates, so no clock, server or
 * scene is involved. The rules are plain functions: some size the month grid and pick the look of
 * a day, while the others turn the known picture range, the month shown and a flag into button
 * states or a LeftTurn. OnLeftClick decides what a tap does, and AfterLoad decides again once a
 * load has answered.
 */
#include "ui/home/daily/daily_calendar_rules.h"

#include <gtest/gtest.h>

namespace Tessary::UI::DailyCalendarRules {
namespace {

// FromParts is dereferenced unchecked, so callers must pass a day that exists in the calendar.
YTime::DateTime Day(int year, int month, int day) { return *YTime::DateTime::FromParts(year, month, day); }

DailyRangeInfo Range(YTime::DateTime start, YTime::DateTime end) { return {start, end}; }

TEST(DailyCalendarRulesTest, TheGridHoldsHeadersBlanksAndDays) {
  EXPECT_EQ(FirstWeekday(Day(2025, 3, 14)), 6) << "March 2025 starts on a Saturday";
  // The six blanks equal FirstWeekday for a month that opens on a Saturday, counting Sunday as 0,
  // so the total is 44 cells.
  EXPECT_EQ(ItemCount(Day(2025, 3, 1)), 7 + 6 + 31) << "seven lines with the header line";
  EXPECT_EQ(DayCount(2024, 2), 29);
  EXPECT_EQ(DayCount(2040, 2), 28) << "years past 2035 count as 2035";
  EXPECT_EQ(DayCount(1988, 2), 28) << "years before 1990 count as 1990";
  EXPECT_EQ(DayCount(2024, 14), 31) << "the month is held to December";
}

TEST(DailyCalendarRulesTest, AFinishedDayBeatsTheNewestWhichBeatsEarlierAndLaterDays) {
  const auto newest = Day(2024, 3, 10);
  // The same day is passed with both flag values, which shows that the finished flag is looked at
  // before the comparison with the newest day.
  EXPECT_EQ(DayMode(newest, newest, true), DisplayType::RewardMode);
  EXPECT_EQ(DayMode(newest, newest, false), DisplayType::NowDayMode);
  EXPECT_EQ(DayMode(Day(2024, 3, 9), newest, false), DisplayType::PreDayMode);
  EXPECT_EQ(DayMode(Day(2024, 3, 11), newest, false), DisplayType::FutureDayMode);
}

TEST(DailyCalendarRulesTest, TheButtonsFollowTheKnownRangeAndTheLoader) {
  const auto range = Range(Day(2024, 2, 20), Day(2024, 3, 10));
  struct Case {
    // The cases share their EXPECT lines in the loop, so this text is what tells a failing row
    // apart.
    const char* what;
    std::optional<DailyRangeInfo> range;
    YTime::DateTime shown;
    bool loading;
    bool left, right, spinner;
  };
  // Only the month counts for a turn: a range from 20 February lets March go left although 1
  // February lies outside it.
  const Case cases[] = {
      {"March: February is known, April is not", range, Day(2024, 3, 1), false, true, false, false},
      {"February: nothing before, March after", range, Day(2024, 2, 1), false, false, true, false},
      {"while loading the spinner replaces the left button", range, Day(2024, 3, 1), true, false, false, true},
      {"no range: only the left button, to load", std::nullopt, Day(2024, 3, 1), false, true, false, false},
      {"a range before 2000 is no range", Range(Day(1999, 1, 1), Day(2024, 3, 1)), Day(2024, 3, 1), true, false, false,
       true},
  };
  for (const Case& c : cases) {
    const Buttons buttons = ButtonStates(c.range, c.shown, c.loading);
    EXPECT_EQ(buttons.left, c.left) << c.what;
    EXPECT_EQ(buttons.right, c.right) << c.what;
    EXPECT_EQ(buttons.leftLoading, c.spinner) << c.what;
  }
}

TEST(DailyCalendarRulesTest, GoingBackLoadsUntilThePreviousMonthIsReached) {
  const auto shown = Day(2024, 3, 1);
  // The first of the previous month is the mark to reach. 20 February falls short of it, so the
  // flag decides, whereas 31 January lies before it and turns back even with the flag false.
  EXPECT_EQ(OnLeftClick(Range(Day(2024, 2, 20), Day(2024, 3, 10)), shown, false), LeftTurn::Load)
      << "February is only partly known and more may come";
  EXPECT_EQ(OnLeftClick(Range(Day(2024, 2, 20), Day(2024, 3, 10)), shown, true), LeftTurn::TurnBack);
  EXPECT_EQ(OnLeftClick(Range(Day(2024, 1, 31), Day(2024, 3, 10)), shown, false), LeftTurn::TurnBack);
  EXPECT_EQ(OnLeftClick(std::nullopt, shown, true), LeftTurn::Load);

  EXPECT_EQ(AfterLoad(Range(Day(2024, 2, 5), Day(2024, 3, 10)), shown, false), LeftTurn::RefreshOnly)
      << "the older pictures have not reached the first of February";
  EXPECT_EQ(AfterLoad(Range(Day(2024, 2, 1), Day(2024, 3, 10)), shown, false), LeftTurn::TurnBack);
  // With the end reached, one known day in February is enough to turn, as 25 February shows below;
  // a range starting on 2 March offers none.
  EXPECT_EQ(AfterLoad(Range(Day(2024, 3, 2), Day(2024, 3, 10)), shown, true), LeftTurn::Nothing)
      << "at the list's end with nothing in February";
  EXPECT_EQ(AfterLoad(Range(Day(2024, 2, 25), Day(2024, 3, 10)), shown, true), LeftTurn::TurnBack);
  EXPECT_EQ(AfterLoad(std::nullopt, shown, false), LeftTurn::RefreshOnly);
}

}  // namespace
}  // namespace Tessary::UI::DailyCalendarRules
