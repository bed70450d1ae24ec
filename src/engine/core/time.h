#pragma once

#include <chrono>
#include <cstdint>
#include <optional>

namespace engine {

/// The clocks of the frame loop. Game time stands still at time scale 0, while frames and real time go on.
/// All of it is main-thread state that the frame loop advances once a frame.
class Time {
 public:
  /// Scaled seconds of the current frame.
  static float DeltaTime();
  static float UnscaledDeltaTime();
  /// Scaled seconds since start: stands still on pause.
  static double GameTime();
  /// Seconds since start, whatever the time scale. Under a fixed step it advances by the step each frame.
  static double RealtimeSinceStartup();
  static uint64_t FrameCount();

  static float TimeScale();
  static void SetTimeScale(float scale);

  /// Under a fixed step every frame lasts exactly `seconds`, whatever the wall clock says: for tests and the driver.
  static void SetFixedStep(std::optional<double> seconds);
  static std::optional<double> FixedStep();

  /// Starts a new frame that lasted `real_seconds`, or the fixed step when one is set. The frame loop calls it.
  static void Advance(double real_seconds);
  /// Back to the first frame, for tests.
  static void Reset();

  static constexpr double kMostFrameSeconds = 0.25;  // A long stall counts as this much, so nothing jumps.
};

/// The device's date and time: the system clock, or a clock started at a given moment that runs on with real time.
class DeviceClock {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  static TimePoint NowUtc();
  /// The local zone's offset from UTC at the current moment.
  static std::chrono::minutes UtcOffset();
  static TimePoint NowLocal() { return NowUtc() + UtcOffset(); }

  /// From now on the clock reads `start` and runs on with the frame loop's real time.
  static void StartAt(TimePoint start_utc);
  /// Fixes the zone's offset instead of asking the system.
  static void SetUtcOffset(std::optional<std::chrono::minutes> offset);
};

}  // namespace engine
