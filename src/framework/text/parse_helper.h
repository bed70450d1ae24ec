#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "framework/json/json_value.h"
#include "framework/text/text_form.h"
#include "framework/time/date_time.h"

namespace Game {

/// Tolerant parsing that answers a caller's default instead of failing, and a few joins.
class ParseHelper {
 public:
  /// The number of the text (blanks around and a leading sign allowed); the default when the text is empty or is
  /// not wholly a number of that type: "12abc" gives the default.
  static int TryParseInt(std::string_view text, int fallback);
  /// The same, answering none instead of a default.
  static std::optional<int> ParseInt(std::string_view text);
  static int64_t TryParseLong(std::string_view text, int64_t fallback);
  static uint64_t TryParseUlong(std::string_view text, uint64_t fallback);
  static float TryParseFloat(std::string_view text, float fallback);
  static double TryParseDouble(std::string_view text, double fallback);

  /// A date in one of the common forms of `DateTime::Parse`, or the default.
  static YTime::DateTime TryParseDateTime(std::string_view text, YTime::DateTime fallback);
  /// A date from "year-month-day" (each part a number, 0 when it is not one); the default when there are fewer than
  /// three parts, and the default after an error line when they name no real day.
  static YTime::DateTime ParseStringToDateTime(std::string_view text, YTime::DateTime fallback);
  /// "2024-3-5": year, month and day without leading zeros.
  static std::string ParseDateTimeToString(YTime::DateTime date);
  /// The date in the pattern of `DateTime::TryFormat`; for a malformed pattern, after an error line, the current
  /// local time in the record form.
  static std::string GetDateTimeString(YTime::DateTime date, std::string_view format);

  /// The tree of a text that `YTools::IsValidJsonString` accepts, else none.
  static std::optional<JsonValue> TryParseStringToJsonData(std::string_view text);
  static std::string TryParseJsonDataToString(const JsonValue& json) { return json.Dump(); }
  /// The bytes as text; none for no bytes.
  static std::optional<std::string> ParseBytesToString(std::span<const uint8_t> bytes);

  /// The entries as a query: key "=" value joined with "&", in the map's order, each key and value percent-encoded
  /// so that "&", "=" or "#" inside them cannot add or cut parameters. A value of none gives "key=".
  template <typename Map>
  static std::string ParseDicToUrlStr(const Map& map) {
    std::string query;
    for (const auto& [key, value] : map) AppendQueryPair(query, ToText(key), QueryValue(value));
    return query;
  }
  /// The items joined, the separator going only between a non-empty text so far and the next item.
  static std::string ParseListToString(std::span<const std::string> items, std::string_view separator);
  /// The pieces between the separators, empty ones kept: "a,,b" gives "a", "", "b"; an empty text gives one empty
  /// piece.
  static std::vector<std::string> SplitText(std::string_view text, char separator);

  static std::string PercentEncode(std::string_view text);

 private:
  static void AppendQueryPair(std::string& query, std::string_view key, const std::optional<std::string>& value);
  template <typename T>
  static std::optional<std::string> QueryValue(const std::optional<T>& value) {
    if (!value) return std::nullopt;
    return ToText(*value);
  }
  template <typename T>
  static std::optional<std::string> QueryValue(const T& value) {
    return ToText(value);
  }
};

}  // namespace Game
