#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include "framework/text/text_form.h"

namespace Game {

/// The level-filtered logger of the framework's window, sound and bridge code. Lines go to the engine log.
class Debuger {
 public:
  /// The lowest level that is still written.
  enum class DebugLevel { LOG = 0, WARNING = 1, ASSERT = 2, EXCEPTION = 3, ERROR = 4, MAX = 5 };

  static inline std::atomic<DebugLevel> debugLevel = DebugLevel::LOG;
  /// Prefixes each line with the local time, "  yyyy-MM-dd HH:mm:ss:fff  ".
  static inline std::atomic<bool> EnableDebugTime = false;

  /// Each takes anything with a text form (see text_form.h).
  template <typename T>
  static void Log(const T& message) {
    Write(DebugLevel::LOG, ToText(message));
  }
  template <typename T>
  static void LogWarning(const T& message) {
    Write(DebugLevel::WARNING, ToText(message));
  }
  template <typename T>
  static void LogError(const T& message) {
    Write(DebugLevel::ERROR, ToText(message));
  }

 private:
  static void Write(DebugLevel level, std::string text);
};

}  // namespace Game
