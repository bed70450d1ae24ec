/*
 * Merges the server's key-value answers into one map and derives from it the recommended app and
 * an SDK flag. OnInit subscribes to two events: a finished group configuration runs the merge, the
 * derivation and the follow-up events in OnFinishLoadGroupConfig, while an extra-configuration
 * refresh empties the cache behind GetFirebase_Ints. That cache is filled on request from
 * ExtraConfigManager, not from the map.
 */
#include "net/config/server_config.h"

#include <algorithm>
#include <filesystem>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "framework/text/parse_helper.h"
#include "net/config/ad_app_data.h"
#include "net/config/extra_config_manager.h"
#include "net/records/net_config_data_json_parser.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

// The pieces are views into the caller's text, which has to outlive them. Empty pieces are kept:
// "a,,b" gives three pieces and an empty text gives one empty piece, so the callers skip blanks
// themselves.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? text.size() - start : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

}  // namespace

void ServerConfig::OnInit() {
  // Made once and kept for the whole run, so it is never taken back.
  FD::RunningProxy<ServerValues>::Set(this);
  GameResponse::NetLoad::onFinishLoadGroupConfig.Add(this, &ServerConfig::OnFinishLoadGroupConfig);
  GameResponse::Common::onRefreshExtraConfig.Add(this, &ServerConfig::OnRefreshExtraConfig);
}

// The integer lists are read from the extra configuration; a refresh may have changed any of them.
void ServerConfig::OnRefreshExtraConfig(const std::shared_ptr<RefreshExtraConfigArgs>&) {
  m_FirebaseEventConfig.m_ConfigDic_int.clear();
}

std::optional<std::string> ServerConfig::GetConfig(std::string_view key) const {
  if (key.empty()) return std::nullopt;
  const auto found = m_configDic.find(key);
  if (found == m_configDic.end()) return std::nullopt;
  return found->second;
}

std::shared_ptr<ADAppData> ServerConfig::ParseToADAppData(std::string_view text) {
  auto app = std::make_shared<ADAppData>();
  for (std::string_view item : Split(text, ',')) {
    const std::vector<std::string_view> pair = Split(item, '|');
    // An incomplete item is dropped without failing the rest. A third piece is ignored, so
    // "title_key|T|U" sets T, and a repeated name takes the later value.
    if (pair.size() < 2 || pair[0].empty() || pair[1].empty()) continue;
    const std::string value(pair[1]);
    if (pair[0] == "icon_url") {
      app->icon_url = value;
      app->iconName = NetConfigDataJsonParser::ParseFileNameFromUrlString(value).value_or("");
    } else if (pair[0] == "gp_url") {
      app->gp_url = value;
    } else if (pair[0] == "package_name") {
      app->package_name = value;
    } else if (pair[0] == "title_key") {
      app->title_key = value;
    } else if (pair[0] == "description_key") {
      app->description_key = value;
    }
  }
  // A text of just "title_key|T" ends here as null, and so does the empty text passed in when the
  // key is missing.
  if (app->gp_url.empty() || app->package_name.empty()) return nullptr;
  return app;
}

void ServerConfig::OnFinishLoadGroupConfig(const std::shared_ptr<FinishLoadGroupConfigArgs>& args) {
  if (!args) return;
  // A key absent from this answer keeps its old value, so the values below are derived from the
  // merged map and not from the answer alone.
  for (const auto& [key, value] : args->globalConfig) m_configDic.insert_or_assign(key, value);

  adAppData = ParseToADAppData(GetConfig("settings_recommend").value_or(""));
  CheckAppIconTexture();
  auto app_args = std::make_shared<RefreshADAppDataArgs>();
  app_args->adApp = adAppData;
  GameResponse::Data::onRefreshADAppData.Raise(app_args);
  GameResponse::Data::onAfterRefreshADAppData.Raise(app_args);

  // Set before the last event below is raised, so that its listeners find isReceivedConfig true.
  m_isReceivedConfig = true;
  // A missing or unreadable value falls back to 0 and so gives true; another number, such as 1,
  // gives false.
  const bool b2b = Game::ParseHelper::TryParseInt(GetConfig("max_b2b_switch").value_or(""), 0) == 0;
  if (auto sdk = SDK::SDKManager::Instance()) sdk->SetB2BFlag(b2b);
  GameResponse::Common::onRefreshNetGlobalConfig.Raise(std::make_shared<RefreshNetGlobalConfigArgs>());
}

void ServerConfig::CheckAppIconTexture() const {
  const std::filesystem::path folder = PathDefine::ADAppIconFoldPath();
  std::error_code error;
  if (!std::filesystem::is_directory(folder, error)) return;
  std::string keep;
  if (adAppData) {
    const std::string& url = adAppData->icon_url;
    // The name is what follows the last slash, or the whole text without one: "a/b/icon.png" keeps
    // "icon.png".
    keep = url.substr(url.find_last_of('/') == std::string::npos ? 0 : url.find_last_of('/') + 1);
  }
  for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
    if (!entry.is_regular_file(error)) continue;
    // An empty name means that no icon is current, and then every regular file goes. Subfolders
    // are skipped above.
    if (keep.empty() || entry.path().filename().string() != keep) std::filesystem::remove(entry.path(), error);
  }
}

std::optional<std::vector<int>> ServerConfig::GetFirebase_Ints(const std::string& key) {
  if (const auto found = m_FirebaseEventConfig.m_ConfigDic_int.find(key);
      found != m_FirebaseEventConfig.m_ConfigDic_int.end()) {
    return found->second;
  }
  const std::string text = ExtraConfigManager::Instance()->GetConfigStr_NoSubKey(key).value_or("");
  std::vector<int> numbers;
  for (std::string_view part : Split(text, ';')) {
    if (part.empty()) continue;
    // The lowest int marks an unreadable part. It is written as a subtraction because 2147483648
    // does not fit an int.
    constexpr int kNotANumber = -2147483647 - 1;
    const int number = Game::ParseHelper::TryParseInt(part, kNotANumber);
    if (number != kNotANumber) numbers.push_back(number);
  }
  // An empty outcome is not cached, so the next call reads the configuration again. A text of
  // "5;3;x;3" is cached as 3, 3, 5: the unreadable part is dropped and duplicates stay.
  if (numbers.empty()) return std::nullopt;
  std::sort(numbers.begin(), numbers.end());
  m_FirebaseEventConfig.m_ConfigDic_int[key] = numbers;
  return numbers;
}

}  // namespace Tessary
