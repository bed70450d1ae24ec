#pragma once

namespace Tessary {

// The payloads of GameResponse::NetLoad, declared only, for the bus and for the owners that hear it. Their fields are
// in net_load_args.h.

struct FinishConfirmRewardArgs;
struct FinishLoadAvatarConfigArgs;
struct FinishLoadBannerConfigArgs;
struct FinishLoadDailyPictureListArgs;
struct FinishLoadDiscountIapConfigArgs;
struct FinishLoadEventConfigArgs;
struct FinishLoadFacebookPicConfigArgs;
struct FinishLoadFeatureConfigArgs;
struct FinishLoadFlipCardRequestArgs;
struct FinishLoadGalleryFirstListArgs;
struct FinishLoadGroupConfigArgs;
struct FinishLoadLanguageConfigArgs;
struct FinishLoadNetPictureDataListArgs;
struct FinishLoadPictureConfigArgs;
struct FinishLoadRecommendPictureArgs;
struct FinishLoadTargetFeatureConfigArgs;

}  // namespace Tessary
