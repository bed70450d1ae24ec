#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/core/result.h"
#include "framework/time/date_time.h"

namespace Game {

/// Small tools that several parts of the game share.
class YTools {
 public:
  /// Records the calling thread as the main thread; start-up calls it on the main thread.
  static void Init();
  static bool IsMainThread();

  /// "512 B", "1.5 KB", "-1.5 KB", "2 MB", ... up to "EB", with at most three decimals.
  static std::string GetBytesReadable(int64_t count);
  /// The UTC moment of a Unix time in whole seconds given as decimal text; a text that is not an integer is an error.
  static engine::Result<YTime::DateTime> GetUTCDate(std::string_view seconds);
  /// Splits a store price at its first digit: "US$1.99" gives the symbol "US$" and the value "1.99"; "1,99 €" gives
  /// an empty symbol and "1,99 €". Without a digit both outputs keep what they held.
  static void parseGooglePayPrice(std::string_view price, std::string& value, std::string& symbol);
  /// Whether the trimmed text is a JSON object or array that parses.
  static bool IsValidJsonString(std::optional<std::string_view> text);
  /// The MD5 of the bytes as 32 lower-case hexadecimal digits; none for no bytes, not the digest of nothing.
  static std::optional<std::string> MD5Counter(std::span<const uint8_t> bytes);
};

}  // namespace Game
