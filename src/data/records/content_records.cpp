/*
 * Derives small answers from downloaded content records: a price text, a time of day and the tags
 * of a featured theme.
 */
#include "data/records/content_records.h"

#include <algorithm>

#include "common/time/time_manager.h"
#include "framework/text/number_text.h"

namespace Tessary {

std::string IapMap::GetDefaultPrice() const { return c_symbol + Game::FloatText(c_usPrice); }

TimePartType PushInfo::GetPushType() const {
  if (c_type == "morning") return TimePartType::Morning;
  if (c_type == "afternoon") return TimePartType::Afternoon;
  if (c_type == "evening") return TimePartType::Evening;
  // The match is exact, so "Morning" or an empty type also ends up here.
  return TimePartType::Others;
}

bool FeaturedConfig::IsNewTag() const { return newTagEndTime >= Game::TimeManager::Today(); }

bool FeaturedConfig::IsUpdateTag() const {
  const YTime::DateTime today = Game::TimeManager::Today();
  if (updateTagEndTime >= today) return true;
  // Both sides are cut to their date, so an update day with a time of 15:00 still matches.
  return std::any_of(updateDays.begin(), updateDays.end(),
                     [&](const YTime::DateTime& day) { return day.Date() == today.Date(); });
}

}  // namespace Tessary
