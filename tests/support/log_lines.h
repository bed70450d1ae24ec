#pragma once

#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/log.h"

namespace Tessary::testing {

/// Keeps the log lines written while it lives, from any thread.
class LogLines {
 public:
  LogLines() {
    id_ = engine::log::AddThreadedListener([this](const engine::LogLine& line) {
      std::lock_guard lock(mutex_);
      lines_.push_back(line);
    });
  }
  ~LogLines() { engine::log::RemoveListener(id_); }
  LogLines(const LogLines&) = delete;
  LogLines& operator=(const LogLines&) = delete;

  /// Whether a line holds `part`.
  bool Has(std::string_view part) const {
    std::lock_guard lock(mutex_);
    for (const engine::LogLine& line : lines_) {
      if (line.text.find(part) != std::string::npos) return true;
    }
    return false;
  }
  /// How many lines of `type` hold `part`.
  int Count(engine::LogType type, std::string_view part) const {
    std::lock_guard lock(mutex_);
    int count = 0;
    for (const engine::LogLine& line : lines_) count += line.type == type && line.text.find(part) != std::string::npos;
    return count;
  }
  /// The lines' texts so far, in order.
  std::vector<std::string> Texts() const {
    std::lock_guard lock(mutex_);
    std::vector<std::string> texts;
    for (const engine::LogLine& line : lines_) texts.push_back(line.text);
    return texts;
  }

 private:
  int id_ = 0;
  mutable std::mutex mutex_;
  std::vector<engine::LogLine> lines_;
};

}  // namespace Tessary::testing
