#include "common/global/stored_value.h"

#include <map>

#include "common/prefs/game_prefs.h"
#include "framework/extensions/y_tools.h"
#include "framework/text/parse_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {
namespace {

/// A date's text as the main thread last read it from the SDK's store. The picture lists ask for a date for every
/// cell they show, and each read is a query of the store; the text is read again after any text is written through
/// the preferences, or when the SDK is another one.
struct KeptDate {
  std::string text;
  uint64_t writes = 0;
  engine::Ref<SDK::SDKManager> sdk;
};

std::string DateText(std::string_view key) {
  if (!Game::YTools::IsMainThread()) return Game::GamePrefs::GetString(key, "");
  static std::map<std::string, KeptDate, std::less<>> kept;
  const engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  const uint64_t writes = Game::GamePrefs::TextWrites();
  auto it = kept.find(key);
  if (it != kept.end() && it->second.writes == writes && it->second.sdk == sdk && sdk) return it->second.text;
  std::string text = Game::GamePrefs::GetString(key, "");
  // Only a date that the store holds is kept: one that an earlier install left in the engine's preferences is read
  // from there until it has moved into the store.
  if (!sdk || text.empty() || Game::GamePrefs::HasKey(key)) return text;
  kept.insert_or_assign(std::string(key), KeptDate{text, writes, sdk});
  return text;
}

}  // namespace

int StoredInt::Get() const { return Game::GamePrefs::GetInt(key_, fallback_); }
void StoredInt::Set(int value) const { Game::GamePrefs::SetInt(key_, value); }

bool StoredBool::Get() const { return Game::GamePrefs::GetBool(key_, fallback_); }
void StoredBool::Set(bool value) const { Game::GamePrefs::SetBool(key_, value); }

std::string StoredText::Get() const { return Game::GamePrefs::GetString(key_, fallback_); }
void StoredText::Set(std::string_view value) const { Game::GamePrefs::SetString(key_, value); }

std::optional<std::string> StoredOptionalText::Get() const {
  std::string text = Game::GamePrefs::GetString(key_, "");
  if (text.empty()) return std::nullopt;
  return text;
}

void StoredOptionalText::Set(const std::optional<std::string>& value) const {
  Game::GamePrefs::SetString(key_, value.value_or(""));
}

YTime::DateTime StoredDate::Get() const {
  const YTime::DateTime now = YTime::DateTime::Now();
  return Game::ParseHelper::ParseStringToDateTime(DateText(key_), now);
}

void StoredDate::Set(YTime::DateTime date) const {
  Game::GamePrefs::SetString(key_, Game::ParseHelper::ParseDateTimeToString(date));
}

}  // namespace Tessary
