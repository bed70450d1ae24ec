/*
 * Keeps configuration text in two maps, one by key and sub-key and one by key alone. Built-in
 * defaults fill them first, and each SDK delivery then overwrites only the entries it names, so
 * the rest keep their earlier values. Listeners are told after both steps. Values stay as text and
 * are parsed on each read.
 */
#include "net/config/extra_config_manager.h"

#include <algorithm>
#include <limits>

#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "engine/core/log.h"
#include "framework/text/parse_helper.h"

namespace Tessary {

namespace {

struct DefaultEntry {
  const char* key;
  const char* subKey;
  const char* value;
};

constexpr DefaultEntry kDefaults[] = {
    {"AdControl", "Switch", "0"},          {"AdControl", "FirstPic", "1"},
    {"AdControl", "OnTime", "300"},        {"AdControl", "StartPic", "1"},
    {"AdControl", "OffTime", "300"},       {"AdControl", "Entry", "0"},
    {"RewardAdControl", "Switch", "1"},    {"RewardAdControl", "Time", "30"},
    {"PopupAdControl", "Switch", "1"},     {"PopupAdControl", "OnTime", "240"},
    {"PopupAdControl", "PaintTime", "90"}, {"PopupAdControl", "Times", "2"},
    {"PopupAdControl", "Duration", "10"},  {"Rate", "RateSwitch", "0"},
    {"Rate", "FirstRate", "10"},           {"Rate", "LoopRate", "5"},
};

bool IsGroupedKey(std::string_view key) {
  return std::find(std::begin(ExtraConfigManager::kGroupedKeys), std::end(ExtraConfigManager::kGroupedKeys), key) !=
         std::end(ExtraConfigManager::kGroupedKeys);
}

// Leaves `result` alone when the text is missing, empty or unreadable, so callers preset it with
// their own default.
template <typename T>
void ParseInto(const std::optional<std::string>& text, T& result) {
  if (!text || text->empty()) return;
  if constexpr (std::is_same_v<T, int>) {
    // The smallest int marks a failed parse, so that one number cannot be delivered as a value.
    constexpr int kNone = std::numeric_limits<int>::min();
    if (const int value = Game::ParseHelper::TryParseInt(*text, kNone); value != kNone) result = value;
  } else {
    const float none = std::numeric_limits<float>::quiet_NaN();
    // NaN never equals itself, so this comparison is false exactly when the parse gave NaN.
    if (const float value = Game::ParseHelper::TryParseFloat(*text, none); value == value) result = value;
  }
}

}  // namespace

void ExtraConfigManager::OnInit() {
  // Defaults go in before the subscription, so a delivery always lands on top of them and is not
  // overwritten.
  InitDefaultConfig();
  SDK::SDKManager::onSDKReceiveServerConfig.Add(this, &ExtraConfigManager::OnSDKReceiveServerConfig);
}

void ExtraConfigManager::InitDefaultConfig() {
  for (const DefaultEntry& entry : kDefaults) m_AdConfig_SubKey_Dic[entry.key][entry.subKey] = entry.value;
  m_AdConfig_NoSubKey_Dic["noThanks_showtime"] = "0;2;1|2;4;2|4;60;3";
  RaiseRefresh(true);
}

// The flag tells listeners whether they see the built-in defaults or a delivery. With no listeners
// the arguments are not built.
void ExtraConfigManager::RaiseRefresh(bool isOnInitDefaultData) {
  if (!GameResponse::Common::onRefreshExtraConfig.HasHandlers()) return;
  auto args = std::make_shared<RefreshExtraConfigArgs>();
  args->isOnInitDefaultData = isOnInitDefaultData;
  GameResponse::Common::onRefreshExtraConfig(args);
}

void ExtraConfigManager::OnSDKReceiveServerConfig(const std::optional<SDK::StringMap>& map) {
  if (!map) return;
  engine::LogInfo("ExtraConfigManager: {} values delivered", map->size());
  for (const auto& [key, value] : *map) {
    if (value.empty()) continue;  // An empty value keeps the earlier one.
    // A grouped key goes only to the nested map, so the getters without a sub-key do not see its
    // delivered value.
    if (IsGroupedKey(key)) {
      ParseGrouped(key, value);
    } else {
      m_AdConfig_NoSubKey_Dic[key] = value;
    }
  }
  RaiseRefresh(false);
}

// Reads alternating sub-keys and values: "OnTime,240,Times,2" sets OnTime to 240 and Times to 2.
// Sub-keys not in the list keep their values.
void ExtraConfigManager::ParseGrouped(const std::string& key, const std::string& value) {
  std::vector<std::string> pieces;
  size_t start = 0;
  while (start <= value.size()) {
    const size_t comma = value.find(',', start);
    const std::string piece = value.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    // Empty pieces vanish before the count, so a trailing comma does no harm, but an empty value
    // shifts the pairing: "Times,,OnTime,240" leaves three pieces and is dropped.
    if (!piece.empty()) pieces.push_back(piece);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  if (pieces.empty() || pieces.size() % 2 != 0) return;  // A broken list is dropped whole.
  auto& subKeys = m_AdConfig_SubKey_Dic[key];
  for (size_t i = 0; i < pieces.size(); i += 2) subKeys[pieces[i]] = pieces[i + 1];
}

// None means the key or sub-key is empty or unknown. The text is returned as a copy, so a later
// delivery does not change it.
std::optional<std::string> ExtraConfigManager::GetConfigStr(std::string_view key, std::string_view subKey) const {
  if (key.empty() || subKey.empty()) return std::nullopt;
  auto group = m_AdConfig_SubKey_Dic.find(key);
  if (group == m_AdConfig_SubKey_Dic.end()) return std::nullopt;
  auto found = group->second.find(subKey);
  if (found == group->second.end()) return std::nullopt;
  return found->second;
}

std::optional<std::string> ExtraConfigManager::GetConfigStr_NoSubKey(std::string_view key) const {
  if (key.empty()) return std::nullopt;
  auto found = m_AdConfig_NoSubKey_Dic.find(key);
  if (found == m_AdConfig_NoSubKey_Dic.end()) return std::nullopt;
  return found->second;
}

void ExtraConfigManager::GetInt(std::string_view key, std::string_view subKey, int& result) const {
  ParseInto(GetConfigStr(key, subKey), result);
}

void ExtraConfigManager::GetInt_NoSubKey(std::string_view key, int& result) const {
  ParseInto(GetConfigStr_NoSubKey(key), result);
}

void ExtraConfigManager::GetFloat_NoSubKey(std::string_view key, float& result) const {
  ParseInto(GetConfigStr_NoSubKey(key), result);
}

}  // namespace Tessary
