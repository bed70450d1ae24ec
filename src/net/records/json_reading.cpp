/*
 * Reads single members of a parsed JSON object as text, number, boolean, date or asset, and fills
 * a response record from an answer's envelope. The number and boolean readers all go through
 * GetKeyStrValue, so a value sent bare and the same value sent as a string are read alike. Missing
 * input ends in a default, an empty asset or none. Nothing is remembered between calls; results
 * leave through return values or the reference parameters.
 */
#include <algorithm>
#include <climits>

#include "engine/core/log.h"
#include "framework/text/parse_helper.h"
#include "net/records/net_config_data_json_parser.h"

namespace Tessary {

using Json = NetConfigDataJsonParser::Json;

std::optional<std::string> NetConfigDataJsonParser::GetKeyStrValue(const Json* dic, std::string_view key) {
  if (!dic || !dic->IsObject()) return std::nullopt;
  const Json* member = dic->Find(key);
  if (!member || member->IsNull()) return std::nullopt;
  return member->ToText();
}

int NetConfigDataJsonParser::GetKeyIntValue(const Json* dic, std::string_view key, int defaultValue) {
  const std::optional<std::string> text = GetKeyStrValue(dic, key);
  // The default stands in only for an absent value: with a default of 5, a missing member gives 5
  // but the text "abc" gives 0.
  return text ? Game::ParseHelper::TryParseInt(*text, 0) : defaultValue;
}

bool NetConfigDataJsonParser::GetKeyBoolValue(const Json* dic, std::string_view key, bool defaultValue) {
  const std::optional<std::string> text = GetKeyStrValue(dic, key);
  if (!text) return defaultValue;
  std::string lower = *text;
  // A JSON true has the text "True", hence the lowering. The parameter is unsigned char because
  // tolower is undefined for negative values. The number 1 reads as "1" and so as false, whatever
  // the default.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return lower == "true";
}

float NetConfigDataJsonParser::GetKeyFloatValue(const Json* dic, std::string_view key, float defaultValue) {
  const std::optional<std::string> text = GetKeyStrValue(dic, key);
  return text ? Game::ParseHelper::TryParseFloat(*text, 0) : defaultValue;
}

bool NetConfigDataJsonParser::ParseStrToDateTime(const std::optional<std::string>& str, YTime::DateTime& time) {
  // Set before the first check, so that every early return leaves the current moment behind.
  time = YTime::DateTime::Now();
  constexpr size_t kDateLength = 8;
  if (!str || str->size() < kDateLength) return false;
  const std::string_view text = *str;
  // INT_MIN marks a failed parse, as no text of four characters can produce it. "20240315" splits
  // into 2024, 3 and 15; whether these make a real day is left to FromParts.
  const int year = Game::ParseHelper::TryParseInt(text.substr(0, 4), INT_MIN);
  const int month = Game::ParseHelper::TryParseInt(text.substr(4, 2), INT_MIN);
  const int day = Game::ParseHelper::TryParseInt(text.substr(6, 2), INT_MIN);
  if (year == INT_MIN || month == INT_MIN || day == INT_MIN) return false;
  const std::optional<YTime::DateTime> date = YTime::DateTime::FromParts(year, month, day);
  if (!date) return false;
  time = *date;
  return true;
}

std::optional<std::string> NetConfigDataJsonParser::ParseFileNameFromUrlString(std::string_view text) {
  if (text.empty()) return std::nullopt;
  // The query goes first because it may hold slashes and dots itself: "img/cat.png?src=a/b.c" must
  // give "cat", not "b". A "?" in first place is kept.
  if (const size_t query = text.rfind('?'); query != std::string_view::npos && query > 0) text = text.substr(0, query);
  if (const size_t slash = text.find_last_of("/\\"); slash != std::string_view::npos) text = text.substr(slash + 1);
  // Only the last extension goes, so "cat.tar.gz" gives "cat.tar". A path ending in a slash gives
  // an empty text, not none.
  if (const size_t dot = text.rfind('.'); dot != std::string_view::npos) text = text.substr(0, dot);
  return std::string(text);
}

AssetInfo NetConfigDataJsonParser::GetPictureDataProperty(const Json* assets, std::string_view key) {
  if (!assets || !assets->IsObject()) return AssetInfo::Empty;
  const Json* entry = assets->Find(key);
  if (!entry || !entry->IsObject()) return AssetInfo::Empty;
  // Either text may be missing here and is then empty, while the newer form gives up without a
  // url.
  return {GetKeyStrValue(entry, "md5").value_or(""), GetKeyStrValue(entry, "url").value_or("")};
}

AssetInfo NetConfigDataJsonParser::GetPictureDataProperty_New(std::string_view picPath, const Json* assets,
                                                              std::string_view key) {
  if (!assets || !assets->IsObject()) return AssetInfo::Empty;
  const Json* entry = assets->Find(key);
  if (!entry || !entry->IsObject()) return AssetInfo::Empty;
  const std::optional<std::string> url = GetKeyStrValue(entry, "url");
  if (!url) return AssetInfo::Empty;
  constexpr std::string_view kVersionMark = "?ver=";
  constexpr size_t kPrefixLength = 4;  // A token-less url gives itself from its fifth character on.
  AssetInfo info;
  // "img/cat.png?ver=9f" gives "9f", and "img/cat.png" gives "cat.png". A url of four characters
  // or fewer leaves md5 at its default.
  if (const size_t mark = url->rfind(kVersionMark); mark != std::string::npos) {
    info.md5 = url->substr(mark + kVersionMark.size());
  } else if (url->size() > kPrefixLength) {
    info.md5 = url->substr(kPrefixLength);
  }
  // The parts are joined without a separator, so picPath must bring its own closing slash if one
  // is needed. The url keeps its "?ver=" part.
  info.url = std::string(picPath) + *url;
  return info;
}

void NetConfigDataJsonParser::ParsePicClassStringToInt(std::string_view text, std::vector<int>& list,
                                                       std::string_view picName) {
  size_t start = 0;
  for (;;) {
    const size_t comma = text.find(',', start);
    const std::string_view part =
        text.substr(start, comma == std::string_view::npos ? text.size() - start : comma - start);
    // The fallback -1 lets one test catch both unreadable and negative ids. "3,7,x,9" appends 3
    // and 7, logs and stops; what was appended stays.
    const int id = Game::ParseHelper::TryParseInt(part, -1);
    if (id < 0) {
      engine::LogError("pic {} classId is error, classStr = {}", picName, text);
      return;
    }
    list.push_back(id);
    if (comma == std::string_view::npos) return;
    start = comma + 1;
  }
}

bool NetConfigDataJsonParser::IsSafeName(std::string_view name) {
  // The length 3 is spelled out because a plain literal would end at the NUL and leave it
  // unsearched.
  return !name.empty() && name != "." && name != ".." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos;
}

void NetConfigDataJsonParser::ParseJsonToNetConfigDataResponse(std::string_view text, NetLoadResponse& response) {
  if (text.empty()) return;
  engine::Result<Json> parsed = Json::Parse(text);
  if (!parsed || !parsed->IsObject()) return;
  const Json& envelope = *parsed;
  if (const Json* code = envelope.Find("errorCode"); code && code->IsInteger()) {
    // Clamped before narrowing, so 5000000000 becomes INT_MAX instead of wrapping to some other
    // code.
    response.error_code = static_cast<int>(std::clamp<int64_t>(code->GetInt64().value_or(-1), INT_MIN, INT_MAX));
  }
  if (const Json* message = envelope.Find("errorMsg")) response.error_msg = message->ToText();
  // A null counts as absent, so response.data keeps what it held.
  if (const Json* data = envelope.Find("data"); data && !data->IsNull()) response.data = *data;
  if (const Json* utc = envelope.Find("utcTime")) response.utcTime = Game::ParseHelper::TryParseUlong(utc->ToText(), 0);
  if (const Json* stamp = envelope.Find("utcMTime")) {
    response.isUtcMTimeValid = true;
    response.utcMTime = Game::ParseHelper::TryParseLong(stamp->ToText(), 0);
  }
  if (const Json* cost = envelope.Find("serverCostTime")) response.serverCostTime = cost->ToText();
}

}  // namespace Tessary
