#include "common/prefs/game_prefs.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "framework/util/y_tools.h"

namespace Game {
namespace {

constexpr int kTrue = 1;
constexpr int kFalse = 0;

}  // namespace

std::string GamePrefs::GetString(std::string_view key, std::string_view fallback) {
  // TODO: SDKManager::GetSqliteString: the SDK's store answers the text under the key, or the fallback.
  std::string value(fallback);
  if (value == fallback && engine::Preferences::HasKey(key)) {
    value = engine::Preferences::GetString(key, fallback);
    // TODO: SDKManager::SetSqliteString: writes the moved text (without the main-thread test of SetString); only
    // once the SDK's store holds it does engine::Preferences::DeleteKey(key) drop the old copy.
  }
  return value;
}

void GamePrefs::SetString(std::string_view key, std::string_view value) {
  if (!YTools::IsMainThread()) return;
  // TODO: SDKManager::SetSqliteString
  static_cast<void>(key);
  static_cast<void>(value);
}

int GamePrefs::GetInt(std::string_view key, int fallback) { return engine::Preferences::GetInt(key, fallback); }

void GamePrefs::SetInt(std::string_view key, int value) {
  if (YTools::IsMainThread()) engine::Preferences::SetInt(key, value);
}

bool GamePrefs::GetBool(std::string_view key, bool fallback) {
  return engine::Preferences::GetInt(key, fallback ? kTrue : kFalse) == kTrue;
}

void GamePrefs::SetBool(std::string_view key, bool value) {
  if (YTools::IsMainThread()) engine::Preferences::SetInt(key, value ? kTrue : kFalse);
}

bool GamePrefs::HasKey(std::string_view key) { return engine::Preferences::HasKey(key); }

void GamePrefs::DeleteKey(std::string_view key) { engine::Preferences::DeleteKey(key); }

void GamePrefs::Save() { mIsDirty = true; }

void GamePrefs::RealSave() {
  if (!mIsDirty) return;
  if (engine::Status saved = engine::Preferences::Save(); !saved) {
    engine::LogError("GamePrefs: {}", saved.message());
    return;  // Still marked, so the next full save tries again.
  }
  mIsDirty = false;
}

}  // namespace Game
