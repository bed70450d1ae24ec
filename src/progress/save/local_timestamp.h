#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "framework/time/date_time.h"

namespace Tessary {

/// The form of every timestamp that the player's saves and the cloud copy of them hold: whole seconds since
/// 1970-01-01 00:00 of local time (not UTC), written as decimal text. Saves of earlier installations and the
/// documents of other devices use it, so it must not change.
class LocalTimestamp {
 public:
  /// The seconds of a local date and time.
  static int64_t FromDateTime(YTime::DateTime localTime) { return localTime.ToUnixSeconds(); }
  static std::string TextOf(YTime::DateTime localTime) { return std::to_string(FromDateTime(localTime)); }
  /// The text of the device's current local time.
  static std::string Now();
  /// 1970-01-01 local time plus the seconds.
  static YTime::DateTime ToDateTime(int64_t seconds) { return YTime::DateTime::FromUnixSeconds(seconds); }
  /// The date of a timestamp text; none for an empty text or one that is not wholly a number.
  static std::optional<YTime::DateTime> TryParse(std::string_view text);
  /// The seconds of a timestamp text; none as for `TryParse`.
  static std::optional<int64_t> TryParseSeconds(std::string_view text);

  LocalTimestamp() = delete;
};

}  // namespace Tessary
