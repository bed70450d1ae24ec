/*
 * Checks how BuildDailyList turns loaded pictures, today's date and the day to show into the flat
 * list of template entries behind the daily page. Picture makes the input, and Read reduces the
 * result to short words, so that a whole list can be compared in one expectation, order included.
 * The range the list reports is checked beside its entries.
 */
#include "ui/home/daily/daily_data.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/records/base_picture.h"

namespace Tessary::UI {
namespace {

YTime::DateTime Day(int year, int month, int day) { return *YTime::DateTime::FromParts(year, month, day); }

std::shared_ptr<IPicData> Picture(const std::string& name, YTime::DateTime date) {
  auto picture = std::make_shared<DailyPicture>();
  picture->picName = name;
  // A quarter of a day puts the unlock at six in the morning, so a builder that compared full
  // times instead of dates would fail to match today.
  picture->unlockDate = date.AddDays(0.25);  // a time of day, which the list ignores
  return picture;
}

/// Each entry as its template's short name, with the picture's name or the month of a header.
std::vector<std::string> Read(const DailyList& list) {
  std::vector<std::string> read;
  for (const auto& entry : list.entries) {
    if (entry.templateName == "DailyCalendarListItem") {
      read.push_back("calendar");
    } else if (entry.templateName == "DailyCountdownItem") {
      read.push_back("countdown");
    } else if (entry.templateName == "DailyMonthItem") {
      // A month header carries only a date and is read through m_dt; the picture branch below
      // reads m_netData instead, so the template name must be tested first.
      read.push_back("month " + std::to_string(entry.data->m_dt.Month()));
    } else {
      read.push_back(entry.data->m_netData->GetPicNameID());
    }
  }
  return read;
}

TEST(DailyListTest, CalendarCountdownThenMonthsNewestFirstWithGapsAndRepeatsLeftOut) {
  const auto today = Day(2024, 3, 2);
  // The input has two pictures for 2 March and none for 28 and 29 February. The expected list
  // keeps mar2, drops mar2b, and goes straight from the February header to feb27.
  const DailyList list = BuildDailyList({Picture("mar2", today), Picture("mar2b", today),
                                         Picture("mar1", Day(2024, 3, 1)), Picture("feb27", Day(2024, 2, 27))},
                                        today, Day(2024, 3, 1));
  EXPECT_EQ(Read(list),
            (std::vector<std::string>{"calendar", "countdown", "month 3", "mar2", "mar1", "month 2", "feb27"}))
      << "a day without a picture is skipped, a second picture of a day is not listed";
  EXPECT_EQ(list.entries[0].data->m_dt, today);
  EXPECT_EQ(list.entries[0].data->m_showDay, Day(2024, 3, 1));
  EXPECT_EQ(list.rangeStart, Day(2024, 2, 27));
}

TEST(DailyListTest, NoCountdownWithoutTodaysPictureAndTheRangeEndsToday) {
  const auto today = Day(2024, 3, 2);
  // The countdown entry depends on a picture being there for today: with only 1 March loaded on 2
  // March it is missing.
  EXPECT_EQ(Read(BuildDailyList({Picture("mar1", Day(2024, 3, 1))}, today, today)),
            (std::vector<std::string>{"calendar", "month 3", "mar1"}));

  const DailyList ahead =
      BuildDailyList({Picture("mar3", Day(2024, 3, 3)), Picture("mar1", Day(2024, 3, 1))}, today, today);
  EXPECT_EQ(ahead.rangeEnd, today) << "the calendar and the range stop at today";
  EXPECT_EQ(Read(ahead), (std::vector<std::string>{"calendar", "countdown", "month 3", "mar1"}))
      << "walking back from today leaves tomorrow's picture out";
  EXPECT_TRUE(BuildDailyList({}, today, today).entries.empty());
}

}  // namespace
}  // namespace Tessary::UI
