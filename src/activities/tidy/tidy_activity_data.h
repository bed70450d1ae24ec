#pragma once

#include <optional>
#include <string>
#include <vector>

#include "data/records/base_save_data.h"
#include "framework/json/json_record.h"
#include "framework/time/date_time.h"

namespace Tessary {

enum class TidyActivityAbType : int { unlockByDay = 0, unlockByKeys = 1 };
enum class LevelStatus : int { locked = 0, unlock = 1, finish = 2 };
enum class TaskStatus : int { notFinish = 0, finished = 1, Claimed = 2 };
enum class TidyTaskType : int { openApp = 0, finishDaily = 1, watchAd = 2 };

/// One room of the apartment: its puzzle's state and its picture.
class LevelInfo {
 public:
  /// The room's picture, its name and its puzzle's title (both localisation keys); empty for an unknown id.
  std::string GetPicName() const;
  std::string GetPicDesc() const;
  std::string GetLevelDesc() const;

  int levleId = 0;
  /// The day the level opens by itself, in the day variant only.
  YTime::DateTime unlockTime;
  LevelStatus status = LevelStatus::locked;
  int finishCount = 0;
  /// Opened by the day rule and not yet seen on the level map.
  bool showRedTip = false;
  /// Every hint in this level is free.
  bool unlockHelp = false;

  VEYRIN_JSON_FIELDS(LevelInfo, levleId, unlockTime, status, finishCount, showRedTip, unlockHelp)
};

/// The three daily key tasks of the key variant.
class TidyTaskData {
 public:
  static constexpr int kWatchAdRewardsPerDay = 3;

  /// All three tasks open again; the caller sets `taskTime`.
  void Reset();
  /// `notFinish` for an unknown type.
  TaskStatus GetTaskStatus(TidyTaskType type) const;
  /// `notFinish` to `finished`; the video task only while rewards remain today.
  bool SetFinishTask(TidyTaskType type);
  /// `finished` to `Claimed`; the video task opens again while rewards remain today.
  bool ClaimTask(TidyTaskType type);

  YTime::DateTime taskTime;
  TaskStatus openApp = TaskStatus::notFinish;
  TaskStatus finishDaily = TaskStatus::notFinish;
  TaskStatus watchAd = TaskStatus::notFinish;
  int watchAdRemainCount = 0;

  VEYRIN_JSON_FIELDS(TidyTaskData, taskTime, openApp, finishDaily, watchAd, watchAdRemainCount)

 private:
  TaskStatus* StatusOf(TidyTaskType type);
};

/// The one tidy-up activity of an installation: ten days, six levels, keys, hints and the daily tasks.
class TidyActivityInfo {
 public:
  static constexpr const char* kActivityId = "666";
  static constexpr int kLevelCount = 6;
  static constexpr int kDurationDays = 10;

  /// From the start day through the end day, by calendar date.
  bool CheckTime(YTime::DateTime now) const;
  /// The end day is over: the activity will never run again.
  bool HasEnded(YTime::DateTime now) const;
  /// The level pictures, in level order, that the picture catalogue does not know.
  std::vector<std::string> GetNotExistConfigPics() const;

  bool assetExist() const { return assetExist_; }
  bool picConfigExist() const { return picConfigExist_; }
  void SetAssetExist(bool exist) { assetExist_ = exist; }
  void SetPicConfigExist(bool exist) { picConfigExist_ = exist; }

  std::string id;
  TidyActivityAbType abType = TidyActivityAbType::unlockByDay;
  YTime::DateTime start;
  YTime::DateTime end;
  std::vector<LevelInfo> levelInfos;
  int keyCount = 0;
  int hintCount = 0;
  YTime::DateTime finish_OpenAppTime;
  YTime::DateTime finish_DailyPicTime;
  TidyTaskData tidyTaskData;
  bool allFinish = false;
  bool hasShowTip = false;

  VEYRIN_JSON_FIELDS(TidyActivityInfo, id, abType, start, end, levelInfos, keyCount, hintCount, finish_OpenAppTime,
                     finish_DailyPicTime, tidyTaskData, allFinish, hasShowTip)

 private:
  // What this run has found; never stored, so every run looks again.
  bool assetExist_ = false;
  bool picConfigExist_ = false;
};

/// The stored record of the tidy-up activity.
class TidyActivitySaveData final : public FD::BaseSaveData {
 public:
  TidyActivitySaveData() : BaseSaveData(1) {}

  /// When the player last finished a daily picture, whether or not an activity runs.
  YTime::DateTime lastFinishDailyTime;
  std::optional<TidyActivityInfo> tidyActivity;
  /// Never cleared: an installation gets one activity.
  bool hasCreatTidyActivity = false;

  VEYRIN_JSON_FIELDS(TidyActivitySaveData, version, lastFinishDailyTime, tidyActivity, hasCreatTidyActivity)
};

}  // namespace Tessary
