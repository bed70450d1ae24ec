#pragma once

#include "common/events/args_event.h"
#include "common/events/foreign_types.h"
#include "common/events/game_response.h"

namespace Tessary {

struct AchievementRewardStatusChangedArgs;
struct BackToGameAndNeedShowAdPopViewArgs;
struct DataInitFinishArgs;
struct DataInitStartArgs;
struct DataLoadInBackgroundSingleFinishArgs;
struct DataReLoadFinishArgs;
struct DataReLoadStartArgs;
struct EnterTomorrowArgs;
struct FBEventDataLoadFinishArgs;
struct GatherAchievementRewardArgs;
struct LikeDataLoadFinishArgs;
struct NetDataInitFinishArgs;
struct NetDataInitStartArgs;
struct PayFinishArgs;
struct PayStartArgs;
struct ReceiveFacebookLinkEventArgs;
struct RefreshExtraConfigArgs;
struct RefreshNetGlobalConfigArgs;
struct TriggerPopRewardArgs;
struct UpdateNetTimeArgs;

/// App life: data initialisation, configuration refresh, payments, pop reward, achievements, server time and day
/// change. Payloads: common/events/payloads/common_args.h.
class GameResponse::Common {
 public:
  static inline ArgsEvent<DataInitStartArgs> onDataInitStart;
  static inline ArgsEvent<DataInitFinishArgs> onDataInitFinish;
  /// Nothing in the game raises it.
  static inline ArgsEvent<DataReLoadStartArgs> onDataReLoadStart;
  /// Nothing in the game raises it.
  static inline ArgsEvent<DataReLoadFinishArgs> onDataReLoadFinish;
  static inline ArgsEvent<NetDataInitStartArgs> onNetDataInitStart;
  static inline ArgsEvent<NetDataInitFinishArgs> onNetDataInitFinish;
  /// Nothing in the game raises it.
  static inline ArgsEvent<DataLoadInBackgroundSingleFinishArgs> onDataLoadInBackgroundSingleFinish;
  /// Nothing in the game raises it.
  static inline ArgsEvent<FBEventDataLoadFinishArgs> onFBEventDataLoadFinish;
  /// Nothing in the game raises it.
  static inline ArgsEvent<LikeDataLoadFinishArgs> onLikeDataLoadFinish;
  static inline ArgsEvent<RefreshExtraConfigArgs> onRefreshExtraConfig;
  static inline ArgsEvent<RefreshNetGlobalConfigArgs> onRefreshNetGlobalConfig;
  /// Nothing in the game raises it.
  static inline ArgsEvent<BackToGameAndNeedShowAdPopViewArgs> onBackToGameAndNeedShowAdPopView;
  static inline ArgsEvent<PayStartArgs> onPayStart;
  static inline ArgsEvent<PayFinishArgs> OnPayFinish;
  static inline ArgsEvent<TriggerPopRewardArgs> onTriggerPopReward;
  /// Nothing in the game raises it.
  static inline ArgsEvent<ReceiveFacebookLinkEventArgs> onReceiveFacebookLinkEvent;
  static inline ArgsEvent<GatherAchievementRewardArgs> onGatherAchievementReward;
  static inline ArgsEvent<AchievementRewardStatusChangedArgs> onAchievementRewardStatusChanged;
  /// `onAfterUpdateNetTime` follows with the same payload.
  static inline ArgsEvent<UpdateNetTimeArgs> onUpdateNetTime;
  /// Raised after `onUpdateNetTime`, with the same payload.
  static inline ArgsEvent<UpdateNetTimeArgs> onAfterUpdateNetTime;
  /// `onAfterEnterTomorrow` follows with the same payload.
  static inline ArgsEvent<EnterTomorrowArgs> onEnterTomorrow;
  /// Raised after `onEnterTomorrow`, with the same payload.
  static inline ArgsEvent<EnterTomorrowArgs> onAfterEnterTomorrow;

  Common() = delete;
};

}  // namespace Tessary
