#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "framework/json/json_value.h"

namespace SDK::Appsflyer {

/// Keeps the install attribution that the native SDK reports, so that the install's media source and campaign
/// travel with every request to the remote configuration. The data arrives after start-up, by the attribution
/// message; it is kept for the run and in the string store across runs.
class AppsflyerCenter {
 public:
  static constexpr std::string_view kAppsflyeBufferKey = "Appsflyer_buffer_key";
  static constexpr std::string_view kAppsflyercampaignKey = "appsflyer_campaign_key";

  /// Listens to the attribution message; once, at start-up.
  static void Init();
  /// The attribution as user properties ("u_media_source" and the others), or none when there is none or it does
  /// not read. The object may be empty.
  static std::optional<Game::JsonValue> GetDictionary();
  /// Whether the install came from a campaign whose name contains "purchase". Once worked out, the answer is kept.
  static bool IsCampaignUser();

  AppsflyerCenter() = delete;

 private:
  static void OnAppsflyerData(const std::string& data);

  static inline std::string appslyerBuffer;
  static inline std::string campaignValue;
};

}  // namespace SDK::Appsflyer
