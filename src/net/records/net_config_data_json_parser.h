#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/records/temp_picture_records.h"
#include "framework/json/json_value.h"
#include "framework/time/date_time.h"
#include "net/api/net_load_response.h"
#include "net/records/temp_config_records.h"

namespace Tessary {

/// Turns the JSON of API answers into transfer records. Every function answers none for a node it cannot read and
/// never throws; none keeps state, so they may run on any thread. A server name that would not be a safe file name
/// (holding "/", "\" or NUL, or "." or "..") counts as missing: a picture without a usable name is dropped, and an
/// image id becomes empty.
class NetConfigDataJsonParser {
 public:
  using Json = Game::JsonValue;

  // Reading rules shared by every record.
  /// The member's text form (a number in decimal, a boolean "True" or "False"); none when missing or null.
  static std::optional<std::string> GetKeyStrValue(const Json* dic, std::string_view key);
  /// `defaultValue` when missing or null; 0 when its text is no 32-bit integer.
  static int GetKeyIntValue(const Json* dic, std::string_view key, int defaultValue);
  /// `defaultValue` when missing or null; true only for the text "true" in any case.
  static bool GetKeyBoolValue(const Json* dic, std::string_view key, bool defaultValue);
  static float GetKeyFloatValue(const Json* dic, std::string_view key, float defaultValue);
  /// Reads "yyyyMMdd" (characters after the eighth ignored) as that day at 0:00; on failure `time` is the moment of
  /// the call and the answer false.
  static bool ParseStrToDateTime(const std::optional<std::string>& str, YTime::DateTime& time);
  /// The file name without directory and extension, the query cut off; none for an empty text.
  static std::optional<std::string> ParseFileNameFromUrlString(std::string_view text);
  /// The older asset form: "md5" and "url" of the member `key` of `assets`.
  static AssetInfo GetPictureDataProperty(const Json* assets, std::string_view key);
  /// The newer asset form: the token after "?ver=" of the member's "url", and `picPath` followed by that url.
  static AssetInfo GetPictureDataProperty_New(std::string_view picPath, const Json* assets, std::string_view key);
  /// Appends the non-negative class ids of `text` to `list`, stopping at the first that is not one.
  static void ParsePicClassStringToInt(std::string_view text, std::vector<int>& list, std::string_view picName);
  /// Whether a name from the server may become a file name.
  static bool IsSafeName(std::string_view name);

  /// The envelope of an API answer; a text that is no JSON object leaves `response` as it is.
  static void ParseJsonToNetConfigDataResponse(std::string_view text, NetLoadResponse& response);

  // Lists of pictures.
  static std::optional<TempData_AllGalleryFirstList> ParseToAllGalleryFirstList_New(const Json* node);
  static std::optional<TempData_GalleryFirstList> ParseToGalleryFirstPicList_New(const Json* node,
                                                                                 std::string_view picPath);
  /// Also hands "countryCode" to the global data: call it on the main thread.
  static std::optional<TempData_GalleryPicList> ParseToGalleryPicList_New(const Json* node);
  static std::optional<TempData_DailyPicList> ParseToDailyPicList_New(const Json* node);
  static std::optional<TempData_PicList> ParseToPicList(const Json* node);
  static std::optional<TempData_RecommendConfig> ParseToRecommendConfig(const Json* node);

  // Pictures.
  static std::optional<TempData_GalleryPicture> ParseToGalleryPicture(const Json* node);
  static std::optional<TempData_GalleryPicture> ParseToGalleryPicture_New(std::string_view picPath, const Json* node);
  static std::optional<TempData_DailyPicture> ParseToDailyPicture_New(std::string_view picPath, const Json* node);
  static std::optional<TempData_FeaturePicture> ParseToFeaturePicture(const Json* node);
  static std::optional<TempData_BannerPicture> ParseToBannerPicture(const Json* node);

  // Every other answer.
  static std::optional<TempData_BannerConfigList> ParseToBannerConfigList(const Json* node);
  static std::optional<TempData_BannerConfig> ParseToBannerConfig(const Json* node);
  static std::optional<TempData_GroupConfig> ParseToGroupConfig(const Json* node);
  static std::optional<TempData_LanguageConfig> ParseToLanaugeConfig(const Json* node);
  static std::optional<TempData_EventConfigList> ParseToEventConfigList(const Json* node);
  static TempData_EventConfig ParseToEventConfig(const Json& node);
  static std::optional<TempData_FeatureConfigList> ParseToFeatureConfigList(const Json* node);
  static std::optional<TempData_FeatureConfig> ParseToFeatureConfig(const Json* node);
  static std::optional<TempData_TargetFeatureConfig> ParseToTargetFeatureConfig(const Json* node);
  static std::optional<TempData_FacebookPicConfig> ParseToFacebookPicConfig(const Json* node);
  static TempData_RewardInfoConfig ParseToRewardInfo(const Json& node);
  static std::optional<TempData_ConfirmReward> ParseToConfirmReward(const Json* node);
  static std::optional<TempData_DiscountIapConfig> ParseToDiscountIapConfig(const Json* node);
  static std::optional<TempData_CommentConfig> ParseToCommentConfig(const Json* node);
  static std::optional<TempData_AvatarConfigList> ParseToAvatarConfigList(const Json* node);
  static std::optional<TempData_AvatarConfig> ParseToAvatarConfig(const Json* node);
  static std::optional<TempData_FlipCardConfig> ParseToFlipCardConfig(const Json* node);
  static std::optional<TempData_FlipCardInfo> ParseToFlipCardInfo(const Json* node);
  static std::optional<TempData_DivertHazelwickInfo> ParseToDivertHazelwickInfo(const Json* node);
};

}  // namespace Tessary
