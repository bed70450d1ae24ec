/*
 * Keeps the link record as encrypted JSON in two places, a preference and a file, and answers
 * which event ids have been gathered. Load has to run first: until then the queries answer false
 * or an empty list, and WriteToFile does nothing.
 */
#include "net/content/facebook_link_data_proxy.h"

#include <algorithm>

#include "common/prefs/game_prefs.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "engine/core/log.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "framework/json/json_helper.h"

namespace Tessary::FD {

void FacebookLinkDataProxy::Load() {
  std::string text = Game::GamePrefs::GetString(kPrefKey);
  const std::string path = PathDefine::GetFackbookLinkDataPath();
  // The file is read when the preference is empty; otherwise the preference wins, even if its text
  // turns out to be unreadable.
  if (text.empty() && FileUtil::Exists(path)) text = FileUtil::ReadAllText(path).value_or("");
  if (!text.empty()) {
    const std::string plain = Game::SExtensions::Decrypt(text, Game::SConfig::STRINGENCRYPTIONKEY).value_or("");
    auto record = Game::JsonHelper::ToObject<FacebookLinkSaveData>(plain);
    if (!record) {
      engine::LogWarning("Parse FackbookLinkSaveData failed: {}", record.message());
    } else if (*record) {
      m_SaveData = std::move(**record);
    }
  }
  // Missing or unreadable data ends as an empty record. On a repeated Load the record already held
  // stays instead.
  if (!m_SaveData) m_SaveData.emplace();
  m_IsDone = true;
}

void FacebookLinkDataProxy::WriteToFile() {
  if (!m_SaveData) return;
  // Both places get the same text, encrypted with the key that Load decrypts with.
  const std::string text =
      Game::SExtensions::Encrypt(Game::JsonHelper::ToJson(*m_SaveData), Game::SConfig::STRINGENCRYPTIONKEY);
  Game::GamePrefs::SetString(kPrefKey, text);
  Game::GamePrefs::Save();
  FileUtil::WriteAllText(PathDefine::GetFackbookLinkDataPath(), text);
}

bool FacebookLinkDataProxy::IsExistGatheredEvent(std::string_view eventId) const {
  if (!m_SaveData) return false;
  return std::any_of(m_SaveData->dataList.begin(), m_SaveData->dataList.end(),
                     [&](const FacebookLinkData& link) { return link.eventId == eventId && link.isGathered; });
}

// Not the opposite of IsExistGatheredEvent: an unknown id makes both false.
bool FacebookLinkDataProxy::IsCanGatherReward(std::string_view eventId) const {
  if (!m_SaveData) return false;
  return std::any_of(m_SaveData->dataList.begin(), m_SaveData->dataList.end(),
                     [&](const FacebookLinkData& link) { return link.eventId == eventId && !link.isGathered; });
}

// Ids come in the order of dataList, and one gathered twice appears twice.
std::vector<std::string> FacebookLinkDataProxy::GetGatheredEventList() const {
  std::vector<std::string> ids;
  if (!m_SaveData) return ids;
  for (const FacebookLinkData& link : m_SaveData->dataList) {
    if (link.isGathered) ids.push_back(link.eventId);
  }
  return ids;
}

}  // namespace Tessary::FD
