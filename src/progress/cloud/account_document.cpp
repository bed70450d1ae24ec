#include "progress/cloud/account_document.h"

#include <limits>

#include "engine/core/log.h"
#include "framework/time/time_zone.h"
#include "progress/save/local_timestamp.h"

namespace Tessary::Account {
namespace {

using Keys = AccountDocumentKeys;

std::optional<int> WholeNumber(const Game::JsonValue& value) {
  std::optional<int64_t> number;
  if (value.IsNumber()) {
    number = value.GetInt64();
  } else if (const std::string* text = value.GetString()) {
    number = LocalTimestamp::TryParseSeconds(*text);
  }
  if (!number || *number < std::numeric_limits<int>::min() || *number > std::numeric_limits<int>::max()) {
    return std::nullopt;
  }
  return static_cast<int>(*number);
}

/// The store's UTC seconds as whole seconds of local time, the form of every other timestamp.
std::optional<std::string> LocalServerTime(const Game::JsonValue& value) {
  const std::optional<int64_t> utc = LocalTimestamp::TryParseSeconds(value.ToText());
  if (!utc) return std::nullopt;
  return LocalTimestamp::TextOf(YTime::ToLocalTime(YTime::DateTime::FromUnixSeconds(*utc)));
}

}  // namespace

std::optional<std::string> AccountDocument::ReadPicTime(const Game::JsonValue& value, bool expandText) {
  const Game::JsonValue* entry = &value;
  Game::JsonValue expanded;
  if (const std::string* text = value.GetString(); text && expandText) {
    auto parsed = Game::JsonValue::Parse(*text);
    if (!parsed) return std::nullopt;
    expanded = std::move(*parsed);
    entry = &expanded;
  }
  if (!entry->IsObject() || entry->members().empty()) return std::nullopt;
  std::string time;
  if (const Game::JsonValue* own = entry->Find(Keys::PicListPicTimeStampKey)) {
    time = own->ToText();
  } else {
    const Game::JsonMember& first = entry->members().front();
    if (!first.key.empty() && first.value.IsObject()) {
      if (const Game::JsonValue* inner = first.value.Find(Keys::PicListPicTimeStampKey)) time = inner->ToText();
    }
  }
  if (time.empty()) return std::nullopt;
  return time;
}

bool AccountDocument::ReadOtherMembers(const Game::JsonValue& document, AccountGameInfo& info) {
  if (!document.IsObject()) return false;
  if (const Game::JsonValue* days = document.Find(Keys::ActivityDayKey); days && !days->IsNull()) {
    const std::optional<int> count = WholeNumber(*days);
    if (!count) {
      engine::LogWarning("account document: activityDay is no whole number");
      return false;
    }
    info.ActivityDay = *count;
  }
  if (const Game::JsonValue* registered = document.Find(Keys::RegisterTimestampKey);
      registered && !registered->IsNull()) {
    info.RegisterTimeStamp = registered->ToText();
  }
  if (const Game::JsonValue* time = document.Find(Keys::ServerTimeKey); time && !time->IsNull()) {
    info.ServerTimeStamp = LocalServerTime(*time);
  }
  if (const Game::JsonValue* level = document.Find(Keys::UserLevelInfoKey); level && !level->IsNull()) {
    info.LvInfo = level->Dump();
  }
  return true;
}

std::shared_ptr<AccountGameInfo> AccountDocument::ParseAccountGameInfo(const Game::JsonValue& document) {
  auto info = std::make_shared<AccountGameInfo>();
  if (const Game::JsonValue* pictures = document.Find(Keys::PicListNameKey)) {
    for (const Game::JsonMember& member : pictures->members()) {
      if (auto time = ReadPicTime(member.value, false)) info->PicList.push_back({member.key, *time});
    }
  }
  if (!ReadOtherMembers(document, *info)) return nullptr;
  engine::LogInfo("account sync complete: {}", info->PicList.size());
  return info;
}

}  // namespace Tessary::Account
