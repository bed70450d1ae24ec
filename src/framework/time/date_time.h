#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "framework/time/time_span.h"

namespace YTime {

enum class Weekday { Sunday, Monday, Tuesday, Wednesday, Thursday, Friday, Saturday };

/// A calendar date and time of day without a zone, in ticks of 100 ns since 0001-01-01 00:00:00, as stored records
/// count them. The default value is that minimum date. Whether a value is local or UTC is the holder's knowledge;
/// `ToLocalTime` and `ToUniversalTime` convert between the two.
class DateTime {
 public:
  static constexpr int64_t kMaxTicks = 3'652'059 * kTicksPerDay - 1;  ///< 9999-12-31 23:59:59.9999999
  static constexpr int64_t kUnixEpochTicks = 719'162 * kTicksPerDay;

  constexpr DateTime() = default;
  /// Ticks outside the calendar are clamped to its ends.
  constexpr explicit DateTime(int64_t ticks) : ticks_(ticks < 0 ? 0 : ticks > kMaxTicks ? kMaxTicks : ticks) {}

  /// None when the parts name no real moment (month 13, 30 February, hour 24).
  static std::optional<DateTime> FromParts(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                                           int millisecond = 0);
  static constexpr DateTime MinValue() { return DateTime(); }
  static constexpr DateTime MaxValue() { return DateTime(kMaxTicks); }
  static constexpr DateTime UnixEpoch() { return DateTime(kUnixEpochTicks); }
  static DateTime FromUnixSeconds(int64_t seconds);
  static DateTime FromUnixMilliseconds(int64_t milliseconds);

  static bool IsLeapYear(int year);
  static int DaysInMonth(int year, int month);

  /// The engine's device clock, as UTC and as local time through the zone of time_zone.h.
  static DateTime UtcNow();
  static DateTime Now();
  static DateTime Today() { return Now().Date(); }

  constexpr int64_t Ticks() const { return ticks_; }
  int Year() const;
  int Month() const;
  int Day() const;
  constexpr int Hour() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minute() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Second() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Millisecond() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }
  Weekday DayOfWeek() const;
  int DayOfYear() const;
  constexpr DateTime Date() const { return DateTime(ticks_ - ticks_ % kTicksPerDay); }
  constexpr TimeSpan TimeOfDay() const { return TimeSpan(ticks_ % kTicksPerDay); }
  /// Whole seconds since 1970-01-01 00:00:00 of the same zone, rounded down.
  int64_t ToUnixSeconds() const;
  int64_t ToUnixMilliseconds() const;

  constexpr DateTime Add(TimeSpan span) const { return DateTime(ticks_ + span.Ticks()); }
  constexpr DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks); }
  DateTime AddDays(double days) const { return Add(TimeSpan::FromDays(days)); }
  DateTime AddHours(double hours) const { return Add(TimeSpan::FromHours(hours)); }
  DateTime AddMinutes(double minutes) const { return Add(TimeSpan::FromMinutes(minutes)); }
  DateTime AddSeconds(double seconds) const { return Add(TimeSpan::FromSeconds(seconds)); }
  DateTime AddMilliseconds(double ms) const { return Add(TimeSpan::FromMilliseconds(ms)); }
  /// Keeps the day of the month where the target month has it, else takes that month's last day.
  DateTime AddMonths(int months) const;
  DateTime AddYears(int years) const { return AddMonths(years * 12); }
  /// Calendar days from this date to `other`'s, ignoring the time of day: from 23:59 to 00:01 next day is 1.
  int DaysUntil(DateTime other) const;

  constexpr DateTime operator+(TimeSpan span) const { return Add(span); }
  constexpr DateTime operator-(TimeSpan span) const { return Add(-span); }
  constexpr TimeSpan operator-(DateTime other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr auto operator<=>(const DateTime&) const = default;

  /// Writes the value with a pattern of "yyyy", "yy", "MM", "M", "MMM", "MMMM", "dd", "d", "ddd", "dddd", "HH",
  /// "H", "hh", "h", "mm", "m", "ss", "s", "f" to "fffffff" and "tt", in English and whatever the device language.
  /// Text in quotes or after a backslash is literal, as is every other character. An unclosed quote or a trailing
  /// backslash is an error.
  engine::Result<std::string> TryFormat(std::string_view pattern) const;
  /// `TryFormat`, with a malformed pattern written as far as it goes.
  std::string Format(std::string_view pattern) const;
  /// "MM/dd/yyyy HH:mm:ss", the form stored records use.
  std::string ToString() const;

  /// Reads "MM/dd/yyyy HH:mm:ss" (one or two digits for month, day and hour, the time optional).
  static std::optional<DateTime> ParseRecordForm(std::string_view text);
  /// Reads the common forms: the record form above (also with AM/PM), "yyyy-MM-dd", "yyyy/MM/dd", each with an
  /// optional time "HH:mm[:ss[.fff]]" after a blank or "T", and a trailing "Z". Blanks around are ignored.
  static std::optional<DateTime> Parse(std::string_view text);

 private:
  int64_t ticks_ = 0;
};

/// The record form of dates and the pattern of `DateTime::ToString`.
inline constexpr std::string_view kRecordDateFormat = "MM/dd/yyyy HH:mm:ss";

}  // namespace YTime
