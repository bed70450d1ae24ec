#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/config/server_values.h"
#include "framework/singleton/singleton.h"

namespace Tessary {

class ADAppData;
struct FinishLoadGroupConfigArgs;
struct RefreshExtraConfigArgs;

/// The server's global configuration for this run: every "getGroupConfig" answer merges over what is held (nothing
/// is removed and nothing is saved), and a few structured values are derived from it and from the SDK's extra
/// configuration. `ServerConfigHelper` reads it with each key's default.
class ServerConfig final : public Game::Singleton<ServerConfig>, public ServerValues {
 public:
  /// None for an empty key or one not received.
  std::optional<std::string> GetConfig(std::string_view key) const override;
  bool isReceivedConfig() const { return m_isReceivedConfig; }
  std::shared_ptr<ADAppData> GetADAppData() const { return adAppData; }
  /// The integers of an extra-configuration value split at ";", sorted; none when it holds none. Kept until the
  /// extra configuration is refreshed.
  std::optional<std::vector<int>> GetFirebase_Ints(const std::string& key);

  /// The cross-promoted app of a "settings_recommend" text: items "name|value" joined with ","; none unless both
  /// the store page and the package are named.
  static std::shared_ptr<ADAppData> ParseToADAppData(std::string_view text);

 private:
  friend class Game::Singleton<ServerConfig>;
  struct FirebaseEventConfig {
    std::map<std::string, std::vector<int>> m_ConfigDic_int;
  };

  void OnInit() override;
  void OnFinishLoadGroupConfig(const std::shared_ptr<FinishLoadGroupConfigArgs>& args);
  void OnRefreshExtraConfig(const std::shared_ptr<RefreshExtraConfigArgs>& args);
  /// Deletes every file of the icon folder but the current app's icon.
  void CheckAppIconTexture() const;

  std::map<std::string, std::string, std::less<>> m_configDic;
  bool m_isReceivedConfig = false;
  std::shared_ptr<ADAppData> adAppData;
  FirebaseEventConfig m_FirebaseEventConfig;
};

}  // namespace Tessary
