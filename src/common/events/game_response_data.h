/*
 * Provides the shared event objects through which changes of player and content data reach their
 * hearers without either side knowing the other. A hearer adds a handler to an event and removes
 * it again; a raiser checks HasHandlers, fills a fresh payload and calls the event with it. The
 * events are static, so the whole program shares one set of them. Payload types are only declared
 * here, which keeps this widely used header free of their definitions.
 */
#pragma once

#include "common/events/args_event.h"
#include "common/events/foreign_types.h"
#include "common/events/game_response.h"

namespace Tessary {

// A declaration is enough for these types because the events name them only inside a shared_ptr
// reference. Code that makes a payload or reads its fields must include the payload header as
// well. A new event needs its payload type declared in this list first.
struct AddOrRemoveDislikePicArgs;
struct AvatarFrameUnlockArgs;
struct BannerDataRefreshedArgs;
struct CollectedEventPicsArgs;
struct CreateDailyTaskArgs;
struct DailyTaskFinishCountChangedArgs;
struct DiscountConfigChangedArgs;
struct EasterActivityDataChangedArgs;
struct EasterActivityGiftChangedArgs;
struct EasterActivityLevelChangedArgs;
struct FlipCardActivityStateChangedArgs;
struct FlipCardTaskStatusChangedArgs;
struct FlipCardTokenChangedArgs;
struct GatheredDailyTaskRewardArgs;
struct JigsawWatermarkRemovedArgs;
struct LevelDataChangeArgs;
struct LevelInfoChangedArgs;
struct ManualSyncProcessArgs;
struct MultiPropCountChangedArgs;
struct MyPictureSyncFinishArgs;
struct NotificationSysSettingStatusChangeArgs;
struct PicClassListChangedArgs;
struct PicDataRecoveredArgs;
struct PicLikeCountChangedArgs;
struct PicThemeInfoChangedArgs;
struct PicTrialCountChangedArgs;
struct PicUnlockByWatchVideoArgs;
struct PicWatermarkRemovedArgs;
struct PlayerAllExchangedArgs;
struct PlayerFinishedPicDataDirtyArgs;
struct PlayerLoginArgs;
struct PlayerNetDataSyncDateChangedArgs;
struct PropCountChangedArgs;
struct RecordFinishPicArgs;
struct RefreshADAppDataArgs;
struct SaveGameDataCheckPointArgs;
struct SyncPicFinishArgs;
struct TriggerFinishPicRewardArgs;
struct UnlockUnlimitedhintsAbilityArgs;
struct UserAvatarFrameChangedArgs;
struct VIPDailyRewardStatusChangedArgs;

/// Changes of player and content data: props, likes, watermarks, sync, tasks, level, login and activities. Data owners
/// raise these; screens hear them. Payloads: common/events/payloads/data_args.h.
class GameResponse::Data {
 public:
  // `static inline` defines the event in the header itself: every source file that includes it
  // refers to the same object, so a handler added in one file hears a raise made in another, and
  // no separate definition is needed.
  static inline ArgsEvent<SaveGameDataCheckPointArgs> onSaveGameDataCheckPoint;
  // The payload carries the count before the change in `count_old`, so a hearer can work out the
  // difference instead of remembering the earlier count itself.
  static inline ArgsEvent<PropCountChangedArgs> onPropCountChanged;
  // A separate event from `onPropCountChanged`, with its own payload type. A handler added to one
  // is not called by a raise of the other, so a hearer that must follow both has to add to both.
  static inline ArgsEvent<MultiPropCountChangedArgs> onMultiPropCountChanged;
  static inline ArgsEvent<PicTrialCountChangedArgs> onPicTrialCountChanged;
  /// Nothing in the game raises it.
  static inline ArgsEvent<CollectedEventPicsArgs> onCollectedEventPics;
  static inline ArgsEvent<PicLikeCountChangedArgs> onPicLikeCountChanged;
  static inline ArgsEvent<PicUnlockByWatchVideoArgs> onPicUnlockByWatchVideo;
  /// Nothing in the game raises it.
  static inline ArgsEvent<BannerDataRefreshedArgs> onBannerDataRefreshed;
  static inline ArgsEvent<UnlockUnlimitedhintsAbilityArgs> onUnlockUnlimitedhintsAbility;
  // Picture and jigsaw watermarks have separate events and payload types, so one handler method
  // cannot serve both with the same signature.
  static inline ArgsEvent<PicWatermarkRemovedArgs> onPicWatermarkRemoved;
  static inline ArgsEvent<JigsawWatermarkRemovedArgs> onJigsawWatermarkRemoved;
  // EventHelper::SendPlayerFinishedPicDataDirty raises this with the picture's name, its finished
  // flag and the kind of change. Use that helper for a new raise, so that the fields are filled in
  // the same way and no payload is made when nobody listens.
  static inline ArgsEvent<PlayerFinishedPicDataDirtyArgs> onPlayerFinishedPicDataDirty;
  static inline ArgsEvent<SyncPicFinishArgs> onSyncPicFinish;
  static inline ArgsEvent<MyPictureSyncFinishArgs> onMyPictureSyncFinish;
  static inline ArgsEvent<ManualSyncProcessArgs> onManualSyncProcess;
  static inline ArgsEvent<PicDataRecoveredArgs> onPicDataRecovered;
  static inline ArgsEvent<PicThemeInfoChangedArgs> onPicThemeInfoChanged;
  /// Nothing in the game raises it.
  static inline ArgsEvent<LevelInfoChangedArgs> onLevelInfoChanged;
  /// Nothing in the game raises it.
  static inline ArgsEvent<TriggerFinishPicRewardArgs> onTriggerFinishPicReward;
  static inline ArgsEvent<RecordFinishPicArgs> onRecordFinishPic;
  static inline ArgsEvent<CreateDailyTaskArgs> onCreateDailyTask;
  static inline ArgsEvent<GatheredDailyTaskRewardArgs> onGatheredDailyTaskReward;
  static inline ArgsEvent<DailyTaskFinishCountChangedArgs> onDailyTaskFinishCountChanged;
  /// Nothing in the game raises it.
  static inline ArgsEvent<LevelDataChangeArgs> onLevelDataChanged;
  static inline ArgsEvent<PlayerAllExchangedArgs> onPlayerAllExchanged;
  static inline ArgsEvent<PlayerLoginArgs> onPlayerLogin;
  static inline ArgsEvent<PlayerNetDataSyncDateChangedArgs> onPlayerNetDataSyncDateChanged;
  /// Nothing in the game raises it.
  static inline ArgsEvent<VIPDailyRewardStatusChangedArgs> onVIPDailyRewardStatusChanged;
  static inline ArgsEvent<AddOrRemoveDislikePicArgs> onAddOrRemoveDislikePic;
  static inline ArgsEvent<PicClassListChangedArgs> onPicClassListChanged;
  static inline ArgsEvent<DiscountConfigChangedArgs> onDiscountConfigChanged;
  // The payload's name ends in `ChangeArgs` while the event's ends in `Changed`; the declaration
  // above must match the payload's spelling.
  static inline ArgsEvent<NotificationSysSettingStatusChangeArgs> onNotificationSysSettingStatusChanged;
  /// `onAfterRefreshADAppData` follows with the same payload.
  static inline ArgsEvent<RefreshADAppDataArgs> onRefreshADAppData;
  /// Raised after `onRefreshADAppData`, with the same payload.
  static inline ArgsEvent<RefreshADAppDataArgs> onAfterRefreshADAppData;
  static inline ArgsEvent<AvatarFrameUnlockArgs> onAvatarFrameUnlock;
  static inline ArgsEvent<UserAvatarFrameChangedArgs> onUserAvatarFrameChanged;
  static inline ArgsEvent<FlipCardActivityStateChangedArgs> onFlipCardActivityStateChanged;
  static inline ArgsEvent<FlipCardTokenChangedArgs> onFlipCardTokenChanged;
  static inline ArgsEvent<FlipCardTaskStatusChangedArgs> onFlipCardTaskStatusChanged;
  // Carries no payload, so its handlers take no arguments and must read the current state from its
  // owner. A raiser has nothing to allocate and can call it directly.
  static inline engine::Event<> onFlipCardShowMainTagChanged;
  // The activity's data, gift and level changes are three independent events; adding a handler to
  // this one does not cover the two below.
  static inline ArgsEvent<EasterActivityDataChangedArgs> onEasterActivityDataChanged;
  static inline ArgsEvent<EasterActivityGiftChangedArgs> onEasterActivityGiftChanged;
  static inline ArgsEvent<EasterActivityLevelChangedArgs> onEasterActivityLevelChanged;

  // The class serves only as a scope for the static events, so making an instance is ruled out.
  Data() = delete;
};

}  // namespace Tessary
