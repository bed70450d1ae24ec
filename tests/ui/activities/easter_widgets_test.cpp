/*
 * Checks how three Easter countdowns word the same remaining time. The entrance rounds up to whole
 * days or hours, the card does so for days but shows a clock below one day, and the bar shows a
 * clock throughout.
 */
#include <gtest/gtest.h>

#include <string>

#include "framework/time/time_span.h"
#include "ui/activities/easter/easter_entrance_comp.h"
#include "ui/activities/easter/easter_gift_panel_comp.h"
#include "ui/activities/easter/easter_level_panel_comp.h"

namespace Tessary::testing {
namespace {

using YTime::TimeSpan;

TimeSpan Time(int hours, int minutes = 0, int seconds = 0) {
  return TimeSpan::FromSeconds(hours * 3600.0 + minutes * 60.0 + seconds);
}

// Without loaded texts the keys stand, formatted.
TEST(EasterWidgetsTest, TheCountdownsRoundAsEachPlaceShowsThem) {
  struct Case {
    TimeSpan remaining;
    std::string entrance;
    std::string card;
    std::string bar;
  };
  const Case cases[] = {
      {Time(150), "7Days", "7Days", "150:00:00"},    {Time(30), "2Days", "2Days", "30:00:00"},
      {Time(25), "2Days", "2Days", "25:00:00"},      {Time(23, 5, 7), "24Hours", "23:05:07", "23:05:07"},
      {Time(1, 30), "2Hours", "1:30:00", "1:30:00"}, {Time(0, 40), "1Hour", "0:40:00", "0:40:00"},
      {Time(0), "1Hour", "0:00:00", "0:00:00"},      {-Time(2), "1Hour", "0:00:00", "0:00:00"},
  };
  // 150 hours are 6.25 days, shown as 7, and 1:30 becomes 2 hours at the entrance. The bar's hours
  // run past 24, and time already over reads as zero or as the last hour.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bar);
    EXPECT_EQ(UI::EasterEntranceContent::TimeText(c.remaining), c.entrance);
    EXPECT_EQ(UI::EasterLevelItemComp::TimeText(c.remaining), c.card);
    EXPECT_EQ(UI::EasterGiftPanelComp::TimeText(c.remaining), c.bar);
  }
}

}  // namespace
}  // namespace Tessary::testing
