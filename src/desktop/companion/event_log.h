#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <mutex>
#include <string>
#include <string_view>

namespace desktop::companion {

/// What the native SDK would have sent away or shown, one JSON object a line in "companion/events.jsonl" of the data
/// folder, in the order it happened: analytics events with their parameters exactly as handed over, user
/// properties, scheduled notifications, opened links and the other calls worth checking. Safe from any thread.
///
///   log.Write(EventLog::Line("event").Text("name", name).Json("params", json));
class EventLog {
 public:
  /// One line being built; members come out in the order added.
  class Line {
   public:
    explicit Line(std::string_view kind);
    Line& Text(std::string_view key, std::string_view value);
    Line& Number(std::string_view key, int64_t value);
    Line& Real(std::string_view key, double value);
    Line& Flag(std::string_view key, bool value);
    /// JSON text as handed over, kept verbatim; text that is not JSON on one line goes in as a text.
    Line& Json(std::string_view key, std::string_view json);
    std::string Finish() const { return text_ + "}"; }

   private:
    Line& Member(std::string_view key, std::string_view raw);
    std::string text_;
  };

  explicit EventLog(std::filesystem::path file);
  void Write(const Line& line);
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::mutex mutex_;
  std::filesystem::path path_;
  std::ofstream out_;
};

}  // namespace desktop::companion
