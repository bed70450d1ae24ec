/*
 * Builds moments and spans from known parts and compares ticks, calendar arithmetic, text and zone
 * conversions with fixed answers. A small helper turns parts into a moment, and equality between
 * two moments serves as the main check. The cases are pure value checks except the one on zones,
 * which replaces the process-wide local zone and the device clock's offset. The last test applies
 * the same pattern checks to spans, where the parts can be negative.
 */
#include "framework/time/date_time.h"

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "framework/time/time_zone.h"

namespace YTime {
namespace {

// Dereferences the result of FromParts without a check, so pass only parts that name a real day
// and time. Refused parts are tested on FromParts itself.
DateTime At(int y, int mo, int d, int h = 0, int mi = 0, int s = 0, int ms = 0) {
  return *DateTime::FromParts(y, mo, d, h, mi, s, ms);
}

TEST(DateTime, DefaultsToTheFirstDayOfYearOneAndCountsTicksFromIt) {
  const DateTime none;
  EXPECT_EQ(none.Ticks(), 0);
  EXPECT_EQ(none.Year(), 1);
  EXPECT_EQ(none.Month(), 1);
  EXPECT_EQ(none.Day(), 1);
  EXPECT_EQ(none.DayOfWeek(), Weekday::Monday);
  EXPECT_EQ(none.ToString(), "01/01/0001 00:00:00");
  // Stored tick counts of earlier installations read back as the same moment.
  EXPECT_EQ(At(2024, 3, 5, 14, 7, 9).Ticks(), 638452444290000000);
  // Ticks are 100 ns steps: 1709647629 Unix seconds plus the 62135596800 seconds from year 1 to
  // 1970 make 63845244429, and times 10^7 that is this count.
  EXPECT_EQ(DateTime(638452444290000000), At(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(DateTime::UnixEpoch(), At(1970, 1, 1));
  EXPECT_EQ(DateTime::MaxValue().ToString(), "12/31/9999 23:59:59");
}

TEST(DateTime, RefusesPartsThatNameNoDay) {
  EXPECT_FALSE(DateTime::FromParts(2024, 2, 30));
  EXPECT_FALSE(DateTime::FromParts(2023, 2, 29));
  EXPECT_TRUE(DateTime::FromParts(2024, 2, 29));
  EXPECT_FALSE(DateTime::FromParts(2024, 0, 1));
  EXPECT_FALSE(DateTime::FromParts(2024, 4, 31));
  EXPECT_FALSE(DateTime::FromParts(2024, 1, 1, 24));
  EXPECT_FALSE(DateTime::FromParts(0, 1, 1));
}

TEST(DateTime, CountsWholeDaysAcrossMonthsYearsAndLeapDays) {
  const DateTime late = At(2024, 2, 28, 23, 59);
  EXPECT_EQ(late.AddDays(1), At(2024, 2, 29, 23, 59));
  EXPECT_EQ(late.AddDays(2).Date(), At(2024, 3, 1));
  EXPECT_EQ(At(2024, 12, 31).AddDays(1), At(2025, 1, 1));
  EXPECT_EQ(At(2024, 3, 1).AddDays(-1), At(2024, 2, 29));
  // DaysUntil compares dates, not elapsed time: only two minutes lie between these moments, yet
  // midnight is crossed, so the answer is 1.
  EXPECT_EQ(late.DaysUntil(At(2024, 2, 29, 0, 1)), 1);
  EXPECT_EQ(At(2024, 3, 1).DaysUntil(At(2024, 2, 1)), -29);
  EXPECT_EQ((At(2025, 1, 1) - At(2024, 1, 1)).Days(), 366);
  // February 2024 has no 31st, so the day is cut to the month's last one instead of running over
  // into March.
  EXPECT_EQ(At(2024, 1, 31).AddMonths(1), At(2024, 2, 29));
  EXPECT_EQ(At(2024, 11, 15).AddMonths(3), At(2025, 2, 15));
  EXPECT_EQ(At(2024, 3, 1).DayOfYear(), 61);
  EXPECT_EQ(At(2024, 3, 5).DayOfWeek(), Weekday::Tuesday);
  // Arithmetic that would leave the calendar stops at its edge, so stepping back from the first
  // day returns that day.
  EXPECT_EQ(DateTime().AddDays(-1), DateTime::MinValue());
}

TEST(DateTime, WritesTheGamesPatterns) {
  const DateTime moment = At(2024, 3, 5, 14, 7, 9, 42);
  EXPECT_EQ(moment.Format("yyyyMMdd"), "20240305");
  EXPECT_EQ(moment.Format("yyyy-MM-dd"), "2024-03-05");
  EXPECT_EQ(moment.Format("HH:mm"), "14:07");
  EXPECT_EQ(moment.Format("hh:mm:ss tt"), "02:07:09 PM");
  EXPECT_EQ(moment.Format("yyyy-MM-dd HH:mm:ss:fff"), "2024-03-05 14:07:09:042");
  EXPECT_EQ(moment.Format("d MMM yy, dddd"), "5 Mar 24, Tuesday");
  EXPECT_EQ(moment.Format("'day' d\\d"), "day 5d");
  // The twelve-hour clock has no hour 0, so half past midnight is written as 12:30.
  EXPECT_EQ(At(2024, 3, 5, 0, 30).Format("h:mm"), "12:30");
  // An unclosed quote and a trailing backslash make TryFormat fail, while Format still fills in
  // the year and copies the stray quote as it stands.
  EXPECT_FALSE(moment.TryFormat("yyyy 'open"));
  EXPECT_FALSE(moment.TryFormat("HH\\"));
  EXPECT_EQ(moment.Format("yyyy 'open"), "2024 'open");
}

TEST(DateTime, ReadsTheRecordFormAndCommonForms) {
  EXPECT_EQ(DateTime::ParseRecordForm("03/05/2024 14:07:09"), At(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(DateTime::ParseRecordForm("3/5/2024 2:07:09 PM"), At(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(DateTime::ParseRecordForm("3/5/2024"), At(2024, 3, 5));
  EXPECT_EQ(DateTime::Parse(" 2024-03-05T14:07:09.250Z "), At(2024, 3, 5, 14, 7, 9, 250));
  EXPECT_EQ(DateTime::Parse("2024/3/5 14:07"), At(2024, 3, 5, 14, 7));
  // The month comes first in the slashed form, which is why 13/01/2024 is refused. A date without
  // a day and a time without a date are refused too.
  for (const char* bad :
       {"", "2024-02-30", "13/01/2024 00:00:00", "03/05/2024 25:00:00", "03/05/2024 x", "soon", "2024-03", "12:00"}) {
    EXPECT_FALSE(DateTime::Parse(bad)) << bad;
  }
}

TEST(DateTime, ConvertsThroughTheInjectedZone) {
  SetLocalTimeZone(FixedTimeZone(TimeSpan::FromHours(8)));
  const DateTime utc = At(2024, 3, 5, 20, 30);
  EXPECT_EQ(ToLocalTime(utc), At(2024, 3, 6, 4, 30));
  EXPECT_EQ(ToUniversalTime(At(2024, 3, 6, 4, 30)), utc);
  SetLocalTimeZone(FixedTimeZone(TimeSpan::FromHours(-5)));
  EXPECT_EQ(ToLocalTime(utc), At(2024, 3, 5, 15, 30));
  // The clock is read twice, once for each side, so the two can differ slightly and the check
  // allows five seconds.
  const TimeSpan gap = DateTime::Now() - ToLocalTime(DateTime::UtcNow());
  EXPECT_LT(std::abs(gap.TotalSeconds()), 5);
  // The zone is shared by the whole process; null brings back the device's zone, which the next
  // lines need in place of the -5 hours set above.
  SetLocalTimeZone(nullptr);
  EXPECT_EQ(LocalTimeZone(), DeviceTimeZone());
  engine::DeviceClock::SetUtcOffset(std::chrono::minutes(-150));
  const DateTime now = DateTime::UtcNow();
  EXPECT_EQ(ToLocalTime(now), now.AddMinutes(-150));
}

TEST(DateTime, UnixTimeRoundsDownAndStaysInTheCalendar) {
  EXPECT_EQ(DateTime::FromUnixSeconds(0), At(1970, 1, 1));
  EXPECT_EQ(DateTime::FromUnixSeconds(1709647629), At(2024, 3, 5, 14, 7, 9));
  EXPECT_EQ(At(2024, 3, 5, 14, 7, 9, 999).ToUnixSeconds(), 1709647629);
  // Half a second before the epoch is -0.5 s, which rounds down to -1; cutting towards zero would
  // give 0 and merge it with the epoch.
  EXPECT_EQ(At(1969, 12, 31, 23, 59, 59, 500).ToUnixSeconds(), -1);
  EXPECT_EQ(DateTime::FromUnixSeconds(INT64_MAX), DateTime::MaxValue());
  EXPECT_EQ(DateTime::FromUnixMilliseconds(INT64_MIN), DateTime::MinValue());
}

TEST(TimeSpan, WritesZeroPaddedClockSpans) {
  const TimeSpan span = TimeSpan::FromSeconds(3723.5);
  EXPECT_EQ(span.Format("hh:mm:ss"), "01:02:03");
  // Single letters write no leading zero, and ff writes two digits of the fraction: 3723.5 s is 1
  // h, 2 min and 3.50 s.
  EXPECT_EQ(span.Format("h\\:m\\:s\\.ff"), "1:2:3.50");
  EXPECT_EQ(TimeSpan::FromHours(49).Format("d'd' hh:mm:ss"), "2d 01:00:00");
  EXPECT_EQ((-span).Format("hh:mm:ss"), "-01:02:03");
  EXPECT_EQ(span.ToString(), "01:02:03.5000000");
  EXPECT_EQ(TimeSpan::FromDays(1.5).ToString(), "1.12:00:00");
  // Each part carries the sign of the span: -90 minutes is -1 hour and -30 minutes, not -2 hours
  // and +30 minutes.
  EXPECT_EQ(TimeSpan::FromMinutes(-90).Hours(), -1);
  EXPECT_EQ(TimeSpan::FromMinutes(-90).Minutes(), -30);
}

}  // namespace
}  // namespace YTime
