/*
 * Plain value structs that carry player-data changes from the code that makes them to the
 * listeners. Many hold both the old and the new value, so a listener can work out the difference
 * without keeping its own copy. Others are empty and say only that something changed, which leaves
 * the listener to read the current state from its owner. Shared pointers start out null, and
 * copies of such a payload point to the same object.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "common/events/foreign_types.h"
#include "framework/time/date_time.h"

namespace Tessary {

// The payloads of GameResponse::Data.

struct SaveGameDataCheckPointArgs {};

// The change is `count_new - count_old`: 5 then 3 means two were spent, 3 then 5 means two were
// gained.
struct PropCountChangedArgs {
  int count_old = 0;
  int count_new = 0;
  PropType type{};
  PropChangedReason reason{};
};

/// One prop's change inside `MultiPropCountChangedArgs`.
struct PropCountChangedInfo {
  // Has to be spelled out, since declaring the constructor below suppresses the implicit one.
  PropCountChangedInfo() = default;
  // Takes the type first and then old before new. Both counts are `int`, so swapping them compiles
  // and turns a gain into a loss.
  PropCountChangedInfo(PropType type, int count_old, int count_new)
      : count_old(count_old), count_new(count_new), type(type) {}

  int count_old = 0;
  int count_new = 0;
  PropType type{};
};

// One reason covers the whole list, so changes made for different reasons need separate payloads.
struct MultiPropCountChangedArgs {
  std::vector<PropCountChangedInfo> list;
  PropChangedReason reason{};
};

struct PicTrialCountChangedArgs {
  std::string picNameID;
  int trialCount_old = 0;
  int trialCount_new = 0;
};

struct CollectedEventPicsArgs {
  std::vector<std::string> picNameIDs;
};

struct PicLikeCountChangedArgs {
  std::string picNameID;
  int likeCount = 0;
  bool isAdd = false;  ///< True for a like, false for its removal.
};

struct PicUnlockByWatchVideoArgs {
  std::string picNameID;
};

struct BannerDataRefreshedArgs {};

struct UnlockUnlimitedhintsAbilityArgs {};

struct PicWatermarkRemovedArgs {
  std::string picNameID;
};

struct JigsawWatermarkRemovedArgs {
  std::string jigsawId;
};

// `type` starts as `FinishPic`, the zero value, so a deletion has to set `DeletePic` explicitly.
struct PlayerFinishedPicDataDirtyArgs {
  enum class DirtyType { FinishPic = 0, DeletePic = 1 };
  std::string picNameID;
  bool isFinishedPic = false;
  DirtyType type{};
};

struct SyncPicFinishArgs {
  std::vector<PicSyncInfo> pics_uploaded;
  std::vector<PicSyncInfo> pics_downloaded;
};

struct MyPictureSyncFinishArgs {};

// Failure and success are separate end phases: a listener can't read every phase other than
// `Start` as success.
struct ManualSyncProcessArgs {
  enum class Phase { Start = 0, Finish_Failed = 1, Finish_Success = 2 };
  Phase phase{};
};

struct PicDataRecoveredArgs {
  std::string picNameID;
};

struct PicThemeInfoChangedArgs {
  std::string picName;
  std::shared_ptr<PicThemeInfo> picThemeInfo;
};

struct LevelInfoChangedArgs {};

struct TriggerFinishPicRewardArgs {
  int coinCount = 0;
  int rate = 0;
};

struct RecordFinishPicArgs {
  std::string picNameID;
  bool isPure = false;  ///< True when the picture was finished in the player's own colours (not with the original
                        ///< picture colours).
  int finishCount = 0;  ///< Number of distinct pictures recorded as finished, this one included.
};

struct CreateDailyTaskArgs {};

struct GatheredDailyTaskRewardArgs {};

struct DailyTaskFinishCountChangedArgs {
  int lastCount = 0;
  int curCount = 0;
};

struct LevelDataChangeArgs {};

struct PlayerAllExchangedArgs {};

struct PlayerLoginArgs {
  LoginResultType resultType{};
  std::shared_ptr<PlayerLoginData> loginData;
};

struct PlayerNetDataSyncDateChangedArgs {
  YTime::DateTime dateTime;
};

struct VIPDailyRewardStatusChangedArgs {
  DailyRewardProduceReason reason{};
  bool isCanGather = false;
};

// The flag applies to every picture in the list, so adding some and removing others takes two
// payloads. Left unset, it means removal.
struct AddOrRemoveDislikePicArgs {
  bool isAdd = false;
  std::vector<std::string> picList;
};

struct PicClassListChangedArgs {};

struct DiscountConfigChangedArgs {};

struct NotificationSysSettingStatusChangeArgs {};

struct RefreshADAppDataArgs {
  std::shared_ptr<ADAppData> adApp;  ///< The parsed "settings_recommend" entry of the server configuration.
};

struct AvatarFrameUnlockArgs {};

struct UserAvatarFrameChangedArgs {};

struct FlipCardActivityStateChangedArgs {
  int preActivityId = 0;
  int curActivityId = 0;
};

struct FlipCardTokenChangedArgs {
  int activitiyId = 0;
  int oldCouunt = 0;
  int newCouunt = 0;
};

struct FlipCardTaskStatusChangedArgs {
  int activityId = 0;
};

struct EasterActivityDataChangedArgs {};

struct EasterActivityGiftChangedArgs {};

// One status transition shared by a group of levels. The two-argument constructor sets the
// statuses and leaves `ids` empty, so levels are added afterwards.
struct EasterActivityLevelChangedArgs {
  EasterActivityLevelChangedArgs() = default;
  EasterActivityLevelChangedArgs(EasterActivityLevelStatus old_status, EasterActivityLevelStatus new_status)
      : old_Status(old_status), new_Status(new_status) {}
  // Appends in call order without checking for duplicates: adding 4, 7 and 4 gives three entries.
  void AddID(int id) { ids.push_back(id); }

  EasterActivityLevelStatus old_Status{};
  EasterActivityLevelStatus new_Status{};
  std::vector<int> ids;  ///< The levels concerned.
};

}  // namespace Tessary
