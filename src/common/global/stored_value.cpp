#include "common/global/stored_value.h"

#include "common/prefs/game_prefs.h"
#include "framework/text/parse_helper.h"

namespace Tessary {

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
  return Game::ParseHelper::ParseStringToDateTime(Game::GamePrefs::GetString(key_, ""), now);
}

void StoredDate::Set(YTime::DateTime date) const {
  Game::GamePrefs::SetString(key_, Game::ParseHelper::ParseDateTimeToString(date));
}

}  // namespace Tessary
