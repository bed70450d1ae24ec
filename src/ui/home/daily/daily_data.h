#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "framework/time/date_time.h"

namespace Tessary {
class IPicData;
}

namespace Tessary::UI {

enum class DailyDataType { Calendar = 0, SmallPics = 1, Month = 2, Loading = 3 };

/// One entry of the daily list: the calendar card, a month header, a day's picture or the loading row.
struct DailyData {
  DailyData(DailyDataType type, YTime::DateTime date, YTime::DateTime showDay)
      : m_currentType(type), m_dt(date), m_showDay(showDay) {}
  DailyData(DailyDataType type, YTime::DateTime date) : m_currentType(type), m_dt(date) {}
  DailyData(DailyDataType type, std::shared_ptr<IPicData> picture)
      : m_currentType(type), m_netData(std::move(picture)) {}

  DailyDataType m_currentType;
  std::shared_ptr<IPicData> m_netData;
  /// The calendar's newest date, or a date of a month header's month.
  YTime::DateTime m_dt;
  /// The month the calendar card shows.
  YTime::DateTime m_showDay;
};

/// One entry with the template that shows it.
struct DailyEntry {
  std::string templateName;
  std::optional<DailyData> data;
};

/// The entries of the daily list for pictures given newest first: the calendar card, the countdown when the
/// newest picture is of today or later, then for each month its header and its days, newest first. Only the first
/// picture of a date is listed; the range ends today at the latest. `calendarShowDt` is the month the card shows.
struct DailyList {
  std::vector<DailyEntry> entries;
  YTime::DateTime rangeStart;
  YTime::DateTime rangeEnd;
};
DailyList BuildDailyList(const std::vector<std::shared_ptr<IPicData>>& newestFirst, YTime::DateTime today,
                         YTime::DateTime calendarShowDt);

}  // namespace Tessary::UI
