/*
 * Runs whole server records through the parsers and checks which parts survive when some are
 * missing, mistyped or carry a dangerous name. A parser gives back an empty result when the record
 * as a whole can't be used, and otherwise a record from which bad entries have been left out or
 * blanked. Where that border lies differs from record to record, so the tests set it out case by
 * case. One parser also writes the global country code, while another has to leave it alone
 * because it runs on a pool thread.
 */
#include <gtest/gtest.h>

#include <deque>

#include "common/global/global_data.h"
#include "framework/json/json_value.h"
#include "json_text.h"
#include "net/records/net_config_data_json_parser.h"

namespace Tessary {
namespace {

using Parser = NetConfigDataJsonParser;
using Json = Game::JsonValue;

/// A parsed node that lives for the rest of the test.
const Json* Node(std::string_view text) {
  // A deque keeps its elements in place when it grows at the end, so pointers handed out earlier
  // stay valid; a vector could move them.
  static std::deque<Json> kept;
  kept.push_back(ReadJson(text));
  return &kept.back();
}

TEST(RecordParsersTest, GalleryPagesNeedTheirListAndKeepTheOrderOfValidPictures) {
  // A missing node and a missing "picList" both give no result, while an empty array gives a valid
  // page with no pictures. Callers can so tell a bad answer from an empty one.
  EXPECT_FALSE(Parser::ParseToGalleryPicList_New(nullptr));
  const Json without = ReadJson(R"({"isEnd": true})");
  EXPECT_FALSE(Parser::ParseToGalleryPicList_New(&without)) << "no \"picList\"";
  const Json empty = ReadJson(R"({"picList": []})");
  ASSERT_TRUE(Parser::ParseToGalleryPicList_New(&empty));
  EXPECT_EQ(Parser::ParseToGalleryPicList_New(&empty)->picLength, 0);

  // Of the four entries, the plain string and the object without a name are dropped. The two that
  // stay keep the server's order, "b" before "a", and are not sorted by name.
  const Json page = ReadJson(R"({
    "config": {"picPath": "release/1.0/"}, "isEnd": 1, "isLatest": "TRUE", "picLength": 99, "countryCode": "DE",
    "picList": [
      {"picName": "b", "picClass": "5,3", "picType": 3, "picOrder": "5.5", "picUnlockDate": "20261201",
       "picUnlockType": "1", "picAssets": {"picNpic": {"url": "ImageDatas/b.npic?ver=t1"}}},
      "not a picture",
      {"picClass": "5"},
      {"picName": "a"}
    ]})");
  auto list = Parser::ParseToGalleryPicList_New(&page);
  ASSERT_TRUE(list);
  EXPECT_FALSE(list->isEnd) << "the number 1 is not true";
  EXPECT_TRUE(list->isLatest);
  EXPECT_EQ(list->picLength, 2) << "the pictures kept, not the member";
  ASSERT_EQ(list->picList.size(), 2u);
  const TempData_GalleryPicture& b = list->picList[0];
  EXPECT_EQ(b.picName, "b");
  EXPECT_EQ(b.picType, 3);
  // "5.5" is no integer, so the order becomes 0 and the picture is still kept.
  EXPECT_EQ(b.picOrder, 0);
  EXPECT_EQ(b.picClassIdList, (std::vector<int>{5, 3}));
  // The "picPath" from "config" is put in front of the asset's own url.
  EXPECT_EQ(b.picNpic.url, "release/1.0/ImageDatas/b.npic?ver=t1");
  EXPECT_EQ(b.picNpic.md5, "t1");
  EXPECT_EQ(b.picUnlockDate, *YTime::DateTime::FromParts(2026, 12, 1));
  EXPECT_EQ(list->picList[1].picName, "a");
  EXPECT_FALSE(list->picList[1].picClassIdList) << "no class text, no id list";
  // This parser writes the country code straight to the global, unlike the one for the first lists
  // of all classes.
  EXPECT_EQ(GlobalData::CountryCode, "DE");
}

// Picture names end up in file paths, so separators of either kind, "." and "..", an embedded zero
// character and an empty name each cost the picture its place. Of the eight entries only "fine"
// stays.
TEST(RecordParsersTest, ANameThatCouldLeaveItsFolderDropsThePicture) {
  const Json page = ReadJson(R"({"picList": [
    {"picName": "../evil"}, {"picName": "a/b"}, {"picName": "a\\b"}, {"picName": ".."}, {"picName": "."},
    {"picName": "nul\u0000"}, {"picName": ""}, {"picName": "fine"}]})");
  auto gallery = Parser::ParseToGalleryPicList_New(&page);
  ASSERT_TRUE(gallery);
  ASSERT_EQ(gallery->picList.size(), 1u);
  EXPECT_EQ(gallery->picList[0].picName, "fine");
  auto older = Parser::ParseToPicList(&page);
  ASSERT_TRUE(older);
  EXPECT_EQ(older->picList.size(), 1u);

  // Here the name comes from "picId", and an entry without "deeplinkPicAsset" is dropped as well,
  // which leaves one of three.
  const Json link = ReadJson(R"({"eventId": "e", "picList": [
    {"picId": "../../x", "deeplinkPicAsset": {}}, {"picId": "ok", "deeplinkPicAsset": {}}, {"picId": "no_assets"}]})");
  auto config = Parser::ParseToFacebookPicConfig(&link);
  ASSERT_TRUE(config && config->picList);
  ASSERT_EQ(config->picList->size(), 1u);
  EXPECT_EQ((*config->picList)[0].picName, "ok");
}

// The name rule is the same as for pictures but the outcome is not: the record stays in the list
// and only its id becomes empty, so one bad image doesn't cost a whole banner, news entry or
// offer.
TEST(RecordParsersTest, ServerImageIdsThatCouldLeaveTheirFolderAreAbsent) {
  const Json banners = ReadJson(R"({"bannerList": [{"picId": "../cover", "bannerType": "show"}, {"picId": "cover"}]})");
  auto list = Parser::ParseToBannerConfigList(&banners);
  ASSERT_TRUE(list);
  ASSERT_EQ(list->list.size(), 2u);
  EXPECT_EQ(list->list[0].picId, "");
  EXPECT_EQ(list->list[1].picId, "cover");

  const Json news = ReadJson(R"({"newsList": [{"picId": "x/y"}]})");
  EXPECT_EQ(Parser::ParseToEventConfigList(&news)->list.at(0).picId, "");
  const Json link = ReadJson(R"({"showPicId": ".."})");
  EXPECT_EQ(Parser::ParseToFacebookPicConfig(&link)->showPicId, "");
  const Json offers = ReadJson(R"([{"windowPicId": "a\\b", "shopPicId": "shop"}])");
  auto offer = Parser::ParseToDiscountIapConfig(&offers);
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->discountInfoList.at(0).windowPicId, "");
  EXPECT_EQ(offer->discountInfoList.at(0).shopPicId, "shop");
}

// The country code travels in each class record, so the thread that takes over the result can
// write the global itself. The global is set to "before" to make a stray write visible.
TEST(RecordParsersTest, TheFirstListsOfAllClassesKeepTheirCountryCodeForTheMainThread) {
  GlobalData::CountryCode = "before";
  const Json all = ReadJson(R"({"config": {"picPath": "p/", "classic": {"tagid": "Animal,2", "classification": "0,2"}},
    "allClassPicInfo": [{"picClass": 2, "picLength": 7, "countryCode": "FR", "picList": [{"picName": "a"}]},
                        {"picClass": 5, "picList": "wrong"}]})");
  auto parsed = Parser::ParseToAllGalleryFirstList_New(&all);
  ASSERT_TRUE(parsed);
  EXPECT_EQ(parsed->tagid, "Animal,2");
  EXPECT_EQ(parsed->classification, "0,2");
  ASSERT_EQ(parsed->allClassPicInfo.size(), 1u) << "a class without a list array is left out";
  // The server's count is kept here although one picture was sent; a single gallery page counts
  // its pictures instead.
  EXPECT_EQ(parsed->allClassPicInfo[0].picLength, 7);
  EXPECT_EQ(parsed->allClassPicInfo[0].countryCode, "FR");
  // Without assets the url stays empty and does not become the bare prefix "p/".
  EXPECT_EQ(parsed->allClassPicInfo[0].picList.at(0).picNpic.url, "");
  EXPECT_EQ(GlobalData::CountryCode, "before") << "the parse on the pool thread writes no global";
  const Json bare = ReadJson("{}");
  EXPECT_TRUE(Parser::ParseToAllGalleryFirstList_New(&bare));
}

TEST(RecordParsersTest, ConfigurationRecordsAndTheirRejections) {
  // A "bannerList" of the wrong type still gives a record with an empty list, whereas a missing
  // "featureList" below gives no record at all.
  EXPECT_TRUE(Parser::ParseToBannerConfigList(Node(R"({"bannerList": {}})"))->list.empty());
  EXPECT_TRUE(Parser::ParseToEventConfigList(Node("[1,2]"))->list.empty()) << "an array gives an empty list";
  EXPECT_FALSE(Parser::ParseToFeatureConfigList(Node(R"({"isEnd": true})")));
  auto features = Parser::ParseToFeatureConfigList(
      Node(R"({"featureList": [{"featureId": "f", "rowType": "Collection", "listPicPath": "a/b/list.png?ver=1",
               "pics": [{"picName": "p", "picAssets": {"picWallpaperThumbnail": {"url": "w", "md5": "m"}}}]}]})"));
  ASSERT_TRUE(features);
  EXPECT_FALSE(features->isEnd);
  const TempData_FeatureConfig& feature = features->featureList.at(0);
  EXPECT_EQ(feature.type, FeatureThemeType::Picture);
  // The list picture is reduced to its bare file name: folders, query and extension go.
  EXPECT_EQ(feature.listPic, "list");
  EXPECT_EQ(feature.pics.at(0).picWallpaperThumbnail.url, "") << "themes carry no wallpaper thumbnails";

  auto reward = Parser::ParseToFacebookPicConfig(Node(
      R"({"eventId": "e", "rewardInfo": {"rewardList": [{"rewardType": "Bucket", "rewardCount": 2}, 3,
                                                         {"rewardType": "Vip", "rewardCount": 7}]}})"));
  ASSERT_TRUE(reward && reward->rewardInfo);
  EXPECT_FALSE(reward->picList) << "no \"picList\" array";
  ASSERT_EQ(reward->rewardInfo->rewardList.size(), 2u);
  // A reward type that isn't known stays in the list as Unknown, while the entry that is no object
  // is skipped. "Vip" still matches VIP despite its spelling.
  EXPECT_EQ(reward->rewardInfo->rewardList[0].rewardType, RedeemingRewardType::Unknown);
  EXPECT_EQ(reward->rewardInfo->rewardList[1].rewardType, RedeemingRewardType::VIP);

  auto offers = Parser::ParseToDiscountIapConfig(Node(R"([{"endDate": "20240131"}, "skip"])"));
  ASSERT_TRUE(offers);
  ASSERT_EQ(offers->discountInfoList.size(), 1u);
  // The end date covers its whole day, so the offer runs to 23:59:59 and does not stop at midnight
  // when the day begins.
  EXPECT_EQ(offers->discountInfoList[0].endDate, *YTime::DateTime::FromParts(2024, 1, 31, 23, 59, 59));
  EXPECT_FALSE(Parser::ParseToDiscountIapConfig(Node("{}"))) << "offers come as an array";

  auto group = Parser::ParseToGroupConfig(Node(R"({"n": 5, "b": true, "gone": null, "s": "B"})"));
  ASSERT_TRUE(group);
  // Values are stored as text, a boolean with a capital letter, and a null member leaves no key
  // behind.
  EXPECT_EQ(group->globalConfig, (std::map<std::string, std::string>{{"b", "True"}, {"n", "5"}, {"s", "B"}}));

  // An empty "rewardImgs" array is enough to keep the first activity. Its asset url already holds
  // the full path, so nothing is put in front.
  auto flips = Parser::ParseToFlipCardConfig(Node(R"({"flips": [
    {"id": 1, "pics": [{"picName": "a", "picAssets": {"picNpic": {"url": "release/1.0/x.npic?ver=t"}}}], "rewardImgs": []},
    {"id": 2, "pics": []}]})"));
  ASSERT_TRUE(flips);
  ASSERT_EQ(flips->flips.size(), 1u) << "an activity without \"rewardImgs\" is dropped";
  EXPECT_EQ(flips->flips[0].picList.at(0).picNpic.url, "release/1.0/x.npic?ver=t");

  EXPECT_FALSE(Parser::ParseToAvatarConfig(Node(R"({"uuid": ""})")));
  EXPECT_EQ(Parser::ParseToAvatarConfig(Node(R"({"uuid": "u", "avatarPath": "a/frame.png"})"))->avatarName, "frame");
  // One mistyped member rejects the whole record, while the next case shows that "type" may be
  // missing.
  EXPECT_FALSE(Parser::ParseToDivertHazelwickInfo(Node(R"({"type": "one"})"))) << "a member of the wrong type";
  auto code = Parser::ParseToDivertHazelwickInfo(
      Node(R"({"code": "VY1", "reward_info": [{"rewardType": 1, "rewardValue": "hint", "rewardCount": 3}]})"));
  ASSERT_TRUE(code);
  EXPECT_EQ(code->code, "VY1");
  EXPECT_EQ(code->reward_info.at(0).rewardCount, 3);
  EXPECT_TRUE(Parser::ParseToCommentConfig(Node(R"({"flag": "true"})"))->flag);
  EXPECT_FALSE(Parser::ParseToCommentConfig(Node(R"({"flag": 1})"))->flag);
}

}  // namespace
}  // namespace Tessary
