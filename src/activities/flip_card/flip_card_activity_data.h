#pragma once

#include <string>
#include <vector>

#include "data/records/base_save_data.h"
#include "framework/json/json_record.h"
#include "framework/time/date_time.h"
#include "net/avatars/avatar_frame_config.h"

namespace Tessary {

class TempData_FlipCardInfo;

enum class FlipCardTaskTypeEnum : int {
  Login = 0,
  WatchAd = 1,
  FinishOnePic = 2,
  FinishTwoPic = 3,
  FinishThreePic = 4,
  Flip5Time = 5
};
enum class FlipCardTaskRefreshEnum : int { Daily = 0, Solid = 1 };
enum class FlipCardTaskState : int { NotFinish = 0, FinishedWithoutClaim = 1, HaveClaim = 2 };

/// One card of a flip-card board: the picture it hides and whether it has been turned face up.
class FlipCardActivityPicData {
 public:
  std::string picName;
  bool haveFlip = false;

  VEYRIN_JSON_FIELDS(FlipCardActivityPicData, picName, haveFlip)
};

/// One of the six small tasks that earn flip tokens.
class FlipCardTask {
 public:
  FlipCardTaskTypeEnum type = FlipCardTaskTypeEnum::Login;
  FlipCardTaskRefreshEnum refreshType = FlipCardTaskRefreshEnum::Daily;
  FlipCardTaskState taskState = FlipCardTaskState::NotFinish;
  /// When the task was made or last reset for the day.
  YTime::DateTime refreshDt;

  VEYRIN_JSON_FIELDS(FlipCardTask, type, refreshType, taskState, refreshDt)
};

/// One flip-card activity as the player keeps it: its dates and texts from the server, the board, the tokens, the
/// tasks and the reward claim.
class FlipCardActivityData {
 public:
  /// The six tasks of a new activity, all made at `now`.
  static std::vector<FlipCardTask> NewTasks(YTime::DateTime now);

  /// Fills the record from a server record, as a fresh activity: one token, every card face down, new tasks.
  FlipCardActivityData& Copy(const TempData_FlipCardInfo& info, YTime::DateTime now);
  /// Start and end fall on different days, and the end is not before the start.
  bool isValid() const;

  /// The first task of that kind, or null.
  FlipCardTask* FindTask(FlipCardTaskTypeEnum taskType);
  const FlipCardTask* FindTask(FlipCardTaskTypeEnum taskType) const;
  int FlippedCount() const;
  /// Every card is face up (false for an empty board).
  bool AllFlipped() const;

  int id = 0;
  bool haveShowMainWindow = false;
  std::vector<YTime::DateTime> markWindowOpenDate;
  /// Midnight at the start of the start date.
  YTime::DateTime StartDt;
  /// Midnight at the start of the end date.
  YTime::DateTime EndDt;
  std::string titleKey;
  std::string descKey;
  std::vector<FlipCardActivityPicData> containPicNameArray;
  bool haveClaimRewardPic = false;
  std::vector<std::string> rewardsPicNameArray;
  int tokenCount = 0;
  /// Pictures finished for the activity, counted up to 3.
  int finishedPicCount = 0;
  std::vector<FlipCardTask> taskArray;
  std::vector<ConditionData> conditions;

  VEYRIN_JSON_FIELDS(FlipCardActivityData, id, haveShowMainWindow, markWindowOpenDate, StartDt, EndDt, titleKey,
                     descKey, containPicNameArray, haveClaimRewardPic, rewardsPicNameArray, tokenCount,
                     finishedPicCount, taskArray, conditions)
};

/// Every flip-card activity ever received, in the order it first arrived. The list only grows.
class FlipCardActivitySaveData final : public FD::BaseSaveData {
 public:
  FlipCardActivitySaveData() : BaseSaveData(1) {}

  std::vector<FlipCardActivityData> activityDataArray;

  VEYRIN_JSON_FIELDS(FlipCardActivitySaveData, version, activityDataArray)
};

}  // namespace Tessary
