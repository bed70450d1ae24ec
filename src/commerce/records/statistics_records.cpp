/*
 * Resets the daily activity counters and maintains the picture lookup of the funnel record. Each
 * daily counter carries its own start date, which is compared with the current time and restamped
 * on a reset. Pictures are stored in a list, with a map from name to list position beside it, so
 * the special record's CheckAndReset must run after loading and before a picture is looked up.
 */
#include "commerce/records/statistics_records.h"

#include <fmt/format.h>

namespace Tessary {

namespace {

YTime::DateTime ParseStartDate(const std::string& text) {
  if (auto parsed = YTime::DateTime::Parse(text)) return *parsed;
  return *YTime::DateTime::FromParts(1980, 1, 1);
}

}  // namespace

std::string StatisticsData::GetNowDateTimeStr(YTime::DateTime now) {
  return fmt::format("{0}-{1}-{2}", now.Year(), now.Month(), now.Day());
}

bool StatisticsData::IsOverDay(const std::string& dateText, YTime::DateTime now) {
  return (now - ParseStartDate(dateText)).TotalDays() >= 1;
}

void StatisticsData::CheckAndReset(YTime::DateTime now) {
  const auto reset = [&](auto& counter, std::string& startDate) {
    // An empty date always resets, while a date later than `now` gives a negative span and keeps
    // the counter.
    if (!startDate.empty() && !IsOverDay(startDate, now)) return;
    counter = 0;
    startDate = GetNowDateTimeStr(now);
  };
  reset(paintTime_day, paintTime_day_startDate);
  reset(enterPaintCount_day, enterPaintCount_day_startDate);
  reset(finishPaintCount_day, finishPaintCount_day_startDate);
  reset(useHintCount_day, useHintCount_day_startDate);
  useHintCount_once = 0;
}

void StatisticsSpecialData::CheckAndReset() {
  mDataImagePropertyDict.clear();
  for (size_t i = 0; i < DataImageFunnel.size(); ++i) mDataImagePropertyDict.emplace(DataImageFunnel[i].PicName, i);
  for (const StatisticsImageRecordPropertyDefine& record : ImageRecordDataList) {
    // emplace leaves an existing map entry as it is, so marks already in the map win over the
    // list's.
    ImageRecordDict.emplace(record.picName, record);
  }
}

StatisticsSpecialDataImagePropertyDefine* StatisticsSpecialData::FindImage(const std::string& picName) {
  auto found = mDataImagePropertyDict.find(picName);
  return found == mDataImagePropertyDict.end() ? nullptr : &DataImageFunnel[found->second];
}

StatisticsSpecialDataImagePropertyDefine& StatisticsSpecialData::FindOrAddImage(const std::string& picName) {
  if (auto* found = FindImage(picName)) return *found;
  // push_back may move the entries, so the index holds positions, not pointers, and a returned
  // reference must not be kept past the next add. With three pictures listed, the new one gets
  // position 3.
  DataImageFunnel.push_back({0, 0, picName});
  mDataImagePropertyDict.emplace(picName, DataImageFunnel.size() - 1);
  return DataImageFunnel.back();
}

}  // namespace Tessary
