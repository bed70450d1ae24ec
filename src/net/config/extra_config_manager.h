#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "framework/singleton/singleton.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

/// The SDK's extra configuration: a flat set of ad and tuning switches that the native side delivers. Kept in memory
/// with built-in defaults (never stored), merged with every delivery, read through typed getters, and announced on
/// `GameResponse::Common::onRefreshExtraConfig`.
///
///   int onTime = 240;
///   ExtraConfigManager::Instance()->GetInt("PopupAdControl", "OnTime", onTime);
class ExtraConfigManager final : public Game::Singleton<ExtraConfigManager> {
  friend class Game::Singleton<ExtraConfigManager>;

 public:
  /// The keys whose value is a list of sub-keys and values.
  static constexpr std::string_view kGroupedKeys[] = {"AdControl", "RewardAdControl", "PopupAdControl", "Rate"};

  std::optional<std::string> GetConfigStr(std::string_view key, std::string_view subKey) const;
  std::optional<std::string> GetConfigStr_NoSubKey(std::string_view key) const;
  /// Stores the value in `result` when it reads as a 32-bit integer; leaves `result` alone otherwise.
  void GetInt(std::string_view key, std::string_view subKey, int& result) const;
  void GetInt_NoSubKey(std::string_view key, int& result) const;
  void GetFloat_NoSubKey(std::string_view key, float& result) const;

  /// A delivery from the SDK; none (an unreadable message) changes nothing.
  void OnSDKReceiveServerConfig(const std::optional<SDK::StringMap>& map);

 private:
  ExtraConfigManager() = default;
  void OnInit() override;
  void InitDefaultConfig();
  void ParseGrouped(const std::string& key, const std::string& value);
  static void RaiseRefresh(bool isOnInitDefaultData);

  std::map<std::string, std::map<std::string, std::string, std::less<>>, std::less<>> m_AdConfig_SubKey_Dic;
  std::map<std::string, std::string, std::less<>> m_AdConfig_NoSubKey_Dic;
};

}  // namespace Tessary
