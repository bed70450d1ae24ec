/*
 * Checks how stored settings are read, defaulted and cached, and how version texts are parsed and
 * compared. The fixture's tests put raw texts straight into the engine's preferences and read them
 * back through GlobalData, which pins the key names and the text forms as well as the values. They
 * share the process-wide preferences, wiped after each test, and a list of error texts filled by a
 * log listener. The version tests need no fixture: they call static functions, and the comparing
 * test first sets the current version itself.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/global/game_version.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "engine/scene/node.h"
#include "framework/color/color_tools.h"
#include "framework/extensions/y_tools.h"
#include "framework/time/date_time.h"
#include "support/test_sdk.h"

namespace Tessary {
namespace {

using YTime::DateTime;

class GlobalDataTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Game::YTools::Init();
    engine::log::AddThreadedListener([this](const engine::LogLine& line) {
      if (line.type == engine::LogType::Error) errors.push_back(line.text);
    });
  }
  // Preferences outlive a test, so a key left behind would hide the default that a later test
  // expects to read.
  void TearDown() override {
    engine::Preferences::DeleteAll();
    engine::Scenes::Clear();
  }
  /// A text as an earlier install left it in the engine's preferences, where the game reads it.
  static void StoredText(std::string_view key, std::string_view text) { engine::Preferences::SetString(key, text); }

  // Texts of the error lines logged since SetUp, in order, so back() is the latest one.
  std::vector<std::string> errors;
};

TEST_F(GlobalDataTest, StoredValuesReadTheirDefaultsAndWriteTheirKeys) {
  // The defaults are read before anything is written, since a stored value would be returned in
  // their place.
  EXPECT_EQ(GlobalData::UserGroupId.Get(), -1);
  EXPECT_EQ(GlobalData::FaceBookGateLastOpenCount.Get(), -1);
  EXPECT_TRUE(GlobalData::HideDebugFlag.Get());
  EXPECT_FALSE(GlobalData::IsTriggerInstallTime.Get());
  GlobalData::IsTriggerInstallTime.Set(true);
  // The flag is kept as an integer: true is stored as 1, under a key that is spelled unlike the
  // field.
  EXPECT_EQ(engine::Preferences::GetInt("sdk_trigger_installT"), 1);
  GlobalData::appLaunchDailyCount.Set(1);
  // The answer comes from the launch count of the day: 1 means the first entry, 2 no longer does.
  EXPECT_TRUE(GlobalData::isDailyFirstEnter());
  GlobalData::appLaunchDailyCount.Set(2);
  EXPECT_FALSE(GlobalData::isDailyFirstEnter());
  GlobalData::set_gameLogSwitch(true);
  EXPECT_FALSE(GlobalData::gameLogSwitch());
  EXPECT_TRUE(GlobalData::isInApp);
}

// A missing key and an empty stored text both give nullopt, so callers have a single "none" to
// test for.
TEST_F(GlobalDataTest, AnEmptyLastPaintedPictureReadsAsNone) {
  EXPECT_EQ(GlobalData::lastPaintingPicNameID_OnQuit.Get(), std::nullopt);
  StoredText("_lastPaintingPicNameID_OnQuit", "");
  EXPECT_EQ(GlobalData::lastPaintingPicNameID_OnQuit.Get(), std::nullopt);
  StoredText("_lastPaintingPicNameID_OnQuit", "pic_12");
  EXPECT_EQ(GlobalData::lastPaintingPicNameID_OnQuit.Get(), "pic_12");
}

TEST_F(GlobalDataTest, TheHighlightColourIsKeptAsItsHexTextAndIsWhiteUntilChosen) {
  testing::InstallTestSdk();  // where the game keeps its texts
  EXPECT_EQ(GlobalData::paintHighlightColor(), engine::Color::kWhite);
  StoredText("_PaintHighlightColor", "6C8CFFFF");
  EXPECT_EQ(GlobalData::paintHighlightColor(), CFrameWork::ColorTools::ParseColor32("6C8CFFFF"));
  GlobalData::set_paintHighlightColor(engine::Color(1, 0, 0, 1));
  // The setter writes two hex digits per channel in the order red, green, blue, alpha, without a
  // leading sign: (1, 0, 0, 1) becomes FF 00 00 FF.
  EXPECT_EQ(Game::GamePrefs::GetString("_PaintHighlightColor", ""), "FF0000FF");
  EXPECT_EQ(GlobalData::paintHighlightColor(), engine::Color(1, 0, 0, 1));
}

// The date form is year-month-day and needs no leading zeros. With only two parts, as in "2024-3",
// the read gives the current time; the five seconds allow for the clock moving between the two
// readings.
TEST_F(GlobalDataTest, LoginDatesReadTheDateFormAndFallBackToNow) {
  StoredText("last_login_time", "2024-3-5");
  EXPECT_EQ(GlobalData::lastLoginDateTime.Get(), *DateTime::FromParts(2024, 3, 5));
  StoredText("last_login_time", "2024-3");
  EXPECT_LE(DateTime::Now() - GlobalData::lastLoginDateTime.Get(), YTime::TimeSpan::FromSeconds(5));
}

TEST_F(GlobalDataTest, RegistrationDateInTheNewForm) {
  // This flag selects how the stored text is read: set, it is a dashed date; unset, it is a tick
  // count.
  Game::GamePrefs::SetBool("user_register_date_newType", true);
  // Month 13 and day 40 do not exist. The call returns false but still fills in the date, so
  // callers must look at the result and not at the date.
  StoredText("user_register_date", "2024-13-40");
  DateTime date;
  EXPECT_FALSE(GlobalData::TryGetRegisterDateTime(date));
  EXPECT_LE(DateTime::Now() - date, YTime::TimeSpan::FromSeconds(5)) << "the current time";
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("str = 2024-13-40"), std::string::npos) << errors.back();

  // 2024 is a leap year, so 29 February is valid. The failed read before it was not cached, or
  // this text would go unseen.
  StoredText("user_register_date", "2024-2-29");
  ASSERT_TRUE(GlobalData::TryGetRegisterDateTime(date));
  EXPECT_EQ(date, *DateTime::FromParts(2024, 2, 29));
  // After a successful read the stored text is not consulted again, so this change has no effect
  // on the result.
  StoredText("user_register_date", "2025-1-1");
  ASSERT_TRUE(GlobalData::TryGetRegisterDateTime(date));
  EXPECT_EQ(date, *DateTime::FromParts(2024, 2, 29)) << "cached for the run";
}

TEST_F(GlobalDataTest, RegistrationDateAsOldTicksIsReadAndMarkedForTheNewForm) {
  const DateTime registered = *DateTime::FromParts(2021, 7, 14, 9, 30);
  // The new-form flag is left unset here, so the text is taken as ticks.
  StoredText("user_register_date", std::to_string(registered.Ticks()));
  DateTime date;
  ASSERT_TRUE(GlobalData::TryGetRegisterDateTime(date));
  EXPECT_EQ(date, registered);
  // The successful read sets the flag itself; nothing else in this test touches it.
  EXPECT_TRUE(Game::GamePrefs::GetBool("user_register_date_newType"));
}

TEST_F(GlobalDataTest, RegistrationTicksOutsideTheCalendarAreAnError) {
  // Ticks count up from the start of the calendar, so a negative count is no date. The logged
  // error carries the rejected number.
  StoredText("user_register_date", "-5");
  DateTime date;
  EXPECT_FALSE(GlobalData::TryGetRegisterDateTime(date));
  ASSERT_FALSE(errors.empty());
  EXPECT_NE(errors.back().find("ticks = -5"), std::string::npos);
  StoredText("user_register_date", "");
  EXPECT_FALSE(GlobalData::TryGetRegisterDateTime(date)) << "nothing known";
}

// The stored text holds the ticks of the day on which the tip was turned off. No text means the
// tip is due, and a text that is not a number means it is not.
TEST_F(GlobalDataTest, RequestTipIsDueUnlessTurnedOffToday) {
  const std::string key = "_GalleryAllTodayLastRequestPullDownRefreshPro";
  EXPECT_TRUE(GlobalData::IsNeedShowRequestTip());
  StoredText(key, "yesterday");
  EXPECT_FALSE(GlobalData::IsNeedShowRequestTip()) << "not a number";
  StoredText(key, std::to_string(DateTime::Today().Ticks()));
  EXPECT_FALSE(GlobalData::IsNeedShowRequestTip());
  // Whatever the hour, now minus one day falls on yesterday's date, so the tip is due again.
  StoredText(key, std::to_string(DateTime::Now().AddDays(-1).Ticks()));
  EXPECT_TRUE(GlobalData::IsNeedShowRequestTip());
}

TEST(GameVersionTest, VersionsParseAsThreeNumbers) {
  using Numbers = GameVersion::Numbers;
  EXPECT_EQ(GameVersion::ParseVersion("5.2.1.7"), (Numbers{5, 2, 1}));
  EXPECT_EQ(GameVersion::ParseVersion("4.x.2"), (Numbers{4, 0, 2}));
  EXPECT_EQ(GameVersion::ParseVersion("4.1"), std::nullopt);
  EXPECT_EQ(GameVersion::ParseVersion(""), std::nullopt);
}

// With one argument the result describes that version against the current one; with two it
// describes the second against the first.
TEST(GameVersionTest, ComparisonsCompareNumbersAndPointTheirOwnWays) {
  GameVersion::m_CurrentVersionNumbers = {4, 9, 3};
  struct Case {
    const char* version;
    VersionCompareResult result;
  };
  // Parts compare as numbers from the left: 4.10.0 is bigger than 4.9.3 because 10 > 9, though as
  // text it would sort first. 3.99.99 is smaller because 3 < 4 already decides.
  for (const Case& test : {Case{"4.10.0", VersionCompareResult::Bigger}, Case{"4.9.3", VersionCompareResult::Equal},
                           Case{"4.9.2", VersionCompareResult::Smaller}, Case{"3.99.99", VersionCompareResult::Smaller},
                           Case{"4.1", VersionCompareResult::Error}}) {
    EXPECT_EQ(GameVersion::CompareVersion(test.version), test.result) << test.version;
  }
  EXPECT_EQ(GameVersion::CompareVersion("4.0.0", "4.2.0"), VersionCompareResult::Bigger) << "the target is newer";
  EXPECT_EQ(GameVersion::CompareVersion("4.0.0", "3.9.9"), VersionCompareResult::Smaller);
  EXPECT_EQ(GameVersion::CompareVersion("4.0.0", "4.0.0"), VersionCompareResult::Equal);
  EXPECT_EQ(GameVersion::CompareVersion("4.0.0", ""), VersionCompareResult::Error);
  EXPECT_EQ(GameVersion::CompareVersion("bad", "4.0.0"), VersionCompareResult::Error);
}

}  // namespace
}  // namespace Tessary
