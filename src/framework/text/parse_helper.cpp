/*
 * Reads numbers, dates and JSON from text, writes dates back, and splits, joins and
 * percent-encodes strings. The number parsers share `ParseWhole`, which takes a number only when
 * nothing but blanks surrounds it, and report failure through the caller's fallback or an empty
 * optional. `ParseStringToDateTime` builds on the same integer parser: an unreadable part becomes
 * 0 and is left to the calendar check.
 */
#include "framework/text/parse_helper.h"

#include <charconv>
#include <cmath>

#include "engine/core/log.h"
#include "framework/extensions/y_tools.h"

namespace Game {
namespace {

std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

template <typename T>
std::optional<T> ParseWhole(std::string_view text) {
  text = Trim(text);
  // `std::from_chars` does not accept a leading '+'.
  if (text.starts_with('+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // Both a leftover and an overflow count as failure: "12abc" and, for an `int`, "3000000000" give
  // none.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  // `std::from_chars` also reads "inf" and "nan" as floating-point values, which are refused here.
  if constexpr (std::is_floating_point_v<T>) {
    if (!std::isfinite(value)) return std::nullopt;
  }
  return value;
}

}  // namespace

int ParseHelper::TryParseInt(std::string_view text, int fallback) { return ParseWhole<int>(text).value_or(fallback); }
std::optional<int> ParseHelper::ParseInt(std::string_view text) { return ParseWhole<int>(text); }
int64_t ParseHelper::TryParseLong(std::string_view text, int64_t fallback) {
  return ParseWhole<int64_t>(text).value_or(fallback);
}
uint64_t ParseHelper::TryParseUlong(std::string_view text, uint64_t fallback) {
  // An unsigned type accepts no minus sign, so "-1" gives the fallback instead of wrapping round.
  return ParseWhole<uint64_t>(text).value_or(fallback);
}
float ParseHelper::TryParseFloat(std::string_view text, float fallback) {
  return ParseWhole<float>(text).value_or(fallback);
}
double ParseHelper::TryParseDouble(std::string_view text, double fallback) {
  return ParseWhole<double>(text).value_or(fallback);
}

YTime::DateTime ParseHelper::TryParseDateTime(std::string_view text, YTime::DateTime fallback) {
  return YTime::DateTime::Parse(text).value_or(fallback);
}

YTime::DateTime ParseHelper::ParseStringToDateTime(std::string_view text, YTime::DateTime fallback) {
  if (text.empty()) return fallback;
  std::vector<std::string_view> parts;
  // The text after the last dash is a part too, so the loop ends after adding it: "2024-3-15"
  // gives "2024", "3" and "15".
  for (size_t at = 0;;) {
    const size_t dash = text.find('-', at);
    parts.push_back(text.substr(at, dash == std::string_view::npos ? std::string_view::npos : dash - at));
    if (dash == std::string_view::npos) break;
    at = dash + 1;
  }
  // Too few parts give the fallback without a log line, as empty text does; parts after the third
  // are ignored.
  if (parts.size() < 3) return fallback;
  const int year = TryParseInt(parts[0], 0);
  const int month = TryParseInt(parts[1], 0);
  // A time behind the day makes this part unreadable: "15 10:00" gives 0.
  const int day = TryParseInt(parts[2], 0);
  if (auto date = YTime::DateTime::FromParts(year, month, day)) return *date;
  engine::LogError("ParseStringToDateTime => 无法解析, str = {}, error = {}", text,
                   fmt::format("{}-{}-{} is not a day of the calendar", year, month, day));
  return fallback;
}

std::string ParseHelper::ParseDateTimeToString(YTime::DateTime date) {
  // Month and day are not padded, and the time of day is left out: "2024-3-5".
  // `ParseStringToDateTime` reads this form.
  return fmt::format("{}-{}-{}", date.Year(), date.Month(), date.Day());
}

std::string ParseHelper::GetDateTimeString(YTime::DateTime date, std::string_view format) {
  if (auto text = date.TryFormat(format)) return std::move(text).value();
  engine::LogError("ParseHelper => GetDateTimeString, 获取DateTimeString失败");
  return YTime::DateTime::Now().ToString();
}

std::optional<JsonValue> ParseHelper::TryParseStringToJsonData(std::string_view text) {
  // Text that fails this first check gives none without reaching the parser or the log line below.
  if (!YTools::IsValidJsonString(text)) return std::nullopt;
  auto json = JsonValue::Parse(text);
  if (!json) {
    engine::LogInfo("ParseHelper => TryParseToJsonData failed, msg = {}", json.message());
    return std::nullopt;
  }
  return std::move(json).value();
}

std::optional<std::string> ParseHelper::ParseBytesToString(std::span<const uint8_t> bytes) {
  // No bytes give none, not an empty string.
  if (bytes.empty()) return std::nullopt;
  return std::string(bytes.begin(), bytes.end());
}

std::string ParseHelper::ParseListToString(std::span<const std::string> items, std::string_view separator) {
  std::string text;
  for (const std::string& item : items) {
    // The separator waits until there is some text, so empty items at the front leave no trace:
    // "", "a", "b" joined with "," give "a,b", while "a", "", "b" give "a,,b".
    if (!text.empty() && !separator.empty()) text += separator;
    text += item;
  }
  return text;
}

std::vector<std::string> ParseHelper::SplitText(std::string_view text, char separator) {
  std::vector<std::string> parts;
  for (size_t start = 0;;) {
    const size_t found = text.find(separator, start);
    // Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty part.
    parts.emplace_back(text.substr(start, found == std::string_view::npos ? std::string_view::npos : found - start));
    if (found == std::string_view::npos) return parts;
    start = found + 1;
  }
}

std::string ParseHelper::PercentEncode(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string encoded;
  encoded.reserve(text.size());
  // Read as unsigned, bytes above 127 still give table indexes from 0 to 15 below.
  for (unsigned char c : text) {
    // Setting bit 0x20 maps upper-case letters onto lower-case ones, so one range test covers
    // both.
    const bool letter = (c | 0x20) >= 'a' && (c | 0x20) <= 'z';
    if (letter || (c >= '0' && c <= '9') || c == '-' || c == '_' || c == '.' || c == '~') {
      encoded += static_cast<char>(c);
    } else {
      // Encoding goes byte by byte, so a space gives "%20" and a two-byte UTF-8 character gives
      // two groups.
      encoded += '%';
      encoded += kHex[c >> 4];
      encoded += kHex[c & 0xF];
    }
  }
  return encoded;
}

void ParseHelper::AppendQueryPair(std::string& query, std::string_view key, const std::optional<std::string>& value) {
  if (!query.empty()) query += '&';
  query += PercentEncode(key);
  query += '=';
  // A missing value still leaves its key and '=': "a=1" with key "b" becomes "a=1&b=", the same as
  // for an empty value.
  if (value) query += PercentEncode(*value);
}

}  // namespace Game
