/*
 * Answers text lookups from two sets of tables keyed by language name: one saved from the server
 * and one built into the game. Init loads the built-in set and subscribes to the server's event;
 * Load then reads the saved file and starts the request. Answers arrive through the event, are
 * merged into the saved set and written back to disk. A lookup tries saved before built-in, then
 * the same in English, and at last returns the key itself.
 */
#include "net/language/language_proxy.h"

#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "engine/core/log.h"
#include "engine/io/resources.h"
#include "engine/io/text_asset.h"
#include "framework/json/json_helper.h"
#include "framework/json/json_value.h"
#include "framework/text/text_format.h"
#include "net/api/net_config_data_loader.h"
#include "net/api/request_until_answered.h"
#include "net/records/temp_config_records.h"

namespace Tessary::FD {
namespace {

constexpr std::string_view kEnglish = "English";

// Both sets of tables use this name as their map key, so storing and looking up must go through it
// alike.
std::string LanguageName(engine::SystemLanguage language) {
  return std::string(engine::Device::LanguageName(language));
}

/// Backslash + "n" in a stored text is a line break.
std::string WithLineBreaks(std::string text) {
  // The search goes on one past the match because the two characters have become one, so the next
  // unread character is at `at + 1`.
  for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1)) {
    text.replace(at, 2, "\n");
  }
  return text;
}

}  // namespace

std::string LanguageProxy::Text(std::string_view key) {
  const LanguageProxy* running = RunningProxy<LanguageProxy>::Get();
  return running ? running->GetText(key) : std::string(key);
}

// Works without a running proxy by reading the resource itself, and parses the whole file on each
// call. It has no English fallback: a missing key comes back unchanged.
std::string LanguageProxy::BuiltinText(std::string_view key, engine::SystemLanguage language) {
  auto asset = engine::Resources::Load<engine::TextAsset>(kResourcePath);
  if (!asset) return std::string(key);
  const std::string text(asset->Text());
  engine::Resources::Unload(kResourcePath);
  auto document = Game::JsonValue::Parse(text);
  if (!document || !document->IsObject()) return std::string(key);
  for (const Game::JsonMember& member : document->members()) {
    // A language name that does not parse matches no language here, whereas LoadBuiltinTables
    // files such a table under English.
    if (engine::Device::ParseLanguage(member.key) != language || !member.value.IsObject()) continue;
    for (const Game::JsonMember& entry : member.value.members()) {
      if (entry.key != key) continue;
      const std::string* translated = entry.value.GetString();
      return WithLineBreaks(translated ? *translated : entry.value.ToText());
    }
  }
  return std::string(key);
}

// Undoes the subscription made in Init; otherwise the event could call into a destroyed object.
LanguageProxy::~LanguageProxy() { GameResponse::NetLoad::onFinishLoadLanguageConfig.RemoveAll(this); }

void LanguageProxy::Init() {
  m_CurrentLanguate = engine::Device::Language();
  LoadBuiltinLanguageDic();
  GameResponse::NetLoad::onFinishLoadLanguageConfig.Add(this, &LanguageProxy::OnFinishLoadLanguageConfig);
}

void LanguageProxy::LoadBuiltinLanguageDic() {
  auto asset = engine::Resources::Load<engine::TextAsset>(kResourcePath);
  if (!asset) return;
  // Copied before the asset is unloaded, so that parsing does not rely on the asset's memory.
  const std::string text(asset->Text());
  engine::Resources::Unload(kResourcePath);
  LoadBuiltinTables(text);
}

void LanguageProxy::LoadBuiltinTables(std::string_view json) {
  auto document = Game::JsonValue::Parse(json);
  if (!document || !document->IsObject()) {
    engine::LogError("LanguageProxy: the built-in language tables do not read: {}",
                     document ? std::string("not an object") : document.message());
    // A document that does not read leaves no built-in texts, even if some were loaded before;
    // lookups then have the saved tables alone.
    m_BuiltinLanguageDic.clear();
    return;
  }
  for (const Game::JsonMember& member : document->members()) {
    const auto language = engine::Device::ParseLanguage(member.key);
    const std::string name = LanguageName(language.value_or(engine::SystemLanguage::English));
    if (!member.value.IsObject()) continue;
    NetLanguageData table;
    for (const Game::JsonMember& entry : member.value.members()) {
      if (entry.key.empty()) {
        engine::LogWarning("本地多语言包存在null的语言key值 , language = {}", member.key);
        continue;
      }
      // The first entry for a key wins and later ones are dropped with a warning. The same holds
      // for whole tables of one language below, so the order in the document decides.
      if (table.dic.contains(entry.key)) {
        engine::LogWarning("本地多语言包存在相同的语言key值 , language = {}, key = {}", member.key, entry.key);
        continue;
      }
      const std::string* translated = entry.value.GetString();
      table.dic.emplace(entry.key, translated ? *translated : entry.value.ToText());
    }
    if (m_BuiltinLanguageDic.contains(name)) {
      engine::LogWarning("本地多语言包存在相同的语言种类 , language = {}", member.key);
      continue;
    }
    m_BuiltinLanguageDic.emplace(name, std::move(table));
  }
}

void LanguageProxy::Load() {
  const std::string path = PathDefine::GetNetConfigPath(kFileName);
  // Stays empty when the file is missing, cannot be read or does not parse. All three cases start
  // from empty save data, which makes the request below ask with version "-1".
  std::optional<LanguageSaveData> stored;
  if (FileUtil::Exists(path)) {
    if (auto text = FileUtil::ReadAllText(path)) {
      auto parsed = Game::JsonHelper::ToObject<LanguageSaveData>(*text);
      if (parsed) {
        stored = std::move(*parsed);
      } else {
        engine::LogError("LanguageProxy.LoadFromFile error:{}", parsed.message());
      }
    }
  }
  if (stored) {
    m_SaveData = std::move(*stored);
    m_SaveData.CheckVersion();
  } else {
    m_SaveData = LanguageSaveData();
  }
  engine::LogInfo("当前语言: {}, m_BuiltinLanguageDic.count = {}", LanguageName(m_CurrentLanguate),
                  m_BuiltinLanguageDic.size());
  // Comes after the save data is in place, since the request takes its version from there.
  RequestLanguageConfig();
  // Set without waiting for the server; until an answer arrives, texts come from the saved and
  // built-in tables.
  m_IsDone = true;
}

void LanguageProxy::RequestLanguageConfig() {
  // One request routine at a time: a second call while it runs changes nothing.
  if (m_requestRoutine.Running()) return;
  const engine::SystemLanguage language = engine::Device::Language();
  std::string version = "-1";
  auto stored = m_SaveData.languageDic.find(LanguageName(language));
  // A stored table without texts counts as none, so its version is not sent and the request is
  // forced.
  if (stored != m_SaveData.languageDic.end() && !stored->second.dic.empty()) version = stored->second.languageVersion;
  const bool force = version == "-1";
  // Language and version are copied into the call, so repeated tries ask for the same ones even if
  // the device language changes meanwhile.
  RepeatedRequest ask = [this, language, version, force](std::function<void(NetLoadResponseType)> answer) {
    NetConfigDataLoader::Instance()->RequestLanguageConfig(
        language, version, force, NetConfigDataLoader::ResultCallback(this, std::move(answer)));
  };
  m_requestRoutine = engine::Routines::Start(RequestUntilAnswered("Language", engine::Seconds(kRetryNoNetworkSeconds),
                                                                  engine::Seconds(kRetryFailedSeconds), ask),
                                             engine::Ref<engine::Object>(this));
}

void LanguageProxy::OnFinishLoadLanguageConfig(const std::shared_ptr<FinishLoadLanguageConfigArgs>& args) {
  if (!args || !args->config) return;
  MergeServerTable(args->languageKey, args->config->version, args->config->dic);
}

void LanguageProxy::MergeServerTable(engine::SystemLanguage language, const std::string& version,
                                     const std::map<std::string, std::string>& texts) {
  // Leaves before the version is touched, so an answer without texts does not mark the saved table
  // as newer.
  if (texts.empty()) return;
  const std::string name = LanguageName(language);
  NetLanguageData& table = m_SaveData.languageDic[name];
  if (!version.empty()) table.languageVersion = version;
  int added = 0, updated = 0;
  for (const auto& [key, text] : texts) {
    // Keys the answer does not mention stay. With a and b stored, an answer with b and c counts
    // one added and one updated, three in total.
    auto [it, inserted] = table.dic.insert_or_assign(key, text);
    ++(inserted ? added : updated);
  }
  engine::LogInfo("更新多语言{}, 本次新增{}条, 更新{}条, 语言包总共{}条数据", name, added, updated, table.dic.size());
  WriteToFile();
}

void LanguageProxy::WriteToFile() {
  const std::string json = Game::JsonHelper::ToJson(m_SaveData);
  // Leaves the existing file as it is instead of replacing it with nothing.
  if (json.empty()) {
    engine::LogWarning("LanguageProxy.WriteToFile error:{}", "empty text");
    return;
  }
  FileUtil::WriteAllText(PathDefine::GetNetConfigPath(kFileName), json);
}

// A stored empty text still counts as found; no value means that the language or the key is
// missing.
std::optional<std::string> LanguageProxy::Lookup(const std::map<std::string, NetLanguageData>& tables,
                                                 const std::string& language, std::string_view key) {
  auto table = tables.find(language);
  if (table == tables.end()) return std::nullopt;
  auto text = table->second.dic.find(std::string(key));
  if (text == table->second.dic.end()) return std::nullopt;
  return text->second;
}

std::optional<std::string> LanguageProxy::FindText(std::string_view key, engine::SystemLanguage language) const {
  const std::string name = LanguageName(language);
  std::optional<std::string> found = Lookup(m_SaveData.languageDic, name, key);
  return found ? found : Lookup(m_BuiltinLanguageDic, name, key);
}

std::string LanguageProxy::GetText(std::string_view key, engine::SystemLanguage language) const {
  if (key.empty()) return std::string(key);
  std::optional<std::string> found = FindText(key, language);
  // English is tried after both sets have failed for the wanted language, so a built-in text in
  // that language is preferred to a newer English one from the server.
  if (!found && language != engine::SystemLanguage::English) found = FindText(key, engine::SystemLanguage::English);
  return WithLineBreaks(found ? *found : std::string(key));
}

std::string LanguageProxy::GetCountText(std::string_view key, int64_t count) const {
  // Zero and all other counts use the general wording.
  if (count == 1) {
    // The wording for one comes from the language that words the key, so that no text mixes two languages.
    const engine::SystemLanguage language =
        FindText(key, m_CurrentLanguate) ? m_CurrentLanguate : engine::SystemLanguage::English;
    // If this language words the key but has no form for one, the general wording below is used;
    // the English form is not tried.
    if (std::optional<std::string> one = FindText(std::string(key) + std::string(kOneSuffix), language)) {
      return Game::FormatText(WithLineBreaks(*one), count);
    }
  }
  return Game::FormatText(GetText(key), count);
}

}  // namespace Tessary::FD
