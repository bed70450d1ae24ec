/*
 * Turns pictures given newest first into the rows of the daily list in one backward walk over the
 * dates. A map from date to picture is filled first; the walk then runs from the clamped end of
 * the range to its start, and a date without a picture adds no row.
 */
#include "ui/home/daily/daily_data.h"

#include <map>

#include "data/records/pic_data.h"

namespace Tessary::UI {

DailyList BuildDailyList(const std::vector<std::shared_ptr<IPicData>>& newestFirst, YTime::DateTime today,
                         YTime::DateTime calendarShowDt) {
  DailyList list;
  if (newestFirst.empty()) return list;
  std::map<YTime::DateTime, std::shared_ptr<IPicData>> byDay;
  // emplace keeps the entry already there, so the first picture of a date wins.
  for (const auto& picture : newestFirst) byDay.emplace(picture->GetUnlockDate().Date(), picture);

  today = today.Date();
  list.rangeStart = newestFirst.back()->GetUnlockDate().Date();
  list.rangeEnd = newestFirst.front()->GetUnlockDate().Date();
  if (list.rangeEnd > today) list.rangeEnd = today;

  list.entries.push_back({"DailyCalendarListItem", DailyData(DailyDataType::Calendar, list.rangeEnd, calendarShowDt)});
  if (list.rangeEnd >= today) list.entries.push_back({"DailyCountdownItem", std::nullopt});
  std::optional<std::pair<int, int>> lastMonth;
  for (YTime::DateTime day = list.rangeEnd; day >= list.rangeStart; day = day.AddDays(-1)) {
    auto found = byDay.find(day);
    if (found != byDay.end()) {
      const std::pair<int, int> month{day.Year(), day.Month()};
      if (lastMonth != month) {
        list.entries.push_back({"DailyMonthItem", DailyData(DailyDataType::Month, day)});
        lastMonth = month;
      }
      list.entries.push_back({"DailyTotalListItem", DailyData(DailyDataType::SmallPics, found->second)});
    }
    // Stop at the smallest date, since one more AddDays(-1) would step below it.
    if (day == YTime::DateTime::MinValue()) break;
  }
  return list;
}

}  // namespace Tessary::UI
