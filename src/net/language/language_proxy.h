#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/proxies/data_proxy.h"
#include "data/records/language_save_data.h"
#include "engine/core/device.h"
#include "engine/core/routine.h"

namespace Tessary {
struct FinishLoadLanguageConfigArgs;
}

namespace Tessary::FD {

/// Every text shown to the player, looked up by its English source text: the server table of the language, the
/// built-in table of the language, then the same two in English, then the key itself. The built-in tables come
/// from the resource "Data/Language"; the server tables are kept in "NetConfig/__LanguageDataProxy.cfg".
class LanguageProxy final : public DataProxy {
 public:
  static constexpr std::string_view kResourcePath = "Data/Language";
  static constexpr std::string_view kFileName = "__LanguageDataProxy";
  static constexpr float kRetryNoNetworkSeconds = 5.f;
  static constexpr float kRetryFailedSeconds = 30.f;

  ~LanguageProxy() override;

  void Init();
  void Load() override;
  void WriteToFile();

  engine::SystemLanguage currentLanguage() const { return m_CurrentLanguate; }
  std::string GetText(std::string_view key) const { return GetText(key, m_CurrentLanguate); }
  /// The text of `key` in the running proxy's language; before the data manager runs one, the key, which is the
  /// English text.
  static std::string Text(std::string_view key);
  std::string GetText(std::string_view key, engine::SystemLanguage language) const;
  /// The text of `key` in the built-in table of `language`, read from the resource for this one question; the key,
  /// which is the English text, when that table has none. For what shows before any proxy runs: the splash.
  static std::string BuiltinText(std::string_view key, engine::SystemLanguage language);
  /// The text of a format whose {0} is a count, filled in with `count`. A table may word a count of one apart, under
  /// the key followed by `kOneSuffix` ("Color pictures (one)": "Color {0} picture"); other counts, and languages
  /// whose tables have no such entry, use the key's own text.
  std::string GetCountText(std::string_view key, int64_t count) const;
  static constexpr std::string_view kOneSuffix = " (one)";

  /// Reads a built-in table document: language name -> {source text: translation}.
  void LoadBuiltinTables(std::string_view json);
  /// Merges one server table into the stored ones and writes the file.
  void MergeServerTable(engine::SystemLanguage language, const std::string& version,
                        const std::map<std::string, std::string>& texts);
  const LanguageSaveData& saveData() const { return m_SaveData; }

 private:
  void LoadBuiltinLanguageDic();
  /// Asks for the server table of the device's language until the server answers, once a run.
  void RequestLanguageConfig();
  void OnFinishLoadLanguageConfig(const std::shared_ptr<FinishLoadLanguageConfigArgs>& args);
  /// The text of `key` in the language's own tables, the server's before the built-in one; none when neither has it.
  std::optional<std::string> FindText(std::string_view key, engine::SystemLanguage language) const;
  static std::optional<std::string> Lookup(const std::map<std::string, NetLanguageData>& tables,
                                           const std::string& language, std::string_view key);

  std::map<std::string, NetLanguageData> m_BuiltinLanguageDic;
  LanguageSaveData m_SaveData;
  engine::SystemLanguage m_CurrentLanguate = engine::SystemLanguage::English;
  engine::RoutineHandle m_requestRoutine;
};

}  // namespace Tessary::FD
