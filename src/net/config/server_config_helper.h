#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Tessary {

class ADAppData;
enum class RoomGroupHighlightBlinkType : int32_t;

/// The report kinds whose delivery settings the server tunes.
enum class DeliberConfigType : int {
  u_finish = 0,
  u_reward_video = 1,
  u_inter = 2,
  u_hint = 3,
  u_bucket = 4,
  u_color_time = 5,
  u_purchase = 6,
  u_start = 7,
};
enum class DeliberConfigType_New : int {
  u_finish_new = 0,
  u_reward_video_new = 1,
  u_inter_new = 2,
  u_hint_new = 3,
  u_bucket_new = 4,
  u_color_time_new = 5,
  u_purchase_new = 6,
  u_start_new = 7,
};

/// How a picture's watermark can be taken off.
enum class WaterMarkType : int { UseDefault = 0, WatchAdToRemoveWaterMark = 1, PurcharseToRemoveWaterMark = 2 };

/// Every remotely tuned value, each read from its key with the default that holds while the key is missing or
/// unreadable. No getter fails.
class ServerConfigHelper {
 public:
  using WaterMarkType = Tessary::WaterMarkType;

  /// The raw global value of a key that another part reads for itself.
  static std::optional<std::string> GetConfig(std::string_view key);
  static bool IsReceivedConfig();

  static bool Has_Sampling_Survey();
  static bool UseNewPicReset();
  static bool UseNewDetailBtnUI();
  static int GetFinishPicCountToShowApplyNotifictionTip();
  static int Get_test_notification_permissions_times();
  static int Get_test_notification_permissions_days();
  static int GetFinishPicCountToShowHideColoredGuide();
  static std::optional<std::string> GetFreePicCountConfig();
  static bool IsThisLevelFinishedCountNeedShowFaceBookGate(int finishedCount);
  static std::optional<std::string> GetDeliverConfig(DeliberConfigType type);
  static std::string GetDeliverConfig_New(DeliberConfigType_New type);
  static int GetOpenInterAdPicNumber(int defaultValue);
  static bool GetHint2ABTest();
  static bool GetHint2FirstVideoABTest() { return GetHint2ABTest(); }
  static int GetPopHintLimitTest();
  static std::optional<std::string> GetPopRewardCheckTime();
  static std::optional<std::string> GetPopRewardDuration();
  static int GetPopRewardShowCount();
  static bool CanNotificationPopup();
  static bool GetCompleteDateABTest();
  static int GetInterAdABTest_BackToMain();
  static int GetInterAd_ShowDay();
  static int GetInterAd_CoolDownTime();
  static int GetInterAdABTest_EnterPic();
  static int GetWarmBootAdMaxCount();
  static int GetWarmBootAdMaxCountInverval();
  static int GetWarmBootAdStartDay();
  static bool GetScreenAutoLockABTest();
  static bool GetRecommendABTest();
  static bool GetForeverVipABTest();
  static int Gettest_Interior_ActivityAbCTest();
  static bool SwitchOpenFlipActivity();
  static bool IsOpenEasterActivity();
  static bool GetSettingUmpStatus();
  static int GetDivertHazelwickBannerShowDayCount();
  static std::shared_ptr<ADAppData> GetADAppData();

  // From the SDK's extra configuration.
  static bool GetSetting_AutoSwitch();
  static bool GetMiniMapSwitch();
  static std::string GetBgMusicName();

  // Fixed answers.
  static int GetRoomGroupSortType(std::string_view picNameID);
  static WaterMarkType GetWaterMarkGroupType();
  static bool GetHintABTest();
  static int GetAchievementTestType();
  static int GetPictureAnimationType();
  static bool GetResumeSwitch();
  /// The player's highlight-flash setting: every highlight blinks while it is on, none while it is off.
  static RoomGroupHighlightBlinkType GetRoomGroupHighlightBlinkType();

  ServerConfigHelper() = delete;
};

}  // namespace Tessary
