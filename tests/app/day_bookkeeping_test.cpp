/*
 * Calls GameManager::CheckActiveDay and CheckGameVersion directly, without loading a scene, and
 * reads what they leave in GlobalData, GameVersion and the test SDK. The day cases pass the moment
 * of the start as an argument, so they do not depend on the real clock. An earlier player is
 * seeded before the check, either through Player or by writing the GlobalData values. The stored
 * values go with the preferences that the fixture deletes after each test, while plain flags such
 * as isSerialLogin are set by hand where their starting value matters.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_manager.h"
#include "app_fixture.h"
#include "common/global/game_version.h"
#include "common/global/global_data.h"
#include "engine/io/preferences.h"
#include "support/stored_preference.h"

namespace Tessary {
namespace {

using testing::AppTest;
using YTime::DateTime;

// The parts must form a real date, because the result is dereferenced at once. Two calls that
// leave out the hour lie whole days apart.
DateTime At(int year, int month, int day, int hour = 10) { return *DateTime::FromParts(year, month, day, hour); }

class DayBookkeepingTest : public AppTest {
 protected:
  /// A player who last started on `last`, registered on `registered` (none: unknown) after `activeDays` days.
  static void Player(DateTime last, std::optional<DateTime> registered, int activeDays, int launchesToday) {
    GlobalData::activeDayCount.Set(activeDays);
    GlobalData::lastLoginDateTime.Set(last);
    // With nullopt nothing is written, so CheckActiveDay meets a player who has active days but no
    // registration date.
    if (registered) GlobalData::SetRegisterDateTime(*registered);
    GlobalData::appLaunchDailyCount.Set(launchesToday);
  }
};

TEST_F(DayBookkeepingTest, TheFirstRunMakesANewPlayerRegisteredToday) {
  GameManager::CheckActiveDay(At(2025, 3, 5));
  EXPECT_TRUE(GlobalData::isNewUser);
  DateTime registered;
  ASSERT_TRUE(GlobalData::TryGetRegisterDateTime(registered));
  EXPECT_EQ(registered.Date(), At(2025, 3, 5).Date());
  EXPECT_EQ(GlobalData::lastLoginDateTime.Get().Date(), At(2025, 3, 5).Date());
  // With no earlier login to remember, the cache takes today's date; on a later new day it holds
  // the date of the login before.
  EXPECT_EQ(GlobalData::lastLoginDateTimeCache.Get().Date(), At(2025, 3, 5).Date());
  EXPECT_EQ(GlobalData::retentionDayCount.Get(), 1);
  EXPECT_EQ(GlobalData::activeDayCount.Get(), 1);
  EXPECT_EQ(GlobalData::appLaunchDailyCount.Get(), 1);
}

TEST_F(DayBookkeepingTest, LaterStartsCountDaysLaunchesAndSerialLogins) {
  struct Case {
    const char* what;
    DateTime last;
    DateTime now;
    int active, retention, launches;
    bool serial;
  };
  const DateTime registered = At(2025, 3, 1);
  // Every row starts from 3 active days and 1 launch. The same day adds a launch (2) and leaves
  // the active days at 3; a new day makes them 4 and restarts the launches at 1. Retention is the
  // days since registration plus one: 1 March to 1 January is 306 days, so 307. A serial login
  // needs the very next calendar date, so one hour across midnight counts and a gap of four days
  // does not.
  const Case cases[] = {
      {"same day", At(2025, 3, 5, 8), At(2025, 3, 5, 22), 3, 5, 2, false},
      {"next day", At(2025, 3, 5, 23), At(2025, 3, 6, 0), 4, 6, 1, true},
      {"after a gap", At(2025, 3, 5), At(2025, 3, 9), 4, 9, 1, false},
      {"the turn of the year", At(2025, 12, 31, 23), At(2026, 1, 1, 0), 4, 307, 1, true},
  };
  for (const Case& c : cases) {
    Player(c.last, registered, 3, 1);
    // The flag outlives a row: "next day" leaves it true, and "after a gap" expects false.
    GlobalData::isSerialLogin = false;
    GameManager::CheckActiveDay(c.now);
    EXPECT_FALSE(GlobalData::isNewUser) << c.what;
    EXPECT_EQ(GlobalData::activeDayCount.Get(), c.active) << c.what;
    EXPECT_EQ(GlobalData::retentionDayCount.Get(), c.retention) << c.what;
    EXPECT_EQ(GlobalData::appLaunchDailyCount.Get(), c.launches) << c.what;
    EXPECT_EQ(GlobalData::isSerialLogin, c.serial) << c.what;
    // Four active days (3 + 1) mark the rows that opened a new day; there the cache must hold the
    // previous login's date.
    if (c.active == 4) {
      EXPECT_EQ(GlobalData::lastLoginDateTimeCache.Get().Date(), c.last.Date()) << c.what;
    }
  }
}

TEST_F(DayBookkeepingTest, ANewDaysCountsReachTheDiskWithItsDate) {
  const std::filesystem::path file = std::filesystem::path(engine::Settings::Text("data.dir")) / "day_prefs.sqlite";
  ASSERT_TRUE(engine::Preferences::Open(file));
  GameManager::CheckActiveDay(At(2025, 3, 5));
  EXPECT_EQ(testing::StoredPreference(file, GlobalData::activeDayCount.Key()), "1") << "a new player's first day";
  GameManager::CheckActiveDay(At(2025, 3, 6));
  // The date of this start is stored at once; without the counts beside it, a start after a kill would take the
  // day as already counted.
  EXPECT_EQ(GlobalData::lastLoginDateTime.Get().Date(), At(2025, 3, 6).Date());
  // No save, frame or close stands between the check and these reads of the file, so the counts
  // have to be on disk when CheckActiveDay returns.
  EXPECT_EQ(testing::StoredPreference(file, GlobalData::activeDayCount.Key()), "2");
  EXPECT_EQ(testing::StoredPreference(file, GlobalData::appLaunchDailyCount.Key()), "1");
  engine::Preferences::Close();
}

TEST_F(DayBookkeepingTest, AClockSetBackBeforeTheRegistrationCountsTheFirstDay) {
  // The clock stands four days before the registration, where days since plus one would give -3.
  // Retention stays at 1 instead, and the earlier date adds no active day.
  Player(At(2025, 3, 5), At(2025, 3, 5), 2, 1);
  GameManager::CheckActiveDay(At(2025, 3, 1));
  EXPECT_EQ(GlobalData::retentionDayCount.Get(), 1);
  EXPECT_EQ(GlobalData::activeDayCount.Get(), 2);
}

TEST_F(DayBookkeepingTest, ALostRegistrationDateIsCountedBackFromTheActiveDays) {
  // Five active days including today put the registration four days back: 10 March becomes 6
  // March, and retention comes out as 5 again.
  Player(At(2025, 3, 10), std::nullopt, 5, 1);
  GameManager::CheckActiveDay(At(2025, 3, 10, 18));
  DateTime registered;
  ASSERT_TRUE(GlobalData::TryGetRegisterDateTime(registered));
  EXPECT_EQ(registered.Date(), At(2025, 3, 6).Date());
  EXPECT_EQ(GlobalData::retentionDayCount.Get(), 5);
}

TEST_F(DayBookkeepingTest, ANewPlayerKeepsTheInstalledVersion) {
  GlobalData::isNewUser = true;
  GameVersion::Init();
  GameManager::CheckGameVersion();
  EXPECT_EQ(GlobalData::InstallGameVersion.Get(), "4.1.0");
  EXPECT_TRUE(GlobalData::isNewUser_4_0_0.Get());
  EXPECT_EQ(GlobalData::lastLoginGameVersion.Get(), "4.1.0");
  EXPECT_FALSE(GameVersion::isUpdatedVersion);
}

TEST_F(DayBookkeepingTest, AnUpdateIsNoticedAndTheInstallTimeGoesToTheSdkOnce) {
  GlobalData::isNewUser = false;
  GlobalData::lastLoginGameVersion.Set("3.9.9");
  GlobalData::SetRegisterDateTime(At(2024, 6, 1));
  GameVersion::Init();
  GameManager::CheckGameVersion();
  EXPECT_TRUE(GameVersion::isUpdatedVersion);
  EXPECT_EQ(GameVersion::m_preVersionStr, "3.9.9");
  EXPECT_EQ(GlobalData::lastUpdateGameVersion.Get(), "3.9.9");
  // No install version was stored before, so an existing player gets the one they updated from,
  // not the running 4.1.0.
  EXPECT_EQ(GlobalData::InstallGameVersion.Get(), "3.9.9");
  EXPECT_EQ(GlobalData::lastLoginGameVersion.Get(), "4.1.0");
  ASSERT_EQ(sdk->installTimes.size(), 1u);
  EXPECT_GT(sdk->installTimes[0], 0);

  // Putting the old version back makes the next check meet the same update again; the install time
  // must still have been sent once.
  GlobalData::lastLoginGameVersion.Set("3.9.9");
  GameManager::CheckGameVersion();
  EXPECT_EQ(sdk->installTimes.size(), 1u);
}

TEST_F(DayBookkeepingTest, AVersionThatDoesNotReadIsNoUpdate) {
  GlobalData::isNewUser = false;
  // Two parts where the other versions here have three: the text is not taken as older than 4.1.0,
  // and nothing goes to the SDK.
  GlobalData::lastLoginGameVersion.Set("4.1");
  GameVersion::Init();
  GameManager::CheckGameVersion();
  EXPECT_FALSE(GameVersion::isUpdatedVersion);
  EXPECT_TRUE(sdk->installTimes.empty());
}

}  // namespace
}  // namespace Tessary
