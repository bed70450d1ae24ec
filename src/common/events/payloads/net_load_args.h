/*
 * Full definitions of the payloads that hand parsed server replies to their listeners. Lists
 * travel by value, while single configurations travel as shared pointers that are null until set.
 * Paged replies add `loadType` and `isEnd`, and `isEnd` starts false, so the last page has to set
 * it.
 */
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/events/foreign_types.h"
#include "engine/core/device.h"

namespace Tessary {

// The payloads of GameResponse::NetLoad. Each is carried by a finish event and its after-twin.

struct FinishLoadLanguageConfigArgs {
  engine::SystemLanguage languageKey{};
  std::shared_ptr<TempData_LanguageConfig> config;
};

struct FinishLoadBannerConfigArgs {
  std::vector<TempData_BannerConfig> tempBannerList;
};

struct FinishLoadFlipCardRequestArgs {
  std::vector<TempData_FlipCardInfo> flipCardConfigList;
};

struct FinishLoadEventConfigArgs {
  LoadType loadType{};
  std::vector<TempData_EventConfig> tempEventList;
};

struct FinishLoadFacebookPicConfigArgs {
  std::shared_ptr<TempData_FacebookPicConfig> config;
};

// Values are text, so a listener parses numbers itself. On a const payload use `find`, because the
// map's `operator[]` isn't const and would insert missing keys.
struct FinishLoadGroupConfigArgs {
  std::map<std::string, std::string> globalConfig;
};

struct FinishLoadNetPictureDataListArgs {
  LoadType loadType{};
  bool isEnd = false;  ///< No further page.
  bool isLatest = false;
  int picClassId = 0;  ///< The category.
  std::vector<TempData_GalleryPicture> picList;
};

// `isEnd` comes before `loadType` here, the reverse of `FinishLoadNetPictureDataListArgs`, so a
// positional initialiser can't be carried over unchanged.
struct FinishLoadDailyPictureListArgs {
  bool isEnd = false;
  LoadType loadType{};
  std::vector<TempData_DailyPicture> picList;
};

struct FinishLoadPictureConfigArgs {
  std::vector<TempData_GalleryPicture> picList;
};

struct FinishLoadFeatureConfigArgs {
  bool isEnd = false;
  LoadType loadType{};
  std::vector<TempData_FeatureConfig> featureList;
};

// Holds one feature behind a pointer, unlike the paged list in `FinishLoadFeatureConfigArgs`.
struct FinishLoadTargetFeatureConfigArgs {
  std::shared_ptr<TempData_FeatureConfig> featureConfig;
};

struct FinishConfirmRewardArgs {
  std::string eventId;
  std::shared_ptr<TempData_RewardInfoConfig> rewardInfoConfig;
};

struct FinishLoadDiscountIapConfigArgs {
  std::vector<TempData_DiscountInfo> discountInfoList;
};

struct FinishLoadGalleryFirstListArgs {
  std::string allClassIds;
  std::string allClassMap;
  std::vector<TempData_GalleryFirstList> allClassPicInfo;
};

struct FinishLoadRecommendPictureArgs {
  std::vector<TempData_GalleryPicture> picList;
};

struct FinishLoadAvatarConfigArgs {
  std::vector<TempData_AvatarConfig> tempList;
};

}  // namespace Tessary
