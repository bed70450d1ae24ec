/*
 * Converts between local date-times and their stored decimal text, refusing text that is not
 * wholly a number.
 */
#include "progress/save/local_timestamp.h"

#include <charconv>

namespace Tessary {

std::string LocalTimestamp::Now() { return TextOf(YTime::DateTime::Now()); }

std::optional<int64_t> LocalTimestamp::TryParseSeconds(std::string_view text) {
  if (text.empty()) return std::nullopt;
  int64_t seconds = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, seconds);
  // "12a" stops before its end and is refused; a number too large for 64 bits sets the error.
  if (error != std::errc() || at != end) return std::nullopt;
  return seconds;
}

std::optional<YTime::DateTime> LocalTimestamp::TryParse(std::string_view text) {
  auto seconds = TryParseSeconds(text);
  if (!seconds) return std::nullopt;
  return ToDateTime(*seconds);
}

}  // namespace Tessary
