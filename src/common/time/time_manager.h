#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/routine.h"
#include "framework/singleton/engine_singleton.h"
#include "framework/time/date_time.h"

namespace Game {

/// The app clock's face: samples `TimeCenter` once a second of game time into the current time that every screen
/// reads, and on the change to a new calendar date (once per date in a run) runs the day bookkeeping and raises
/// `GameResponse::Common::onEnterTomorrow`, then `onAfterEnterTomorrow`. The first server time of a run raises
/// `onUpdateNetTime`, then `onAfterUpdateNetTime`. Main thread.
///
/// While the game is paused (time scale 0) no check runs, so a date that changed meanwhile is seen 1 s of game time
/// after the game resumes. The clock may go back (a server time earlier than the clock): that raises nothing, and
/// neither does a return to a date already handled.
class TimeManager final : public EngineSingleton<TimeManager> {
 public:
  /// The current time of the running manager; before it exists, the app clock's own, and the device's before that.
  static YTime::DateTime Now();
  /// The calendar day of `Now()`.
  static YTime::DateTime Today();

  /// The app's current time, as last sampled.
  YTime::DateTime GetTime() const { return m_curTime; }
  /// The calendar day of the current time, at 0:00.
  YTime::DateTime GetDate() const { return m_curTime.Date(); }
  /// A server time has been received in this run.
  bool IsNetTime() const { return m_isNetTime; }

  /// Takes the `utcTime` of a remote-configuration reply (whole seconds since 1970 UTC). A time of 0, which failed
  /// requests report, is ignored altogether: it sets no clock and counts as no server time.
  void UpdateTime(uint64_t utcTime);
  /// Samples the app clock into the current time.
  void DetermineTime();
  void StartTimeChecker();
  void StopTimeChecker();
  /// Adds to the recorded-dates counter and answers the current time, which it leaves as it is.
  YTime::DateTime AddDateCount(int count);
  void RecordDate(YTime::DateTime date);
  /// Whether a date with the same year, month and day has been handled in this run.
  bool IsExistDate(YTime::DateTime date) const;

 protected:
  void OnDestroy() override;

 private:
  void OnInit() override;
  engine::Routine CheckTime();

  YTime::DateTime m_curTime;
  YTime::DateTime m_lastTime;
  engine::Seconds m_checkInterval{1.0};
  engine::RoutineHandle check_routine_;
  std::vector<YTime::DateTime> m_dateList;
  bool m_isNetTime = false;
};

}  // namespace Game
