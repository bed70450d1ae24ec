/*
 * Checks the content that the local server offers at two levels. The fixture tests let the game's
 * NetDataManager load from a running server, pump until answers arrive and read the outcome
 * through the static NetDataHelper. The plain tests build a ServerContent from a folder and ask
 * ApiAnswers directly, with no network and with the server's date passed in, so they can pick any
 * day. Some work on the built catalogue, others on a small world written to a temporary folder or
 * set up by ServerTest.
 */
#include <algorithm>
#include <set>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "desktop/server/api_answers.h"
#include "desktop/server/server_content.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "facades/player/data_helper.h"
#include "net/api/net_config_data_load_helper.h"
#include "net/themes/net_feature_config.h"
#include "server_fixture.h"
#include "support/test_sdk.h"

namespace desktop::server::testing {
namespace {

using Tessary::DataHelper;
using Tessary::NetConfigDataLoadHelper;
using Tessary::NetDataHelper;
using Tessary::NetDataManager;
using Tessary::NetLoadResponseType;

/// The build's own catalogue, as the game sees it from the local server.
std::filesystem::path BuildFolder() { return std::filesystem::canonical("/proc/self/exe").parent_path().parent_path(); }

/// The game's content manager loaded against the local server over the built catalogue.
class ContentLibraryTest : public ServerTest {
 protected:
  // The server must be up and the test SDK installed before LoadData, which starts asking for
  // content. The last pump holds the test body back until the manager is done and the picture
  // classes are in.
  void SetUp() override {
    ServerTest::SetUp();
    // Small pages, so that a page of the hidden-finished refresh holds fewer than ten pictures.
    ASSERT_NO_FATAL_FAILURE(Serve(BuildFolder(), 4));
    // The catalogue is also read straight from disk, which gives a total to compare with that does
    // not depend on the paging under test.
    auto content = ServerContent::Load(BuildFolder() / "content", BuildFolder() / "cdn");
    ASSERT_TRUE(content) << content.message();
    catalogueSize = content->pictures().size();
    Tessary::testing::InstallTestSdk();
    manager = NetDataManager::Instance();
    manager->LoadData();
    ASSERT_TRUE(Pump([this] { return manager->isDone() && NetDataHelper::IsReceivePicClassData(); }));
  }

  /// Asks for one page of the class through the list request facade and waits for its one answer.
  NetLoadResponseType Page(int classId, bool pullDown) {
    // Shared with the callback by value, so an answer that comes after this method has given up
    // waiting writes into a living vector and not into a dead local.
    auto answers = std::make_shared<std::vector<NetLoadResponseType>>();
    auto record = NetConfigDataLoadHelper::OnClassFinish::Unowned(
        [answers](NetLoadResponseType result, int) { answers->push_back(result); });
    if (pullDown) {
      NetConfigDataLoadHelper::LoadGalleryPictureListByPullDown(classId, "class", record);
    } else {
      NetConfigDataLoadHelper::LoadGalleryPictureListByScrollUp(classId, "class", record);
    }
    EXPECT_TRUE(Pump([&] { return !answers->empty(); }));
    // A second answer to the same request would come after the first; a few more frames let it
    // arrive before the count is checked.
    Frames(3);
    EXPECT_EQ(answers->size(), 1u) << "every request is answered once";
    // EXPECT does not leave the method, so an empty vector can reach this line; None then stands
    // for no answer.
    return answers->empty() ? NetLoadResponseType::None : answers->front();
  }

  engine::Ref<NetDataManager> manager;
  size_t catalogueSize = 0;
};

TEST_F(ContentLibraryTest, TheServersCatalogueFillsTheLibraryPageByPage) {
  const auto* classes = NetDataHelper::GetAllPicClass();
  ASSERT_TRUE(classes);
  std::set<int> ids;
  for (const Tessary::PictureClass& c : *classes) ids.insert(c.id());
  for (int id : {0, 29, 90}) EXPECT_TRUE(ids.contains(id)) << id;
  EXPECT_EQ(classes->front().id(), 0);

  const auto* first = NetDataHelper::GetNetPictureList(0);
  ASSERT_TRUE(first);
  // The size is taken now because the pages loaded below make the list grow; the list itself is
  // fetched again afterwards.
  const size_t firstPage = first->size();
  EXPECT_LT(firstPage, catalogueSize) << "the first page is one page";

  // Starts at one because the load in SetUp has already brought the first page.
  int pages = 1;
  int afterEvents = 0;
  engine::Ref<engine::Node> listener = engine::Node::Create("listener");
  Tessary::GameResponse::NetLoad::onAfterFinishLoadNetPictureDataList.Add(
      listener.Get(), [&](const std::shared_ptr<Tessary::FinishLoadNetPictureDataListArgs>&) { ++afterEvents; });
  // Scrolls on until an answer is anything but Success. The bound inside stops a server that never
  // reports its end from keeping the test running.
  for (NetLoadResponseType result = Page(0, false); result == NetLoadResponseType::Success; result = Page(0, false)) {
    ++pages;
    ASSERT_LT(pages, 40);
  }
  EXPECT_GT(pages, 2);
  // The listener was added after the first page had come, so it misses that one: five pages would
  // give four events.
  EXPECT_EQ(afterEvents, pages - 1) << "each page that arrived is announced after its answer";
  EXPECT_TRUE(NetDataHelper::IsNetPictureListEnd(0));
  // Asking again past the end is still answered, with DataIsEnd and not with silence or a repeated
  // page.
  EXPECT_EQ(Page(0, false), NetLoadResponseType::DataIsEnd);

  const auto* all = NetDataHelper::GetNetPictureList(0);
  ASSERT_TRUE(all);
  const std::set<std::string> names(all->begin(), all->end());
  // The set drops repeated names, so equal sizes mean that no picture arrived on two pages.
  EXPECT_EQ(names.size(), all->size()) << "pages that end on whole days do not overlap";
  EXPECT_EQ(all->size(), catalogueSize) << "every picture of the catalogue reaches the library";
  // The largest date lets the first picture pass. After that a date may equal the one before it,
  // as several pictures can share a day, but may not be later.
  YTime::DateTime previous = YTime::DateTime::MaxValue();
  for (const std::string& name : *all) {
    auto picture = DataHelper::GetGenericPicData(name);
    ASSERT_TRUE(picture) << name;
    EXPECT_EQ(picture->GetPicNameID(), name);
    EXPECT_LE(picture->GetUnlockDate(), previous) << name << ": newest first";
    previous = picture->GetUnlockDate();
  }

  const auto* wallpapers = NetDataHelper::GetNetPictureList(90);
  ASSERT_TRUE(wallpapers);
  for (const std::string& name : *wallpapers) EXPECT_TRUE(DataHelper::IsWallpaperPic(name)) << name;
  const auto* animals = NetDataHelper::GetNetPictureList(2);
  ASSERT_TRUE(animals);
  // A substring search, since the name of a picture can be made up of several classes.
  EXPECT_NE(NetDataHelper::GetGalleryPictureData(animals->front())->GetClassName().find("Animal"), std::string::npos)
      << "a picture is named by its classes";
}

/// The catalogue picture whose thumbnail an answered picture shows, or none.
const CataloguePicture* ShownPicture(const ServerContent& content, const Game::JsonValue& picture) {
  // Each level is checked before the next is looked up, so a picture without assets, thumbnail or
  // address gives null and fails the caller's assertion.
  const Game::JsonValue* thumbnail =
      picture.Find("picAssets") ? picture.Find("picAssets")->Find("picThumbnail") : nullptr;
  if (!thumbnail || !thumbnail->Find("url")) return nullptr;
  const std::string url = thumbnail->Find("url")->ToText();
  // The name lies between the folder and the extension: from an address ending in
  // "Thumbnails/fox.png" the start is moved past the 11 characters of the folder, and "fox" is
  // looked up.
  const size_t start = url.find("Thumbnails/") + std::string_view("Thumbnails/").size();
  return content.FindPicture(url.substr(start, url.find(".png") - start));
}

// The daily tab and the home banner's picture of the day are what a new player sees first: drawn pictures that
// stand alone, never a pattern, a wallpaper or a piece of a jigsaw.
TEST(ContentLibraryDailyTest, TheDailyTabAndTheHomeBannerShowOnlyDrawnPictures) {
  auto content = ServerContent::Load(BuildFolder() / "content", BuildFolder() / "cdn");
  ASSERT_TRUE(content) << content.message();
  ApiAnswers answers(*content, "KEY");
  const YTime::DateTime today = YTime::DateTime::Today();
  // Holds pointers into the two answers below, so both have to stay alive and unchanged until the
  // loop at the end is done.
  std::vector<const Game::JsonValue*> shown;
  // The request starts from tomorrow while the server's own date stays today.
  auto daily = answers.Answer({"daily", "v1", {{"start_date", today.AddDays(1).Format("yyyyMMdd")}}, {}}, today);
  ASSERT_TRUE(daily && daily->data);
  for (const Game::JsonValue& picture : daily->data->Find("picList")->items()) shown.push_back(&picture);
  EXPECT_GT(shown.size(), 90u) << "the calendar's three months";
  auto banners = answers.Answer({"getBannerConfig", "v1", {}, {}}, today);
  ASSERT_TRUE(banners && banners->data);
  size_t withPicture = 0;
  for (const Game::JsonValue& banner : banners->data->Find("bannerList")->items()) {
    // A banner without extraInfo shows no picture of its own and is passed over; exactly one is
    // expected to have it.
    if (const Game::JsonValue* extra = banner.Find("extraInfo")) {
      shown.push_back(extra);
      ++withPicture;
    }
  }
  EXPECT_EQ(withPicture, 1u) << "the banner of today's picture";

  std::set<std::string> names;
  for (const Game::JsonValue* picture : shown) {
    const CataloguePicture* source = ShownPicture(*content, *picture);
    ASSERT_TRUE(source) << picture->Find("picName")->ToText();
    SCOPED_TRACE(source->name);
    EXPECT_FALSE(source->generated);
    EXPECT_TRUE(source->jigsawId.empty());
    EXPECT_FALSE(source->wallpaper);
    names.insert(source->name);
  }
  // Repeats fold together in the set, so this equality needs the days shown to be at least as many
  // as the drawn pictures and the rotation to skip none of them.
  EXPECT_EQ(names.size(), content->dailyPictures().size()) << "three months go through every drawn picture";
}

// A banner of the show kind only shows: a tap on it goes nowhere, so a button on it would do nothing.
TEST(ContentLibraryBannersTest, OnlyABannerThatLeadsSomewhereCarriesAButton) {
  auto content = ServerContent::Load(BuildFolder() / "content", BuildFolder() / "cdn");
  ASSERT_TRUE(content) << content.message();
  ApiAnswers answers(*content, "KEY");
  auto banners = answers.Answer({"getBannerConfig", "v1", {}, {}}, YTime::DateTime::Today());
  ASSERT_TRUE(banners && banners->data);
  size_t shown = 0;
  for (const Game::JsonValue& banner : banners->data->Find("bannerList")->items()) {
    SCOPED_TRACE(banner.Find("titleKey")->ToText());
    const bool leads = banner.Find("bannerType")->ToText() != "show";
    // Comparing the two booleans checks both directions: a banner that leads somewhere must have a
    // button key, and a show banner must have none.
    EXPECT_EQ(!banner.Find("buttonKey")->ToText().empty(), leads);
    // Adds one for a banner that only shows. Without such a banner the loop would pass while half
    // of the rule went untested.
    shown += !leads;
  }
  EXPECT_GT(shown, 0u) << "the carousel opens on a banner that only shows";
}

TEST_F(ContentLibraryTest, WithFinishedPicturesHiddenARefreshLoadsOnUntilEnoughAreLeft) {
  Game::GamePrefs::SetBool("Filled", true);
  // The load in SetUp has already asked for gallery pages, so requests are counted as a difference
  // from here.
  const size_t before = server->RequestsTo("/normalApi/v1/gallery").size();
  EXPECT_EQ(Page(0, true), NetLoadResponseType::Success);
  const size_t requests = server->RequestsTo("/normalApi/v1/gallery").size() - before;
  const auto* names = NetDataHelper::GetNetPictureList(0);
  ASSERT_TRUE(names);
  // A page holds fewer than ten pictures, so the refresh goes on until twenty more have come.
  EXPECT_GE(requests, 3u);
  // With at most nine pictures to a page, two pages give no more than 18, so reaching 20 takes the
  // three requests expected above.
  EXPECT_GE(names->size(), 20u);

  // The same refresh with the filter off is the counterpart: it shows that the extra requests came
  // from the filter and not from pulling down.
  Game::GamePrefs::SetBool("Filled", false);
  const size_t again = server->RequestsTo("/normalApi/v1/gallery").size();
  EXPECT_EQ(Page(0, true), NetLoadResponseType::Success);
  EXPECT_EQ(server->RequestsTo("/normalApi/v1/gallery").size() - again, 1u)
      << "without the filter a refresh is one page";
}

}  // namespace
}  // namespace desktop::server::testing

namespace desktop::server::testing {
namespace {

/// The names of a gallery page of a class (all pictures by default) from `start`, as the server composes it on `today`.
std::vector<std::string> GalleryNames(const ServerContent& content, YTime::DateTime start, YTime::DateTime today,
                                      int classId = 0, int pageSize = ApiAnswers::kPageSize) {
  // `start` goes into the request as start_date while `today` is the server's own date, so a
  // caller can move the two separately.
  ApiAnswers answers(content, "KEY", pageSize);
  auto answer = answers.Answer(
      {"gallery", "v1", {{"start_date", start.Format("yyyyMMdd")}, {"pic_type", std::to_string(classId)}}, {}}, today);
  std::vector<std::string> names;
  // No answer and an answer without data both give an empty list, which then fails the caller's
  // comparison or count.
  if (!answer || !answer->data) return names;
  for (const Game::JsonValue& picture : answer->data->Find("picList")->items()) {
    names.push_back(picture.Find("picName")->ToText());
  }
  return names;
}

TEST(CatalogueDatesTest, APictureShowsFromItsCatalogueDateAtTheEarliest) {
  // The process id in the name keeps runs at the same time apart, and the folder is removed first
  // in case an earlier run left one behind.
  const auto folder = std::filesystem::path(::testing::TempDir()) / ("catalogue-dates-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  WriteContent(folder);
  const YTime::DateTime today = YTime::DateTime::Today();
  const std::string later = today.AddDays(3).Format("yyyyMMdd");
  // Written after WriteContent so that it replaces the catalogue made there. The temporary stream
  // closes at the end of the statement, so the file is complete before Load reads it.
  std::ofstream(folder / "content/catalogue.json") << R"({"pictures": [
    {"picName": "older", "picClass": "2", "picUnlockDate": "20200101"},
    {"picName": "later", "picClass": "2", "picUnlockDate": ")" +
                                                          later + R"("},
    {"picName": "newest", "picClass": "2"}]})";
  auto content = ServerContent::Load(folder / "content", folder / "cdn");
  ASSERT_TRUE(content) << content.message();

  EXPECT_EQ(GalleryNames(*content, today, today), (std::vector<std::string>{"newest", "older"}))
      << "a past catalogue date leaves the dates to follow today; a later one holds the picture back";
  // Three days on, the held-back picture has reached its date and takes its place between the
  // other two.
  EXPECT_EQ(GalleryNames(*content, today.AddDays(3), today.AddDays(3)),
            (std::vector<std::string>{"newest", "later", "older"}));
  ApiAnswers answers(*content, "KEY");
  auto page = answers.Answer({"gallery", "v1", {{"start_date", later}}, {}}, today.AddDays(3));
  ASSERT_TRUE(page && page->data);
  // The first picture of the page carries the day the page starts on, in the same compact form as
  // the request.
  EXPECT_EQ(page->data->Find("picList")->items().front().Find("picUnlockDate")->ToText(), later);
  std::filesystem::remove_all(folder);
}

// Every category of the bar opens onto drawn pictures, at least six of them; a subject's first screen (six pictures on
// a tablet, four on a phone) shows pictures of that subject, not the mandalas and mosaics drawn of it, which lead
// their own categories.
TEST(ContentLibraryCategoriesTest, EveryCategoryOpensOntoDrawnPictures) {
  auto content = ServerContent::Load(BuildFolder() / "content", BuildFolder() / "cdn");
  ASSERT_TRUE(content) << content.message();
  constexpr size_t kLeastDrawn = 6;
  constexpr size_t kFirstScreen = 6;
  // Passed as the page size, so that one answer holds a category's list and no paging is needed.
  constexpr int kWholeList = 1000;
  const std::set<int> lists = {0, 29, 90, 999};  // everything, the jigsaw groups, the wallpapers, the bonus pictures
  // These two classes are the pattern categories. They still have to reach the least number of
  // drawn pictures, but their first screen is exempt from the checks below.
  const std::set<int> patternClasses = {18, 19};
  const YTime::DateTime today = YTime::DateTime::Today();
  int categories = 0;
  for (const auto& [id, name] : content->classes()) {
    if (lists.contains(id)) continue;
    SCOPED_TRACE(name);
    ++categories;
    const std::vector<std::string> shown = GalleryNames(*content, today, today, id, kWholeList);
    size_t drawn = 0;
    for (size_t place = 0; place < shown.size(); ++place) {
      const CataloguePicture* picture = content->FindPicture(shown[place]);
      ASSERT_TRUE(picture) << shown[place];
      // Counted before the early continue, so drawn pictures below the first screen, and those in
      // the pattern categories, still add to the total.
      if (!picture->generated) ++drawn;
      if (place >= kFirstScreen || patternClasses.contains(id)) continue;
      EXPECT_FALSE(picture->generated) << picture->name;
      for (int pattern : patternClasses) {
        // A picture can belong to several classes, so being drawn is not enough: one that is also
        // filed under a pattern class may not stand in places 0 to 5 of a subject.
        EXPECT_EQ(std::count(picture->classes.begin(), picture->classes.end(), pattern), 0)
            << picture->name << " leads the category from place " << place;
      }
    }
    EXPECT_GE(drawn, kLeastDrawn);
  }
  // Guards against a catalogue with few or no classes, for which the loop would have little or
  // nothing to check.
  EXPECT_GE(categories, 14) << "the subjects, the mosaics and the mandalas";
}

TEST(SeasonalOffersTest, TheOffersOnSaleAndTheThemesOnShowFollowTheSeasonOfTheServersDate) {
  const auto folder = std::filesystem::path(::testing::TempDir()) / ("seasonal-offers-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  WriteContent(folder);
  // An entry without a season is on offer all year. It comes first here and last in the themes
  // below, which is why the expected lists name "always" at opposite ends: the order of the file
  // is kept.
  std::ofstream(folder / "content/server/offers.json") << R"([
    {"id": "always", "productId": "p", "type": "consume", "windowPic": "cover", "shopPic": "cover"},
    {"id": "spring", "season": "spring", "productId": "p", "type": "consume", "windowPic": "cover", "shopPic": "cover"},
    {"id": "winter", "season": "winter", "productId": "p", "type": "consume", "windowPic": "cover", "shopPic": "cover"}])";
  std::ofstream(folder / "content/server/themes.json") << R"([
    {"featureId": "spring", "season": "spring", "titleKey": "A Spring Walk", "pics": []},
    {"featureId": "winter", "season": "winter", "titleKey": "A Winter's Tale", "pics": []},
    {"featureId": "always", "titleKey": "By the Sea", "pics": []}])";
  auto content = ServerContent::Load(folder / "content", folder / "cdn");
  ASSERT_TRUE(content) << content.message();
  ApiAnswers answers(*content, "KEY");
  // The dates sit on the edges of the seasons: 28 February is still winter, 1 March is spring, and
  // 31 May is its last day. July and October leave just the entry without a season, as the two
  // files name only spring and winter.
  const struct {
    int month, day;
    std::vector<std::string> offers, themes;
  } cases[] = {{12, 29, {"always", "winter"}, {"winter", "always"}},
               {2, 28, {"always", "winter"}, {"winter", "always"}},
               {3, 1, {"always", "spring"}, {"spring", "always"}},
               {5, 31, {"always", "spring"}, {"spring", "always"}},
               {7, 15, {"always"}, {"always"}},
               {10, 1, {"always"}, {"always"}}};
  // The ids in an answer's list, each under `key`.
  auto ids = [](const Game::JsonValue& list, std::string_view key) {
    std::vector<std::string> found;
    for (const Game::JsonValue& entry : list.items()) found.push_back(entry.Find(key)->ToText());
    return found;
  };
  for (const auto& c : cases) {
    // 2026 is not a leap year, so 28 February is directly followed by 1 March and the two cases
    // meet without a gap.
    const YTime::DateTime day = *YTime::DateTime::FromParts(2026, c.month, c.day);
    auto offers = answers.Answer({"getDiscount", "v1", {}, {}}, day);
    ASSERT_TRUE(offers && offers->data);
    EXPECT_EQ(ids(*offers->data, "id"), c.offers) << c.month << "/" << c.day;
    auto themes = answers.Answer({"getFeatureConfig", "v3", {{"offset", "0"}}, {}}, day);
    ASSERT_TRUE(themes && themes->data);
    EXPECT_EQ(ids(*themes->data->Find("featureList"), "featureId"), c.themes) << c.month << "/" << c.day;
    // The file has three themes and at most two are on show, so a count that included the hidden
    // ones would say that more are to come.
    EXPECT_TRUE(*themes->data->Find("isEnd")->GetBool()) << "the page counts only the themes on show";
    auto target = answers.Answer({"getTargetFeatureConfig", "v3", {{"feature_id", "spring"}}, {}}, day);
    ASSERT_TRUE(target);
    // Out of season the request is still answered, but without data. The expected lists put a
    // seasonal theme first, so the front being "spring" tells whether that theme is on show.
    EXPECT_EQ(target->data.has_value(), c.themes.front() == "spring") << "a theme out of season is not to be had";
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace desktop::server::testing

namespace desktop::server::testing {
namespace {

/// The content manager against the server's small world.
class ContentStoresServerTest : public ServerTest {
 protected:
  // Loads the manager as in the library tests, but from the world that ServerTest sets up, without
  // serving the built catalogue. The SDK again has to be installed before LoadData.
  void SetUp() override {
    ServerTest::SetUp();
    Tessary::testing::InstallTestSdk();
    manager = NetDataManager::Instance();
    manager->LoadData();
    ASSERT_TRUE(Pump([this] { return manager->isDone() && NetDataHelper::IsReceivePicClassData(); }));
  }
  engine::Ref<NetDataManager> manager;
};

TEST_F(ContentStoresServerTest, EveryStoreFillsFromTheServer) {
  using Tessary::GameResponse;
  // Pumped for separately, because the wait in SetUp covers only the manager's own state and the
  // picture classes.
  EXPECT_TRUE(Pump([] { return NetDataHelper::GetNetFeatureConfigList() && NetDataHelper::GetNetEventConfigs(); }))
      << "the first featured page and the news are asked for at load";
  ASSERT_TRUE(NetDataHelper::GetNetFeatureConfig("t0"));
  EXPECT_EQ(NetDataHelper::GetNetFeatureConfig("t0")->picList.size(), 2u) << "the server leaves out a picture it lacks";
  EXPECT_TRUE(NetDataHelper::GetFeaturePictureData("fox"));
  EXPECT_TRUE(Pump([] { return NetDataHelper::GetNetBannerConfigs() != nullptr; }));
  // The name is made from the game's date: on 1 March 2026 it would be "daily_20260301".
  EXPECT_TRUE(Pump([] {
    return NetDataHelper::GetBackupPicData("daily_" + DataHelper::GetDate().Format("yyyyMMdd")) != nullptr;
  })) << "the daily banner's picture is kept among the backup pictures";

  auto group = NetDataHelper::GetJigsawPictureByJigsawId("jig");
  ASSERT_TRUE(group);
  EXPECT_EQ(group->Count(), 2);
  EXPECT_TRUE(DataHelper::IsJigsawPic("piece_a"));
  EXPECT_EQ(NetDataHelper::GetGalleryPictureData("fox")->GetPicUnlockType(), Tessary::PicUnlockType::Video);

  // The daily tab's refresh, then the calendar.
  auto answers = std::make_shared<std::vector<NetLoadResponseType>>();
  NetConfigDataLoadHelper::LoadDailyPictureListByPullDown(NetConfigDataLoadHelper::OnFinish::Unowned(
      [answers](NetLoadResponseType result) { answers->push_back(result); }));
  ASSERT_TRUE(Pump([&] { return !answers->empty(); }));
  EXPECT_EQ(answers->front(), NetLoadResponseType::Success);
  const YTime::DateTime today = DataHelper::GetDate();
  // Noon is asked for on purpose: the time of day must not matter, so it gives the same picture as
  // midnight.
  EXPECT_EQ(NetDataHelper::GetPicIdByDt(today.AddHours(12)), "daily_" + today.Format("yyyyMMdd"));
  EXPECT_EQ(NetDataHelper::GetPicIdByDt(today.AddDays(-30)), "daily_" + today.AddDays(-30).Format("yyyyMMdd"));
  ASSERT_TRUE(NetDataHelper::GetDailyPictureDataList());
  EXPECT_EQ(NetDataHelper::GetDailyPictureDataList()->size(), 32u) << "today and the 31 days before it";
  EXPECT_TRUE(NetDataHelper::GetDailyPictureData(NetDataHelper::GetPicIdByDt(today)));
  EXPECT_FALSE(NetConfigDataLoadHelper::CheckDailyIsLoading());

  // After start-up: the avatar frames and the rating switch; the offers follow the store's subscription query.
  GameResponse::Common::onDataInitFinish(std::make_shared<Tessary::DataInitFinishArgs>());
  GameResponse::Iap::onFinishQuerySubscribe(std::make_shared<Tessary::FinishQuerySubscribeArgs>());
  // One wait for three separate stores; their answers may come in any order, and the pump ends
  // when all three are filled.
  EXPECT_TRUE(Pump([] {
    return NetDataHelper::GetAvatarIdList() && NetDataHelper::IsShowComment() &&
           NetDataHelper::GetDiscountConfig() != nullptr;
  }));
  ASSERT_TRUE(NetDataHelper::GetAvatarConfig("frame_first"));
  EXPECT_EQ(NetDataHelper::GetDiscountConfig()->productId, "p");

  // Recommendations after a finished picture.
  answers->clear();
  NetConfigDataLoadHelper::LoadRecommendPicture(
      "fox", NetConfigDataLoadHelper::OnFinish::Unowned([answers](NetLoadResponseType r) { answers->push_back(r); }));
  ASSERT_TRUE(Pump([&] { return !answers->empty(); }));
  EXPECT_EQ(answers->front(), NetLoadResponseType::Success);
  const auto* recommended = NetDataHelper::GetRecommendPictureList();
  ASSERT_TRUE(recommended);
  ASSERT_FALSE(recommended->empty());
  // The recommendation list holds names alone, so each name must also have its picture data among
  // the backups, or it could not be shown.
  for (const std::string& name : *recommended) EXPECT_TRUE(NetDataHelper::GetBackupPicData(name)) << name;
}

TEST_F(ContentStoresServerTest, OffersWithoutAProductAreDroppedAndAnOfferRequestRunsAloneOnce) {
  using Tessary::GameResponse;
  // Replaces the data of the getDiscount answer with a list whose one offer names no product. It
  // is set before the triggers so that the request they start meets it.
  Fault fault;
  fault.dataJson = R"([{"discountId":"none","productId":""}])";
  server->SetFault("getDiscount", fault);
  engine::Object listener;
  int changes = 0;
  GameResponse::Data::onDiscountConfigChanged.Add(&listener, [&](const auto&) { ++changes; });
  // Forgets what was asked for during SetUp, so that the count at the end covers only the two
  // triggers.
  server->ClearRequests();
  // Raised twice with no frame between, so the second trigger comes while the request of the first
  // is still under way.
  GameResponse::Iap::onFinishQuerySubscribe(std::make_shared<Tessary::FinishQuerySubscribeArgs>());
  GameResponse::Iap::onFinishQuerySubscribe(std::make_shared<Tessary::FinishQuerySubscribeArgs>());
  ASSERT_TRUE(Pump([&] { return changes > 0; }));
  // A second change would come later than the first, so ten more frames pass before the counts are
  // compared.
  Frames(10);
  EXPECT_EQ(changes, 1);
  EXPECT_EQ(server->RequestsTo("/getDiscount").size(), 1u) << "a trigger while one runs is dropped";
  EXPECT_FALSE(NetDataHelper::GetDiscountConfig()) << "the change is announced though no offer is left";
}

}  // namespace
}  // namespace desktop::server::testing
