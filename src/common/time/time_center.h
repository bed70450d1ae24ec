#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <mutex>

#include "framework/singleton/engine_singleton.h"
#include "framework/time/date_time.h"

namespace Game {

/// The app clock: a base time (the device's local time at start, replaced by the server's time with every
/// remote-configuration reply) plus the real time that has passed since the base was set. The passing time comes
/// from a monotonic clock that also counts the time the device spent suspended, so the clock neither lags nor loses
/// a night in the background. Safe from any thread.
class TimeCenter final : public EngineSingleton<TimeCenter> {
 public:
  using Milliseconds = std::chrono::milliseconds;
  using MonotonicClock = std::function<Milliseconds()>;

  /// The app clock's local time; the device's local time until the base is set.
  YTime::DateTime TimeValue() const;
  /// Takes a server time in whole seconds since 1970-01-01 00:00 UTC as the new base, in local time. 0 is ignored.
  void UpdateTime(uint64_t utcTime);
  /// Milliseconds passed since the base was set.
  uint64_t mRecordMilliseconds() const;

  /// Replaces the monotonic clock, for tests; none puts back the system's.
  static void SetMonotonicClock(MonotonicClock clock);

 private:
  void OnInit() override;
  void SetBase(YTime::DateTime base);

  mutable std::mutex lock_;  // Guards the base and the moment it was set.
  YTime::DateTime mOriginalDateTime = YTime::DateTime::MinValue();
  Milliseconds base_moment_{0};
};

}  // namespace Game
