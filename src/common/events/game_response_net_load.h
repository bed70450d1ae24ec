#pragma once

#include "common/events/args_event.h"
#include "common/events/foreign_types.h"
#include "common/events/game_response.h"
#include "common/events/payloads/net_load_args_fwd.h"

namespace Tessary {

/// Server configuration and content lists received. Data owners hear the finish event and update their records; screens
/// hear the after-twin, so that they read the updated data. Payloads: common/events/payloads/net_load_args.h.
class GameResponse::NetLoad {
 public:
  /// `onAfterFinishLoadLanguageConfig` follows with the same payload.
  static inline ArgsEvent<FinishLoadLanguageConfigArgs> onFinishLoadLanguageConfig;
  /// Raised after `onFinishLoadLanguageConfig`, with the same payload.
  static inline ArgsEvent<FinishLoadLanguageConfigArgs> onAfterFinishLoadLanguageConfig;
  /// `onAfterFinishLoadBannerConfig` follows with the same payload.
  static inline ArgsEvent<FinishLoadBannerConfigArgs> onFinishLoadBannerConfig;
  static inline ArgsEvent<FinishLoadFlipCardRequestArgs> onFinishLoadFlipCardRequest;
  /// Raised after `onFinishLoadBannerConfig`, with the same payload.
  static inline ArgsEvent<FinishLoadBannerConfigArgs> onAfterFinishLoadBannerConfig;
  /// `onAfterFinishLoadEventConfig` follows with the same payload.
  static inline ArgsEvent<FinishLoadEventConfigArgs> onFinishLoadEventConfig;
  /// Raised after `onFinishLoadEventConfig`, with the same payload.
  static inline ArgsEvent<FinishLoadEventConfigArgs> onAfterFinishLoadEventConfig;
  /// `onAfterFinishLoadFacebookPicConfig` follows with the same payload.
  static inline ArgsEvent<FinishLoadFacebookPicConfigArgs> onFinishLoadFacebookPicConfig;
  /// Raised after `onFinishLoadFacebookPicConfig`, with the same payload.
  static inline ArgsEvent<FinishLoadFacebookPicConfigArgs> onAfterFinishLoadFacebookPicConfig;
  /// `onAfterFinishLoadGroupConfig` follows with the same payload.
  static inline ArgsEvent<FinishLoadGroupConfigArgs> onFinishLoadGroupConfig;
  /// Raised after `onFinishLoadGroupConfig`, with the same payload.
  static inline ArgsEvent<FinishLoadGroupConfigArgs> onAfterFinishLoadGroupConfig;
  /// `onAfterFinishLoadNetPictureDataList` follows with the same payload.
  static inline ArgsEvent<FinishLoadNetPictureDataListArgs> onFinishLoadNetPictureDataList;
  /// Raised after `onFinishLoadNetPictureDataList`, with the same payload.
  static inline ArgsEvent<FinishLoadNetPictureDataListArgs> onAfterFinishLoadNetPictureDataList;
  /// `onAfterFinishLoadDailyPictureList` follows with the same payload.
  static inline ArgsEvent<FinishLoadDailyPictureListArgs> onFinishLoadDailyPictureList;
  /// Raised after `onFinishLoadDailyPictureList`, with the same payload.
  static inline ArgsEvent<FinishLoadDailyPictureListArgs> onAfterFinishLoadDailyPictureList;
  /// `onAfterFinishLoadPictureConfig` follows with the same payload.
  static inline ArgsEvent<FinishLoadPictureConfigArgs> onFinishLoadPictureConfig;
  /// Raised after `onFinishLoadPictureConfig`, with the same payload.
  static inline ArgsEvent<FinishLoadPictureConfigArgs> onAfterFinishLoadPictureConfig;
  /// `onAfterFinishLoadFeatureConfig` follows with the same payload.
  static inline ArgsEvent<FinishLoadFeatureConfigArgs> onFinishLoadFeatureConfig;
  /// Raised after `onFinishLoadFeatureConfig`, with the same payload.
  static inline ArgsEvent<FinishLoadFeatureConfigArgs> onAfterFinishLoadFeatureConfig;
  /// `onAfterFinishLoadTargetFeatureConfig` follows with the same payload.
  static inline ArgsEvent<FinishLoadTargetFeatureConfigArgs> onFinishLoadTargetFeatureConfig;
  /// Raised after `onFinishLoadTargetFeatureConfig`, with the same payload.
  static inline ArgsEvent<FinishLoadTargetFeatureConfigArgs> onAfterFinishLoadTargetFeatureConfig;
  /// `onAfterFinishConfirmReward` follows with the same payload.
  static inline ArgsEvent<FinishConfirmRewardArgs> onFinishConfirmReward;
  /// Raised after `onFinishConfirmReward`, with the same payload.
  static inline ArgsEvent<FinishConfirmRewardArgs> onAfterFinishConfirmReward;
  /// `onAfterFinishLoadDiscountIapConfig` follows with the same payload.
  static inline ArgsEvent<FinishLoadDiscountIapConfigArgs> onFinishLoadDiscountIapConfig;
  /// Raised after `onFinishLoadDiscountIapConfig`, with the same payload.
  static inline ArgsEvent<FinishLoadDiscountIapConfigArgs> onAfterFinishLoadDiscountIapConfig;
  /// `onAfterFinishLoadGalleryFirstList` follows with the same payload.
  static inline ArgsEvent<FinishLoadGalleryFirstListArgs> onFinishLoadGalleryFirstList;
  /// Raised after `onFinishLoadGalleryFirstList`, with the same payload.
  static inline ArgsEvent<FinishLoadGalleryFirstListArgs> onAfterFinishLoadGalleryFirstList;
  /// `onAfterFinishLoadRecommendPicture` follows with the same payload.
  static inline ArgsEvent<FinishLoadRecommendPictureArgs> onFinishLoadRecommendPicture;
  /// Raised after `onFinishLoadRecommendPicture`, with the same payload.
  static inline ArgsEvent<FinishLoadRecommendPictureArgs> onAfterFinishLoadRecommendPicture;
  /// `onAfterFinishLoadAvatarConfig` follows with the same payload.
  static inline ArgsEvent<FinishLoadAvatarConfigArgs> onFinishLoadAvatarConfig;
  /// Raised after `onFinishLoadAvatarConfig`, with the same payload.
  static inline ArgsEvent<FinishLoadAvatarConfigArgs> onAfterFinishLoadAvatarConfig;

  NetLoad() = delete;
};

}  // namespace Tessary
