/*
 * Turns the JSON of server answers into transfer records for banners, events, features, offers,
 * avatars and the like. A parser that takes a pointer gives nullopt when the node is missing or
 * cannot be such a record; past that check, fields are filled one by one, and absent texts and
 * numbers become empty or 0 without failing the record. List parsers pass their elements to the
 * parser of a single record, mostly through AppendParsed. The functions share no state, so they
 * may be called in any order.
 */
#include "framework/json/json_record.h"
#include "net/records/json_members.h"
#include "net/records/net_config_data_json_parser.h"

namespace Tessary {
namespace {

using Parser = NetConfigDataJsonParser;
using Json = Parser::Json;

// A missing member and an empty one both come back as an empty string, so callers cannot tell them
// apart.
std::string Text(const Json& node, std::string_view key) { return Parser::GetKeyStrValue(&node, key).value_or(""); }

/// An image id from the server, which becomes a file name: empty when it could not be one.
std::string ImageId(const Json& node, std::string_view key) {
  // Only the id is given up when the check fails: the banner, event or offer around it is still
  // returned, with an empty picture id.
  std::string id = Text(node, key);
  return Parser::IsSafeName(id) ? id : std::string();
}

// An absent number reads as 0, the same as a 0 that was sent.
int Int(const Json& node, std::string_view key) { return Parser::GetKeyIntValue(&node, key, 0); }

// Empty when no file name can be taken from the path, so the record keeps its path but has no name
// for the file.
std::string FileName(const std::string& path) { return Parser::ParseFileNameFromUrlString(path).value_or(""); }

}  // namespace

std::optional<TempData_BannerConfigList> NetConfigDataJsonParser::ParseToBannerConfigList(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_BannerConfigList banners;
  // An object without "bannerList" gives an empty list, not nullopt, which keeps "no banners"
  // apart from an answer of the wrong shape.
  if (const Json* list = ArrayMember(*node, "bannerList")) AppendParsed(*list, banners.list, ParseToBannerConfig);
  return banners;
}

std::optional<TempData_BannerConfig> NetConfigDataJsonParser::ParseToBannerConfig(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_BannerConfig banner;
  banner.id = Int(*node, "id");
  banner.action = Text(*node, "action");
  banner.bannerType = Text(*node, "bannerType");
  banner.titleKey = Text(*node, "titleKey");
  banner.descKey = Text(*node, "descKey");
  banner.picId = ImageId(*node, "picId");
  banner.picUrl = Text(*node, "picUrl");
  banner.picMd5 = Text(*node, "picMd5");
  banner.buttonKey = Text(*node, "buttonKey");
  banner.buttonColor = Text(*node, "buttonColor");
  // The extra picture is optional: when it is absent or cannot be parsed, the pointer stays null
  // and the banner is kept.
  if (const Json* extra = node->Find("extraInfo"); extra && extra->IsObject()) {
    if (auto picture = ParseToBannerPicture(extra)) {
      banner.extraPicture = std::make_shared<TempData_BannerPicture>(std::move(*picture));
    }
  }
  return banner;
}

std::optional<TempData_GroupConfig> NetConfigDataJsonParser::ParseToGroupConfig(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_GroupConfig config;
  for (const Game::JsonMember& member : node->members()) {
    // Values of any kind are stored as text, and nulls are left out, so a null setting looks the
    // same as one never sent. If a key comes twice, the later value wins.
    if (!member.value.IsNull()) config.globalConfig.insert_or_assign(member.key, member.value.ToText());
  }
  return config;
}

std::optional<TempData_LanguageConfig> NetConfigDataJsonParser::ParseToLanaugeConfig(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_LanguageConfig config;
  config.version = Text(*node, "version");
  if (const Json* texts = node->Find("language"); texts && texts->IsObject()) {
    for (const Game::JsonMember& member : texts->members()) {
      std::string text = member.value.ToText();
      // An empty translation is left out so that the table holds no blank entry for its key:
      // {"Play": "", "Back": "Zurück"} stores "Back" alone.
      if (!text.empty()) config.dic.insert_or_assign(member.key, std::move(text));
    }
  }
  return config;
}

std::optional<TempData_EventConfigList> NetConfigDataJsonParser::ParseToEventConfigList(const Json* node) {
  if (!node || node->IsNull()) return std::nullopt;
  TempData_EventConfigList events;
  // Only a missing or null node gives nullopt here. An array or a number counts as an answer with
  // no events, unlike in the other list parsers.
  if (!node->IsObject()) return events;
  if (const Json* list = ArrayMember(*node, "newsList")) {
    for (const Json& element : list->items()) {
      if (element.IsObject()) events.list.push_back(ParseToEventConfig(element));
    }
  }
  return events;
}

// Cannot refuse its input, so the caller has to make sure that the node is an object, as the loop
// over "newsList" does.
TempData_EventConfig NetConfigDataJsonParser::ParseToEventConfig(const Json& node) {
  TempData_EventConfig event;
  event.eventId = Int(node, "eventId");
  event.picId = ImageId(node, "picId");
  event.filePath = Text(node, "filePath");
  event.fileMd5 = Text(node, "fileMd5");
  event.title = Text(node, "title");
  event.desc = Text(node, "desc");
  event.buttonText = Text(node, "buttonText");
  event.deepLink = Text(node, "deepLink");
  event.unlockDate = DateOf(node, "unlockDate");
  event.expireDate = DateOf(node, "expireDate");
  return event;
}

std::optional<TempData_FeatureConfigList> NetConfigDataJsonParser::ParseToFeatureConfigList(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  const Json* list = ArrayMember(*node, "featureList");
  // A missing list refuses the whole answer here, while banners and avatars treat it as an empty
  // list.
  if (!list) return std::nullopt;
  TempData_FeatureConfigList features;
  features.isEnd = GetKeyBoolValue(node, "isEnd", false);
  AppendParsed(*list, features.featureList, ParseToFeatureConfig);
  // Counted from the parsed list after the append, not from the JSON array, so the length matches
  // what featureList holds.
  features.featureLength = static_cast<int>(features.featureList.size());
  return features;
}

std::optional<TempData_TargetFeatureConfig> NetConfigDataJsonParser::ParseToTargetFeatureConfig(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  const Json* feature = node->Find("feature");
  if (!feature || !feature->IsObject()) return std::nullopt;
  std::optional<TempData_FeatureConfig> config = ParseToFeatureConfig(feature);
  if (!config) return std::nullopt;
  TempData_TargetFeatureConfig target;
  target.featureConfig = std::move(*config);
  // The offset is read from inside "feature", not from the object around it, and
  // ParseToFeatureConfig reads the same member. {"feature": {"offset": 40}} therefore gives 40
  // both here and in featureConfig.
  target.offset = Int(*feature, "offset");
  return target;
}

std::optional<TempData_FeatureConfig> NetConfigDataJsonParser::ParseToFeatureConfig(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_FeatureConfig feature;
  feature.featureId = Text(*node, "featureId");
  feature.showPicRow = Int(*node, "showPicRow");
  // Only the exact text "Books" selects books; an absent or unknown row type is shown as pictures.
  feature.type = Text(*node, "rowType") == "Books" ? FeatureThemeType::Books : FeatureThemeType::Picture;
  feature.titleKey = Text(*node, "titleKey");
  feature.descKey = Text(*node, "descKey");
  feature.rowOrder = Int(*node, "rowOrder");
  feature.listPicPath = Text(*node, "listPicPath");
  feature.listPicMd5 = Text(*node, "listPicMd5");
  feature.listPicHeight = GetKeyFloatValue(node, "listPicHeight", 0);
  feature.detailPicPath = Text(*node, "detailPicPath");
  feature.detailPicMd5 = Text(*node, "detailPicMd5");
  feature.isShowProcess = Int(*node, "isShowProcess");
  feature.outerLink = Text(*node, "outerLink");
  feature.unlockDate = DateOf(*node, "unlockDate");
  feature.expireDate = DateOf(*node, "expireDate");
  feature.authorHeadPicPath = Text(*node, "authorHeadPicPath");
  feature.authorHeadPicMd5 = Text(*node, "authorHeadPicMd5");
  feature.authorName = Text(*node, "authorName");
  // The three file names are derived from the paths, so these lines must stay below the ones that
  // read the paths.
  feature.listPic = FileName(feature.listPicPath);
  feature.detailPic = FileName(feature.detailPicPath);
  feature.authorPic = FileName(feature.authorHeadPicPath);
  feature.offset = Int(*node, "offset");
  if (const Json* pictures = ArrayMember(*node, "pics")) AppendParsed(*pictures, feature.pics, ParseToFeaturePicture);
  return feature;
}

TempData_RewardInfoConfig NetConfigDataJsonParser::ParseToRewardInfo(const Json& node) {
  TempData_RewardInfoConfig config;
  config.isPrivate = Int(node, "isPrivate");
  config.rewardTitleKey = Text(node, "rewardTitleKey");
  config.rewardDesKey = Text(node, "rewardDesKey");
  if (const Json* list = ArrayMember(node, "rewardList")) {
    for (const Json& element : list->items()) {
      if (!element.IsObject()) continue;
      TempData_RewardInfo reward;
      const std::string type = Text(element, "rewardType");
      // An unknown type is kept as an entry instead of being dropped: type "Coin" with count 5
      // becomes Unknown with 5. Whoever grants the rewards has to handle Unknown.
      reward.rewardType = type == "Vip"    ? RedeemingRewardType::VIP
                          : type == "Hint" ? RedeemingRewardType::Hint
                                           : RedeemingRewardType::Unknown;
      reward.rewardCount = Int(element, "rewardCount");
      config.rewardList.push_back(reward);
    }
  }
  return config;
}

std::optional<TempData_ConfirmReward> NetConfigDataJsonParser::ParseToConfirmReward(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  // An object without "flag" still gives a record, with flag 0; nullopt is kept for a node that is
  // no object.
  return TempData_ConfirmReward{Int(*node, "flag")};
}

std::optional<TempData_DiscountIapConfig> NetConfigDataJsonParser::ParseToDiscountIapConfig(const Json* node) {
  // This answer is a bare array of offers, so an object, even one that wraps such an array, is
  // refused.
  if (!node || !node->IsArray()) return std::nullopt;
  TempData_DiscountIapConfig config;
  for (const Json& element : node->items()) {
    if (!element.IsObject()) continue;
    TempData_DiscountInfo offer;
    offer.discountId = Text(element, "id");
    offer.eventType = Text(element, "eventType");
    offer.productId = Text(element, "productId");
    offer.type = Text(element, "type");
    offer.windowPicId = ImageId(element, "windowPicId");
    offer.windowPicUrl = Text(element, "windowPicUrl");
    offer.windowPicMd5 = Text(element, "windowPicMd5");
    offer.shopPicId = ImageId(element, "shopPicId");
    offer.shopPicUrl = Text(element, "shopPicUrl");
    offer.shopPicMd5 = Text(element, "shopPicMd5");
    offer.titleKey = Text(element, "titleKey");
    offer.descKey = Text(element, "descKey");
    offer.defaultUSPrice = Text(element, "defaultUSPrice");
    offer.startDate = DateOf(element, "startDate");
    // Moves the end to one second before the same time on the next day. An end given as the 10th
    // at 00:00:00 becomes the 10th at 23:59:59, so the offer runs through its last day. The start
    // is taken as sent.
    offer.endDate = DateOf(element, "endDate").AddDays(1).AddSeconds(-1);
    if (const Json* reward = element.Find("rewardInfo"); reward && reward->IsObject()) {
      if (const Json* list = ArrayMember(*reward, "rewardList")) {
        for (const Json& item : list->items()) {
          if (item.IsNull()) continue;
          // Null rewards are skipped, but any other non-object discards the entire answer,
          // including offers already parsed: a reward list of [null] passes, [5] gives nullopt.
          // This is stricter than the outer loop, which skips offers that are no objects.
          if (!item.IsObject()) return std::nullopt;
          // The reward type stays raw text here, whereas ParseToRewardInfo maps it to an enum.
          offer.rewardList.push_back({Text(item, "rewardType"), Int(item, "rewardCount")});
        }
      }
    }
    // Offers without a product id are still added; NetIapConfigDataProxy drops them when it takes
    // the list.
    config.discountInfoList.push_back(std::move(offer));
  }
  return config;
}

std::optional<TempData_CommentConfig> NetConfigDataJsonParser::ParseToCommentConfig(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  // An absent flag reads as false yet still makes a record. NetSpecialConfigDataProxy takes any
  // record as the answer, so {} would turn the prompt off and end its requests.
  return TempData_CommentConfig{GetKeyBoolValue(node, "flag", false)};
}

std::optional<TempData_AvatarConfigList> NetConfigDataJsonParser::ParseToAvatarConfigList(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_AvatarConfigList avatars;
  if (const Json* list = ArrayMember(*node, "list")) AppendParsed(*list, avatars.list, ParseToAvatarConfig);
  return avatars;
}

std::optional<TempData_AvatarConfig> NetConfigDataJsonParser::ParseToAvatarConfig(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_AvatarConfig avatar;
  avatar.uuid = Text(*node, "uuid");
  // The uuid is the one required member: an avatar without it is refused, while other gaps leave
  // empty or zero fields.
  if (avatar.uuid.empty()) return std::nullopt;
  avatar.avatarPath = Text(*node, "avatarPath");
  avatar.avatarName = FileName(avatar.avatarPath);
  avatar.avatarMD5 = Text(*node, "avatarMD5");
  avatar.unlockType = Int(*node, "unlockType");
  avatar.trigger = Text(*node, "trigger");
  // The JSON member is "desc" here, not "descKey" as in banners and offers.
  avatar.descKey = Text(*node, "desc");
  return avatar;
}

std::optional<TempData_FlipCardConfig> NetConfigDataJsonParser::ParseToFlipCardConfig(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  const Json* list = ArrayMember(*node, "flips");
  if (!list) return std::nullopt;
  TempData_FlipCardConfig config;
  AppendParsed(*list, config.flips, ParseToFlipCardInfo);
  return config;
}

std::optional<TempData_FlipCardInfo> NetConfigDataJsonParser::ParseToFlipCardInfo(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  const Json* pictures = ArrayMember(*node, "pics");
  const Json* rewards = ArrayMember(*node, "rewardImgs");
  // Both lists must be present, or the card is refused before any field is read.
  if (!pictures || !rewards) return std::nullopt;
  TempData_FlipCardInfo flip;
  flip.id = Int(*node, "id");
  // Start and end stay as the text that was sent, unlike the dates of events, features and offers,
  // which go through DateOf.
  flip.start = Text(*node, "start");
  flip.end = Text(*node, "end");
  flip.content = Text(*node, "content");
  flip.trigger = Text(*node, "trigger");
  // Fixes the first argument of ParseToGalleryPicture_New, so that it fits the one-argument form
  // AppendParsed is given elsewhere. Both lists share it.
  const auto picture = [](const Json* element) { return ParseToGalleryPicture_New("", element); };
  AppendParsed(*pictures, flip.picList, picture);
  AppendParsed(*rewards, flip.rewardList, picture);
  return flip;
}

std::optional<TempData_DivertHazelwickInfo> NetConfigDataJsonParser::ParseToDivertHazelwickInfo(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_DivertHazelwickInfo info;
  // The record is filled by the generic JSON reader instead of member by member. When that fails,
  // the partly filled record is thrown away, so callers get a whole one or none.
  if (!Game::FromJsonValue(*node, info)) return std::nullopt;
  return info;
}

}  // namespace Tessary
