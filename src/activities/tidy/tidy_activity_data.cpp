/*
 * Looks up a level's fixed texts by its id, moves the daily tasks through their states and judges
 * the activity's dates by calendar day. The texts live in a table here and are not saved: a stored
 * level carries its id and finds them again. A task goes from notFinish to finished to Claimed,
 * and a step out of that order is refused with false.
 */
#include "activities/tidy/tidy_activity_data.h"

#include <array>

#include "common/util/game_util.h"
#include "data/catalogue/picture_catalogue.h"

namespace Tessary {

namespace {

struct LevelTexts {
  const char* picName;
  const char* room;
  const char* title;
};

// The index is the level id, 0 to 5, and saved levels hold just that id, so moving a row would
// give existing saves another room's picture.
constexpr std::array<LevelTexts, TidyActivityInfo::kLevelCount> kLevels = {{
    {"pic_QwYFAaj2VC", "Bedroom", "Book Organization"},
    {"pic_0-ecHqL4Bg", "Bathroom", "Bottle Organization"},
    {"pic_6_Q2QiyFxy", "Greenhouse", "Leaf Organization"},
    {"pic_lt5Es301ZC", "Kitchen", "Berry Organization"},
    {"pic_eG5yrAMJVD", "Children's room", "Cat Organization"},
    {"pic_MGgXkRSIvc", "Attic", "Cabinet Organization"},
}};

const LevelTexts* TextsOf(int levelId) {
  return levelId >= 0 && levelId < static_cast<int>(kLevels.size()) ? &kLevels[static_cast<size_t>(levelId)] : nullptr;
}

}  // namespace

std::string LevelInfo::GetPicName() const {
  const LevelTexts* texts = TextsOf(levleId);
  return texts ? texts->picName : "";
}

std::string LevelInfo::GetPicDesc() const {
  const LevelTexts* texts = TextsOf(levleId);
  return texts ? texts->room : "";
}

std::string LevelInfo::GetLevelDesc() const {
  const LevelTexts* texts = TextsOf(levleId);
  return texts ? texts->title : "";
}

void TidyTaskData::Reset() {
  openApp = TaskStatus::notFinish;
  finishDaily = TaskStatus::notFinish;
  watchAd = TaskStatus::notFinish;
  watchAdRemainCount = kWatchAdRewardsPerDay;
}

TaskStatus* TidyTaskData::StatusOf(TidyTaskType type) {
  switch (type) {
    case TidyTaskType::openApp:
      return &openApp;
    case TidyTaskType::finishDaily:
      return &finishDaily;
    case TidyTaskType::watchAd:
      return &watchAd;
  }
  return nullptr;
}

TaskStatus TidyTaskData::GetTaskStatus(TidyTaskType type) const {
  // The cast lets this read share StatusOf's switch; nothing is written through the pointer.
  const TaskStatus* status = const_cast<TidyTaskData*>(this)->StatusOf(type);
  return status ? *status : TaskStatus::notFinish;
}

bool TidyTaskData::SetFinishTask(TidyTaskType type) {
  TaskStatus* status = StatusOf(type);
  if (!status || *status != TaskStatus::notFinish) return false;
  if (type == TidyTaskType::watchAd && watchAdRemainCount < 1) return false;
  *status = TaskStatus::finished;
  return true;
}

bool TidyTaskData::ClaimTask(TidyTaskType type) {
  TaskStatus* status = StatusOf(type);
  if (!status || *status != TaskStatus::finished) return false;
  if (type == TidyTaskType::watchAd) {
    // From 3, two claims leave 2 and then 1 and reopen the task; the third leaves 0 and ends at
    // Claimed until the next Reset.
    --watchAdRemainCount;
    *status = watchAdRemainCount >= 1 ? TaskStatus::notFinish : TaskStatus::Claimed;
    return true;
  }
  *status = TaskStatus::Claimed;
  return true;
}

// CompareDay is positive when its second argument falls on a later day and 0 on the same day, so
// both the first and the last day pass.
bool TidyActivityInfo::CheckTime(YTime::DateTime now) const {
  return GameUtil::CompareDay(start, now) >= 0 && GameUtil::CompareDay(now, end) >= 0;
}

bool TidyActivityInfo::HasEnded(YTime::DateTime now) const { return GameUtil::CompareDay(now, end) < 0; }

std::vector<std::string> TidyActivityInfo::GetNotExistConfigPics() const {
  std::vector<std::string> missing;
  for (const LevelInfo& level : levelInfos) {
    std::string picName = level.GetPicName();
    if (!picName.empty() && !PictureCatalogue::Current().GetGenericPicData(picName))
      missing.push_back(std::move(picName));
  }
  return missing;
}

}  // namespace Tessary
