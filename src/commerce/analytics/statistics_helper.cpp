/*
 * Sends facts about the player to the SDK as text properties and reports likes as an event. The
 * property methods turn their argument into a string and end in the local Property function, which
 * needs a live SDK manager; without one the value is dropped and not kept for later. Send_Like
 * takes another path, filling the shared TempDic and handing it to the statistics sender. The
 * day-threshold method talks to neither and just updates stored preferences from the server
 * config.
 */
#include "commerce/analytics/statistics_helper.h"

#include <fmt/format.h>

#include "commerce/analytics/statistics_sender.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_manager.h"
#include "engine/core/device.h"
#include "framework/color/color_tools.h"
#include "net/config/server_config.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

// The two finish counters pass SetAddedProperty with an increment; the other callers rely on the
// default and pass a complete value.
void Property(const std::string& key, const std::string& value,
              SDK::SDKPropertyType type = SDK::SDKPropertyType::SetUserProperty) {
  if (auto sdk = SDK::SDKManager::Instance()) sdk->SendProperty(key, value, type);
}

// Keeps the two version properties from going out blank. Group name, email, music and texture take
// the other route and skip the send when empty.
std::string OrUnknown(const std::string& text) { return text.empty() ? "unknown" : text; }

}  // namespace

void StatisticsHelper::Send_NewUserLogin(const std::string& gameVersion) {
  Property("start_version", OrUnknown(gameVersion));
}

void StatisticsHelper::Send_GameVersionUpdate(const std::string& lastLoginGameVersion) {
  Property("last_version", OrUnknown(lastLoginGameVersion));
}

void StatisticsHelper::Send_UserGroupName(const std::string& groupName) {
  if (!groupName.empty()) Property("user_tag", groupName);
}

void StatisticsHelper::Send_UserLevel(int level) { Property("badge_level", std::to_string(level)); }

void StatisticsHelper::Send_UserCoin(int coin) { Property("coin_balance", std::to_string(coin)); }

void StatisticsHelper::SendUserProperty_Login_platfrom(Login_platfrom_type platfrom_Type) {
  Property("u_login_platform", std::string(WireName(platfrom_Type)));
}

void StatisticsHelper::SendProperty_LoginedAccountId(const std::string& userID) {
  Property("u_firebase_account_id", userID);
}

void StatisticsHelper::SendProperty_Email(const std::string& email) {
  if (!email.empty()) Property("u_login_email", email);
}

// A zero increment is skipped because it would add nothing. A negative one is not filtered: -1
// goes out as "-1".
void StatisticsHelper::SendAddProperty_FinishPic(int addCount) {
  if (addCount != 0) Property("image_finished", std::to_string(addCount), SDK::SDKPropertyType::SetAddedProperty);
}

void StatisticsHelper::SendAddProperty_FinisnRoomCount(int addCount) {
  if (addCount != 0) Property("cell_finished", std::to_string(addCount), SDK::SDKPropertyType::SetAddedProperty);
}

void StatisticsHelper::SendAddProperty_FirstOpenGame() {
  auto sdk = SDK::SDKManager::Instance();
  // Without an SDK the test yields "phone", but Property then finds no instance either, so that
  // fallback is not sent.
  Property("device_type", sdk && sdk->IsTablet() ? "pad" : "phone");
}

void StatisticsHelper::Send_MusicChangeProperty(const std::string& musicName) {
  if (!musicName.empty()) Property("bgmusic", musicName);
}

void StatisticsHelper::Send_PaintHighlightTextureChangeProperty(const std::string& textureName) {
  if (!textureName.empty()) Property("texture_shape", textureName);
}

void StatisticsHelper::Send_PaintHighlightColorChangeProperty(const engine::Color& choosingColor) {
  Property("texture_color", CFrameWork::ColorTools::EncodeColor32(choosingColor));
}

// Maps the setting to its property name by hand because the two can differ: vibrate is reported as
// "shake_switch". The types menu, contact, sound and pay have no property, so the default case
// returns before anything is sent.
void StatisticsHelper::Send_Setting(SettingOp opType, SettingType settingType) {
  const char* key = nullptr;
  switch (settingType) {
    case SettingType::auto_switch:
      key = "auto_switch";
      break;
    case SettingType::hide_colored:
      key = "hide_colored";
      break;
    case SettingType::hide_number:
      key = "hide_number";
      break;
    case SettingType::vibrate:
      key = "shake_switch";
      break;
    case SettingType::thumbnail:
      key = "thumbnail";
      break;
    default:
      return;
  }
  Property(key, opType == SettingOp::On ? "1" : "0");
}

void StatisticsHelper::SendQuestionnaire(const std::string& key, const std::string& value) { Property(key, value); }

void StatisticsHelper::CheckAndSendFirebasePlayDaysAndRegisterDays() {
  if (m_HasSendFirebasePlayDaysAndRegisterDays) return;
  // Set before the config is looked up, so a call made while ServerConfig has no instance still
  // uses up this run's single pass.
  m_HasSendFirebasePlayDaysAndRegisterDays = true;
  // Moves a stored threshold to the largest listed value that is reached and beyond the stored one.
  const auto advance = [](const std::optional<std::vector<int>>& values, int reached, const char* key) {
    if (!values) return;
    const int stored = Game::GamePrefs::GetInt(key, 0);
    int best = stored;
    // The list may be in any order since best keeps the largest match. With values 3, 7 and 14, a
    // stored 3 and a reached 8, the 3 is not beyond the stored one, 14 is not reached, and 7 is
    // saved.
    for (int v : *values) {
      if (v <= reached && v > stored && v > best) best = v;
    }
    if (best != stored) Game::GamePrefs::SetInt(key, best);
  };
  ServerConfig* config = ServerConfig::InstanceNotAutoCreate();
  if (!config) return;
  advance(config->GetFirebase_Ints("playdays"), GlobalData::activeDayCount.Get(),
          "_firebase_playDays_lastSendDayCount");
  YTime::DateTime registered;
  if (GlobalData::TryGetRegisterDateTime(registered)) {
    // The cast drops the fraction, so 6.9 days since registration count as 6 and a threshold of 7
    // is not yet reached.
    const int days = static_cast<int>((Game::TimeManager::Now() - registered).TotalDays());
    advance(config->GetFirebase_Ints("regdays"), days, "_firebase_registerDays_lastSendDayCount");
  }
}

void StatisticsHelper::Send_Like(const std::string& picNameID, LikeType type) {
  if (picNameID.empty()) return;
  // TempDic keeps its entries between calls, so without this the previous like would be sent again
  // along with the new one.
  TempDic.clear();
  TempDic.emplace_back("pic_id", picNameID);
  TempDic.emplace_back("type", std::string(WireName(type)));
  TempDic.emplace_back("playDays", GlobalData::activeDayCount.Get());
  Statistics::SendToSdk("like", TempDic);
}

}  // namespace Tessary
