// The game manager's day bookkeeping and version check.
#include "app/game_manager.h"
#include "commerce/analytics/statistics_helper.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/global/game_version.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "engine/core/log.h"
#include "framework/time/time_zone.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {
// The first version whose new players count as new players of the redesigned app.
constexpr std::string_view kRedesignVersion = "4.0.0";

// The dates of the last starts are texts, which reach the disk at once; the counts beside them are numbers, which
// wait for a full save. Written together, a game killed before that save still counts its day when started again.
void KeepDayCounts() {
  Game::GamePrefs::Save();
  Game::GamePrefs::RealSave();
}
}  // namespace

// Counts a start of the game on the day of checkTime. CheckGameVersion reads the isNewUser set
// here, so it has to run after this.
void GameManager::CheckActiveDay(YTime::DateTime checkTime) {
  GlobalData::isNewUser = false;
  // A count of 0 active days marks the first start: registration and last login both become
  // checkTime, and the three counts begin at 1.
  if (GlobalData::activeDayCount.Get() == 0) {
    GlobalData::isNewUser = true;
    GlobalData::SetRegisterDateTime(checkTime);
    GlobalData::lastLoginDateTime.Set(checkTime);
    GlobalData::lastLoginDateTimeCache.Set(checkTime);
    GlobalData::retentionDayCount.Set(1);
    GlobalData::activeDayCount.Set(1);
    GlobalData::appLaunchDailyCount.Set(1);
    KeepDayCounts();
    return;
  }
  const YTime::DateTime checkDay = checkTime.Date();
  YTime::DateTime registered;
  // Without a stored registration date one is worked out from the active days: with 5 of them it
  // lies 4 days before checkTime.
  if (!GlobalData::TryGetRegisterDateTime(registered)) {
    registered = checkTime.AddDays(-(GlobalData::activeDayCount.Get() - 1));
    GlobalData::SetRegisterDateTime(registered);
  }
  const YTime::DateTime registerDay = registered.Date();
  // Whole calendar days are compared and the registration day is day 1, so registering on the 1st
  // and starting on the 3rd gives 3. A clock set back before the registration gives 1, not zero or
  // less.
  GlobalData::retentionDayCount.Set(registerDay > checkDay ? 1 : (checkDay - registerDay).Days() + 1);

  const YTime::DateTime lastLogin = GlobalData::lastLoginDateTime.Get();
  const YTime::DateTime lastLoginDay = lastLogin.Date();
  // Only a later calendar day counts. Another start on the same day, or one with the clock set
  // back, just raises the launch count.
  if (checkDay > lastLoginDay) {
    GlobalData::activeDayCount.Set(GlobalData::activeDayCount.Get() + 1);
    GlobalData::lastLoginDateTimeCache.Set(lastLogin);
    GlobalData::lastLoginDateTime.Set(checkTime);
    // With a last login on the 3rd, a start on the 4th gives true and one on the 5th gives false.
    // A start on the same day leaves the value alone.
    GlobalData::isSerialLogin = lastLoginDay.AddDays(1) == checkDay;
    // Back to 0 because the line after this block adds the present start, so a new day begins with
    // 1.
    GlobalData::appLaunchDailyCount.Set(0);
  }
  GlobalData::appLaunchDailyCount.Set(GlobalData::appLaunchDailyCount.Get() + 1);
  KeepDayCounts();
}

void GameManager::CheckGameVersion() {
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  const std::string current = sdk ? sdk->GetAppVersion() : std::string();
  engine::LogInfo("当前版本号:{}", current);
  const std::string lastRun = GlobalData::lastLoginGameVersion.Get();
  // Filled only while empty. A player who has run the game before without this record gets the
  // last version run, as the nearest one known.
  if (GlobalData::InstallGameVersion.Get().empty()) {
    GlobalData::InstallGameVersion.Set(lastRun.empty() ? current : lastRun);
  }
  if (GlobalData::isNewUser) {
    const VersionCompareResult result =
        GameVersion::CompareVersion(kRedesignVersion, GlobalData::InstallGameVersion.Get());
    if (result == VersionCompareResult::Bigger || result == VersionCompareResult::Equal) {
      GlobalData::isNewUser_4_0_0.Set(true);
    }
    StatisticsHelper::Send_NewUserLogin(current);
  } else {
    engine::LogInfo("上一个版本号:{}", lastRun);
    if (!lastRun.empty()) {
      engine::LogInfo("检测版本是否更新");
      // Starting the same or an older version again reports nothing.
      if (GameVersion::CompareVersion(lastRun) == VersionCompareResult::Smaller) {
        engine::LogInfo("版本更新");
        StatisticsHelper::Send_GameVersionUpdate(lastRun);
        StatisticsHelper_New::Send_AppUpdate(StatisticsHelper_New::Action_UpdateType::update, lastRun, current);
        GameVersion::isUpdatedVersion = true;
        GameVersion::m_preVersionStr = lastRun;
        GlobalData::lastUpdateGameVersion.Set(lastRun);
        YTime::DateTime registered;
        // The install time is sent once: the flag is set only after the call, so without the SDK,
        // or with a time that isn't positive, a later update tries again.
        if (!GlobalData::IsTriggerInstallTime.Get() && GlobalData::TryGetRegisterDateTime(registered)) {
          // The epoch is moved to local time to match a local registration date. At UTC+8 it
          // becomes 08:00 on 1 January 1970, and the difference is the milliseconds since the UTC
          // epoch.
          const YTime::DateTime localEpoch = YTime::ToLocalTime(YTime::DateTime::UnixEpoch());
          const auto milliseconds = static_cast<int64_t>((registered - localEpoch).TotalMilliseconds());
          if (milliseconds > 0 && sdk) {
            sdk->SetInstallTime(milliseconds);
            GlobalData::IsTriggerInstallTime.Set(true);
          }
        }
      }
    }
  }
  // Stored last; the next start compares itself with this version.
  GlobalData::lastLoginGameVersion.Set(current);
}

}  // namespace Tessary
