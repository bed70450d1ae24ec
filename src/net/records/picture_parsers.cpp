/*
 * Builds picture records, and lists of them, from the JSON nodes of API answers. A single-picture
 * parser describes its variant in a Reading, lets ReadBase fill the common fields, and for
 * gallery-like records goes on to ReadGallery, which relies on ReadBase having accepted the node.
 * List parsers pass each element of "picList" through ReadPictures to such a parser, and elements
 * it refuses drop out. Outside state is touched in two places: the newer parsers stamp the
 * loader's version number, and ParseToGalleryPicList_New stores the country code in GlobalData.
 */
#include <chrono>

#include "common/global/global_data.h"
#include "engine/core/log.h"
#include "net/api/net_config_data_loader.h"
#include "net/records/json_members.h"
#include "net/records/net_config_data_json_parser.h"

namespace Tessary {
namespace {

using Parser = NetConfigDataJsonParser;
using Json = Parser::Json;

/// Which asset entries a parser reads, and in which form.
enum class Assets { All, AllButWallpaper, DailyFive };
// Older takes the "md5" member as sent; Newer derives it from the url and puts Reading::picPath in
// front of that url.
enum class Form { Older, Newer };

// The options by which the parsers differ. The defaults describe the older full picture, so
// callers name only what deviates, in declaration order as designated initializers demand.
struct Reading {
  std::string_view nameKey = "picName";
  bool readClass = true;
  bool readDate = true;
  // Works only along with readClass, because the ids are parsed from the class text already stored
  // in the record.
  bool classIds = false;
  Assets assets = Assets::All;
  Form form = Form::Older;
  // Only a view, and used only by Form::Newer: the string behind it must outlive the ReadBase
  // call.
  std::string_view picPath;
  std::string_view assetsKey = "picAssets";
};

// A steady clock does not jump when the system time is changed. Its starting point is arbitrary,
// so only the difference of two calls means anything.
double Milliseconds() {
  using namespace std::chrono;
  return duration<double, std::milli>(steady_clock::now().time_since_epoch()).count();
}

// Empty when there is no "config" object or path in it; the picture urls then stay exactly as the
// server sent them.
std::string PicPathOf(const Json& node) {
  const Json* config = node.Find("config");
  if (!config || !config->IsObject()) return {};
  return Parser::GetKeyStrValue(config, "picPath").value_or("");
}

/// The fields of every picture record; false when the node is no object or has no usable name.
bool ReadBase(const Json* node, const Reading& how, TempData_BasePicture& picture) {
  if (!node || !node->IsObject()) return false;
  const std::optional<std::string> name = Parser::GetKeyStrValue(node, how.nameKey);
  // Tested before the first write to the record, so a refused node leaves `picture` untouched.
  if (!name || !Parser::IsSafeName(*name)) return false;
  picture.picName = *name;
  picture.picType = Parser::GetKeyIntValue(node, "picType", 0);
  if (how.readClass) picture.picClass = Parser::GetKeyStrValue(node, "picClass").value_or("");
  if (how.classIds && !picture.picClass.empty()) {
    // Created before parsing, so the list is present whenever the class text is not empty: "2,5"
    // gives 2 and 5, "x" an empty list. An empty class text leaves it unset.
    picture.picClassIdList.emplace();
    Parser::ParsePicClassStringToInt(picture.picClass, *picture.picClassIdList, picture.picName);
  }
  if (how.readDate) picture.picUnlockDate = DateOf(*node, "picUnlockDate");

  const Json* assets = node->Find(how.assetsKey);
  // Assets are optional: a picture without them is still accepted and keeps the default asset
  // fields.
  if (!assets || !assets->IsObject()) return true;
  auto read = [&](std::string_view key) {
    return how.form == Form::Newer ? Parser::GetPictureDataProperty_New(how.picPath, assets, key)
                                   : Parser::GetPictureDataProperty(assets, key);
  };
  picture.picColorImg = read("picColorImg");
  picture.picFrameImg = read("picFrameImg");
  picture.picNpic = read("picNpic");
  picture.picThumbnail = read("picThumbnail");
  picture.picColorfulThumbnail = read("picColorfulThumbnail");
  // The order of reads carries the choice: DailyFive stops after these five, AllButWallpaper skips
  // the next two and reads eight, All reads ten.
  if (how.assets == Assets::DailyFive) return true;
  if (how.assets == Assets::All) {
    picture.picWallpaperThumbnail = read("picWallpaperThumbnail");
    picture.picColorfulWallpaperThumbnail = read("picColorfulWallpaperThumbnail");
  }
  picture.picFaLine = read("picFaLine");
  picture.picFaColor = read("picFaColor");
  picture.picAb = read("picAb");
  return true;
}

/// The gallery fields; `comic` adds the comic ids, `order` the picture order.
void ReadGallery(const Json& node, bool comic, bool order, TempData_GalleryPicture& picture) {
  // DateOf ignores whether parsing worked, so a missing or unreadable date becomes the moment of
  // the call rather than an empty value.
  picture.picVipUnlockDate = DateOf(node, "picVipUnlockDate");
  picture.picExpireDate = DateOf(node, "picExpireDate");
  picture.picUnlockType = Parser::GetKeyStrValue(&node, "picUnlockType").value_or("");
  picture.picUnlockNumber = Parser::GetKeyStrValue(&node, "picUnlockNumber").value_or("");
  picture.picJigsawId = Parser::GetKeyStrValue(&node, "picJigsawId").value_or("");
  // Without `comic` the two fields keep the record's defaults, even if the node holds them.
  if (comic) {
    picture.picComicId = Parser::GetKeyStrValue(&node, "picComicId").value_or("");
    picture.picComicKey = Parser::GetKeyStrValue(&node, "picComicKey").value_or("");
  }
  if (order) picture.picOrder = Parser::GetKeyIntValue(&node, "picOrder", 0);
}

// Tells a missing list from an empty one: none when "picList" is no array, an empty vector when it
// has no usable element. With ten elements of which two are refused, the result holds eight; the
// reserved size is just the upper bound.
template <typename Picture, typename Read>
std::optional<std::vector<Picture>> ReadPictures(const Json& node, Read read) {
  const Json* list = ArrayMember(node, "picList");
  if (!list) return std::nullopt;
  std::vector<Picture> pictures;
  pictures.reserve(list->size());
  AppendParsed(*list, pictures, read);
  return pictures;
}

}  // namespace

std::optional<TempData_GalleryPicture> NetConfigDataJsonParser::ParseToGalleryPicture_New(std::string_view picPath,
                                                                                          const Json* node) {
  TempData_GalleryPicture picture;
  Reading how{.classIds = true, .form = Form::Newer, .picPath = picPath};
  if (!ReadBase(node, how, picture)) return std::nullopt;
  // ReadBase has refused null and non-object nodes by now, which is what permits the dereference.
  // The comic ids are not read in this form.
  ReadGallery(*node, false, true, picture);
  // Comes from the loader at parsing time, not from the node.
  picture.versionNumber = NetConfigDataLoader::versionNumber();
  return picture;
}

std::optional<TempData_GalleryPicture> NetConfigDataJsonParser::ParseToGalleryPicture(const Json* node) {
  TempData_GalleryPicture picture;
  // All defaults: older asset form, all ten assets, and the class kept as text without an id list.
  if (!ReadBase(node, Reading{}, picture)) return std::nullopt;
  ReadGallery(*node, true, true, picture);
  return picture;
}

std::optional<TempData_DailyPicture> NetConfigDataJsonParser::ParseToDailyPicture_New(std::string_view picPath,
                                                                                      const Json* node) {
  TempData_DailyPicture picture;
  // Daily pictures carry five assets and no gallery fields, so ReadGallery is not called.
  Reading how{.classIds = true, .assets = Assets::DailyFive, .form = Form::Newer, .picPath = picPath};
  if (!ReadBase(node, how, picture)) return std::nullopt;
  picture.versionNumber = NetConfigDataLoader::versionNumber();
  return picture;
}

std::optional<TempData_FeaturePicture> NetConfigDataJsonParser::ParseToFeaturePicture(const Json* node) {
  TempData_FeaturePicture picture;
  // Leaves out the class and the two wallpaper assets, but still reads the unlock date. The
  // gallery step below skips the comic ids and the order too.
  if (!ReadBase(node, Reading{.readClass = false, .assets = Assets::AllButWallpaper}, picture)) return std::nullopt;
  ReadGallery(*node, false, false, picture);
  return picture;
}

std::optional<TempData_BannerPicture> NetConfigDataJsonParser::ParseToBannerPicture(const Json* node) {
  TempData_BannerPicture picture;
  // Reads the same members as ParseToGalleryPicture, into a banner record.
  if (!ReadBase(node, Reading{}, picture)) return std::nullopt;
  ReadGallery(*node, true, true, picture);
  return picture;
}

std::optional<TempData_FacebookPicConfig> NetConfigDataJsonParser::ParseToFacebookPicConfig(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_FacebookPicConfig config;
  config.eventId = GetKeyStrValue(node, "eventId").value_or("");
  config.eventTypeStr = GetKeyStrValue(node, "eventType").value_or("");
  config.objectId = GetKeyStrValue(node, "objectId").value_or("");
  config.showPicId = GetKeyStrValue(node, "showPicId").value_or("");
  // Only the id is dropped; the event survives, unlike a picture whose name is refused.
  if (!IsSafeName(config.showPicId)) config.showPicId.clear();
  config.showPicUrl = GetKeyStrValue(node, "showPicUrl").value_or("");
  config.showPicMd5 = GetKeyStrValue(node, "showPicMd5").value_or("");
  if (const Json* pictures = ArrayMember(*node, "picList")) {
    // Created before the loop, so an array without usable elements gives an empty list, which
    // differs from no list at all.
    config.picList.emplace();
    // The name comes from "picId" and the assets from another member than usual. With readDate
    // off, the unlock date keeps its default instead of being set to the current moment.
    const Reading how{.nameKey = "picId",
                      .readClass = false,
                      .readDate = false,
                      .assets = Assets::DailyFive,
                      .assetsKey = "deeplinkPicAsset"};
    for (const Json& element : pictures->items()) {
      if (!element.IsObject()) continue;
      const Json* assets = element.Find(how.assetsKey);
      // ReadBase would accept a picture without assets; this test makes them mandatory here. The
      // object check above has to come first, since the element is searched before ReadBase sees
      // it.
      if (!assets || !assets->IsObject()) continue;
      TempData_FacebookPicture picture;
      if (ReadBase(&element, how, picture)) config.picList->push_back(std::move(picture));
    }
  }
  // The pointer stays null when there is no reward object, so users of the record must test it.
  if (const Json* reward = node->Find("rewardInfo"); reward && reward->IsObject()) {
    config.rewardInfo = std::make_shared<TempData_RewardInfoConfig>(ParseToRewardInfo(*reward));
  }
  return config;
}

std::optional<TempData_GalleryPicList> NetConfigDataJsonParser::ParseToGalleryPicList_New(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  const double start = Milliseconds();
  TempData_GalleryPicList list;
  list.isEnd = GetKeyBoolValue(node, "isEnd", false);
  list.isLatest = GetKeyBoolValue(node, "isLatest", false);
  // Held in a local because the lambda and the Reading built from it only refer to the text; it
  // has to live until ReadPictures returns.
  const std::string picPath = PicPathOf(*node);
  auto pictures = ReadPictures<TempData_GalleryPicture>(
      *node, [&](const Json* element) { return ParseToGalleryPicture_New(picPath, element); });
  // Leaves before the global is written, so an answer without a picture array does not disturb the
  // stored country code.
  if (!pictures) return std::nullopt;
  list.picList = std::move(*pictures);
  // Counts the pictures kept, not the elements sent.
  list.picLength = static_cast<int>(list.picList.size());
  // A successful answer without "countryCode" overwrites the stored value with an empty text.
  GlobalData::CountryCode = GetKeyStrValue(node, "countryCode").value_or("");
  engine::LogWarning("解析{}张图片，耗时{}毫秒", list.picLength, Milliseconds() - start);
  return list;
}

std::optional<TempData_GalleryFirstList> NetConfigDataJsonParser::ParseToGalleryFirstPicList_New(
    const Json* node, std::string_view picPath) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_GalleryFirstList list;
  // Taken from the server as it stands, so it can differ from picList.size() when elements were
  // refused or the list is only a part.
  list.picLength = GetKeyIntValue(node, "picLength", 0);
  list.picClass = GetKeyIntValue(node, "picClass", 0);
  list.isEnd = GetKeyBoolValue(node, "isEnd", false);
  list.isLatest = GetKeyBoolValue(node, "isLatest", false);
  // Parsed off the main thread: the country code travels in the record and is stored when it is handed back.
  list.countryCode = GetKeyStrValue(node, "countryCode").value_or("");
  auto pictures = ReadPictures<TempData_GalleryPicture>(
      *node, [&](const Json* element) { return ParseToGalleryPicture_New(picPath, element); });
  if (!pictures) return std::nullopt;
  list.picList = std::move(*pictures);
  return list;
}

std::optional<TempData_AllGalleryFirstList> NetConfigDataJsonParser::ParseToAllGalleryFirstList_New(const Json* node) {
  if (!node || node->IsNull()) return std::nullopt;
  const double start = Milliseconds();
  TempData_AllGalleryFirstList all;
  // One path serves all classes: it is read once from the outer "config" and handed to each
  // class's parser, which does not look for its own.
  std::string picPath;
  if (const Json* config = node->Find("config"); config && config->IsObject()) {
    picPath = GetKeyStrValue(config, "picPath").value_or("");
    if (const Json* classic = config->Find("classic"); classic && classic->IsObject()) {
      all.classification = GetKeyStrValue(classic, "classification").value_or("");
      all.tagid = GetKeyStrValue(classic, "tagid").value_or("");
    }
  }
  // Without this array the result is still a record, just with no classes. A class whose own
  // "picList" is missing is left out and the rest go on.
  if (const Json* classes = ArrayMember(*node, "allClassPicInfo")) {
    for (const Json& element : classes->items()) {
      if (auto list = ParseToGalleryFirstPicList_New(&element, picPath))
        all.allClassPicInfo.push_back(std::move(*list));
    }
  }
  engine::LogWarning("ParseToAllGalleryFirstList_New =>, 解析数据, 耗时{}毫秒", Milliseconds() - start);
  return all;
}

std::optional<TempData_DailyPicList> NetConfigDataJsonParser::ParseToDailyPicList_New(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  TempData_DailyPicList list;
  list.isEnd = GetKeyBoolValue(node, "isEnd", false);
  const std::string picPath = PicPathOf(*node);
  auto pictures = ReadPictures<TempData_DailyPicture>(
      *node, [&](const Json* element) { return ParseToDailyPicture_New(picPath, element); });
  // An answer without a picture array is refused as a whole; an empty array gives a valid list of
  // length 0.
  if (!pictures) return std::nullopt;
  list.picList = std::move(*pictures);
  list.picLength = static_cast<int>(list.picList.size());
  return list;
}

std::optional<TempData_PicList> NetConfigDataJsonParser::ParseToPicList(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  // The older form needs no picture path, so the parser itself serves as the reader without a
  // lambda.
  auto pictures = ReadPictures<TempData_GalleryPicture>(*node, ParseToGalleryPicture);
  if (!pictures) return std::nullopt;
  TempData_PicList list;
  list.picList = std::move(*pictures);
  list.picLength = static_cast<int>(list.picList.size());
  return list;
}

std::optional<TempData_RecommendConfig> NetConfigDataJsonParser::ParseToRecommendConfig(const Json* node) {
  if (!node || !node->IsObject()) return std::nullopt;
  // Same steps as ParseToPicList; only the type of the record differs, so a change to one probably
  // concerns both.
  auto pictures = ReadPictures<TempData_GalleryPicture>(*node, ParseToGalleryPicture);
  if (!pictures) return std::nullopt;
  TempData_RecommendConfig list;
  list.picList = std::move(*pictures);
  list.picLength = static_cast<int>(list.picList.size());
  return list;
}

}  // namespace Tessary
