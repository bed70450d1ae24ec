/*
 * Turns raw configuration texts into typed answers, mostly one key per getter. Value reads the map
 * held by ServerConfig, and Integer and IsB build on it and settle what a missing key means. A
 * small group asks ExtraConfigManager instead, and a few getters answer with constants or a local
 * setting. No answer is cached here, so a getter called before the server has answered gives its
 * default and may answer differently later.
 */
#include "net/config/server_config_helper.h"

#include <array>
#include <climits>
#include <vector>

#include "common/global/game_version.h"
#include "common/global/global_data.h"
#include "common/prefs/highlight_flash.h"
#include "framework/text/parse_helper.h"
#include "net/config/ad_app_data.h"
#include "net/config/extra_config_manager.h"
#include "net/config/server_config.h"
#include "picture/model/paint_setting.h"

namespace Tessary {
namespace {

// Replaces the usual limit in both GetPopHintLimitTest and GetPopRewardShowCount while
// GetHint2ABTest holds.
constexpr int kHint2Limit = 999;

std::optional<std::string> Value(std::string_view key) { return ServerConfig::Instance()->GetConfig(key); }

// The fallback covers a missing key as well as a text that does not parse. A readable number
// passes unchecked, zero and negatives included, so a getter that needs a range has to test it
// itself.
int Integer(std::string_view key, int fallback) {
  const std::optional<std::string> text = Value(key);
  return text ? Game::ParseHelper::TryParseInt(*text, fallback) : fallback;
}

// A missing key compares unequal, so the result is false until the server sends exactly "B"; a
// lower-case "b" does not count.
bool IsB(std::string_view key) { return Value(key) == "B"; }

// The place of each name is the numeric value of its entry in both DeliberConfigType and
// DeliberConfigType_New, so this order and the two enums have to change together.
constexpr std::array<std::string_view, 8> kDeliverNames = {"u_finish", "u_reward_video", "u_inter",    "u_hint",
                                                           "u_bucket", "u_color_time",   "u_purchase", "u_start"};

constexpr std::string_view kCountsDefault = "24,1|24,2|24,3|24,4|24,5|48,3|48,5|48,7|48,9";
// Indexed like kDeliverNames: places 0 to 4 share one text, while u_color_time, u_purchase and
// u_start at 5, 6 and 7 have their own.
constexpr std::array<std::string_view, 8> kDeliverNewDefaults = {
    kCountsDefault, kCountsDefault,
    kCountsDefault, kCountsDefault,
    kCountsDefault, "24,300|24,600|24,900|24,1200|24,1800|24,3600|48,1800|48,3600|48,7200",
    "168",          "4,1|4,2|4,3|4,4|4,5|24,1|24,2|24,3|24,4|24,5|48,3|48,5|48,7|48,9",
};

}  // namespace

std::optional<std::string> ServerConfigHelper::GetConfig(std::string_view key) { return Value(key); }
bool ServerConfigHelper::IsReceivedConfig() { return ServerConfig::Instance()->isReceivedConfig(); }

bool ServerConfigHelper::Has_Sampling_Survey() { return IsB("sampling_survey"); }
bool ServerConfigHelper::UseNewPicReset() { return IsB(ServerValues::kNewPicReset); }
bool ServerConfigHelper::UseNewDetailBtnUI() { return IsB("detail_page_ui"); }
int ServerConfigHelper::GetFinishPicCountToShowApplyNotifictionTip() { return Integer("notification_after", 3); }
int ServerConfigHelper::Get_test_notification_permissions_times() {
  return Integer("test_notification_permissions_times", 0);
}
int ServerConfigHelper::Get_test_notification_permissions_days() {
  return Integer("test_notification_permissions_days", 0);
}

int ServerConfigHelper::GetFinishPicCountToShowHideColoredGuide() {
  constexpr int kDefault = 30;
  const int count = Integer("hide_colored_lead_picnum", kDefault);
  // Zero and negative counts are replaced as well: "0" gives 30, "12" gives 12.
  return count > 0 ? count : kDefault;
}

std::optional<std::string> ServerConfigHelper::GetFreePicCountConfig() { return Value(ServerValues::kFreePicCount); }

// Looks for a listed count above the last recorded one and not above finishedCount. With "3,10,20"
// and a last count of 3, a finishedCount of 12 matches 10 and gives true, while 9 matches nothing.
// The recorded count is read but not moved here, so the same call keeps giving true until it is
// changed elsewhere.
bool ServerConfigHelper::IsThisLevelFinishedCountNeedShowFaceBookGate(int finishedCount) {
  const std::optional<std::string> text = Value("Login_guide");
  if (!text) return false;
  const int last = GlobalData::FaceBookGateLastOpenCount.Get();
  size_t start = 0;
  for (;;) {
    const size_t comma = text->find(',', start);
    const std::string part = text->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!part.empty()) {
      // INT_MIN marks an unreadable part, which is passed over just like an empty one.
      const int count = Game::ParseHelper::TryParseInt(part, INT_MIN);
      if (count != INT_MIN && last < count && count <= finishedCount) return true;
    }
    if (comma == std::string::npos) return false;
    start = comma + 1;
  }
}

std::optional<std::string> ServerConfigHelper::GetDeliverConfig(DeliberConfigType type) {
  const auto index = static_cast<size_t>(type);
  // A negative type becomes a huge size_t, so this one test rejects both ends of the range.
  if (index >= kDeliverNames.size()) return std::nullopt;
  if (auto value = Value(kDeliverNames[index])) return value;
  // Reached when the key is missing. An empty text from the server still counts as a value and has
  // been returned above.
  if (type == DeliberConfigType::u_finish || type == DeliberConfigType::u_inter) return "24,3";
  return std::nullopt;
}

// Each valid type has a default here, unlike in GetDeliverConfig, so an empty result means a type
// out of range or an empty text from the server.
std::string ServerConfigHelper::GetDeliverConfig_New(DeliberConfigType_New type) {
  const auto index = static_cast<size_t>(type);
  if (index >= kDeliverNames.size()) return {};
  if (auto value = Value(std::string(kDeliverNames[index]) + "_new")) return *value;
  return std::string(kDeliverNewDefaults[index]);
}

int ServerConfigHelper::GetOpenInterAdPicNumber(int defaultValue) { return Integer("inter_start", defaultValue); }

bool ServerConfigHelper::GetHint2ABTest() {
  // The comparison below is strict: with "3" the answer turns true once activeDayCount reaches 4.
  // A missing key gives -1, which like 0 keeps it false.
  const int day = Integer("show_+2hint_time", -1);
  return day > 0 && day < GlobalData::activeDayCount.Get();
}

int ServerConfigHelper::GetPopHintLimitTest() { return GetHint2ABTest() ? kHint2Limit : 5; }
std::optional<std::string> ServerConfigHelper::GetPopRewardCheckTime() { return Value("show_hint_after"); }
std::optional<std::string> ServerConfigHelper::GetPopRewardDuration() { return Value("show_hint_duration"); }
// The server's "show_hint_times" has no effect while GetHint2ABTest holds.
int ServerConfigHelper::GetPopRewardShowCount() {
  return GetHint2ABTest() ? kHint2Limit : Integer("show_hint_times", 3);
}

bool ServerConfigHelper::CanNotificationPopup() {
  // The value is a version to compare with, not an on/off mark, and a missing key means no popup.
  const std::optional<std::string> version = Value("notification_popup_switch");
  if (!version) return false;
  const VersionCompareResult result = GameVersion::CompareVersion(*version);
  return result == VersionCompareResult::Bigger || result == VersionCompareResult::Equal;
}

bool ServerConfigHelper::GetCompleteDateABTest() { return IsB("complete_color_date"); }
// A missing key gives -1, which a caller cannot tell from a "-1" sent by the server. The same
// holds for the other getters with this default.
int ServerConfigHelper::GetInterAdABTest_BackToMain() { return Integer("quit_unfinish_inter_test", -1); }
int ServerConfigHelper::GetInterAd_ShowDay() { return Integer("inter_second_day_test", 2); }
int ServerConfigHelper::GetInterAd_CoolDownTime() { return Integer("inter_cd", 60); }
int ServerConfigHelper::GetInterAdABTest_EnterPic() { return Integer("inter_cd_start_test", -1); }
int ServerConfigHelper::GetWarmBootAdMaxCount() { return Integer("warm_boot_inter_max", 1); }
int ServerConfigHelper::GetWarmBootAdMaxCountInverval() { return Integer("warm_boot_inter_time", 1440); }
int ServerConfigHelper::GetWarmBootAdStartDay() { return Integer("warm_boot_inter_day", -1); }
bool ServerConfigHelper::GetScreenAutoLockABTest() { return IsB("screen_off_test"); }
bool ServerConfigHelper::GetRecommendABTest() { return IsB("recommend_test"); }
bool ServerConfigHelper::GetForeverVipABTest() { return IsB("premium_onetime_test"); }

// Whatever is not exactly "B" or "C", a missing key included, falls into group 0.
int ServerConfigHelper::Gettest_Interior_ActivityAbCTest() {
  const std::optional<std::string> value = Value("test_interior_activity");
  if (value == "B") return 1;
  if (value == "C") return 2;
  return 0;
}

bool ServerConfigHelper::SwitchOpenFlipActivity() {
  const std::optional<std::string> value = Value("flip_activity");
  // Both letter cases are accepted here, while IsB takes the capital alone.
  return value == "B" || value == "b";
}

// The test is inverted: the activity is open by default, and "B" closes it.
bool ServerConfigHelper::IsOpenEasterActivity() { return !IsB("activity_open_test"); }
bool ServerConfigHelper::GetSettingUmpStatus() { return IsB("func_btn_consent_reset"); }
int ServerConfigHelper::GetDivertHazelwickBannerShowDayCount() { return Integer("reward_code_day_test", -1); }
std::shared_ptr<ADAppData> ServerConfigHelper::GetADAppData() { return ServerConfig::Instance()->GetADAppData(); }

// The switches that the SDK's extra configuration carries.
bool ServerConfigHelper::GetSetting_AutoSwitch() {
  // Starts as on, so a call that leaves the variable untouched means on. Afterwards 1 alone counts
  // as on; 0 or 2 turns it off.
  int value = 1;
  ExtraConfigManager::Instance()->GetInt_NoSubKey("auto_switch", value);
  return value == 1;
}

bool ServerConfigHelper::GetMiniMapSwitch() {
  int value = 1;
  ExtraConfigManager::Instance()->GetInt_NoSubKey("minimap", value);
  return value == 1;
}

std::string ServerConfigHelper::GetBgMusicName() {
  const std::optional<std::string> value = ExtraConfigManager::Instance()->GetConfigStr_NoSubKey("bg_music");
  // An empty name is treated like a missing one, so callers get "close" and not an empty text.
  return value && !value->empty() ? *value : "close";
}

int ServerConfigHelper::GetRoomGroupSortType(std::string_view) {
  return static_cast<int>(PaintSetting::kConfiguredRoomGroupSortType);
}
WaterMarkType ServerConfigHelper::GetWaterMarkGroupType() { return WaterMarkType::WatchAdToRemoveWaterMark; }
bool ServerConfigHelper::GetHintABTest() { return true; }
int ServerConfigHelper::GetAchievementTestType() { return 2; }
int ServerConfigHelper::GetPictureAnimationType() { return 0; }
bool ServerConfigHelper::GetResumeSwitch() { return false; }

RoomGroupHighlightBlinkType ServerConfigHelper::GetRoomGroupHighlightBlinkType() {
  return PaintSetting::BlinkTypeOf(HighlightFlashSwitch());
}

}  // namespace Tessary
