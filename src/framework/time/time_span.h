#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace YTime {

inline constexpr int64_t kTicksPerMillisecond = 10'000;
inline constexpr int64_t kTicksPerSecond = 1000 * kTicksPerMillisecond;
inline constexpr int64_t kTicksPerMinute = 60 * kTicksPerSecond;
inline constexpr int64_t kTicksPerHour = 60 * kTicksPerMinute;
inline constexpr int64_t kTicksPerDay = 24 * kTicksPerHour;

/// A length of time in ticks of 100 ns, which may be negative.
class TimeSpan {
 public:
  constexpr TimeSpan() = default;
  constexpr explicit TimeSpan(int64_t ticks) : ticks_(ticks) {}

  static constexpr TimeSpan FromDays(double days) { return TimeSpan(Round(days * kTicksPerDay)); }
  static constexpr TimeSpan FromHours(double hours) { return TimeSpan(Round(hours * kTicksPerHour)); }
  static constexpr TimeSpan FromMinutes(double minutes) { return TimeSpan(Round(minutes * kTicksPerMinute)); }
  static constexpr TimeSpan FromSeconds(double seconds) { return TimeSpan(Round(seconds * kTicksPerSecond)); }
  static constexpr TimeSpan FromMilliseconds(double ms) { return TimeSpan(Round(ms * kTicksPerMillisecond)); }

  constexpr int64_t Ticks() const { return ticks_; }
  /// The whole parts, each with the sign of the span: -1.5 hours has Hours() -1 and Minutes() -30.
  constexpr int Days() const { return static_cast<int>(ticks_ / kTicksPerDay); }
  constexpr int Hours() const { return static_cast<int>(ticks_ / kTicksPerHour % 24); }
  constexpr int Minutes() const { return static_cast<int>(ticks_ / kTicksPerMinute % 60); }
  constexpr int Seconds() const { return static_cast<int>(ticks_ / kTicksPerSecond % 60); }
  constexpr int Milliseconds() const { return static_cast<int>(ticks_ / kTicksPerMillisecond % 1000); }

  constexpr double TotalDays() const { return static_cast<double>(ticks_) / kTicksPerDay; }
  constexpr double TotalHours() const { return static_cast<double>(ticks_) / kTicksPerHour; }
  constexpr double TotalMinutes() const { return static_cast<double>(ticks_) / kTicksPerMinute; }
  constexpr double TotalSeconds() const { return static_cast<double>(ticks_) / kTicksPerSecond; }
  constexpr double TotalMilliseconds() const { return static_cast<double>(ticks_) / kTicksPerMillisecond; }

  constexpr TimeSpan operator+(TimeSpan other) const { return TimeSpan(ticks_ + other.ticks_); }
  constexpr TimeSpan operator-(TimeSpan other) const { return TimeSpan(ticks_ - other.ticks_); }
  constexpr TimeSpan operator-() const { return TimeSpan(-ticks_); }
  constexpr auto operator<=>(const TimeSpan&) const = default;

  /// Writes the span with "d", "hh", "h", "mm", "m", "ss", "s" and "f" to "fffffff"; a "-" leads a negative span.
  /// Every other character, and anything quoted or after a backslash, is literal: "hh:mm:ss" gives "01:02:03".
  std::string Format(std::string_view pattern) const;
  /// "[-][d.]hh:mm:ss[.fffffff]".
  std::string ToString() const;

 private:
  static constexpr int64_t Round(double ticks) { return static_cast<int64_t>(ticks < 0 ? ticks - 0.5 : ticks + 0.5); }

  int64_t ticks_ = 0;
};

}  // namespace YTime
