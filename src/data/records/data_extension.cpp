/*
 * Decides whether an object with a start and an end text is valid now, by clock time or by the
 * count of active days. Both ends are inclusive, and a bound that cannot be parsed makes the
 * object invalid.
 */
#include "common/global/global_data.h"
#include "common/time/time_manager.h"
#include "data/records/story_config_records.h"
#include "framework/time/date_time.h"

#include <charconv>

namespace Tessary {
namespace {

bool ParseWhole(const std::string& text, int& value) {
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // The whole text must be one number in int range: "12a" stops early and fails, as do " 12" and
  // "+12".
  return !text.empty() && error == std::errc() && at == end;
}

}  // namespace

bool DataExtension::IsValid(const IValidType* validObj) {
  if (!validObj) return false;
  const std::string start = validObj->GetValid_Start();
  const std::string end = validObj->GetValid_End();
  switch (validObj->GetValidType()) {
    case ValidType::Date: {
      const auto from = YTime::DateTime::Parse(start);
      const auto to = YTime::DateTime::Parse(end);
      if (!from || !to) return false;
      auto manager = Game::TimeManager::Instance();
      const YTime::DateTime now = manager ? manager->GetTime() : YTime::DateTime::Now();
      return *from <= now && now <= *to;
    }
    case ValidType::PlayDays: {
      int from = 0, to = 0;
      if (!ParseWhole(start, from) || !ParseWhole(end, to)) return false;
      const int days = GlobalData::activeDayCount.Get();
      // With "3" and "7", day 7 is still valid and day 8 is not.
      return from <= days && days <= to;
    }
    case ValidType::None:
      break;
  }
  return false;
}

}  // namespace Tessary
