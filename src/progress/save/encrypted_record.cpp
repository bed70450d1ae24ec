/*
 * Moves a record's JSON to and from its encrypted text, for the `Load` and `Save` templates that
 * do the JSON conversion.
 */
#include "progress/save/encrypted_record.h"

#include "common/prefs/game_prefs.h"
#include "data/files/file_util.h"
#include "engine/core/log.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"

namespace Tessary::FD {

std::optional<std::string> EncryptedRecord::ReadPlainText(std::string_view prefKey, const std::string& path) {
  std::string text = Game::GamePrefs::GetString(prefKey);
  // Only emptiness sends the read to the file: preference text that does not decrypt gives none
  // without trying it.
  if (text.empty() && FileUtil::Exists(path)) text = FileUtil::ReadAllText(path).value_or(std::string());
  if (text.empty()) return std::nullopt;
  auto plain = Game::SExtensions::Decrypt(text, Game::SConfig::STRINGENCRYPTIONKEY);
  if (!plain || plain->empty()) return std::nullopt;
  return plain;
}

void EncryptedRecord::SaveText(const std::string& json, std::string_view prefKey, const std::string& path) {
  // Leaves the last saved text in both places.
  if (json.empty()) return;
  const std::string text = Game::SExtensions::Encrypt(json, Game::SConfig::STRINGENCRYPTIONKEY);
  Game::GamePrefs::SetString(prefKey, text);
  FileUtil::WriteAllText(path, text);
}

void EncryptedRecord::LogParseFailure(std::string_view failure, const std::string& message) {
  engine::LogError("{}{}", failure, message);
}

}  // namespace Tessary::FD
