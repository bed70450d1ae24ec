/*
 * Upgrades a proxy's data version one step at a time and moves record text between a preference, a
 * file and the templates in the header. The readers turn each kind of failure into nullopt, which
 * lets LoadObjFromArchiveData fall through from the preference to the file. The writer encrypts
 * once and stores the same text in both places.
 */
#include "data/proxies/vital_data_proxy.h"

#include "common/prefs/game_prefs.h"
#include "data/files/file_util.h"
#include "engine/core/log.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"

namespace Tessary::FD {

int VitalDataProxy::GetDataVersion() const { return Game::GamePrefs::GetInt(GetDataVersionPrefKey(), 1); }

void VitalDataProxy::SetDataVersion(int version) { Game::GamePrefs::SetInt(GetDataVersionPrefKey(), version); }

// typeid(*this) names the most derived class, so each subclass gets its own version key; renaming
// a class therefore loses its stored version, which then reads as 1.
std::string VitalDataProxy::GetDataVersionPrefKey() const {
  return "__" + Game::ShortTypeName(typeid(*this)) + "Version";
}

bool VitalDataProxy::DoPatch(int, int, std::string&) { return true; }

void VitalDataProxy::CheckVersion() {
  const int origin = GetDataVersion();
  const std::string name = Game::ShortTypeName(typeid(*this));
  // With 1 stored and 3 defined, this runs 1 to 2, then 2 to 3. If the second step fails, 2 stays
  // stored and the next run resumes there.
  for (int v = origin; v < DefineVersion(); ++v) {
    std::string error;
    if (!DoPatch(v, v + 1, error)) {
      engine::LogError(
          "{} DoPatch Failed, oldVersion = {}, newVersion = {}, originVersion = {}, defineVersion = {}, error = {}",
          name, v, v + 1, origin, DefineVersion(), error);
      return;
    }
    engine::LogInfo(
        "<color=#FFFF88>{} DoPatch Success, oldVersion = {}, newVersion = {}, originVersion = {}, defineVersion = "
        "{}</color>",
        name, v, v + 1, origin, DefineVersion());
    // Saved after each step, so a finished patch is not applied again when a later one fails.
    Game::GamePrefs::SetInt(GetDataVersionPrefKey(), v + 1);
    Game::GamePrefs::Save();
  }
}

std::optional<std::string> VitalDataProxy::PrefText(std::string_view prefKey, bool isDecrypt) {
  std::string text = Game::GamePrefs::GetString(prefKey);
  if (text.empty()) return std::nullopt;
  if (!isDecrypt) return text;
  auto plain = Game::SExtensions::Decrypt(text, Game::SConfig::STRINGENCRYPTIONKEY);
  if (!plain || plain->empty()) return std::nullopt;
  return plain;
}

std::optional<std::string> VitalDataProxy::FileText(const std::string& filePath, bool isDecrypt) {
  if (!FileUtil::Exists(filePath)) return std::nullopt;
  auto text = FileUtil::ReadAllText(filePath);
  if (!text || text->empty()) return std::nullopt;
  if (!isDecrypt) return text;
  auto plain = Game::SExtensions::Decrypt(*text, Game::SConfig::STRINGENCRYPTIONKEY);
  if (!plain || plain->empty()) return std::nullopt;
  return plain;
}

void VitalDataProxy::WriteArchiveText(const std::string& json, std::string_view prefKey, const std::string& path,
                                      bool isEncrypt, bool immediately) {
  // Empty text is dropped, so it cannot overwrite a stored record.
  if (json.empty()) return;
  const std::string text = isEncrypt ? Game::SExtensions::Encrypt(json, Game::SConfig::STRINGENCRYPTIONKEY) : json;
  if (!prefKey.empty()) {
    Game::GamePrefs::SetString(prefKey, text);
    // The flag only flushes the preference; the file is written in either case.
    if (immediately) Game::GamePrefs::Save();
  }
  FileUtil::WriteAllText(path, text);
}

void VitalDataProxy::DeleteArchivePref(std::string_view prefKey) {
  Game::GamePrefs::SetString(prefKey, "");
  Game::GamePrefs::DeleteKey(prefKey);
}

void VitalDataProxy::LogParseFailure(const std::string& type, const std::string& message) {
  engine::LogError("Parse {} failed: {}", type, message);
}

}  // namespace Tessary::FD
