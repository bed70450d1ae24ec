/*
 * Builds one JSON object as text, member by member, and appends it to a file as a line of its own.
 * A line starts with its kind and the time in milliseconds, and the typed adders all end in the
 * same raw append. Finishing returns a closed copy, so the line itself stays open.
 */
#include "desktop/companion/event_log.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "framework/json/json_value.h"

namespace desktop::companion {

EventLog::Line::Line(std::string_view kind) {
  text_ = "{";
  Text("kind", kind);
  const auto now = engine::DeviceClock::NowUtc().time_since_epoch();
  Number("at", std::chrono::duration_cast<std::chrono::milliseconds>(now).count());
}

EventLog::Line& EventLog::Line::Member(std::string_view key, std::string_view raw) {
  // A text of one character is just the opening brace, so the first member gets no comma before
  // it.
  if (text_.size() > 1) text_ += ",";
  text_ += Game::JsonValue(key).Dump();
  text_ += ":";
  text_ += raw;
  return *this;
}

EventLog::Line& EventLog::Line::Text(std::string_view key, std::string_view value) {
  return Member(key, Game::JsonValue(value).Dump());
}

EventLog::Line& EventLog::Line::Number(std::string_view key, int64_t value) {
  return Member(key, std::to_string(value));
}

EventLog::Line& EventLog::Line::Real(std::string_view key, double value) {
  return Member(key, Game::JsonValue(value).Dump());
}

EventLog::Line& EventLog::Line::Flag(std::string_view key, bool value) { return Member(key, value ? "true" : "false"); }

EventLog::Line& EventLog::Line::Json(std::string_view key, std::string_view json) {
  // Valid JSON spread over several lines would break the rule of one record a line, so it is
  // stored as an escaped string instead.
  const bool one_line = json.find_first_of("\r\n") == std::string_view::npos;
  if (one_line && !json.empty() && Game::JsonValue::Parse(json)) return Member(key, json);
  return Text(key, json);
}

EventLog::EventLog(std::filesystem::path file) : path_(std::move(file)) {
  std::error_code code;
  std::filesystem::create_directories(path_.parent_path(), code);
  // Appending keeps the records of earlier runs.
  out_.open(path_, std::ios::app | std::ios::binary);
  if (!out_) engine::LogError("companion events: '{}' cannot be written", path_.string());
}

void EventLog::Write(const Line& line) {
  std::lock_guard lock(mutex_);
  out_ << line.Finish() << '\n';
  // Flushed at each line, so a reader following the file sees it at once.
  out_.flush();
}

}  // namespace desktop::companion
