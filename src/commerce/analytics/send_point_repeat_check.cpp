/*
 * Keeps three lists of already reported items across runs, each stored in `GamePrefs` as
 * comma-joined text. They are read once at start, changed in memory, and written back at the save
 * checkpoint. The daily list begins with its UTC date and is replaced when that date is no longer
 * today.
 */
#include "commerce/analytics/send_point_repeat_check.h"

#include "common/events/game_response_data.h"
#include "common/prefs/game_prefs.h"
#include "engine/core/log.h"

namespace Tessary {

namespace {

// Empty parts are kept: "a,,b" gives "a", "" and "b", and empty text gives one empty part. The
// result therefore has at least one element, which makes `front()` valid for the caller.
std::vector<std::string> Split(const std::string& text) {
  std::vector<std::string> parts;
  size_t start = 0;
  while (true) {
    const size_t comma = text.find(',', start);
    parts.push_back(text.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return parts;
}

std::string TodayUtc() { return YTime::DateTime::UtcNow().Format("yyyy-MM-dd"); }

}  // namespace

void SendPoint_RepeatCheck::OnInit() {
  InitDailyContentCheck();
  InitRecords();
  GameResponse::Data::onSaveGameDataCheckPoint.Add(this, &SendPoint_RepeatCheck::SaveSendPointContent);
}

void SendPoint_RepeatCheck::InitDailyContentCheck() {
  dailySendPointCheck.clear();
  const std::string text = Game::GamePrefs::GetString(kDailyKey, "");
  if (!text.empty()) {
    const std::vector<std::string> parts = Split(text);
    std::optional<YTime::DateTime> date = YTime::DateTime::Parse(parts.front());
    if (!date) {
      engine::LogError("record Time convert err");
      // An unreadable date becomes the minimum date, which cannot match today, so the list starts
      // afresh below.
      date = YTime::DateTime::MinValue();
    }
    if (date->Date() == YTime::DateTime::UtcNow().Date()) {
      // The date is copied along with the entries and stays first, where the next start looks for
      // it.
      for (const std::string& part : parts) {
        if (!part.empty()) dailySendPointCheck.push_back(part);
      }
      return;
    }
  }
  SetDefaultDateTime();
}

void SendPoint_RepeatCheck::SetDefaultDateTime() {
  dailySendPointCheck.clear();
  // The date goes in before any entry, because `InitDailyContentCheck` parses the first part as
  // the list's day.
  dailySendPointCheck.push_back(TodayUtc());
}

void SendPoint_RepeatCheck::InitRecords() {
  InitListByRecordString(kShownKey, faceBookHasShownIDs);
  InitListByRecordString(kClickedKey, faceBookHasClickIDs);
}

void SendPoint_RepeatCheck::InitListByRecordString(std::string_view key, std::vector<std::string>& list) {
  list.clear();
  const std::string text = Game::GamePrefs::GetString(key, "");
  // Leaves the list empty when nothing was saved, as `clear` has already run.
  if (text.empty()) return;
  for (const std::string& part : Split(text)) {
    if (!part.empty()) list.push_back(part);
  }
}

std::string SendPoint_RepeatCheck::ListItemsToString(const std::vector<std::string>* list) {
  std::string text;
  if (!list) return text;
  for (size_t i = 0; i < list->size(); ++i) {
    // The comma goes between items only, so `Split` gets back the same list as long as no item
    // contains a comma.
    if (i > 0) text += ',';
    text += (*list)[i];
  }
  return text;
}

// Changes made after the last checkpoint are not in the preferences and are lost if the run ends
// before the next one.
void SendPoint_RepeatCheck::SaveSendPointContent(const std::shared_ptr<SaveGameDataCheckPointArgs>&) {
  Game::GamePrefs::SetString(kDailyKey, ListItemsToString(&dailySendPointCheck));
  Game::GamePrefs::SetString(kShownKey, ListItemsToString(&faceBookHasShownIDs));
  Game::GamePrefs::SetString(kClickedKey, ListItemsToString(&faceBookHasClickIDs));
}

}  // namespace Tessary
