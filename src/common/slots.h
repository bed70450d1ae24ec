#pragma once

#include <functional>
#include <string>

#include "framework/time/date_time.h"

namespace Tessary {

/// Every call that common ground makes up the levels. Start-up fills them all (app/slot_filling.cpp).
struct CommonSlots {
  /// Whether the paint controller exists and is in a painting state, for `GameStatus::isInPainting`; false while
  /// no paint controller exists.
  static inline bool (*paintingQuery)() = nullptr;
  /// The day bookkeeping of start-up, which `TimeManager` runs on the change to a new calendar date.
  static inline void (*dayBookkeeping)(YTime::DateTime now) = nullptr;
  /// The track that the server configuration names for a player who never chose one, for `GameSoundCtrl`.
  static inline std::function<std::string()> configuredMusicName;
  /// Sends the analytics property of the track that `GameSoundCtrl` plays.
  static inline std::function<void(const std::string&)> sendMusicProperty;

  CommonSlots() = delete;
};

}  // namespace Tessary
