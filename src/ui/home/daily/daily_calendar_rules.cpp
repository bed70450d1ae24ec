/*
 * Holds the calendar's date arithmetic and decisions as functions without state. They take the
 * known range, the shown month and the progress of loading, and return what to show or do. The
 * card asks OnLeftClick before a load and AfterLoad once it has ended.
 */
#include "ui/home/daily/daily_calendar_rules.h"

#include <algorithm>

namespace Tessary::UI::DailyCalendarRules {
namespace {

constexpr int kMinUsableYear = 2000;
constexpr int kMinYear = 1990;
constexpr int kMaxYear = 2035;
constexpr int kWeekDays = 7;

}  // namespace

// The functions below dereference range only after this returns true.
bool IsUsableRange(const std::optional<DailyRangeInfo>& range) {
  return range && range->startDate.Year() >= kMinUsableYear;
}

// For the 17th it adds 1 - 17 = -16 days. Month steps start from day 1, which every month has.
YTime::DateTime FirstDayOfMonth(YTime::DateTime date) { return date.Date().AddDays(1 - date.Day()); }

YTime::DateTime FirstDayOfPreviousMonth(YTime::DateTime shown) { return FirstDayOfMonth(shown).AddMonths(-1); }

YTime::DateTime LastDayOfPreviousMonth(YTime::DateTime shown) { return FirstDayOfMonth(shown).AddDays(-1); }

YTime::DateTime FirstDayOfNextMonth(YTime::DateTime shown) { return FirstDayOfMonth(shown).AddMonths(1); }

Buttons ButtonStates(const std::optional<DailyRangeInfo>& range, YTime::DateTime shown, bool loaderRunning) {
  Buttons buttons;
  if (IsUsableRange(range)) {
    buttons.leftLoading = loaderRunning;
    // One known day is enough: with March 2024 shown, a range starting on 29 February still offers
    // the left button.
    buttons.left = !loaderRunning && LastDayOfPreviousMonth(shown) >= range->startDate.Date();
    buttons.right = range->endDate.Date() >= FirstDayOfNextMonth(shown);
  } else {
    buttons.left = !loaderRunning;
    buttons.leftLoading = loaderRunning;
  }
  return buttons;
}

int FirstWeekday(YTime::DateTime shown) { return static_cast<int>(FirstDayOfMonth(shown).DayOfWeek()); }

int DayCount(int year, int month) {
  // Values outside the limits are pulled in, so month 13 counts as 12.
  return YTime::DateTime::DaysInMonth(std::clamp(year, kMinYear, kMaxYear), std::clamp(month, 1, 12));
}

int ItemCount(YTime::DateTime shown) { return kWeekDays + FirstWeekday(shown) + DayCount(shown.Year(), shown.Month()); }

DisplayType DayMode(YTime::DateTime day, YTime::DateTime newest, bool finished) {
  // Tested first, so a finished newest day shows the reward and not the current-day mark.
  if (finished) return DisplayType::RewardMode;
  if (day.Date() == newest.Date()) return DisplayType::NowDayMode;
  if (day.Date() < newest.Date()) return DisplayType::PreDayMode;
  return DisplayType::FutureDayMode;
}

LeftTurn OnLeftClick(const std::optional<DailyRangeInfo>& range, YTime::DateTime shown, bool dailyIsEnd) {
  if (!IsUsableRange(range)) return LeftTurn::Load;
  // With March 2024 shown, a start of 1 February still loads, while 31 January turns back.
  if (range->startDate.Date() >= FirstDayOfPreviousMonth(shown) && !dailyIsEnd) return LeftTurn::Load;
  return LeftTurn::TurnBack;
}

LeftTurn AfterLoad(const std::optional<DailyRangeInfo>& range, YTime::DateTime shown, bool dailyIsEnd) {
  if (!IsUsableRange(range)) return LeftTurn::RefreshOnly;
  const YTime::DateTime start = range->startDate.Date();
  // Here a start of 1 February turns back, since all of that month is known; 2 February only
  // refreshes.
  if (!dailyIsEnd) return start > FirstDayOfPreviousMonth(shown) ? LeftTurn::RefreshOnly : LeftTurn::TurnBack;
  // At the end of the data a partly known month will do: a start of 15 February turns back, 1
  // March does nothing.
  return LastDayOfPreviousMonth(shown) < start ? LeftTurn::Nothing : LeftTurn::TurnBack;
}

}  // namespace Tessary::UI::DailyCalendarRules
