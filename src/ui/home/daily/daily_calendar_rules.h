#pragma once

#include <optional>

#include "data/records/content_records.h"
#include "framework/time/date_time.h"

namespace Tessary::UI {

/// How a cell of the calendar grid looks.
enum class DisplayType { Null = 0, PreDayMode = 1, NowDayMode = 2, FutureDayMode = 3, RewardMode = 4, MonthMode = 5 };

/// The rules of the daily calendar card, apart from its items so that they can be read and tried on their own.
namespace DailyCalendarRules {

/// A range of daily pictures that the card can page through: present, and starting in 2000 or later.
bool IsUsableRange(const std::optional<DailyRangeInfo>& range);

struct Buttons {
  bool left = false;
  bool right = false;
  bool leftLoading = false;
};
/// Which month buttons show for the month `shown` while the older-pictures loader runs or not.
Buttons ButtonStates(const std::optional<DailyRangeInfo>& range, YTime::DateTime shown, bool loaderRunning);

/// The weekday of the month's first day, Sunday 0 to Saturday 6.
int FirstWeekday(YTime::DateTime shown);
/// The days of the month, with the year held to 1990..2035 and the month to 1..12.
int DayCount(int year, int month);
/// Seven week-day headers, the blanks before the first day and the days.
int ItemCount(YTime::DateTime shown);

/// A day's look: finished beats newest, which beats earlier and later days.
DisplayType DayMode(YTime::DateTime day, YTime::DateTime newest, bool finished);

YTime::DateTime FirstDayOfMonth(YTime::DateTime date);
YTime::DateTime FirstDayOfPreviousMonth(YTime::DateTime shown);
YTime::DateTime LastDayOfPreviousMonth(YTime::DateTime shown);
YTime::DateTime FirstDayOfNextMonth(YTime::DateTime shown);

/// What a tap on the left button, or the end of a load it started, does.
enum class LeftTurn { Nothing, Load, TurnBack, RefreshOnly };
/// The left button: load older pictures while the previous month is not all known and more may exist, else turn.
LeftTurn OnLeftClick(const std::optional<DailyRangeInfo>& range, YTime::DateTime shown, bool dailyIsEnd);
/// After the loader: turn back once the previous month is reached, else only redraw.
LeftTurn AfterLoad(const std::optional<DailyRangeInfo>& range, YTime::DateTime shown, bool dailyIsEnd);

}  // namespace DailyCalendarRules
}  // namespace Tessary::UI
