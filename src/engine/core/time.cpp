/*
 * Keeps the frame clocks and the device clock in one shared record, which the static methods of
 * both classes read and change without locking. Advance moves the frame clocks once per frame. A
 * started device clock is worked out from the same real time, so it stands still between two calls
 * of Advance.
 */
#include "engine/core/time.h"

#include <algorithm>
#include <ctime>

namespace engine {
namespace {

struct Clocks {
  float delta = 0;
  float unscaled_delta = 0;
  double game_time = 0;
  double real_time = 0;
  uint64_t frames = 0;
  float scale = 1;
  std::optional<double> fixed_step;
  std::optional<DeviceClock::TimePoint> device_start;
  double device_start_real_time = 0;
  std::optional<std::chrono::minutes> utc_offset;
};

Clocks& TheClocks() {
  static Clocks clocks;
  return clocks;
}

}  // namespace

float Time::DeltaTime() { return TheClocks().delta; }
float Time::UnscaledDeltaTime() { return TheClocks().unscaled_delta; }
double Time::GameTime() { return TheClocks().game_time; }
double Time::RealtimeSinceStartup() { return TheClocks().real_time; }
uint64_t Time::FrameCount() { return TheClocks().frames; }
float Time::TimeScale() { return TheClocks().scale; }
void Time::SetTimeScale(float scale) { TheClocks().scale = std::max(0.f, scale); }
void Time::SetFixedStep(std::optional<double> seconds) { TheClocks().fixed_step = seconds; }
std::optional<double> Time::FixedStep() { return TheClocks().fixed_step; }

void Time::Advance(double real_seconds) {
  Clocks& clocks = TheClocks();
  // A fixed step is taken as it is, while a measured time is held between 0 and kMostFrameSeconds.
  // At scale 0.5 a stall of 0.9 seconds gives a step of 0.25 and a delta of 0.125.
  const double step = clocks.fixed_step.value_or(std::clamp(real_seconds, 0.0, kMostFrameSeconds));
  clocks.unscaled_delta = static_cast<float>(step);
  clocks.delta = static_cast<float>(step * clocks.scale);
  clocks.real_time += step;
  clocks.game_time += step * clocks.scale;
  ++clocks.frames;
}

void Time::Reset() {
  Clocks& clocks = TheClocks();
  // The fixed step alone outlives a reset; the time scale, the started device clock and the zone
  // offset go back to their defaults.
  const auto fixed = clocks.fixed_step;
  clocks = Clocks{};
  clocks.fixed_step = fixed;
}

DeviceClock::TimePoint DeviceClock::NowUtc() {
  const Clocks& clocks = TheClocks();
  if (!clocks.device_start) return std::chrono::system_clock::now();
  // Started when real time was 10, the clock reads its start plus 2.5 seconds once real time is
  // 12.5.
  const double elapsed = clocks.real_time - clocks.device_start_real_time;
  return *clocks.device_start +
         std::chrono::duration_cast<std::chrono::system_clock::duration>(std::chrono::duration<double>(elapsed));
}

std::chrono::minutes DeviceClock::UtcOffset() {
  const Clocks& clocks = TheClocks();
  if (clocks.utc_offset) return *clocks.utc_offset;
  // Asks for the zone at the device clock's own moment, so a started clock gets the daylight
  // saving of its date.
  const std::time_t now = std::chrono::system_clock::to_time_t(NowUtc());
  std::tm local{};
  localtime_r(&now, &local);
  return std::chrono::duration_cast<std::chrono::minutes>(std::chrono::seconds(local.tm_gmtoff));
}

void DeviceClock::StartAt(TimePoint start_utc) {
  Clocks& clocks = TheClocks();
  clocks.device_start = start_utc;
  clocks.device_start_real_time = clocks.real_time;
}

void DeviceClock::SetUtcOffset(std::optional<std::chrono::minutes> offset) { TheClocks().utc_offset = offset; }

}  // namespace engine
