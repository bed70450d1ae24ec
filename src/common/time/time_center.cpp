/*
 * Computes the app's time as a base plus the milliseconds that a monotonic clock has counted since
 * the base was set. The base and its moment are written and read together under the lock, so no
 * reader pairs a new base with an old moment.
 */
#include "common/time/time_center.h"

#include <time.h>

#include "framework/time/time_zone.h"

namespace Game {
namespace {

/// Since boot, suspension included.
TimeCenter::Milliseconds BootClock() {
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  return TimeCenter::Milliseconds(int64_t{now.tv_sec} * 1000 + now.tv_nsec / 1'000'000);
}

TimeCenter::MonotonicClock& TheClock() {
  static TimeCenter::MonotonicClock clock = BootClock;
  return clock;
}

}  // namespace

ENGINE_COMPONENT(TimeCenter);

void TimeCenter::SetMonotonicClock(MonotonicClock clock) { TheClock() = clock ? std::move(clock) : BootClock; }

void TimeCenter::OnInit() { SetBase(YTime::DateTime::Now()); }

void TimeCenter::SetBase(YTime::DateTime base) {
  // Read before locking, so that a replaced clock function does not run while the mutex is held.
  const Milliseconds moment = TheClock()();
  std::lock_guard guard(lock_);
  mOriginalDateTime = base;
  base_moment_ = moment;
}

YTime::DateTime TimeCenter::TimeValue() const {
  const Milliseconds moment = TheClock()();
  std::lock_guard guard(lock_);
  if (mOriginalDateTime == YTime::DateTime::MinValue() || mOriginalDateTime == YTime::DateTime::MaxValue()) {
    return YTime::DateTime::Now();
  }
  // Another thread may set a newer base between the clock reading and the lock, which would make
  // the difference negative.
  const int64_t passed = std::max<int64_t>(0, (moment - base_moment_).count());
  return mOriginalDateTime.AddTicks(passed * YTime::kTicksPerMillisecond);
}

uint64_t TimeCenter::mRecordMilliseconds() const {
  const Milliseconds moment = TheClock()();
  std::lock_guard guard(lock_);
  return static_cast<uint64_t>(std::max<int64_t>(0, (moment - base_moment_).count()));
}

void TimeCenter::UpdateTime(uint64_t utcTime) {
  if (utcTime == 0) return;
  // The base is kept in local time, like the device time it replaces.
  SetBase(YTime::ToLocalTime(YTime::DateTime::FromUnixSeconds(static_cast<int64_t>(utcTime))));
}

}  // namespace Game
