#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "framework/time/date_time.h"

namespace Game {

/// The kinds of a stored line, numbered as the engine's log types are stored.
enum class LogDataType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// One stored log line.
struct LogData {
  int id = 0;  ///< Running number since the store was started.
  LogDataType type = LogDataType::Log;
  std::string text;
  std::string stackTrace;
  YTime::DateTime dateTime;  ///< Local time when the line was stored.
};

/// An in-memory store of log lines for an on-screen log view. It records nothing until `Init`, which nothing in the
/// game calls, and keeps every line until cleared. Main thread only.
class MyDebug {
 public:
  static constexpr int kViewLineLimit = 500;

  static void Init();
  static void Log(std::string_view text);
  static void LogWarning(std::string_view text);
  static void LogError(std::string_view text);
  /// Removes every line; ids go on counting.
  static void ClearAllLog();
  /// The line at `index`, or none when there is no such line or the store is not started.
  static std::optional<LogData> GetLogText(int index);
  static std::string LastLogText();
  /// The lines, oldest first; none before `Init`.
  static const std::vector<LogData>* LogList();
  static int LogTotalCount();
  static int LogCacheCount();
  static int MaxLogCacheCount();
  static void MaxLogCacheCount(int count);

  /// Raised after each stored line.
  static inline engine::Event<const LogData&> onLogTextChanged;
};

}  // namespace Game
