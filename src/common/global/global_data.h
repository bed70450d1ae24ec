#pragma once

#include <string>

#include "common/global/stored_value.h"
#include "engine/core/color.h"
#include "framework/time/date_time.h"

namespace Tessary {

/// The app-wide counters, dates, choices and one-time flags, each over one preference key, and a few run-time flags
/// that are not kept. Setters act on the main thread only, as all preference setters do.
///
///   GlobalData::appLaunchDailyCount.Set(GlobalData::appLaunchDailyCount.Get() + 1);
class GlobalData {
 public:
  /// Launches on the current day.
  static constexpr StoredInt appLaunchDailyCount{"_AppLaunchDailyCount", 0};
  static bool isDailyFirstEnter() { return appLaunchDailyCount.Get() == 1; }
  /// Different days with a launch; 0 means the first run.
  static constexpr StoredInt activeDayCount{"active_day_count", 0};
  /// Dates recorded by the time manager.
  static constexpr StoredInt activeDateCount{"active_date_count", 0};
  /// Days since registration, the registration day counting as 1.
  static constexpr StoredInt retentionDayCount{"retention_day_count", 0};
  /// The day of the last launch on a new day.
  static constexpr StoredDate lastLoginDateTime{"last_login_time"};
  /// The previous value of `lastLoginDateTime`, for the gallery's new-picture counts.
  static constexpr StoredDate lastLoginDateTimeCache{"last_login_time_cache"};
  /// The version at first run, or the oldest version known.
  static constexpr StoredText InstallGameVersion{"InstallGameVersion"};
  /// The version of the previous run.
  static constexpr StoredText lastLoginGameVersion{"last_Login_GameVersion"};
  /// The version before the last update.
  static constexpr StoredText lastUpdateGameVersion{"last_Update_GameVersion"};
  /// The player installed version 4.0.0 or later.
  static constexpr StoredBool isNewUser_4_0_0{"IsNewUser_4_0_0", false};
  /// The install time has been handed to the SDK.
  static constexpr StoredBool IsTriggerInstallTime{"sdk_trigger_installT", false};
  /// The experiment bucket 0..99; -1 until obtained.
  static constexpr StoredInt UserGroupId{"__LocalGroupId", -1};
  /// "server" or "local".
  static constexpr StoredText UserGroupIdSource{"__UserGroupIdSource"};
  /// The coins were exchanged for hints and buckets, which hides the coin UI.
  static constexpr StoredBool haveAllExchangeProp{"HaveAllExchangeProp", false};
  /// The new player's hint award was given. The player save keeps the same flag beside the award's counts.
  static constexpr StoredBool hasAlreadyGetHintAward_NewUser{"_hasAlreadyGetHintAward_NewUser", false};
  /// The player save has reached the disk: a start that then finds none has lost it.
  static constexpr StoredBool hasWrittenPlayerSave{"_HasWrittenPlayerSave", false};
  /// The last write of the player save's file failed, so the copy in the preferences is the newer one.
  static constexpr StoredBool playerSaveFileBehind{"_PlayerSaveFileBehind", false};
  /// The picture being painted when the app was left, if any.
  static constexpr StoredOptionalText lastPaintingPicNameID_OnQuit{"_lastPaintingPicNameID_OnQuit"};
  /// The chosen highlight texture of the painting screen.
  static constexpr StoredInt paintHighlightTextureIndex{"_PaintHighlightTextureIndex", 0};
  static constexpr StoredText paintHighlightTextureName{"_PaintHighlightTextureName"};
  /// The highlight colour, white when none was chosen.
  static engine::Color paintHighlightColor();
  static void set_paintHighlightColor(const engine::Color& color);
  /// The chosen background music.
  static constexpr StoredText choosingGameMusicName{"_ChoosingGameMusicName"};
  /// The one-time auto zoom on the first tap in painting has happened.
  static constexpr StoredBool isAlreadyAutoZoomOnFirstClickInPainting{"_IsAlreadyAutoZoomOnFirstClickInPainting",
                                                                      false};
  /// Whether the gallery's pull-down tip is due: true when it was never turned off, or turned off before today;
  /// false when the kept day cannot be read. Setting it false keeps today; setting it true does nothing.
  static bool IsNeedShowRequestTip();
  static void set_IsNeedShowRequestTip(bool value);
  /// The finished-picture count at which the social-page gate was last shown.
  static constexpr StoredInt FaceBookGateLastOpenCount{"__FaceBookGateLastOpenCount", -1};
  static constexpr StoredBool IsFinishedQuestionnaire{"_FinishedQuestionnaire", false};
  static constexpr StoredText FinishedQuestionnaireData{"_FinishedQuestionnaireData"};
  /// Hides the developer paint-all tools.
  static constexpr StoredBool HideDebugFlag{"hide_debug_flag", true};
  /// Always false; setting it has no effect.
  static bool gameLogSwitch() { return false; }
  static void set_gameLogSwitch(bool) {}

  /// Whether the registration date is known; `date` is that date, or the current time when it is not. A date kept
  /// in the old form (a tick count) is rewritten in the date form on its first read. Cached for the run.
  static bool TryGetRegisterDateTime(YTime::DateTime& date);
  /// Keeps the date in the date form. The date cached earlier in the run stays in effect until the next start.
  static void SetRegisterDateTime(YTime::DateTime date);

  // Run-time values, not kept.
  static inline bool isNewUser = false;         ///< The first run, as the day bookkeeping decided at start-up.
  static inline bool isInApp = true;            ///< False while the app is paused.
  static inline bool isSerialLogin = false;     ///< This start is on the day after the previous start day.
  static inline bool dataInitFinished = false;  ///< The data-ready event has been handled.
  static inline std::string CountryCode;        ///< Delivered with the server configuration.

  GlobalData() = delete;

 private:
  static inline bool m_isRegisterDateTimeValid = false;
  static inline YTime::DateTime m_registerDateTime;
};

}  // namespace Tessary
