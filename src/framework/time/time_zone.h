#pragma once

#include <memory>

#include "framework/time/date_time.h"
#include "framework/time/time_span.h"

namespace YTime {

/// How far local time is ahead of UTC. The device's zone by default; tests put in a fixed one.
class TimeZone {
 public:
  virtual ~TimeZone() = default;
  /// The offset in force at a UTC moment.
  virtual TimeSpan UtcOffset(DateTime utc) const = 0;
  /// The offset in force at a local time. In the hour that summer time skips or repeats, one of the two.
  virtual TimeSpan LocalOffset(DateTime local) const;
};

/// The system's zone rules, summer time included.
std::shared_ptr<const TimeZone> SystemTimeZone();
/// The system's rules as the engine's device clock sees them: moved to the offset it was set to, if it was.
std::shared_ptr<const TimeZone> DeviceTimeZone();
std::shared_ptr<const TimeZone> FixedTimeZone(TimeSpan offset);

/// The zone that `ToLocalTime`, `ToUniversalTime` and `DateTime::Now` use; none puts back `DeviceTimeZone`.
void SetLocalTimeZone(std::shared_ptr<const TimeZone> zone);
std::shared_ptr<const TimeZone> LocalTimeZone();

DateTime ToLocalTime(DateTime utc);
DateTime ToUniversalTime(DateTime local);

}  // namespace YTime
