#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "data/records/temp_picture_records.h"
#include "framework/json/json_record.h"
#include "framework/time/date_time.h"

namespace Tessary {

// The transfer records of every answer that is not a list of pictures. A text member that is missing is empty, an
// integer 0, a boolean false, and a date the moment of parsing.

/// One home-screen banner ("getBannerConfig").
class TempData_BannerConfig {
 public:
  int id = 0;
  std::string action;
  /// "show", "outerlink", "innerlink", "dailybanner" or "otherlink".
  std::string bannerType;
  std::string titleKey;
  std::string descKey;
  /// The banner image's id; empty when the server's id could not be a file name.
  std::string picId;
  std::string picUrl;
  std::string picMd5;
  std::string buttonKey;
  /// "r,g,b" or "r,g,b,a" in 0-255.
  std::string buttonColor;
  std::shared_ptr<TempData_BannerPicture> extraPicture;
};

class TempData_BannerConfigList {
 public:
  std::vector<TempData_BannerConfig> list;
};

/// The server's global configuration for the player's group ("getGroupConfig").
class TempData_GroupConfig {
 public:
  std::map<std::string, std::string> globalConfig;
};

/// Server texts of one language ("getLanguage").
class TempData_LanguageConfig {
 public:
  std::string version;
  std::map<std::string, std::string> dic;
};

/// One news event ("getNewsConfig").
class TempData_EventConfig {
 public:
  int eventId = 0;
  /// The event image's id; empty when the server's id could not be a file name.
  std::string picId;
  std::string filePath;
  std::string fileMd5;
  std::string title;
  std::string desc;
  std::string buttonText;
  /// Page id + "|veyrin|" + web address.
  std::string deepLink;
  YTime::DateTime unlockDate;
  YTime::DateTime expireDate;
};

class TempData_EventConfigList {
 public:
  std::vector<TempData_EventConfig> list;
};

enum class FeatureThemeType : int { Collection = 0, Books = 1, Picture = 2 };

/// One featured theme ("getFeatureConfig", "getTargetFeatureConfig").
class TempData_FeatureConfig {
 public:
  std::string featureId;
  int showPicRow = 0;
  FeatureThemeType type = FeatureThemeType::Picture;
  std::string titleKey;
  std::string descKey;
  int rowOrder = 0;
  std::string listPicPath;
  std::string listPicMd5;
  float listPicHeight = 0;
  std::string detailPicPath;
  std::string detailPicMd5;
  int isShowProcess = 0;
  std::string outerLink;
  YTime::DateTime unlockDate;
  YTime::DateTime expireDate;
  std::string authorHeadPicPath;
  std::string authorHeadPicMd5;
  std::string authorName;
  /// The file names, without extension, of the three paths.
  std::string listPic;
  std::string detailPic;
  std::string authorPic;
  int offset = 0;
  std::vector<TempData_FeaturePicture> pics;
};

class TempData_FeatureConfigList {
 public:
  bool isEnd = false;
  int featureLength = 0;
  std::vector<TempData_FeatureConfig> featureList;
};

class TempData_TargetFeatureConfig {
 public:
  TempData_FeatureConfig featureConfig;
  int offset = 0;
};

/// `Bucket` and `VideoToken` are never read from the server.
enum class RedeemingRewardType : int { Unknown = 0, VIP = 1, Hint = 2, Bucket = 3, VideoToken = 4 };

class TempData_RewardInfo {
 public:
  RedeemingRewardType rewardType = RedeemingRewardType::Unknown;
  int rewardCount = 0;
};

class TempData_RewardInfoConfig {
 public:
  int isPrivate = 0;
  std::string rewardTitleKey;
  std::string rewardDesKey;
  std::vector<TempData_RewardInfo> rewardList;
};

/// A deep-link picture event ("getDeeplinkPicConfig").
class TempData_FacebookPicConfig {
 public:
  std::string eventId;
  /// "bonus", "picture", "feature" or "reward".
  std::string eventTypeStr;
  std::string objectId;
  /// The event image's id; empty when the server's id could not be a file name.
  std::string showPicId;
  std::string showPicUrl;
  std::string showPicMd5;
  /// None unless "picList" was an array.
  std::optional<std::vector<TempData_FacebookPicture>> picList;
  std::shared_ptr<TempData_RewardInfoConfig> rewardInfo;
};

/// The answer to a reward confirmation ("recordDeeplinkReward"); it counts only when `flag` is 1.
class TempData_ConfirmReward {
 public:
  int flag = 0;
};

struct RewardInfo {
  std::string rewardType;
  int rewardCount = 0;
};

/// One discount offer ("getDiscount").
class TempData_DiscountInfo {
 public:
  std::string discountId;
  std::string eventType;
  std::string productId;
  /// "subscribe", or anything else for a one-time purchase.
  std::string type;
  /// The image ids; empty when the server's id could not be a file name.
  std::string windowPicId;
  std::string windowPicUrl;
  std::string windowPicMd5;
  std::string shopPicId;
  std::string shopPicUrl;
  std::string shopPicMd5;
  std::string titleKey;
  std::string descKey;
  std::string defaultUSPrice;
  YTime::DateTime startDate;
  /// The last second of the end day.
  YTime::DateTime endDate;
  std::vector<RewardInfo> rewardList;
};

class TempData_DiscountIapConfig {
 public:
  std::vector<TempData_DiscountInfo> discountInfoList;
};

/// Whether the rating prompt may show ("guideComment").
class TempData_CommentConfig {
 public:
  bool flag = false;
};

/// One avatar frame ("avatar").
class TempData_AvatarConfig {
 public:
  std::string uuid;
  /// The file name, without extension, of `avatarPath`.
  std::string avatarName;
  std::string avatarPath;
  std::string avatarMD5;
  int unlockType = 0;
  /// The unlock conditions as the text of a JSON array.
  std::string trigger;
  std::string descKey;
};

class TempData_AvatarConfigList {
 public:
  std::vector<TempData_AvatarConfig> list;
};

/// One flip-card activity ("flip").
class TempData_FlipCardInfo {
 public:
  int id = 0;
  std::string start;
  std::string end;
  /// JSON text with "title_key" and "desc_key".
  std::string content;
  /// The unlock conditions as the text of a JSON array.
  std::string trigger;
  std::vector<TempData_GalleryPicture> picList;
  std::vector<TempData_GalleryPicture> rewardList;
};

class TempData_FlipCardConfig {
 public:
  std::vector<TempData_FlipCardInfo> flips;
};

class TempData_DivertHazelwickReward {
 public:
  int rewardType = 0;
  std::string rewardValue;
  int rewardCount = 0;
  VEYRIN_JSON_FIELDS(TempData_DivertHazelwickReward, rewardType, rewardValue, rewardCount)
};

/// The cross-promotion transfer code.
class TempData_DivertHazelwickInfo {
 public:
  int type = 0;
  std::string code;
  int status = 0;
  std::vector<TempData_DivertHazelwickReward> reward_info;
  VEYRIN_JSON_FIELDS(TempData_DivertHazelwickInfo, type, code, status, reward_info)
};

}  // namespace Tessary
