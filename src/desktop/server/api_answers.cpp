/*
 * Builds the JSON answers of the local game server out of its content catalogue. Answer picks a
 * builder by the call's method name; the builder reads the parameters, chooses entries and passes
 * pictures through PictureJson, which gets each file's address and version token from AssetJson.
 * The day is always passed in, and content gives its dates as distances from it, so the same
 * content stays current on whatever day the game runs. The builders are const and draw on no
 * chance, so equal calls on the same day get equal answers while the content and the server's
 * settings stay the same.
 */
#include "desktop/server/api_answers.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <numeric>

#include "desktop/server/server_content.h"
#include "framework/text/parse_helper.h"

namespace desktop::server {
namespace {

using Game::JsonValue;
using YTime::DateTime;

// Shared by ImagePath and ImageToken, so that the address and the token speak of the same file.
constexpr std::string_view kImageFolder = "Event/TitleIcon/";
constexpr std::string_view kBundleFolder = "Android";
// InClass accepts every picture for this class, and Gallery falls back to it when the call names
// none.
constexpr int kAllClass = 0;
// Pictures belong to this class and to the wallpaper one by their own data, even when their class
// list does not name it.
constexpr int kJigsawClass = 29;
constexpr int kWallpaperClass = 90;
/// The least distance, in catalogue places, between the daily pictures of neighbouring days.
constexpr int64_t kDailyStep = 7;
// Has no membership rule of its own; it is named here so that Galleries keeps its page even with
// no pictures.
constexpr int kBonusClass = 999;
// Counted from a picture's unlock day, so a picture shown today is years away from expiring.
constexpr int kExpiryDays = 3650;
/// The picture type of a tall wallpaper; the catalogue marks those with its own flag.
constexpr int kWallpaperType = 6;
/// A VIP-only picture opens to everyone this many days after it opens to subscribers.
constexpr int kVipLeadDays = 30;

// The eight-digit form, 20240305 for 5 March 2024, which ParseDay reads back.
std::string Day(DateTime date) { return date.Format("yyyyMMdd"); }

// A missing member and a null one both read as empty text, so callers need no check for optional
// fields.
std::string Text(const JsonValue& object, std::string_view key) {
  const JsonValue* member = object.Find(key);
  return member && !member->IsNull() ? member->ToText() : std::string();
}

// Reads by way of the text, so 3 and "3" in the content give the same number, and what does not
// parse gives the fallback.
int Int(const JsonValue& object, std::string_view key, int fallback = 0) {
  return Game::ParseHelper::TryParseInt(Text(object, key), fallback);
}

// The member holds a number of days from today, not a date: -3 on 10 March gives 7 March. The
// fallback is such a distance too.
DateTime DayOf(const JsonValue& object, std::string_view key, DateTime today, int fallback) {
  return today.AddDays(Int(object, key, fallback));
}

/// A date as the query carries it; `fallback` when it does not read.
DateTime ParseDay(const std::string& text, DateTime fallback) {
  // A missing parameter is empty and so takes the fallback here. Of longer text only the first
  // eight characters count.
  if (text.size() < 8) return fallback;
  // An unreadable part becomes -1, which is no part of a real date, so the last line then gives
  // the fallback.
  const int year = Game::ParseHelper::TryParseInt(std::string_view(text).substr(0, 4), -1);
  const int month = Game::ParseHelper::TryParseInt(std::string_view(text).substr(4, 2), -1);
  const int day = Game::ParseHelper::TryParseInt(std::string_view(text).substr(6, 2), -1);
  return DateTime::FromParts(year, month, day).value_or(fallback);
}

// 32-bit FNV-1a. The unsigned product wraps by definition, so a text has the same hash on every
// run and platform, which std::hash does not promise. User groups, the recommended order and
// reward codes all hang on it: changing it moves users to other groups and changes their codes.
uint32_t Hash(std::string_view text) {
  uint32_t hash = 2166136261u;
  // The bytes must be unsigned: a signed char above 127 would extend its sign into the upper bits
  // and change the hash.
  for (unsigned char c : text) hash = (hash ^ c) * 16777619u;
  return hash;
}

JsonValue Object() { return JsonValue::MakeObject(); }

}  // namespace

// The form wins over the query, and the first of several equal names wins within each. A missing
// parameter and an empty one look the same to the caller.
std::string ApiCall::Param(std::string_view key) const {
  for (const auto& [name, value] : form) {
    if (name == key) return value;
  }
  for (const auto& [name, value] : query) {
    if (name == key) return value;
  }
  return {};
}

// PictureByName takes this form apart again, so the prefix and the date format must change in both
// places together.
std::string ApiAnswers::DailyName(DateTime day) { return "daily_" + Day(day); }

// Walks the daily list in fixed strides, so the picture follows from the day number and the list's
// length alone. Adding or removing a daily picture therefore changes the picture of nearly every
// day, past ones included. The list must hold at least one picture, as its length is the divisor.
const CataloguePicture& ApiAnswers::DailySource(DateTime day) const {
  const auto& pictures = content_.dailyPictures();
  const auto count = static_cast<int64_t>(pictures.size());
  // The catalogue keeps the colour variants of one drawing together, so neighbouring days step further than the
  // longest such run; a step that shares no factor with the count still reaches every picture.
  int64_t step = kDailyStep;
  while (std::gcd(step, count) != 1) ++step;
  // Whole days since the calendar's start, so every hour of a day gives the same picture.
  const int64_t number = day.Ticks() / YTime::kTicksPerDay;
  // With 21 pictures, 7 shares a factor with 21, so the step becomes 8. Day 100 gives 16 * 8 % 21
  // = 2 and day 101 gives 17 * 8 % 21 = 10, eight places on. Reducing both factors first keeps the
  // product small.
  return *pictures[static_cast<size_t>(number % count * (step % count) % count)];
}

// The jigsaw and wallpaper tests only add members: a picture that fails them can still be in the
// class through its own list.
bool ApiAnswers::InClass(const CataloguePicture& picture, int classId) const {
  if (classId == kAllClass) return true;
  if (classId == kJigsawClass && !picture.jigsawId.empty()) return true;
  if (classId == kWallpaperClass && picture.wallpaper) return true;
  return std::find(picture.classes.begin(), picture.classes.end(), classId) != picture.classes.end();
}

// The address starts with the content root, while ImageToken looks the same file up without it.
std::string ApiAnswers::ImagePath(std::string_view id) const {
  return std::string(ServerContent::kContentRoot) + std::string(kImageFolder) + std::string(id) + ".png";
}

// An image that the content does not know gives an empty token, and the answer goes out all the
// same.
std::string ApiAnswers::ImageToken(std::string_view id) const {
  return content_.Token(std::string(kImageFolder) + std::string(id) + ".png").value_or("");
}

// The token is looked up by the path without the root in all three forms; only the way it is
// written differs. The callers of Newer send the root once, as picPath in their config, so the url
// must not repeat it. NewerNoPrefix serves answers without a picPath, and Older puts the token in
// a member of its own.
JsonValue ApiAnswers::AssetJson(std::string_view relative, Form form) const {
  const std::string token = content_.Token(relative).value_or("");
  JsonValue asset = Object();
  switch (form) {
    case Form::Newer:
      asset.Add("url", std::string(relative) + "?ver=" + token);
      break;
    case Form::NewerNoPrefix:
      asset.Add("url", std::string(ServerContent::kContentRoot) + std::string(relative) + "?ver=" + token);
      break;
    case Form::Older:
      asset.Add("url", std::string(ServerContent::kContentRoot) + std::string(relative));
      asset.Add("md5", token);
      break;
  }
  return asset;
}

// Describes one picture as it stands on the given day. Callers then replace single members with
// Set, as DailyJson and ThemeJson do, so a member renamed here must be renamed there too.
JsonValue ApiAnswers::PictureJson(const CataloguePicture& picture, DateTime today, Form form) const {
  const DateTime unlock = picture.UnlockOn(today);
  JsonValue json = Object();
  json.Add("picName", picture.name);
  // The wallpaper type only fills in for a type of 0; any other type in the catalogue stands.
  json.Add("picType", picture.wallpaper && picture.type == 0 ? kWallpaperType : picture.type);
  json.Add("picClass", picture.picClass);
  json.Add("picUnlockDate", Day(unlock));
  // The same day as for everyone; ThemeJson sets the two dates apart for VIP-only pictures.
  json.Add("picVipUnlockDate", Day(unlock));
  json.Add("picExpireDate", Day(unlock.AddDays(kExpiryDays)));
  json.Add("picUnlockType", picture.videoLocked ? "1" : "0");
  json.Add("picUnlockNumber", picture.videoLocked ? "1" : "0");
  json.Add("picJigsawId", picture.jigsawId);
  json.Add("picOrder", picture.order);

  JsonValue assets = Object();
  // These three are listed even when the content has no token for them, unlike the animated files
  // further down.
  assets.Add("picNpic", AssetJson("ImageDatas/" + picture.name + ".npic", form));
  assets.Add("picThumbnail", AssetJson("Thumbnails/" + picture.name + ".png", form));
  assets.Add("picColorfulThumbnail", AssetJson("Thumbnails_Colored/" + picture.name + ".png", form));
  // A wallpaper has no thumbnails of its own: the extra keys name the same two files again.
  if (picture.wallpaper) {
    assets.Add("picWallpaperThumbnail", AssetJson("Thumbnails/" + picture.name + ".png", form));
    assets.Add("picColorfulWallpaperThumbnail", AssetJson("Thumbnails_Colored/" + picture.name + ".png", form));
  }
  const std::string bundles = std::string(kBundleFolder) + "/";
  const std::pair<std::string_view, std::string> animated[] = {
      {"picAb", "APScene/" + bundles + picture.name + ".aba"},
      {"picFaLine", "FAPic/" + bundles + "fa_line_" + picture.name + ".aba"},
      {"picFaColor", "FAPic/" + bundles + "fa_color_" + picture.name + ".aba"},
  };
  for (const auto& [key, path] : animated) {
    // An animated file is listed only when the content holds it, so a missing key tells the game
    // that the picture has no such version.
    if (content_.Token(path)) assets.Add(std::string(key), AssetJson(path, form));
  }
  json.Add("picAssets", std::move(assets));
  return json;
}

// The source is described as of the daily's own day, not the current one. Only the name changes:
// the asset paths were built from the source's name and must stay so, since no files exist under
// the daily name.
JsonValue ApiAnswers::DailyJson(DateTime day, Form form) const {
  JsonValue json = PictureJson(DailySource(day), day, form);
  json.Set("picName", DailyName(day));
  json.Set("picUnlockDate", Day(day));
  // A daily picture is open without a video and stands outside any jigsaw, whatever its source
  // says.
  json.Set("picUnlockType", "0");
  json.Set("picJigsawId", "");
  return json;
}

JsonValue ApiAnswers::PictureList(const std::vector<const CataloguePicture*>& pictures, DateTime today,
                                  Form form) const {
  JsonValue list = JsonValue::MakeArray();
  for (const CataloguePicture* picture : pictures) list.Append(PictureJson(*picture, today, form));
  return list;
}

// Gives the pictures of a class that opened on or before startDate, newest first, and sets isEnd
// when none are left for a later page. A page may exceed page_size_, because it never splits a
// day: with a size of 4 and days of 3, 3 and 2 pictures, the first page holds 6. Splitting one
// would lose its remaining pictures, as the next page starts a day earlier. isEnd must not be
// null.
std::vector<const CataloguePicture*> ApiAnswers::GalleryPage(int classId, DateTime startDate, DateTime today,
                                                             bool* isEnd) const {
  std::vector<const CataloguePicture*> candidates;
  for (const CataloguePicture& picture : content_.pictures()) {
    const DateTime unlock = picture.UnlockOn(today);
    // startDate comes from the caller and may lie in the future, so today is a limit of its own
    // that keeps unopened pictures out.
    if (InClass(picture, classId) && unlock <= startDate && unlock <= today) candidates.push_back(&picture);
  }
  // Newest first; within a day the later catalogue entry first, a jigsaw group together where its last piece
  // stands, its pieces by falling order.
  std::map<std::string, const CataloguePicture*> group_place;
  // Finds, for each jigsaw, its piece that stands last in the catalogue. Addresses serve as
  // catalogue places here and in the sort, which works because all the pointers lead into the same
  // list.
  for (const CataloguePicture* picture : candidates) {
    if (picture->jigsawId.empty()) continue;
    auto [place, added] = group_place.try_emplace(picture->jigsawId, picture);
    if (!added) place->second = std::max(place->second, picture);
  }
  // A picture outside any jigsaw is its own place, so single pictures and whole groups compare by
  // one rule.
  auto place_of = [&](const CataloguePicture* picture) {
    return picture->jigsawId.empty() ? picture : group_place[picture->jigsawId];
  };
  // If places 3 and 5 are pieces of one jigsaw and 4 is a single picture of the same day, both
  // pieces take place 5 and come before 4. The day is compared first, so pieces that open on
  // different days are not brought together. The final comparison leaves no ties, which keeps the
  // pages the same from call to call.
  std::sort(candidates.begin(), candidates.end(), [&](const CataloguePicture* a, const CataloguePicture* b) {
    if (a->UnlockOn(today) != b->UnlockOn(today)) return a->UnlockOn(today) > b->UnlockOn(today);
    if (place_of(a) != place_of(b)) return place_of(a) > place_of(b);
    if (a->order != b->order) return a->order > b->order;
    return a > b;
  });
  std::vector<const CataloguePicture*> page;
  for (const CataloguePicture* picture : candidates) {
    // A page ends on a whole day: the next starts the day before its last picture.
    if (static_cast<int>(page.size()) >= page_size_ && picture->UnlockOn(today) != page.back()->UnlockOn(today)) break;
    page.push_back(picture);
  }
  *isEnd = page.size() == candidates.size();
  return page;
}

// An empty optional means that the method is unknown here. That differs from an answer without
// data, which carries an error status such as 404 for a known method that found nothing.
std::optional<ApiAnswer> ApiAnswers::Answer(const ApiCall& call, DateTime today) const {
  const std::string& m = call.method;
  if (m == "galleries") return Galleries(call, today);
  if (m == "gallery") return Gallery(call, today);
  if (m == "daily") return Daily(call, today);
  if (m == "getGroupConfig") return GroupConfig();
  if (m == "getBannerConfig") return Banners(today);
  if (m == "getLanguage") return Language(call);
  if (m == "getNewsConfig") return News(today);
  if (m == "getTargetPicList") return TargetPictures(call, today);
  if (m == "getFeatureConfig") return Themes(call, today);
  if (m == "getTargetFeatureConfig") return TargetTheme(call, today);
  if (m == "getDeeplinkPicConfig") return DeepLink(call, today);
  if (m == "recordDeeplinkReward") return DeepLinkReward(call);
  if (m == "getDiscount") return Discount(today);
  if (m == "guideComment") {
    JsonValue data = Object();
    data.Add("flag", true);
    return ApiAnswer{std::move(data)};
  }
  if (m == "recommend") return Recommend(call, today);
  if (m == "groupId") return GroupId(call);
  if (m == "avatar") return Avatars();
  if (m == "flip") return Flips(today);
  return std::nullopt;
}

// Sends the class bar and the first page of each class in one answer. The two class strings and
// the lists grow in the same loop, so a class is either in the bar with its list or absent from
// both.
ApiAnswer ApiAnswers::Galleries(const ApiCall& call, DateTime today) const {
  const DateTime start = ParseDay(call.Param("start_date"), today);
  JsonValue data = Object();
  std::string classification;
  std::string tagid;
  JsonValue lists = JsonValue::MakeArray();
  for (const auto& [id, name] : content_.classes()) {
    // Classes without pictures stay off the bar, but for those whose pages the game always keeps.
    const bool kept = id == kAllClass || id == kJigsawClass || id == kWallpaperClass || id == kBonusClass;
    const auto& pictures = content_.pictures();
    // Membership is tested whatever the unlock day, so a class whose pictures all open later stays
    // on the bar with an empty page.
    const bool empty = std::none_of(pictures.begin(), pictures.end(),
                                    [&](const CataloguePicture& picture) { return InClass(picture, id); });
    if (!kept && empty) continue;
    // With classes 0, 5 Animals and 7 Birds, classification becomes "0,5,7" and tagid
    // "Animals,5|Birds,7"; the all class has no tag.
    classification += (classification.empty() ? "" : ",") + std::to_string(id);
    if (id != kAllClass) tagid += (tagid.empty() ? "" : "|") + name + "," + std::to_string(id);
    bool is_end = true;
    const auto page = GalleryPage(id, start, today, &is_end);
    JsonValue list = Object();
    list.Add("picClass", id);
    list.Add("picLength", static_cast<int>(page.size()));
    list.Add("isEnd", is_end);
    list.Add("isLatest", true);
    list.Add("countryCode", "US");
    list.Add("picList", PictureList(page, today, Form::Newer));
    lists.Append(std::move(list));
  }
  JsonValue classic = Object();
  classic.Add("tagid", tagid);
  classic.Add("classification", classification);
  JsonValue config = Object();
  config.Add("picPath", std::string(ServerContent::kContentRoot));
  config.Add("classic", std::move(classic));
  data.Add("config", std::move(config));
  data.Add("allClassPicInfo", std::move(lists));
  return {std::move(data)};
}

// Serves the later pages of one class: the caller sends the day before its last picture as
// start_date. Without a date the page starts from today.
ApiAnswer ApiAnswers::Gallery(const ApiCall& call, DateTime today) const {
  const DateTime start = ParseDay(call.Param("start_date"), today);
  const int class_id = Game::ParseHelper::TryParseInt(call.Param("pic_type"), kAllClass);
  bool is_end = true;
  const auto page = GalleryPage(class_id, start, today, &is_end);
  JsonValue config = Object();
  config.Add("picPath", std::string(ServerContent::kContentRoot));
  JsonValue data = Object();
  data.Add("config", std::move(config));
  data.Add("isEnd", is_end);
  // Only a page that starts today or later can hold the newest pictures.
  data.Add("isLatest", start >= today);
  data.Add("picLength", static_cast<int>(page.size()));
  data.Add("countryCode", "US");
  data.Add("picList", PictureList(page, today, Form::Newer));
  return {std::move(data)};
}

// Counts backwards: start_date is the newest day wanted and end_date the oldest. Both are held to
// a window from kDailyDaysBack days ago to tomorrow, and without dates the answer runs from today
// to the window's start.
ApiAnswer ApiAnswers::Daily(const ApiCall& call, DateTime today) const {
  const DateTime first = today.AddDays(-kDailyDaysBack);
  const DateTime last = today.AddDays(1);
  DateTime newest = std::min(ParseDay(call.Param("start_date"), today), last);
  const DateTime oldest = std::max(ParseDay(call.Param("end_date"), first), first);
  JsonValue pictures = JsonValue::MakeArray();
  // If start_date lies before end_date, the loop does not run and the list is empty.
  for (DateTime day = newest; day >= oldest; day = day.AddDays(-1)) pictures.Append(DailyJson(day, Form::Newer));
  JsonValue config = Object();
  config.Add("picPath", std::string(ServerContent::kContentRoot));
  JsonValue data = Object();
  data.Add("config", std::move(config));
  // The oldest day has been raised to the window's start if need be, so this is true exactly when
  // the answer reaches that start.
  data.Add("isEnd", oldest <= first);
  // The length has to be read before the list is moved into data.
  data.Add("picLength", static_cast<int>(pictures.size()));
  data.Add("picList", std::move(pictures));
  return {std::move(data)};
}

// Lays the overrides over the content's configuration. An override is always sent as text, even
// where the content's own value is a number or an object.
ApiAnswer ApiAnswers::GroupConfig() const {
  JsonValue data = Object();
  for (const Game::JsonMember& member : content_.Config().members()) {
    const auto over = overrides_.find(member.key);
    data.Add(member.key, over == overrides_.end() ? member.value : JsonValue(over->second));
  }
  // The second pass adds the overrides for keys that the content lacks; the test keeps a key from
  // going out twice.
  for (const auto& [key, value] : overrides_) {
    if (!content_.Config().Find(key)) data.Add(key, value);
  }
  return {std::move(data)};
}

// Puts the site's own address in place of the first {site} in a link. A link without the mark
// passes through unchanged.
std::string ApiAnswers::SiteLink(std::string link) const {
  constexpr std::string_view kSite = "{site}";
  if (const size_t at = link.find(kSite); at != std::string::npos) link.replace(at, kSite.size(), site_url_);
  return link;
}

ApiAnswer ApiAnswers::Banners(DateTime today) const {
  JsonValue list = JsonValue::MakeArray();
  for (const JsonValue& banner : content_.List("banners").items()) {
    JsonValue json = Object();
    json.Add("id", Int(banner, "id"));
    json.Add("action", SiteLink(Text(banner, "action")));
    json.Add("bannerType", Text(banner, "bannerType"));
    json.Add("titleKey", Text(banner, "titleKey"));
    json.Add("descKey", Text(banner, "descKey"));
    const std::string picture = Text(banner, "picId");
    json.Add("picId", picture);
    json.Add("picUrl", ImagePath(picture));
    json.Add("picMd5", ImageToken(picture));
    json.Add("buttonKey", Text(banner, "buttonKey"));
    json.Add("buttonColor", Text(banner, "buttonColor"));
    // This kind of banner also carries today's daily picture, whole, with its class given as a
    // word instead of the catalogue's number.
    if (Text(banner, "bannerType") == "dailybanner") {
      JsonValue extra = DailyJson(today, Form::Older);
      extra.Set("picClass", "Daily");
      json.Add("extraInfo", std::move(extra));
    }
    list.Append(std::move(json));
  }
  JsonValue data = Object();
  data.Add("bannerList", std::move(list));
  return {std::move(data)};
}

ApiAnswer ApiAnswers::Language(const ApiCall& call) const {
  const JsonValue* texts = content_.Texts().Find(call.Param("language_key"));
  // A language without texts gets the English ones. If those are missing too, the answer keeps its
  // shape with version "1" and an empty object.
  if (!texts) texts = content_.Texts().Find("English");
  JsonValue data = Object();
  data.Add("version", texts ? Text(*texts, "version") : "1");
  const JsonValue* language = texts ? texts->Find("language") : nullptr;
  data.Add("language", language ? *language : Object());
  return {std::move(data)};
}

ApiAnswer ApiAnswers::News(DateTime today) const {
  JsonValue list = JsonValue::MakeArray();
  for (const JsonValue& event : content_.List("news").items()) {
    JsonValue json = Object();
    json.Add("eventId", Int(event, "eventId"));
    const std::string picture = Text(event, "picId");
    json.Add("picId", picture);
    json.Add("filePath", ImagePath(picture));
    json.Add("fileMd5", ImageToken(picture));
    json.Add("title", Text(event, "title"));
    json.Add("desc", Text(event, "desc"));
    json.Add("buttonText", Text(event, "buttonText"));
    json.Add("deepLink", SiteLink(Text(event, "deepLink")));
    // An event without days of its own opens today and runs for 30 days, so it is always current.
    json.Add("unlockDate", Day(DayOf(event, "unlockDay", today, 0)));
    json.Add("expireDate", Day(DayOf(event, "expireDay", today, 30)));
    list.Append(std::move(json));
  }
  JsonValue data = Object();
  data.Add("newsList", std::move(list));
  return {std::move(data)};
}

// The catalogue is asked first, then the daily form of the name. A daily name works for any real
// date, since the window that Daily keeps to is not checked here.
std::optional<JsonValue> ApiAnswers::PictureByName(std::string_view name, DateTime today) const {
  if (const CataloguePicture* picture = content_.FindPicture(name)) return PictureJson(*picture, today, Form::Older);
  constexpr std::string_view kDaily = "daily_";
  if (name.starts_with(kDaily)) {
    const std::string day(name.substr(kDaily.size()));
    const std::optional<DateTime> date = day.size() == 8 ? std::optional(ParseDay(day, DateTime())) : std::nullopt;
    // An unreadable date came back as the empty DateTime and is refused. Writing the date out
    // again must give the same eight characters, so "daily_20240230" is no picture and no day has
    // a second spelling.
    if (date && *date != DateTime() && Day(*date) == day) {
      JsonValue json = DailyJson(*date, Form::Older);
      json.Set("picClass", "Daily");
      return json;
    }
  }
  return std::nullopt;
}

// Names that are not found are left out, so the answer can be shorter than the request, and
// picLength counts what was found.
ApiAnswer ApiAnswers::TargetPictures(const ApiCall& call, DateTime today) const {
  JsonValue list = JsonValue::MakeArray();
  const std::string names = call.Param("pic_list");
  size_t start = 0;
  // A comma at the very end stops the loop instead of adding an empty name.
  while (start < names.size()) {
    const size_t comma = names.find(',', start);
    const std::string name = names.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (auto picture = PictureByName(name, today)) list.Append(std::move(*picture));
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  JsonValue data = Object();
  data.Add("picLength", static_cast<int>(list.size()));
  data.Add("picList", std::move(list));
  return {std::move(data)};
}

// The offset is the theme's place among those in season today, not in the content's list. Themes
// and TargetTheme both take it from ThemesOn, so the two agree.
JsonValue ApiAnswers::ThemeJson(const JsonValue& theme, int offset, DateTime today) const {
  JsonValue json = Object();
  json.Add("featureId", Text(theme, "featureId"));
  json.Add("showPicRow", Int(theme, "showPicRow", 2));
  json.Add("rowType", Text(theme, "rowType"));
  json.Add("titleKey", Text(theme, "titleKey"));
  json.Add("descKey", Text(theme, "descKey"));
  json.Add("rowOrder", Int(theme, "rowOrder"));
  json.Add("listPicPath", ImagePath(Text(theme, "listPic")));
  json.Add("listPicMd5", ImageToken(Text(theme, "listPic")));
  const JsonValue* height = theme.Find("listPicHeight");
  // Passes the content's value through as it stands, and sends 0.5 when there is none.
  json.Add("listPicHeight", height ? *height : JsonValue(0.5));
  json.Add("detailPicPath", ImagePath(Text(theme, "detailPic")));
  json.Add("detailPicMd5", ImageToken(Text(theme, "detailPic")));
  json.Add("isShowProcess", Int(theme, "isShowProcess"));
  json.Add("outerLink", Text(theme, "outerLink"));
  json.Add("unlockDate", Day(DayOf(theme, "unlockDay", today, 0)));
  json.Add("expireDate", Day(DayOf(theme, "expireDay", today, 60)));
  json.Add("authorHeadPicPath", ImagePath(Text(theme, "authorPic")));
  json.Add("authorHeadPicMd5", ImageToken(Text(theme, "authorPic")));
  json.Add("authorName", Text(theme, "authorName"));
  json.Add("offset", offset);
  JsonValue pictures = JsonValue::MakeArray();
  if (const JsonValue* pics = theme.Find("pics")) {
    for (const JsonValue& entry : pics->items()) {
      const CataloguePicture* picture = content_.FindPicture(Text(entry, "picName"));
      // A theme may name a picture that the catalogue lacks; it is dropped and the rest still
      // show.
      if (!picture) continue;
      JsonValue json_picture = PictureJson(*picture, today, Form::Older);
      // Subscribers keep the picture's own day and the others wait: one that opens on 1 March for
      // subscribers opens on 31 March for everyone.
      if (Text(entry, "vipOnly") == "True") {
        const DateTime unlock = picture->UnlockOn(today);
        json_picture.Set("picVipUnlockDate", Day(unlock));
        json_picture.Set("picUnlockDate", Day(unlock.AddDays(kVipLeadDays)));
      }
      pictures.Append(std::move(json_picture));
    }
  }
  json.Add("pics", std::move(pictures));
  return json;
}

// The pointers lead into the content's own list, so they hold only as long as that list does.
std::vector<const JsonValue*> ApiAnswers::ThemesOn(DateTime today) const {
  std::vector<const JsonValue*> themes;
  for (const JsonValue& theme : content_.List("themes").items()) {
    if (InSeason(theme, today)) themes.push_back(&theme);
  }
  return themes;
}

ApiAnswer ApiAnswers::Themes(const ApiCall& call, DateTime today) const {
  const std::vector<const JsonValue*> themes = ThemesOn(today);
  // A missing, unreadable or negative offset starts from the first theme.
  const int offset = std::max(0, Game::ParseHelper::TryParseInt(call.Param("offset"), 0));
  JsonValue list = JsonValue::MakeArray();
  for (int i = offset; i < static_cast<int>(themes.size()) && list.size() < size_t{kThemesPerPage}; ++i) {
    list.Append(ThemeJson(*themes[i], i, today));
  }
  JsonValue data = Object();
  // Were the page 5 long, offset 10 of 12 themes would send numbers 10 and 11, and 15 >= 12 makes
  // it the end. An offset past the last theme gives an empty list that is also the end.
  data.Add("isEnd", offset + kThemesPerPage >= static_cast<int>(themes.size()));
  data.Add("featureLength", static_cast<int>(list.size()));
  data.Add("featureList", std::move(list));
  return {std::move(data)};
}

// Searches only the themes in season, so a theme of another season gets the 404 as well.
ApiAnswer ApiAnswers::TargetTheme(const ApiCall& call, DateTime today) const {
  const std::vector<const JsonValue*> themes = ThemesOn(today);
  const std::string id = call.Param("feature_id");
  for (size_t i = 0; i < themes.size(); ++i) {
    if (Text(*themes[i], "featureId") != id) continue;
    JsonValue data = Object();
    data.Add("feature", ThemeJson(*themes[i], static_cast<int>(i), today));
    return {std::move(data)};
  }
  return {std::nullopt, 404, "no such theme"};
}

// The first event with the id answers. Each of its pictures has an id of its own but borrows type
// and files from a catalogue picture, its source; entries whose source is unknown are left out.
ApiAnswer ApiAnswers::DeepLink(const ApiCall& call, DateTime today) const {
  const std::string id = call.Param("event_id");
  for (const JsonValue& event : content_.List("deeplinks").items()) {
    if (Text(event, "eventId") != id) continue;
    JsonValue data = Object();
    data.Add("eventId", id);
    data.Add("eventType", Text(event, "eventType"));
    data.Add("objectId", Text(event, "objectId"));
    const std::string picture = Text(event, "showPic");
    data.Add("showPicId", picture);
    data.Add("showPicUrl", ImagePath(picture));
    data.Add("showPicMd5", ImageToken(picture));
    JsonValue pictures = JsonValue::MakeArray();
    if (const JsonValue* pics = event.Find("pics")) {
      for (const JsonValue& entry : pics->items()) {
        const CataloguePicture* source = content_.FindPicture(Text(entry, "source"));
        if (!source) continue;
        JsonValue full = PictureJson(*source, today, Form::Older);
        JsonValue assets = Object();
        // The full description is built and just these three files are taken from it, so their
        // form stays the same as elsewhere. PictureJson always adds picAssets, which is why the
        // pointer is used unchecked.
        for (const Game::JsonMember& member : full.Find("picAssets")->members()) {
          if (member.key == "picNpic" || member.key == "picThumbnail" || member.key == "picColorfulThumbnail") {
            assets.Add(member.key, member.value);
          }
        }
        JsonValue json = Object();
        json.Add("picId", Text(entry, "picId"));
        json.Add("picType", source->type);
        json.Add("deeplinkPicAsset", std::move(assets));
        pictures.Append(std::move(json));
      }
    }
    data.Add("picList", std::move(pictures));
    // Without a reward the member is left out, not sent empty.
    if (const JsonValue* reward = event.Find("rewardInfo")) data.Add("rewardInfo", *reward);
    return {std::move(data)};
  }
  return {std::nullopt, 404, "no such event"};
}

// The flag depends only on whether the content lists the event, so asking again gives the same
// answer. An empty id never matches, not even an entry that lacks an eventId.
ApiAnswer ApiAnswers::DeepLinkReward(const ApiCall& call) const {
  const std::string id = call.Param("event_id");
  const auto& events = content_.List("deeplinks").items();
  const bool known = std::any_of(events.begin(), events.end(),
                                 [&](const JsonValue& event) { return !id.empty() && Text(event, "eventId") == id; });
  JsonValue data = Object();
  data.Add("flag", known ? 1 : 0);
  return {std::move(data)};
}

std::string_view ApiAnswers::SeasonOf(DateTime day) {
  // The seasons of the northern half of the world, by whole months.
  constexpr std::string_view kByMonth[] = {"winter", "winter", "spring", "spring", "spring", "summer",
                                           "summer", "summer", "autumn", "autumn", "autumn", "winter"};
  // Months count from 1 and the table from 0: March is entry 2, spring, and December entry 11,
  // winter.
  return kByMonth[(day.Month() - 1) % 12];
}

// An entry without a season holds all year. The text must match a name from SeasonOf exactly, or
// the entry never shows.
bool ApiAnswers::InSeason(const JsonValue& entry, DateTime day) {
  const std::string season = Text(entry, "season");
  return season.empty() || season == SeasonOf(day);
}

// Here the data is the bare array of offers, not an object around a list as in most other answers.
ApiAnswer ApiAnswers::Discount(DateTime today) const {
  JsonValue offers = JsonValue::MakeArray();
  for (const JsonValue& offer : content_.List("offers").items()) {
    if (!InSeason(offer, today)) continue;
    JsonValue json = Object();
    json.Add("id", Text(offer, "id"));
    json.Add("eventType", Text(offer, "eventType"));
    json.Add("productId", Text(offer, "productId"));
    json.Add("type", Text(offer, "type"));
    // Each round reads one picture name, such as windowPic, and writes three members from it:
    // windowPicId, windowPicUrl and windowPicMd5.
    for (std::string_view kind : {"window", "shop"}) {
      const std::string picture = Text(offer, std::string(kind) + "Pic");
      json.Add(std::string(kind) + "PicId", picture);
      json.Add(std::string(kind) + "PicUrl", ImagePath(picture));
      json.Add(std::string(kind) + "PicMd5", ImageToken(picture));
    }
    json.Add("titleKey", Text(offer, "titleKey"));
    json.Add("descKey", Text(offer, "descKey"));
    json.Add("defaultUSPrice", Text(offer, "defaultUSPrice"));
    // The default dates run from yesterday to six days ahead, so an offer without days is open
    // whenever it is asked for.
    json.Add("startDate", Day(DayOf(offer, "startDay", today, -1)));
    json.Add("endDate", Day(DayOf(offer, "endDay", today, 6)));
    JsonValue reward = Object();
    const JsonValue* rewards = offer.Find("rewards");
    reward.Add("rewardList", rewards ? *rewards : JsonValue::MakeArray());
    json.Add("rewardInfo", std::move(reward));
    offers.Append(std::move(json));
  }
  return {std::move(offers)};
}

// Sends every open picture except the one just finished, without pages, in an order that depends
// on that picture's name.
ApiAnswer ApiAnswers::Recommend(const ApiCall& call, DateTime today) const {
  const std::string recent = call.Param("recent");
  std::vector<const CataloguePicture*> pictures;
  for (const CataloguePicture& picture : content_.pictures()) {
    if (picture.name != recent && picture.UnlockOn(today) <= today) pictures.push_back(&picture);
  }
  // A steady order for one finished picture, a different one for the next.
  const uint32_t seed = Hash(recent);
  std::sort(pictures.begin(), pictures.end(), [seed](const CataloguePicture* a, const CataloguePicture* b) {
    // The seed reorders the hashes without making two different ones equal. Hashes 1, 2 and 4 sort
    // in that order with seed 0; with seed 6 they become 7, 4 and 2, so the order turns round.
    return (Hash(a->name) ^ seed) < (Hash(b->name) ^ seed);
  });
  JsonValue data = Object();
  data.Add("picLength", static_cast<int>(pictures.size()));
  data.Add("picList", PictureList(pictures, today, Form::Older));
  return {std::move(data)};
}

ApiAnswer ApiAnswers::GroupId(const ApiCall& call) const {
  // While no client key is set every call is refused; without the first test, a call lacking cKey
  // would match the empty key.
  if (client_key_.empty() || call.Param("cKey") != client_key_) return {std::nullopt, 403, "unknown client"};
  constexpr uint32_t kGroups = 100;
  JsonValue data = Object();
  // Groups run from 0 to 99, and a user stays in the same one because only the id counts.
  data.Add("groupId", static_cast<int>(Hash(call.Param("user_id")) % kGroups));
  return {std::move(data)};
}

ApiAnswer ApiAnswers::Avatars() const {
  JsonValue list = JsonValue::MakeArray();
  for (const JsonValue& frame : content_.List("avatars").items()) {
    JsonValue json = Object();
    json.Add("uuid", Text(frame, "uuid"));
    const std::string picture = Text(frame, "avatar");
    json.Add("avatarPath", ImagePath(picture));
    json.Add("avatarMD5", ImageToken(picture));
    json.Add("desc", Text(frame, "desc"));
    json.Add("unlockType", Int(frame, "unlockType"));
    const JsonValue* conditions = frame.Find("conditions");
    // The conditions travel as JSON written into a string, not as a nested array, so the default
    // is the text "[]".
    json.Add("trigger", conditions ? conditions->Dump() : "[]");
    list.Append(std::move(json));
  }
  JsonValue data = Object();
  data.Add("list", std::move(list));
  return {std::move(data)};
}

// Unlike the other answers this one writes its dates with dashes, and it sends content and trigger
// as JSON text within strings.
ApiAnswer ApiAnswers::Flips(DateTime today) const {
  JsonValue list = JsonValue::MakeArray();
  for (const JsonValue& flip : content_.List("flips").items()) {
    JsonValue json = Object();
    json.Add("id", Int(flip, "id"));
    json.Add("start", DayOf(flip, "startDay", today, -3).Format("yyyy-MM-dd"));
    json.Add("end", DayOf(flip, "endDay", today, 11).Format("yyyy-MM-dd"));
    const JsonValue* content = flip.Find("content");
    json.Add("content", content ? content->Dump() : "{}");
    const JsonValue* trigger = flip.Find("trigger");
    json.Add("trigger", trigger ? trigger->Dump() : "[]");
    // Both lists hold picture names. They use the form with the full address, since this answer
    // has no config to carry the root; unknown names are skipped.
    for (std::string_view key : {"pics", "rewardImgs"}) {
      JsonValue pictures = JsonValue::MakeArray();
      if (const JsonValue* names = flip.Find(key)) {
        for (const JsonValue& name : names->items()) {
          if (const CataloguePicture* picture = content_.FindPicture(name.ToText())) {
            pictures.Append(PictureJson(*picture, today, Form::NewerNoPrefix));
          }
        }
      }
      json.Add(std::string(key), std::move(pictures));
    }
    list.Append(std::move(json));
  }
  JsonValue data = Object();
  data.Add("flips", std::move(list));
  return {std::move(data)};
}

// Makes a code that stays the same for a given user and count of finished pictures, so asking
// again gives no new one. It returns the bare data, and Answer does not lead here.
JsonValue ApiAnswers::RewardCode(const ApiCall& call) const {
  // I, O, 0 and 1 are absent, as they are easily misread. That leaves 32 characters.
  static constexpr std::string_view kLetters = "ABCDEFGHJKLMNPQRSTUVWXYZ23456789";
  uint32_t hash = Hash(call.Param("user_id") + call.Param("finished_cnt"));
  std::string code = "VY";
  // Writes the hash in base 32, lowest digit first: 35 gives 3, then 1, then zeros, so the code is
  // VYDBAAAA. Six digits use 30 of the 32 bits, so the hash never runs out early.
  for (int i = 0; i < 6; ++i, hash /= kLetters.size()) code += kLetters[hash % kLetters.size()];
  JsonValue reward = Object();
  reward.Add("rewardType", 1);
  reward.Add("rewardValue", "hint");
  reward.Add("rewardCount", 3);
  JsonValue rewards = JsonValue::MakeArray();
  rewards.Append(std::move(reward));
  JsonValue data = Object();
  data.Add("type", 1);
  data.Add("code", code);
  data.Add("status", 1);
  data.Add("reward_info", std::move(rewards));
  return data;
}

}  // namespace desktop::server
