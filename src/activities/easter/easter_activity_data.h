#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "activities/easter/egg/easter_game_record.h"
#include "data/records/base_save_data.h"
#include "framework/json/json_record.h"
#include "framework/time/date_time.h"

namespace Tessary {

enum class EasterActivityGiftStatus : int { None = 0, CanReceive = 1, Received = 2 };
enum class EasterActivityLevelStatus : int { locked = 0, canUnlock = 1, unlocked = 2, finished = 3 };

namespace FD {

/// One of the four gifts on the Easter progress bar.
class EasterActivityGiftInfo {
 public:
  EasterActivityGiftInfo() = default;
  EasterActivityGiftInfo(int id, EasterActivityGiftStatus status) : id(id), status(status) {}

  /// What the gift holds: (hints, video tokens).
  std::pair<int, int> GetGiftReward() const;

  int id = 0;
  EasterActivityGiftStatus status = EasterActivityGiftStatus::None;

  VEYRIN_JSON_FIELDS(EasterActivityGiftInfo, id, status)
};

/// One of the four Easter levels, each an egg to decorate.
class EasterActivityLevelData {
 public:
  EasterActivityLevelData() = default;
  EasterActivityLevelData(int id, YTime::DateTime unlockDt, EasterActivityLevelStatus status)
      : id(id), unlockDt(unlockDt), status(status) {}

  /// A locked level that opens by itself within the next day may be opened now with a video.
  bool CanUnlockByAd(YTime::DateTime now) const;
  bool CanUnlockByAd() const;

  int id = 0;
  /// From here on the level may be unlocked without a video or Premium.
  YTime::DateTime unlockDt;
  EasterActivityLevelStatus status = EasterActivityLevelStatus::locked;

  VEYRIN_JSON_FIELDS(EasterActivityLevelData, id, unlockDt, status)
};

/// The Easter week as the player has met it: its levels, gifts, decorated eggs and the days its tip was shown.
class EasterActivityData {
 public:
  /// The tip shows on the first days it is offered and once more on the last day, at most this many times.
  static constexpr size_t kMaxTipDays = 4;
  static constexpr size_t kFirstTipDays = 3;

  int GetUnlockLevelCount() const;
  int GetLockedLevelCount() const;
  EasterActivityGiftInfo* GetGiftInfo(int id);
  EasterActivityLevelData* GetLevelData(int id);
  const EasterActivityLevelData* GetLevelData(int id) const;
  EasterActivityGiftInfo* GetCanReceiveGiftInfo();

  /// New to the player, a gift to claim or a level to unlock.
  bool CanShowRedTip() const;
  bool CanShowTipView(YTime::DateTime now) const;
  /// Remembers that the tip showed today; one entry a day.
  void AddShowRecord(YTime::DateTime now);

  YTime::DateTime startDt;
  YTime::DateTime endDt;
  std::vector<EasterActivityGiftInfo> giftInfos;
  std::vector<EasterActivityLevelData> levelDatas;
  bool needShowRedTip = false;
  /// The decorated eggs and the decorations unlocked by video.
  TotalEasterGameRecord gameRecord;
  std::vector<YTime::DateTime> showRecord;
  /// Seconds spent in the activity's screens since they were last reported.
  float gameTime = 0;
  bool IsOpne = false;

  VEYRIN_JSON_FIELDS(EasterActivityData, startDt, endDt, giftInfos, levelDatas, needShowRedTip, gameRecord, showRecord,
                     gameTime, IsOpne)
};

/// The stored form of the Easter activity; the activity itself is absent until the week first opens.
class EasterActivitySaveData final : public BaseSaveData {
 public:
  EasterActivitySaveData() : BaseSaveData(1) {}

  std::optional<EasterActivityData> easterActivityData;

  VEYRIN_JSON_FIELDS(EasterActivitySaveData, version, easterActivityData)
};

}  // namespace FD
}  // namespace Tessary
