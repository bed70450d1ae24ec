#include "framework/time/date_time.h"

#include <array>
#include <cctype>
#include <chrono>
#include <cstdlib>

#include "engine/core/time.h"
#include "framework/text/number_text.h"
#include "framework/time/time_zone.h"

namespace YTime {
namespace {

constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};
constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
constexpr int kMostFractionDigits = 7;

struct Civil {
  int year, month, day;
};

// Days since 0001-01-01 from a proleptic Gregorian date, and back; the usual era arithmetic.
int64_t DaysFromCivil(int year, int month, int day) {
  year -= month <= 2;
  const int64_t era = (year >= 0 ? year : year - 399) / 400;
  const int64_t year_of_era = year - era * 400;
  const int64_t day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int64_t day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // The era count starts on 0000-03-01, which lies 306 days before 0001-01-01.
  return era * 146097 + day_of_era - 306;
}

Civil CivilFromDays(int64_t days) {
  days += 306;
  const int64_t era = (days >= 0 ? days : days - 146096) / 146097;
  const int64_t day_of_era = days - era * 146097;
  const int64_t year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int64_t day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int64_t shifted_month = (5 * day_of_year + 2) / 153;
  const int day = static_cast<int>(day_of_year - (153 * shifted_month + 2) / 5 + 1);
  const int month = static_cast<int>(shifted_month < 10 ? shifted_month + 3 : shifted_month - 9);
  const int year = static_cast<int>(year_of_era + era * 400 + (month <= 2));
  return {year, month, day};
}

int64_t FloorDiv(int64_t a, int64_t b) { return a / b - (a % b != 0 && (a < 0) != (b < 0)); }

// A run of the same pattern letter, such as "yyyy".
size_t RunLength(std::string_view pattern, size_t at) {
  size_t end = at;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return end - at;
}

std::string Padded(int64_t value, size_t digits) { return Game::PaddedText(value, static_cast<int>(digits)); }

// The seven decimal digits of the ticks within the second, cut to `digits`.
std::string Fraction(int64_t ticks_in_second, size_t digits) {
  std::string all = Padded(ticks_in_second, kMostFractionDigits);
  return all.substr(0, std::min<size_t>(digits, kMostFractionDigits));
}

struct Reader {
  std::string_view text;
  size_t at = 0;

  bool Done() const { return at >= text.size(); }
  bool Take(char c) {
    if (Done() || text[at] != c) return false;
    ++at;
    return true;
  }
  void SkipBlanks() {
    while (!Done() && std::isspace(static_cast<unsigned char>(text[at]))) ++at;
  }
  // One to `most` digits.
  std::optional<int> Number(size_t most) {
    size_t count = 0;
    int value = 0;
    while (!Done() && count < most && std::isdigit(static_cast<unsigned char>(text[at]))) {
      value = value * 10 + (text[at++] - '0');
      ++count;
    }
    if (count == 0) return std::nullopt;
    return value;
  }
  // Digits after a decimal point, as milliseconds.
  int Milliseconds() {
    int value = 0;
    int scale = 100;
    while (!Done() && std::isdigit(static_cast<unsigned char>(text[at]))) {
      value += (text[at++] - '0') * scale;
      scale /= 10;
    }
    return value;
  }
};

struct Clock {
  int hour = 0, minute = 0, second = 0, millisecond = 0;
};

// "HH:mm[:ss[.fff]]" with an optional AM/PM.
std::optional<Clock> ReadClock(Reader& reader) {
  Clock clock;
  auto hour = reader.Number(2);
  if (!hour || !reader.Take(':')) return std::nullopt;
  auto minute = reader.Number(2);
  if (!minute) return std::nullopt;
  clock.hour = *hour;
  clock.minute = *minute;
  if (reader.Take(':')) {
    auto second = reader.Number(2);
    if (!second) return std::nullopt;
    clock.second = *second;
    if (reader.Take('.')) clock.millisecond = reader.Milliseconds();
  }
  reader.SkipBlanks();
  const std::string_view rest = reader.text.substr(reader.at);
  auto marker = [&](std::string_view name) {
    return rest.size() >= 2 && std::toupper(static_cast<unsigned char>(rest[0])) == name[0] &&
           std::toupper(static_cast<unsigned char>(rest[1])) == 'M';
  };
  if (marker("A") || marker("P")) {
    if (clock.hour < 1 || clock.hour > 12) return std::nullopt;
    clock.hour = clock.hour % 12 + (marker("P") ? 12 : 0);
    reader.at += 2;
  }
  return clock;
}

std::optional<DateTime> Build(int year, int month, int day, Reader& reader) {
  Clock clock;
  if (reader.Take('T') || (!reader.Done() && std::isspace(static_cast<unsigned char>(reader.text[reader.at])))) {
    reader.SkipBlanks();
    if (!reader.Done()) {
      auto read = ReadClock(reader);
      if (!read) return std::nullopt;
      clock = *read;
    }
  }
  reader.Take('Z');
  reader.SkipBlanks();
  if (!reader.Done()) return std::nullopt;
  return DateTime::FromParts(year, month, day, clock.hour, clock.minute, clock.second, clock.millisecond);
}

}  // namespace

std::optional<DateTime> DateTime::FromParts(int year, int month, int day, int hour, int minute, int second,
                                            int millisecond) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  if (hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 59 || millisecond < 0 ||
      millisecond > 999) {
    return std::nullopt;
  }
  return DateTime(DaysFromCivil(year, month, day) * kTicksPerDay + hour * kTicksPerHour + minute * kTicksPerMinute +
                  second * kTicksPerSecond + millisecond * kTicksPerMillisecond);
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  constexpr int64_t kMostSeconds = kMaxTicks / kTicksPerSecond;
  if (seconds > kMostSeconds || seconds < -kMostSeconds) return seconds < 0 ? MinValue() : MaxValue();
  return UnixEpoch().AddTicks(seconds * kTicksPerSecond);
}

DateTime DateTime::FromUnixMilliseconds(int64_t milliseconds) {
  constexpr int64_t kMostMilliseconds = kMaxTicks / kTicksPerMillisecond;
  if (milliseconds > kMostMilliseconds || milliseconds < -kMostMilliseconds) {
    return milliseconds < 0 ? MinValue() : MaxValue();
  }
  return UnixEpoch().AddTicks(milliseconds * kTicksPerMillisecond);
}

bool DateTime::IsLeapYear(int year) { return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0); }

int DateTime::DaysInMonth(int year, int month) {
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (month < 1 || month > 12) return 0;
  return kDays[month - 1] + (month == 2 && IsLeapYear(year));
}

DateTime DateTime::UtcNow() {
  const auto since_epoch = engine::DeviceClock::NowUtc().time_since_epoch();
  return UnixEpoch().AddTicks(std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count() * 10);
}

DateTime DateTime::Now() { return ToLocalTime(UtcNow()); }

int DateTime::Year() const { return CivilFromDays(ticks_ / kTicksPerDay).year; }
int DateTime::Month() const { return CivilFromDays(ticks_ / kTicksPerDay).month; }
int DateTime::Day() const { return CivilFromDays(ticks_ / kTicksPerDay).day; }

Weekday DateTime::DayOfWeek() const {
  // 0001-01-01 was a Monday.
  return static_cast<Weekday>((ticks_ / kTicksPerDay + 1) % 7);
}

int DateTime::DayOfYear() const {
  const int64_t days = ticks_ / kTicksPerDay;
  return static_cast<int>(days - DaysFromCivil(CivilFromDays(days).year, 1, 1)) + 1;
}

int64_t DateTime::ToUnixSeconds() const { return FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerSecond); }

int64_t DateTime::ToUnixMilliseconds() const { return FloorDiv(ticks_ - kUnixEpochTicks, kTicksPerMillisecond); }

DateTime DateTime::AddMonths(int months) const {
  const Civil civil = CivilFromDays(ticks_ / kTicksPerDay);
  const int64_t index = static_cast<int64_t>(civil.year) * 12 + (civil.month - 1) + months;
  const int64_t year = FloorDiv(index, 12);
  if (year < 1) return MinValue();
  if (year > 9999) return MaxValue();
  const int month = static_cast<int>(index - year * 12) + 1;
  const int day = std::min(civil.day, DaysInMonth(static_cast<int>(year), month));
  return DateTime(DaysFromCivil(static_cast<int>(year), month, day) * kTicksPerDay + ticks_ % kTicksPerDay);
}

int DateTime::DaysUntil(DateTime other) const {
  return static_cast<int>(other.ticks_ / kTicksPerDay - ticks_ / kTicksPerDay);
}

engine::Result<std::string> DateTime::TryFormat(std::string_view pattern) const {
  const Civil civil = CivilFromDays(ticks_ / kTicksPerDay);
  std::string text;
  size_t at = 0;
  while (at < pattern.size()) {
    const char c = pattern[at];
    const size_t run = RunLength(pattern, at);
    switch (c) {
      case 'y':
        text += run == 2 ? Padded(civil.year % 100, 2) : Padded(civil.year, run);
        break;
      case 'M':
        text += run >= 4   ? std::string(kMonthNames[civil.month - 1])
                : run == 3 ? std::string(kMonthNames[civil.month - 1].substr(0, 3))
                           : Padded(civil.month, run);
        break;
      case 'd': {
        const std::string_view name = kDayNames[static_cast<int>(DayOfWeek())];
        text += run >= 4 ? std::string(name) : run == 3 ? std::string(name.substr(0, 3)) : Padded(civil.day, run);
        break;
      }
      case 'H':
        text += Padded(Hour(), std::min<size_t>(run, 2));
        break;
      case 'h':
        text += Padded(Hour() % 12 == 0 ? 12 : Hour() % 12, std::min<size_t>(run, 2));
        break;
      case 'm':
        text += Padded(Minute(), std::min<size_t>(run, 2));
        break;
      case 's':
        text += Padded(Second(), std::min<size_t>(run, 2));
        break;
      case 'f':
      case 'F':
        if (run > kMostFractionDigits) return engine::Error{"too many fraction digits"};
        text += Fraction(ticks_ % kTicksPerSecond, run);
        break;
      case 't':
        text += run == 1 ? (Hour() < 12 ? "A" : "P") : (Hour() < 12 ? "AM" : "PM");
        break;
      case '\'':
      case '"': {
        const size_t close = pattern.find(c, at + 1);
        if (close == std::string_view::npos) return engine::Error{"unclosed quote in date pattern"};
        text.append(pattern.substr(at + 1, close - at - 1));
        at = close + 1;
        continue;
      }
      case '\\':
        if (at + 1 >= pattern.size()) return engine::Error{"date pattern ends in a backslash"};
        text += pattern[at + 1];
        at += 2;
        continue;
      case '%':
        // Lets a one-letter pattern such as "%d" mean the field and not a standard form.
        at += 1;
        continue;
      default:
        text.append(run, c);
        break;
    }
    at += run;
  }
  return text;
}

std::string DateTime::Format(std::string_view pattern) const {
  if (auto text = TryFormat(pattern)) return std::move(text).value();
  // Write what comes before the fault, then the rest literally.
  for (size_t end = pattern.size(); end > 0; --end) {
    if (auto text = TryFormat(pattern.substr(0, end - 1))) return text.value() + std::string(pattern.substr(end - 1));
  }
  return std::string(pattern);
}

std::string DateTime::ToString() const { return Format(kRecordDateFormat); }

std::optional<DateTime> DateTime::ParseRecordForm(std::string_view text) {
  Reader reader{text};
  reader.SkipBlanks();
  auto month = reader.Number(2);
  if (!month || !reader.Take('/')) return std::nullopt;
  auto day = reader.Number(2);
  if (!day || !reader.Take('/')) return std::nullopt;
  auto year = reader.Number(4);
  if (!year) return std::nullopt;
  return Build(*year, *month, *day, reader);
}

std::optional<DateTime> DateTime::Parse(std::string_view text) {
  Reader reader{text};
  reader.SkipBlanks();
  const size_t start = reader.at;
  auto first = reader.Number(4);
  if (!first) return std::nullopt;
  if (reader.at - start == 4) {
    if (!reader.Take('-') && !reader.Take('/')) return std::nullopt;
    const char separator = reader.text[reader.at - 1];
    auto month = reader.Number(2);
    if (!month || !reader.Take(separator)) return std::nullopt;
    auto day = reader.Number(2);
    if (!day) return std::nullopt;
    return Build(*first, *month, *day, reader);
  }
  return ParseRecordForm(text);
}

}  // namespace YTime
