/*
 * Turns app starts into a suggested time for the next local notification. GetPushTime files the
 * start under its part of the day through AddLoginRecord, picks the part with the highest count,
 * averages its stored hours and moves the result to the next day. While the three counts are zero
 * it draws one of three fixed hours instead. An hour is stored only in a list that exists, so
 * Check belongs ahead of GetPushTime.
 */
#include "progress/save/push_record_data.h"

#include <array>
#include <numeric>
#include <random>

#include "data/proxies/running_proxy.h"
#include "progress/save/push_info_proxy.h"

namespace Tessary::FD {
namespace {

constexpr std::array kFirstSuggestionHours = {10, 14, 21};

int RandomIndex(size_t count) {
  static std::mt19937 random{std::random_device{}()};
  return static_cast<int>(std::uniform_int_distribution<size_t>(0, count - 1)(random));
}

}  // namespace

void PushRecordData::Check() {
  for (auto* list : {&MorningRecord, &AfternoonRecord, &EveningRecord}) {
    if (!*list) list->emplace();
  }
}

TimePartType PushRecordData::CheckTimeType(YTime::DateTime date) {
  const int hour = date.Hour();
  if (hour >= 6 && hour <= 12) return TimePartType::Morning;
  if (hour >= 13 && hour <= 18) return TimePartType::Afternoon;
  if (hour >= 19 && hour <= 22) return TimePartType::Evening;
  return TimePartType::Others;
}

void PushRecordData::AddLoginRecord(YTime::DateTime date) {
  if (date == YTime::DateTime::MinValue()) return;
  std::optional<std::vector<int>>* list = nullptr;
  switch (CheckTimeType(date)) {
    case TimePartType::Morning:
      ++MorningCout;
      list = &MorningRecord;
      break;
    case TimePartType::Afternoon:
      ++AfternoonCout;
      list = &AfternoonRecord;
      break;
    case TimePartType::Evening:
      ++EveningCout;
      list = &EveningRecord;
      break;
    case TimePartType::Others:
      return;
  }
  // The count above rises even when the list is missing; the hour is then dropped and the average
  // falls back to DefaultHour.
  if (!*list) return;
  if ((*list)->size() > RecordMaxLen) (*list)->erase((*list)->begin());
  (*list)->push_back(date.Hour());
}

// Keeps the minutes and seconds of the given time: 21:30 with hour 10 gives 10:30 the next day and
// a PushHour of 13.
void PushRecordData::SetIntervalDateByNextDayHour(YTime::DateTime date, int hour, PushResultInfo& info) {
  if (hour == 0) hour = DefaultHour;
  const YTime::DateTime sameDay = date.Date().AddHours(hour).AddMinutes(date.Minute()).AddSeconds(date.Second());
  info.PushTime = sameDay.AddDays(1);
  info.PushHour = static_cast<int>((info.PushTime - date).TotalHours());
}

int PushRecordData::GetIntervalByNextDayHour(YTime::DateTime date, int hour) {
  if (hour == 0) hour = DefaultHour;
  const YTime::DateTime from = std::max(date, YTime::DateTime::Now());
  // At 20:15 with hour 8 the target is 9:00 the next day, 12 h 45 min away, so the result is 12.
  const YTime::DateTime target = from.Date().AddDays(1).AddHours(hour + 1);
  return (target - from).Hours();
}

std::optional<std::string> PushRecordData::ContentFor(TimePartType part) {
  PushInfoProxy* texts = RunningProxy<PushInfoProxy>::Get();
  if (!texts) return std::nullopt;
  return texts->GetPushContentByType(part);
}

PushResultInfo PushRecordData::GetPushTime(YTime::DateTime date) {
  mCurLoginRecord = date;
  PushResultInfo info;
  // Starts at hours 23 to 5 raise no count, so a player with only such starts stays in this
  // branch.
  if (MorningCout == 0 && AfternoonCout == 0 && EveningCout == 0) {
    const int hour = kFirstSuggestionHours[RandomIndex(kFirstSuggestionHours.size())];
    mTimePartType = CheckTimeType(date.Date().AddHours(hour));
    SetIntervalDateByNextDayHour(date, hour, info);
    info.Content = ContentFor(mTimePartType);
    AddLoginRecord(date);
    return info;
  }
  // Recorded first, so that this start already weighs in the counts and the average.
  AddLoginRecord(date);
  const std::optional<std::vector<int>>* list = nullptr;
  if (EveningCout >= MorningCout && EveningCout >= AfternoonCout) {
    mTimePartType = TimePartType::Evening;
    list = &EveningRecord;
  } else if (MorningCout >= AfternoonCout) {
    mTimePartType = TimePartType::Morning;
    list = &MorningRecord;
  } else {
    mTimePartType = TimePartType::Afternoon;
    list = &AfternoonRecord;
  }
  info.Content = ContentFor(mTimePartType);
  int hour = DefaultHour;
  if (*list && !(*list)->empty()) {
    // Whole-number division: 8, 9 and 11 sum to 28 and give 9.
    hour = std::accumulate((*list)->begin(), (*list)->end(), 0) / static_cast<int>((*list)->size());
  }
  SetIntervalDateByNextDayHour(date, hour, info);
  return info;
}

}  // namespace Tessary::FD
