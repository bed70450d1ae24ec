/*
 * Turns the SDK's link text into a map of properties and remembers the texts already taken. At
 * start-up the stored texts are loaded before the SDK callback is added, so that an arriving link
 * is compared with the full list. Both the callback and a property lookup lead to
 * `CheckIsLoadedData`, which hands an unknown link to `Parse`; there the map is filled, the text
 * recorded and the list saved.
 */
#include "device/links/deep_link_manager.h"

#include <algorithm>

#include "common/prefs/game_prefs.h"
#include "engine/core/log.h"
#include "framework/json/json_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlank = " \t\r\n\f\v";
  const size_t first = text.find_first_not_of(kBlank);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlank) - first + 1);
}

/// The non-empty pieces of `text` between the separators.
std::vector<std::string_view> Pieces(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  size_t start = 0;
  while (start <= text.size()) {
    // Without a further separator `find` gives npos, which `min` turns into the end of the text;
    // `start` then passes the end and the loop stops. "a,,b" gives "a" and "b".
    const size_t end = std::min(text.find(separator, start), text.size());
    if (end > start) pieces.push_back(text.substr(start, end - start));
    start = end + 1;
  }
  return pieces;
}

}  // namespace

void DeepLinkManager::OnInit() {
  m_isLoadedData = false;
  LoadData();
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->OnDeferredDeepLinkCallBack.Add(this, &DeepLinkManager::OnDeferredDeepLinkCallBack);
  }
}

void DeepLinkManager::LoadData() {
  m_deepLinkStringList.clear();
  const std::string text = Game::GamePrefs::GetString(kSaveKey);
  if (text.empty()) return;
  auto list = Game::JsonHelper::ToObject<std::vector<std::string>>(text);
  if (!list) {
    engine::LogError("__LoadData DeepLinkSaveData failed: {}", list.message());
    return;
  }
  // The read can succeed and still hold no value; the list then stays empty, as cleared above.
  if (*list) m_deepLinkStringList = std::move(**list);
}

void DeepLinkManager::SaveData() {
  const std::string json = Game::JsonHelper::ToJson(m_deepLinkStringList);
  if (json.empty()) return;
  Game::GamePrefs::SetString(kSaveKey, json);
  Game::GamePrefs::Save();
}

void DeepLinkManager::OnDeferredDeepLinkCallBack(const std::string&) { CheckIsLoadedData(); }

void DeepLinkManager::CheckIsLoadedData() {
  if (m_isLoadedData) return;
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  if (!sdk) return;
  const std::string link = sdk->GetDeepLinkInfo();
  // A known link leaves `m_isLoadedData` false, so a later call in the same run can still take a
  // different one.
  if (std::find(m_deepLinkStringList.begin(), m_deepLinkStringList.end(), link) != m_deepLinkStringList.end()) return;
  Parse(link);
}

void DeepLinkManager::Parse(const std::string& link) {
  if (link.empty()) return;
  const std::vector<std::string_view> properties = Pieces(link, ',');
  if (properties.empty()) return;
  m_dic.clear();
  for (std::string_view property : properties) {
    const std::vector<std::string_view> parts = Pieces(property, '=');
    // Empty pieces are already gone, so "a=" counts one part and "a=b=c" three, and both are
    // skipped, while "a==b" passes as a and b.
    if (parts.size() != 2) continue;
    const std::string key(Trim(parts[0]));
    if (key.empty()) continue;
    // `emplace` keeps the first value: "a=1,a=2" leaves a at 1 and logs the second.
    if (!m_dic.emplace(key, std::string(Trim(parts[1]))).second) {
      engine::LogError("DeepLink字符串中含有重复字段:{}", key);
    }
  }
  // The link counts as handled even if none of its pieces was a usable pair; only an empty text or
  // one of bare commas returns earlier, unrecorded.
  m_deepLinkStringList.push_back(link);
  m_isLoadedData = true;
  // Saved at once, so that a link handled in this run is not handled again after a restart.
  SaveData();
}

std::optional<std::string> DeepLinkManager::GetDeepLinkProperty(std::string_view key) {
  CheckIsLoadedData();
  const auto found = m_dic.find(std::string(key));
  if (found == m_dic.end()) return std::nullopt;
  return found->second;
}

}  // namespace Tessary
