#include "common/prefs/game_prefs.h"

#include "engine/core/log.h"
#include "engine/io/preferences.h"
#include "framework/extensions/y_tools.h"
#include "platform/sdk/sdk_manager.h"

namespace Game {
namespace {

constexpr int kTrue = 1;
constexpr int kFalse = 0;

/// Writes a text that an earlier install left in the engine's preferences into the SDK's store, and tells whether
/// the store now holds it: only then may the old copy go, or a store that keeps nothing would lose the only one.
bool MovedToSdk(SDK::SDKManager& sdk, const std::string& key, const std::string& value) {
  sdk.SetSqliteString(key, value);
  const std::string absent = value + "\x01";  // Differs from `value`, so an absent key cannot pass for it.
  return sdk.GetSqliteString(key, absent) == value;
}

}  // namespace

std::string GamePrefs::GetString(std::string_view key, std::string_view fallback) {
  const std::string name(key);
  const std::string otherwise(fallback);
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  std::string value = sdk ? sdk->GetSqliteString(name, otherwise) : otherwise;
  if (value == fallback && engine::Preferences::HasKey(key)) {
    value = engine::Preferences::GetString(key, fallback);
    if (sdk && MovedToSdk(*sdk, name, value)) engine::Preferences::DeleteKey(key);
  }
  return value;
}

void GamePrefs::SetString(std::string_view key, std::string_view value) {
  if (!YTools::IsMainThread()) return;
  ++mTextWrites;
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->SetSqliteString(std::string(key), std::string(value));
  }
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
