#pragma once

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

/// The kinds of log line, most severe first. The order is the filter's order.
enum class LogType { Exception, Error, Assert, Warning, Log };

struct LogLine {
  LogType type = LogType::Log;
  std::string text;
  std::string stack;  ///< Where the line was written, innermost frame first; may be empty.
};

/// The process-wide log. Safe from any thread; every line also goes to standard error.
namespace log {

using Listener = std::function<void(const LogLine&)>;

void Write(LogType type, std::string text);

/// Lines of lower severity than `most_verbose` are dropped before anyone hears them.
void SetFilter(LogType most_verbose);

/// Called on the writing thread, under no lock of ours, so it may be any thread. Returns an id for `RemoveListener`.
int AddThreadedListener(Listener listener);
/// Called on the main thread, from `DeliverToMainThread`, in the order the lines were written.
int AddMainThreadListener(Listener listener);
void RemoveListener(int id);

/// Hands queued lines to the main-thread listeners; the frame loop calls it once a frame.
void DeliverToMainThread();

/// Turns off standard error output, for programs whose output is their result.
void SetQuiet(bool quiet);

}  // namespace log

template <typename... Args>
void LogInfo(fmt::format_string<Args...> format, Args&&... args) {
  log::Write(LogType::Log, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
  log::Write(LogType::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <typename... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
  log::Write(LogType::Error, fmt::format(format, std::forward<Args>(args)...));
}
/// For failures inside callbacks, routines and tweens: the frame goes on, but tests fail on such a line.
template <typename... Args>
void LogException(fmt::format_string<Args...> format, Args&&... args) {
  log::Write(LogType::Exception, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace engine
