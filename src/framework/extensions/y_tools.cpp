/*
 * Small independent helpers that recognise the main thread, format byte counts, check or split
 * text and hash bytes. The one piece of shared state is the recorded thread id: Init has to run on
 * the main thread before IsMainThread can answer true. The parsing helpers report bad input
 * through their results or leave the outputs alone.
 */
#include "framework/extensions/y_tools.h"

#include <atomic>
#include <charconv>
#include <thread>

#include "framework/crypto/md5.h"
#include "framework/json/json_value.h"
#include "framework/text/number_text.h"

namespace Game {
namespace {

// Atomic because any thread may ask while Init writes it. Before Init it holds the id of no
// thread, so IsMainThread is false everywhere.
std::atomic<std::thread::id> main_thread;

// Returns a view into the caller's text, valid only as long as that text is.
std::string_view Trim(std::string_view text) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!text.empty() && blank(text.front())) text.remove_prefix(1);
  while (!text.empty() && blank(text.back())) text.remove_suffix(1);
  return text;
}

}  // namespace

void YTools::Init() { main_thread = std::this_thread::get_id(); }

bool YTools::IsMainThread() { return main_thread.load() == std::this_thread::get_id(); }

std::string YTools::GetBytesReadable(int64_t count) {
  // Negating after the cast to unsigned keeps the lowest int64_t value correct, as its magnitude
  // of 2^63 does not fit the signed type.
  const uint64_t magnitude = count < 0 ? 0 - static_cast<uint64_t>(count) : static_cast<uint64_t>(count);
  const std::string sign = count < 0 ? "-" : "";
  struct Unit {
    int shift;
    const char* name;
  };
  // Must stay ordered from largest to smallest, because the first unit that fits is used.
  constexpr Unit kUnits[] = {{60, "EB"}, {50, "PB"}, {40, "TB"}, {30, "GB"}, {20, "MB"}, {10, "KB"}};
  for (const Unit& unit : kUnits) {
    if (magnitude < (uint64_t{1} << unit.shift)) continue;
    // Shifted down to whole units of the next smaller size first, so that the division stays exact enough.
    const double value = static_cast<double>(magnitude >> (unit.shift - 10)) / 1024;
    // For 1572864 the MB row is the first to fit: shifting by 10 leaves 1536, and dividing by 1024
    // gives "1.5 MB".
    return sign + *FormatNumber(value, "0.### ") + unit.name;
  }
  // Reached only below 1024, zero included.
  return sign + *FormatNumber(static_cast<double>(magnitude), "0 B");
}

engine::Result<YTime::DateTime> YTools::GetUTCDate(std::string_view seconds) {
  int64_t value = 0;
  auto [end, error] = std::from_chars(seconds.data(), seconds.data() + seconds.size(), value);
  // Parsing stops at the first character that does not fit, so the end check is what rejects
  // "12a". A value too large for 64 bits fails through the error code.
  if (seconds.empty() || error != std::errc() || end != seconds.data() + seconds.size()) {
    return engine::Error{"'" + std::string(seconds) + "' is not a whole number of seconds"};
  }
  return YTime::DateTime::FromUnixSeconds(value);
}

void YTools::parseGooglePayPrice(std::string_view price, std::string& value, std::string& symbol) {
  const size_t digit = price.find_first_of("0123456789");
  // Without a digit both outputs keep what the caller had in them. Otherwise "US$1,234.50" splits
  // into the symbol "US$" and the value "1,234.50".
  if (digit == std::string_view::npos) return;
  symbol = std::string(price.substr(0, digit));
  // The value runs to the end of the line, as a pattern's "." would.
  const size_t line_end = price.find('\n', digit);
  value =
      std::string(price.substr(digit, line_end == std::string_view::npos ? std::string_view::npos : line_end - digit));
}

bool YTools::IsValidJsonString(std::optional<std::string_view> text) {
  if (!text) return false;
  const std::string_view trimmed = Trim(*text);
  const bool object = trimmed.starts_with('{') && trimmed.ends_with('}');
  const bool array = trimmed.starts_with('[') && trimmed.ends_with(']');
  // Rejects bare values such as 12 or true, which are valid JSON but not an object or array, and
  // spares the full parse for plain text.
  if (!object && !array) return false;
  return JsonValue::Parse(trimmed).ok();
}

std::optional<std::string> YTools::MD5Counter(std::span<const uint8_t> bytes) {
  // Empty input gives no value, although MD5 does define a hash for it.
  if (bytes.empty()) return std::nullopt;
  return Md5Hex(bytes);
}

}  // namespace Game
