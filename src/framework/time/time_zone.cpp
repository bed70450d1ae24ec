#include "framework/time/time_zone.h"

#include <ctime>
#include <mutex>

#include "engine/core/time.h"

namespace YTime {
namespace {

TimeSpan SystemOffset(DateTime utc) {
  const std::time_t seconds = static_cast<std::time_t>(utc.ToUnixSeconds());
  std::tm parts{};
  if (!localtime_r(&seconds, &parts)) return TimeSpan();
  return TimeSpan::FromSeconds(static_cast<double>(parts.tm_gmtoff));
}

class SystemZone final : public TimeZone {
 public:
  TimeSpan UtcOffset(DateTime utc) const override { return SystemOffset(utc); }
};

// The system's rules, moved by however far the engine's device clock has been set away from them, so that a device
// zone fixed for a test or on the desktop reaches every conversion.
class DeviceZone final : public TimeZone {
 public:
  TimeSpan UtcOffset(DateTime utc) const override {
    const TimeSpan device = TimeSpan::FromMinutes(static_cast<double>(engine::DeviceClock::UtcOffset().count()));
    return SystemOffset(utc) + device - SystemOffset(DateTime::UtcNow());
  }
};

class FixedZone final : public TimeZone {
 public:
  explicit FixedZone(TimeSpan offset) : offset_(offset) {}
  TimeSpan UtcOffset(DateTime) const override { return offset_; }
  TimeSpan LocalOffset(DateTime) const override { return offset_; }

 private:
  TimeSpan offset_;
};

struct Current {
  std::mutex mutex;
  std::shared_ptr<const TimeZone> zone;
};

Current& TheCurrent() {
  static Current current;
  return current;
}

}  // namespace

TimeSpan TimeZone::LocalOffset(DateTime local) const {
  // The offset at the UTC moment that the first guess names is right except right at a change of offset.
  const TimeSpan guess = UtcOffset(local);
  return UtcOffset(local - guess);
}

std::shared_ptr<const TimeZone> SystemTimeZone() {
  static const auto zone = std::make_shared<const SystemZone>();
  return zone;
}

std::shared_ptr<const TimeZone> DeviceTimeZone() {
  static const auto zone = std::make_shared<const DeviceZone>();
  return zone;
}

std::shared_ptr<const TimeZone> FixedTimeZone(TimeSpan offset) { return std::make_shared<const FixedZone>(offset); }

void SetLocalTimeZone(std::shared_ptr<const TimeZone> zone) {
  std::lock_guard lock(TheCurrent().mutex);
  TheCurrent().zone = std::move(zone);
}

std::shared_ptr<const TimeZone> LocalTimeZone() {
  std::lock_guard lock(TheCurrent().mutex);
  return TheCurrent().zone ? TheCurrent().zone : DeviceTimeZone();
}

DateTime ToLocalTime(DateTime utc) { return utc + LocalTimeZone()->UtcOffset(utc); }

DateTime ToUniversalTime(DateTime local) { return local - LocalTimeZone()->LocalOffset(local); }

}  // namespace YTime
