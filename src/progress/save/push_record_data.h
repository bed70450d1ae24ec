#pragma once

#include <optional>
#include <string>
#include <vector>

#include "framework/json/json_record.h"
#include "framework/time/date_time.h"

namespace Tessary::FD {

/// A part of the day, as app starts are counted.
enum class TimePartType : int { Morning = 0, Afternoon = 1, Evening = 2, Others = 3 };

/// A suggested time for the next local notification.
struct PushResultInfo {
  int PushHour = 0;  ///< Whole hours from the given time to `PushTime`.
  std::optional<std::string> Content;
  YTime::DateTime PushTime;
};

/// Counts at which times of day the player starts the app, and suggests from that when the next local notification
/// should come. Kept with the player save in "PlayerSave/.playerOther".
class PushRecordData {
 public:
  static inline int DefaultHour = 8;
  static constexpr size_t RecordMaxLen = 10;

  /// Creates each hour list that is missing.
  void Check();
  /// Records a start at `date` and suggests the next notification: the next day at the average hour of the part of
  /// the day with the most starts (evening wins ties, then morning).
  PushResultInfo GetPushTime(YTime::DateTime date);

  static TimePartType CheckTimeType(YTime::DateTime date);
  /// The hours part of the time from the later of `date` and now to the next day at `hour` + 1 o'clock; `hour` 0
  /// means `DefaultHour`.
  static int GetIntervalByNextDayHour(YTime::DateTime date, int hour);

  int MorningCout = 0;
  int AfternoonCout = 0;
  int EveningCout = 0;
  /// The hours of the latest starts of each part of the day, oldest first, at most `RecordMaxLen` + 1.
  std::optional<std::vector<int>> MorningRecord;
  std::optional<std::vector<int>> AfternoonRecord;
  std::optional<std::vector<int>> EveningRecord;

  VEYRIN_JSON_FIELDS(PushRecordData, MorningCout, AfternoonCout, EveningCout, MorningRecord, AfternoonRecord,
                     EveningRecord)

 private:
  void AddLoginRecord(YTime::DateTime date);
  static void SetIntervalDateByNextDayHour(YTime::DateTime date, int hour, PushResultInfo& info);
  static std::optional<std::string> ContentFor(TimePartType part);

  YTime::DateTime mCurLoginRecord;
  TimePartType mTimePartType = TimePartType::Others;
};

}  // namespace Tessary::FD
