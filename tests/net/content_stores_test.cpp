/*
 * Plays server, player and restarted app against the stores of downloaded content, to pin down
 * what an answer changes and what survives into the next run. A test delivers an answer either by
 * calling a store's handler or by raising the matching NetLoad event, and a store that must hear
 * events is initialised first. The next run is a second store object loaded over the same files
 * and preferences, so whatever it should find has to be saved before its Load. The later tests go
 * through the manager, which loads over several frames, and through the facade in front of it.
 * Requests fail at once without a network, so their answers can be checked right after the call.
 */
#include <gtest/gtest.h>

#include <mutex>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/prefs/game_prefs.h"
#include "data/data_fixture.h"
#include "data/records/picture_group.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/device.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "framework/json/json_helper.h"
#include "net/api/load_type.h"
#include "net/avatars/avatar_frame_config.h"
#include "net/avatars/net_avatar_frame_data_proxy.h"
#include "net/backup/net_backup_picture_data_proxy.h"
#include "net/daily/net_daily_data_proxy.h"
#include "net/gallery/net_picture_data_proxy.h"
#include "net/language/language_proxy.h"
#include "net/offers/net_offer_data_proxies.h"
#include "net/records/temp_config_records.h"
#include "net/themes/net_feature_data_proxy.h"
#include "support/test_sdk.h"

namespace Tessary::testing {
namespace {

using NetLoad = GameResponse::NetLoad;

// The result of FromParts is dereferenced without a check, so the parts must name a real date.
YTime::DateTime Day(int year, int month, int day) { return *YTime::DateTime::FromParts(year, month, day); }

// Every picture made here claims class 2, whatever page it is put on. The page's own picClass
// decides which list it joins: the stored-catalogue test puts such pictures on a page of class 29
// and finds them under 29.
TempData_GalleryPicture Picture(std::string name, std::string jigsawId = {}, int order = 0) {
  TempData_GalleryPicture picture;
  picture.picName = std::move(name);
  picture.picJigsawId = std::move(jigsawId);
  picture.picOrder = order;
  picture.picClassIdList = std::vector<int>{2};
  return picture;
}

// An empty name is a legal argument and makes an entry that the daily store drops while the rest
// of the list is kept.
TempData_DailyPicture DailyPicture(std::string name, YTime::DateTime day) {
  TempData_DailyPicture picture;
  picture.picName = std::move(name);
  picture.picUnlockDate = day;
  return picture;
}

/// The stores read and write their files here, and every request answers NoNetwork at once.
class ContentStoresTest : public DataTest {
 protected:
  // The base class runs first because the folder is made below its root. The NetConfig folder has
  // to exist before a test seeds a file or a store saves one.
  void SetUp() override {
    DataTest::SetUp();
    std::filesystem::create_directories(root + "/NetConfig");
    engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
    InstallTestSdk();
  }
  // The reachability set in SetUp belongs to the whole process, so it is reset here; otherwise the
  // tests that follow would also run without a network.
  void TearDown() override {
    DataTest::TearDown();
    engine::Device::Reset();
  }
  static std::string NetConfig(std::string_view key) { return PathDefine::GetNetConfigPath(key); }
  // Stores the text exactly as given, so the caller encrypts it first when the store expects
  // cipher text. It must run before the store's Load to have an effect.
  static void Write(std::string_view key, const std::string& text) { FileUtil::WriteAllText(NetConfig(key), text); }

  // The map holds "name,id" pairs split by '|', and the ids give the order in which the classes
  // are shown. "Animal,2|Jigsaw,29" with "0,2,29" yields the classes 0, 2 and 29. Pages of
  // pictures are left out; a test adds them through allClassPicInfo.
  static std::shared_ptr<FinishLoadGalleryFirstListArgs> FirstList(std::string map, std::string ids) {
    auto args = std::make_shared<FinishLoadGalleryFirstListArgs>();
    args->allClassMap = std::move(map);
    args->allClassIds = std::move(ids);
    return args;
  }
  // Keeps the order of the classes, so comparing the result checks their sequence as well as which
  // ones are present.
  static std::vector<int> Ids(const std::vector<PictureClass>& classes) {
    std::vector<int> ids;
    for (const PictureClass& c : classes) ids.push_back(c.id());
    return ids;
  }
};

// The gallery.

TEST_F(ContentStoresTest, ClassesComeFromTheServerThePlayerOrderOrTheBuiltInList) {
  FD::NetPictureDataProxy gallery;
  gallery.Init();
  gallery.Load();
  ASSERT_EQ(gallery.GetAllPicClass().size(), 21u) << "the built-in list before any answer";
  EXPECT_EQ(gallery.GetAllPicClass()[0].name(), "All");
  EXPECT_EQ(gallery.GetAllPicClass()[1].name(), "Animated");
  EXPECT_EQ(gallery.GetAllPicClass()[4].id(), 999);
  EXPECT_EQ(gallery.GetPicClassByName("Other")->id(), 10) << "the first of three classes with that name";

  // The order comes from the ids and the names from the map. 998 is left out as the featured
  // class, 77 has no name in the map, and "bad" has no id. Class 0 leads although the ids put it
  // fourth, so 5,998,2,0,29,77 becomes 0,5,2,29.
  auto first = FirstList("Animal,2|Jigsaw,29|Feature,998|bad|Zero,0|Nature,5", "5,998,2,0,29,77");
  first->allClassPicInfo.resize(2);
  first->allClassPicInfo[0].picClass = 2;
  // This mark makes class 2 complete, and the refused refresh and scroll further down depend on
  // it.
  first->allClassPicInfo[0].isEnd = true;
  first->allClassPicInfo[0].picList = {Picture("a"), Picture("b"), Picture("a")};
  first->allClassPicInfo[1].picClass = 999;
  // A page for class 999 is delivered on purpose: its picture must not get a record, because this
  // store leaves that class to the deep links.
  first->allClassPicInfo[1].picList = {Picture("bonus")};
  gallery.OnFinishLoadGalleryFirstList(NetLoadResponseType::Success, first);
  EXPECT_TRUE(gallery.IsReceivePicClassData());
  EXPECT_EQ(Ids(gallery.GetAllPicClass()), (std::vector<int>{0, 5, 2, 29})) << "featured and unknown ids stay out";
  ASSERT_TRUE(gallery.GetNetPictureList(2));
  EXPECT_EQ(*gallery.GetNetPictureList(2), (std::vector<std::string>{"a", "b", "a"})) << "a repeated name is listed";
  EXPECT_FALSE(gallery.GetNetPictureData("bonus")) << "the bonus class comes from the deep links";
  EXPECT_EQ(gallery.GetNetPictureData("a")->picClassName, "Animal");

  std::vector<int> answers;
  // The callback captures the local vector by reference and has no owner to cancel it. That works
  // because these requests answer before the call returns.
  auto record = FD::NetPictureDataProxy::OnPageFinish::Unowned(
      [&](NetLoadResponseType result, int, const auto&) { answers.push_back(static_cast<int>(result)); });
  // Class 2 was marked as ended, so both directions answer DataIsEnd without asking the server.
  // Class 5 is shown but received no page, so there is nothing to continue from and it answers
  // DataIsUnload.
  gallery.LoadPictureListByPullDown(2, false, record);
  gallery.LoadPictureListByScrollUp(5, false, record);
  gallery.LoadPictureListByScrollUp(2, false, record);
  EXPECT_EQ(answers, (std::vector<int>{static_cast<int>(NetLoadResponseType::DataIsEnd),
                                       static_cast<int>(NetLoadResponseType::DataIsUnload),
                                       static_cast<int>(NetLoadResponseType::DataIsEnd)}))
      << "a complete refresh stops refreshes; a class without pages cannot scroll";
  EXPECT_FALSE(gallery.IsNeedRequestData(2));
  // The change of day makes the finished class 2 due for a request again. The pull-down below then
  // gets past the end check and reaches the network, which is why its answer turns from DataIsEnd
  // into NoNetwork.
  GameResponse::Common::onEnterTomorrow.Raise(std::make_shared<EnterTomorrowArgs>());
  EXPECT_TRUE(gallery.IsNeedRequestData(2));
  answers.clear();
  gallery.LoadPictureListByPullDown(2, false, record);
  EXPECT_EQ(answers, (std::vector<int>{static_cast<int>(NetLoadResponseType::NoNetwork)}))
      << "a new day asks the server again";

  // The player's order: a list of another length is ignored; a new one holds through the next first list.
  const std::vector<PictureClass> shorter = {PictureClass(2, "Animal")};
  // One class against the four now shown: the lengths differ, so the saved order is refused and
  // the list stays as it was.
  gallery.SaveCustomClassList(&shorter);
  EXPECT_EQ(Ids(gallery.GetAllPicClass()), (std::vector<int>{0, 5, 2, 29}));
  const std::vector<PictureClass> mine = {PictureClass(0, "All"), PictureClass(29, "Jigsaw"), PictureClass(5, "Nature"),
                                          PictureClass(2, "Animal")};
  gallery.SaveCustomClassList(&mine);
  EXPECT_EQ(Ids(gallery.GetAllPicClass()), (std::vector<int>{0, 29, 5, 2}));
  // The saved order is 0,29,5,2. The new answer no longer has 5, which leaves 0,29,2, and 59 is
  // new and stands at index 1 on the server, which gives 0,59,29,2.
  gallery.OnFinishLoadGalleryFirstList(NetLoadResponseType::Success,
                                       FirstList("Animal,2|Jigsaw,29|Bird,59", "0,59,29,2"));
  EXPECT_EQ(Ids(gallery.GetAllPicClass()), (std::vector<int>{0, 59, 29, 2}))
      << "a removed class leaves the order, a new one takes its server place";
  // Without a saved order the list follows the server's ids again, and for this answer that is the
  // same sequence.
  gallery.ClearCustomList();
  EXPECT_EQ(Ids(gallery.GetAllPicClass()), (std::vector<int>{0, 59, 29, 2}));
}

// Until the server's first list arrives (or when it never does) the chips show the built-in classes, by their names
// in the player's language.
TEST_F(ContentStoresTest, EveryBuiltInClassHasAChineseName) {
  FD::NetPictureDataProxy gallery;
  gallery.Init();
  gallery.Load();
  ASSERT_FALSE(gallery.GetAllPicClass().empty());
  for (const PictureClass& shown : gallery.GetAllPicClass()) {
    // A text equal to the English name counts as untranslated, so a class added to the built-in
    // list needs a Chinese text along with it.
    EXPECT_NE(FD::LanguageProxy::BuiltinText(shown.name(), engine::SystemLanguage::ChineseSimplified), shown.name())
        << shown.name() << " stays English in Chinese";
  }
}

// Three store objects stand for three runs. The first receives a list and saves it, the second
// loads and saves without any answer, and the third shows that the second save did not erase what
// was stored.
TEST_F(ContentStoresTest, TheStoredCatalogueComesBackAndOnlyGrows) {
  {
    FD::NetPictureDataProxy gallery;
    gallery.Init();
    gallery.Load();
    auto first = FirstList("Animal,2|Jigsaw,29", "0,2,29");
    first->allClassPicInfo.resize(1);
    first->allClassPicInfo[0].picClass = 29;
    // The repeated p2 stays in the class list, which has three entries, but joins the puzzle once,
    // so the group counts two. p1 arrives second and gets index 1 although its picOrder is the
    // lower one; the backup store, in contrast, sorts its pieces by that order.
    first->allClassPicInfo[0].picList = {Picture("p2", "jig", 2), Picture("p1", "jig", 1), Picture("p2", "jig", 2)};
    gallery.OnFinishLoadGalleryFirstList(NetLoadResponseType::Success, first);
    auto group = gallery.GetJigsawGroupByPicName("p1");
    ASSERT_TRUE(group);
    ASSERT_EQ(group->Count(), 2) << "a piece joins its group once";
    EXPECT_EQ(gallery.GetNetPictureData("p1")->jigsawIndex, 1) << "pieces are numbered by arrival";
    gallery.WriteToFile();
  }
  FD::NetPictureDataProxy again;
  again.Init();
  again.Load();
  ASSERT_TRUE(again.GetNetPictureList(29));
  EXPECT_EQ(again.GetNetPictureList(29)->size(), 3u);
  EXPECT_EQ(Ids(again.GetAllPicClass()), (std::vector<int>{0, 2, 29})) << "last run's classes before an answer";
  ASSERT_TRUE(again.GetJigsawGroupByJigsawId("jig"));
  EXPECT_EQ(again.GetJigsawGroupByJigsawId("jig")->Count(), 2);
  EXPECT_FALSE(again.IsReceivePicClassData());
  // This run never received a first list, so its save has to carry the loaded records over instead
  // of writing just what arrived in this run.
  again.WriteToFile();
  FD::NetPictureDataProxy third;
  third.Load();
  EXPECT_TRUE(third.GetNetPictureData("p2")) << "a run without a first list keeps the stored records";
  EXPECT_TRUE(third.GetNetPictureList(29));
}

// The old form kept the class lists and the picture records in two encrypted preferences. Loading
// has to move both into files, because the preferences are emptied afterwards.
TEST_F(ContentStoresTest, TheUpgradeOfTheOldFormKeepsTheSavedClassLists) {
  NetPictureSaveData classes;
  classes.SetPicList("2", {"a", "b"});
  PictureConfigSaveData pictures;
  auto picture = std::make_shared<NormalPicture>();
  picture->picName = "a";
  pictures.SavePicture(picture);
  // Builds the old stored form: the record as JSON, then encrypted with the shared string key.
  // Both steps must match what the upgrade undoes.
  auto encrypted = [](const auto& record) {
    return Game::SExtensions::Encrypt(Game::JsonHelper::ToJson(record), Game::SConfig::STRINGENCRYPTIONKEY);
  };
  // Both preferences are filled before the store exists, and no data version is set, so Load takes
  // the upgrade path.
  Game::GamePrefs::SetString(FD::NetPictureDataProxy::kOldClassPrefKey, encrypted(classes));
  Game::GamePrefs::SetString(FD::NetPictureDataProxy::kOldPicturePrefKey, encrypted(pictures));
  {
    FD::NetPictureDataProxy gallery;
    gallery.Init();
    gallery.Load();
    EXPECT_EQ(gallery.GetDataVersion(), 2);
    EXPECT_TRUE(gallery.GetNetPictureData("a"));
  }
  EXPECT_EQ(Game::GamePrefs::GetString(FD::NetPictureDataProxy::kOldClassPrefKey), "");
  // Nothing in the test called WriteToFile and the old preference is empty by now, so what this
  // object finds was stored in the course of the upgrade.
  FD::NetPictureDataProxy upgraded;
  upgraded.Init();
  upgraded.Load();
  ASSERT_TRUE(upgraded.GetNetPictureList(2)) << "the lists of the old copy live on in the new file";
  EXPECT_EQ(*upgraded.GetNetPictureList(2), (std::vector<std::string>{"a", "b"}));
  EXPECT_TRUE(upgraded.GetNetPictureData("a"));
}

// Daily pictures.

TEST_F(ContentStoresTest, ADayIsFoundByCountingBackFromTheNewest) {
  FD::NetDailyDataProxy daily;
  daily.Load();
  EXPECT_LT(daily.GetNetDailyRange().startDate.Year(), 2000) << "the range of no list is the default date";
  auto args = std::make_shared<FinishLoadDailyPictureListArgs>();
  args->loadType = LoadType::RefreshAll;
  // The list runs from newest to oldest, and its middle entry has no name and is dropped. That
  // leaves d3 at index 0 and d1 at index 1.
  args->picList = {DailyPicture("d3", Day(2026, 3, 3)), DailyPicture("", Day(2026, 3, 2)),
                   DailyPicture("d1", Day(2026, 3, 1))};
  std::vector<NetLoadResponseType> answers;
  daily.OnDailyAnswered(NetLoadResponseType::Success, args,
                        FD::NetDailyDataProxy::OnFinish::Unowned([&](NetLoadResponseType r) { answers.push_back(r); }));
  EXPECT_EQ(answers, std::vector<NetLoadResponseType>{NetLoadResponseType::Success});
  // The index is the number of whole days back from the newest picture. 15:00 on March 3 is 0 days
  // back and gives d3; March 2 is 1 day back and gives d1, although d1 was sent with March 1.
  // March 4 lies after the newest day and gives an empty name.
  EXPECT_EQ(daily.GetPicIDByDt(Day(2026, 3, 3).AddHours(15)), "d3");
  EXPECT_EQ(daily.GetPicIDByDt(Day(2026, 3, 2)), "d1") << "the list's index follows the pictures received";
  EXPECT_EQ(daily.GetPicIDByDt(Day(2026, 3, 4)), "");
  EXPECT_EQ(daily.GetNetDailyRange().startDate, Day(2026, 3, 1));
  // A day belongs to the range with all its hours, so 23:00 on March 2 is inside. February 28 is
  // the day before the range starts and is outside.
  EXPECT_TRUE(daily.DateIncludeDailyRange(Day(2026, 3, 2).AddHours(23)));
  EXPECT_FALSE(daily.DateIncludeDailyRange(Day(2026, 2, 28)));

  answers.clear();
  auto record = FD::NetDailyDataProxy::OnFinish::Unowned([&](NetLoadResponseType r) { answers.push_back(r); });
  // The same argument object is sent again, now as an empty page that only says the list has
  // ended. The end mark is taken over even though no picture came with it, so the scroll that
  // follows answers DataIsEnd.
  args->isEnd = true;
  args->loadType = LoadType::Add;
  args->picList.clear();
  daily.OnDailyAnswered(NetLoadResponseType::Success, args, nullptr);
  daily.LoadPictureListByScrollUp(record);
  // A failed answer comes without arguments and takes the end mark back, while the two pictures
  // stay. It has to follow the scroll above, which relies on the mark.
  daily.OnDailyAnswered(NetLoadResponseType::NoNetwork, nullptr, nullptr);
  EXPECT_FALSE(daily.IsEnd());
  EXPECT_EQ(daily.GetPictureList()->size(), 2u) << "an empty or failed answer changes no list";
  // A store that has neither loaded nor received a list has no page to continue from, hence
  // DataIsUnload as the second answer.
  FD::NetDailyDataProxy fresh;
  fresh.LoadPictureListByScrollUp(record);
  EXPECT_EQ(answers,
            (std::vector<NetLoadResponseType>{NetLoadResponseType::DataIsEnd, NetLoadResponseType::DataIsUnload}));
}

TEST_F(ContentStoresTest, ARunWithoutADailyAnswerKeepsTheStoredList) {
  DailyDataInfo stored;
  // In the stored record startDate is the newest day and endDate the oldest, the reverse of what
  // GetNetDailyRange reports. March 2 is one day back from March 3 and so finds d2 at index 1.
  stored.startDate = Day(2026, 3, 3);
  stored.endDate = Day(2026, 3, 2);
  stored.picList = {"d3", "d2"};
  // Data version 1 kept the list encrypted in a preference; its upgrade writes the file from what it read.
  Game::GamePrefs::SetString(
      FD::NetDailyDataProxy::kOldListPrefKey,
      Game::SExtensions::Encrypt(Game::JsonHelper::ToJson(stored), Game::SConfig::STRINGENCRYPTIONKEY));
  {
    FD::NetDailyDataProxy daily;
    daily.Load();
    ASSERT_TRUE(daily.GetPictureList());
    EXPECT_EQ(daily.GetPicIDByDt(Day(2026, 3, 2)), "d2");
    daily.WriteToFile();
  }
  // Run 0 loads what the upgraded store saved, and run 1 loads what run 0 saved without having
  // heard an answer. A save that dropped the unanswered list would therefore show up in run 1.
  for (int run = 0; run < 2; ++run) {
    FD::NetDailyDataProxy daily;
    daily.Load();
    ASSERT_TRUE(daily.GetPictureList()) << "run " << run;
    EXPECT_EQ(*daily.GetPictureList(), (std::vector<std::string>{"d3", "d2"}));
    daily.WriteToFile();
  }
}

// Featured themes and news.

TEST_F(ContentStoresTest, AnOfflineRunKeepsTheStoredThemesAndNews) {
  NetFeatureDataInfo themes;
  themes.configList.resize(1);
  themes.configList[0].featureId = "t0";
  // The theme list is stored as plain JSON, while the news list below is stored encrypted; the two
  // stores read different forms.
  Write(FD::NetFeatureDataProxy::kListFileName, Game::JsonHelper::ToJson(themes));
  EventDataInfo news;
  TempData_EventConfig event;
  event.eventId = 7;
  event.title = "News";
  news.configList.emplace_back(event);
  Write(FD::NetEventDataProxy::kFileName,
        Game::SExtensions::Encrypt(Game::JsonHelper::ToJson(news), Game::SConfig::STRINGENCRYPTIONKEY));
  // Marks the theme data as already being in the form written above, before the store loads and
  // looks at its version.
  Game::GamePrefs::SetInt("__NetFeatureDataProxyVersion", 2);
  {
    FD::NetFeatureDataProxy features;
    FD::NetEventDataProxy events;
    features.Init();
    events.Init();
    features.Load();
    events.Load();
    // A theme fetched by id joins the lookup, not the list, and the list file stays.
    auto single = std::make_shared<FinishLoadTargetFeatureConfigArgs>();
    single->featureConfig = std::make_shared<TempData_FeatureConfig>();
    single->featureConfig->featureId = "deep";
    NetLoad::onFinishLoadTargetFeatureConfig.Raise(single);
    EXPECT_TRUE(features.GetFeatureConfig("deep"));
    // Neither store has received a list in this run, only the single theme. These saves must leave
    // both files as they were seeded, which the next pair of stores checks.
    features.WriteToFile();
    events.WriteToFile();
  }
  FD::NetFeatureDataProxy features;
  FD::NetEventDataProxy events;
  features.Init();
  events.Init();
  features.Load();
  events.Load();
  ASSERT_TRUE(features.GetFeatureConfigList());
  ASSERT_EQ(features.GetFeatureConfigList()->size(), 1u);
  EXPECT_TRUE(features.GetFeatureConfig("t0"));
  ASSERT_TRUE(events.GetNetEventConfigList());
  EXPECT_EQ(events.GetNetEventConfigList()->front().id(), 7);
  EXPECT_EQ(events.GetNetEventConfigList()->front().title(), "News");

  // Once a list has arrived, it is what is kept.
  auto page = std::make_shared<FinishLoadFeatureConfigArgs>();
  page->loadType = LoadType::RefreshAll;
  page->isEnd = true;
  // The second entry keeps an empty featureId and is dropped, so the stored list has one theme,
  // t5, and the earlier t0 is replaced rather than joined.
  page->featureList.resize(2);
  page->featureList[0].featureId = "t5";
  page->featureList[0].offset = 4;
  page->featureList[0].pics.resize(1);
  page->featureList[0].pics[0].picName = "fp";
  page->featureList[0].titleKey = "Five";
  NetLoad::onFinishLoadFeatureConfig.Raise(page);
  auto newsList = std::make_shared<FinishLoadEventConfigArgs>();
  newsList->loadType = LoadType::RefreshAll;
  // The answer holds no news at all, yet it counts as an answer: the save below replaces the
  // stored item with an empty list instead of keeping it.
  NetLoad::onFinishLoadEventConfig.Raise(newsList);
  events.WriteToFile();
  // The picture record takes its class name from the titleKey of the theme it came with.
  EXPECT_EQ(features.GetPicture("fp")->GetClassName(), "Five");
  std::vector<NetLoadResponseType> answers;
  // The page was marked as the end, so a pull-down is answered from that mark and does not reach
  // the network.
  features.RequestFeatureConfigByPullDown(
      FD::NetFeatureDataProxy::OnFinish::Unowned([&](NetLoadResponseType r) { answers.push_back(r); }));
  EXPECT_EQ(answers, std::vector<NetLoadResponseType>{NetLoadResponseType::DataIsEnd});

  // Only the news store was saved by hand. That t5 is found here shows that the theme store wrote
  // its file while handling the answer.
  FD::NetFeatureDataProxy later;
  FD::NetEventDataProxy laterEvents;
  later.Load();
  laterEvents.Load();
  ASSERT_TRUE(later.GetFeatureConfigList());
  EXPECT_EQ(later.GetFeatureConfigList()->size(), 1u) << "the featured answer was written at once";
  EXPECT_EQ(later.GetFeatureConfigList()->front().featureId, "t5");
  EXPECT_FALSE(laterEvents.GetNetEventConfigList()) << "an answered empty news list is kept as empty";
}

TEST_F(ContentStoresTest, AnUnreadableNewsFileIsReportedAndLeavesNoSavedList) {
  std::mutex mutex;
  std::vector<std::string> warnings;
  // The listener can be called from other threads, so the vector is guarded by the mutex. Other
  // log lines are filtered out by their prefix and do not disturb the count.
  const int listener = engine::log::AddThreadedListener([&](const engine::LogLine& line) {
    std::lock_guard guard(mutex);
    if (line.text.starts_with("Parse EventDataInfo failed: ")) warnings.push_back(line.text);
  });
  // This text decrypts well but holds cut-off JSON, while the other case already fails to decrypt.
  // The two take different paths and must end alike, with one warning and no list.
  const std::string brokenJson = Game::SExtensions::Encrypt("{\"configList\": [", Game::SConfig::STRINGENCRYPTIONKEY);
  for (const std::string& stored : {std::string("not the record cipher"), brokenJson}) {
    SCOPED_TRACE(stored);
    Write(FD::NetEventDataProxy::kFileName, stored);
    {
      // The lock ends with this block, before the store loads. The listener takes the same mutex,
      // so holding it across Load would block the warning that the test waits for.
      std::lock_guard guard(mutex);
      warnings.clear();
    }
    FD::NetEventDataProxy events;
    events.Load();
    EXPECT_FALSE(events.GetNetEventConfigList());
    std::lock_guard guard(mutex);
    EXPECT_EQ(warnings.size(), 1u) << "a file that does not decrypt is as unreadable as broken JSON";
  }
  // The listener refers to the local mutex and vector, so it has to be removed before they go out
  // of scope.
  engine::log::RemoveListener(listener);
}

// Avatar frames.

TEST_F(ContentStoresTest, ConditionsFoldLeftToRight) {
  // The number 7 is kept as the text "7". The third condition has an empty logic and is dropped
  // together with the null, which leaves two.
  const auto conditions = ConditionData::ParseCondition(
      R"([{"op":">=","field":"finish_cnt","logic":"and","value":"10"}, null,
          {"op":">=","field":"active_day","logic":"or","value":7},
          {"op":"=","field":"activity_id","logic":"","value":"x"}])");
  ASSERT_TRUE(conditions);
  ASSERT_EQ(conditions->size(), 2u) << "a null is skipped, a condition missing a piece is dropped";
  EXPECT_EQ((*conditions)[1].value, "7");
  struct Case {
    int finished;
    int days;
    bool holds;
  };
  // A condition's logic joins it to the result so far, so the "or" of the second one links it to
  // the first. 10 finished pictures pass the first test, 7 active days pass the second, and 9 with
  // 6 pass neither.
  for (const Case& c : {Case{10, 0, true}, Case{0, 7, true}, Case{9, 6, false}}) {
    EXPECT_EQ(CheckConditions(&*conditions, c.finished, c.days, {}), c.holds) << c.finished << " " << c.days;
  }
  std::vector<ConditionData> activity(1);
  // The fields are logic, op, value and field. An activity condition holds when its value is among
  // the finished activity ids, and it does so here with an empty op.
  activity[0] = {"or", "", "666", "activity_id"};
  EXPECT_TRUE(CheckConditions(&activity, 0, 0, {"666"}));
  activity[0].field = "finish_cnt";
  activity[0].op = ">";
  // 5 is greater than 1.5, but the value does not parse as a whole number, so the condition fails.
  // A failing lone "or" also gives false.
  activity[0].value = "1.5";
  EXPECT_FALSE(CheckConditions(&activity, 5, 0, {})) << "a value that is not a whole number never holds";
  EXPECT_FALSE(CheckConditions(nullptr, 5, 5, {}));
  // A null is skipped, but a bare number where a condition belongs ends the reading. The condition
  // before it is still returned, whereas text that is not JSON gives no list at all.
  const auto partial =
      ConditionData::ParseCondition(R"([{"op":">","field":"finish_cnt","logic":"and","value":"1"}, 3])");
  ASSERT_TRUE(partial);
  EXPECT_EQ(partial->size(), 1u) << "a read error keeps what was read before it";
  EXPECT_FALSE(ConditionData::ParseCondition("not json"));
}

TEST_F(ContentStoresTest, FramesUnlockByProgressNewestFirstAndAnnounceOnce) {
  // The first two frames need a count of at least 0, so they unlock without any progress. The
  // third needs activity 666, which the test reports later.
  Write(FD::NetAvatarFrameDataProxy::kFileName, R"({"configList":[
      {"uuid":"a","avatarName":"ring","conditions":[{"logic":"and","op":">=","value":"0","field":"finish_cnt"}]},
      {"uuid":"b","avatarName":"star","conditions":[{"logic":"and","op":">=","value":"0","field":"active_day"}]},
      {"uuid":"later","avatarName":"moon","conditions":[{"logic":"and","op":"=","value":"666","field":"activity_id"}]}],
    "avatarIdList":["a","b","later"],"version":1})");
  engine::Object listener;
  int unlockEvents = 0;
  int changeEvents = 0;
  // The counters are attached before the store loads, because the first unlocks are announced
  // during Load.
  GameResponse::Data::onAvatarFrameUnlock.Add(&listener, [&](const auto&) { ++unlockEvents; });
  GameResponse::Data::onUserAvatarFrameChanged.Add(&listener, [&](const auto&) { ++changeEvents; });
  FD::NetAvatarFrameDataProxy frames;
  frames.Init();
  frames.Load();
  // Frame a is checked before b. Each goes to the front of the unlocked list, giving b,a, but to
  // the end of the new marks, giving a,b. Both share one event.
  EXPECT_EQ(frames.GetAllUnlockAvatar(), (std::vector<std::string>{"b", "a"})) << "each unlock goes to the front";
  EXPECT_EQ(frames.GetNewUnlockAvatar(), (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(unlockEvents, 1);
  // A finished activity checks the conditions at once, so this unlock does not wait for the next
  // day and raises the second event.
  frames.AddActivityFinishRecord("666");
  EXPECT_TRUE(frames.GetAvatarIsUnlock("later"));
  EXPECT_EQ(unlockEvents, 2);

  frames.SetCurrentAvatar("a");
  frames.SetCurrentAvatar("a");
  EXPECT_EQ(changeEvents, 1) << "the frame already in use raises nothing";
  // The first call empties the marks and raises the unlock event, taking the count from 2 to 3.
  // The second finds nothing to clear and stays silent.
  frames.ClearNewUnlockAvatar();
  frames.ClearNewUnlockAvatar();
  EXPECT_TRUE(frames.GetNewUnlockAvatar().empty());
  EXPECT_EQ(unlockEvents, 3) << "clearing the marks is announced once";

  // A new order arrives; a frame without a name is dropped, and a new frame waits for the next check.
  auto config = std::make_shared<FinishLoadAvatarConfigArgs>();
  config->tempList.resize(3);
  config->tempList[0].uuid = "nameless";
  config->tempList[1].uuid = "c";
  config->tempList[1].avatarName = "sun";
  // The server sends the conditions as JSON inside a string. This one already holds, so c stays
  // locked below only because the arrival of a list does not run the check.
  config->tempList[1].trigger = R"([{"op":">=","field":"finish_cnt","logic":"and","value":"0"}])";
  config->tempList[2].uuid = "a";
  config->tempList[2].avatarName = "ring2";
  NetLoad::onFinishLoadAvatarConfig.Raise(config);
  EXPECT_EQ(*frames.GetAvatarIdList(), (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(frames.GetAvatarConfig("a")->avatarName, "ring2");
  EXPECT_FALSE(frames.GetAvatarIsUnlock("c"));
  // The change of day runs the unlock check, and c, whose condition held all along, is unlocked
  // now.
  GameResponse::Common::onEnterTomorrow.Raise(std::make_shared<EnterTomorrowArgs>());
  EXPECT_TRUE(frames.GetAvatarIsUnlock("c"));
  frames.WriteToFile();

  FD::NetAvatarFrameDataProxy again;
  again.Load();
  EXPECT_EQ(*again.GetAvatarIdList(), (std::vector<std::string>{"c", "a"}));
  EXPECT_EQ(again.GetCurrentAvatar(), "a");
  EXPECT_TRUE(again.GetAvatarConfig("later")) << "a frame the server no longer lists stays known";
}

TEST_F(ContentStoresTest, BackupPicturesAreKeptByKindAndJigsawPiecesByFallingOrder) {
  FD::NetBackupPictureDataProxy backup;
  backup.Init();
  backup.Load();
  auto daily = Picture("d");
  daily.picClass = "Daily";
  auto flips = std::make_shared<FinishLoadFlipCardRequestArgs>();
  flips->flipCardConfigList.resize(1);
  flips->flipCardConfigList[0].picList = {daily, Picture("low", "jig", 1)};
  // The picture says "Daily" but arrives through the flip-card answer, and the way of arrival
  // decides that it is stored as a normal picture.
  NetLoad::onFinishLoadFlipCardRequest.Raise(flips);
  EXPECT_TRUE(backup.GetPictureData("d"));
  EXPECT_EQ(backup.GetPictureData("d")->GetPicDataType(), PicDataType::Normal)
      << "a flip-card picture is a gallery one whatever its class text";

  auto named = std::make_shared<FinishLoadPictureConfigArgs>();
  auto feature = Picture("f");
  feature.picClass = "Feature";
  named->picList = {Picture("high", "jig", 5), feature, daily};
  NetLoad::onFinishLoadPictureConfig.Raise(named);
  // low came first with order 1, then high with order 5. The group is sorted again from the
  // highest order down, so high takes index 0 and low moves to 1.
  auto group = backup.GetJigsawGroupByPicName("low");
  ASSERT_TRUE(group);
  ASSERT_EQ(group->Count(), 2);
  EXPECT_EQ(group->picList()[0]->GetPicNameID(), "high") << "the highest order first";
  EXPECT_EQ(group->picList()[0]->GetJigsawIndex(), 0);
  EXPECT_EQ(group->picList()[1]->GetJigsawIndex(), 1) << "indexes follow each new sort";
  EXPECT_EQ(backup.GetPictureData("f")->GetPicDataType(), PicDataType::Feature);

  // The named pictures were written at once.
  FD::NetBackupPictureDataProxy again;
  // No save was called, so the records found here were written while the named answer was handled.
  again.Load();
  EXPECT_TRUE(again.GetPictureData("high"));
  EXPECT_TRUE(again.GetPictureData("f"));
  EXPECT_EQ(again.GetJigsawGroupByJigsawId("jig")->Count(), 2);

  int answers = 0;
  backup.RequestRecommendPicture(
      "high", FD::NetBackupPictureDataProxy::OnFinish::Unowned([&](NetLoadResponseType) { ++answers; }));
  EXPECT_EQ(answers, 0) << "a failed recommendation does not answer";
  EXPECT_TRUE(backup.GetRecommendPictureList().empty());
}

TEST_F(ContentStoresTest, AnOfferIsASubscriptionOnlyBySayingSoAndTheRatingSwitchStartsUnanswered) {
  TempData_DiscountInfo offer;
  // An offer without a type is a one-time purchase; the text "subscribe" is what turns it into a
  // subscription.
  EXPECT_EQ(MakeDiscountConfig(offer).type, DiscountPayType::consume);
  offer.type = "subscribe";
  EXPECT_EQ(MakeDiscountConfig(offer).type, DiscountPayType::subscribe);

  FD::NetSpecialConfigDataProxy rating;
  rating.Init();
  rating.Load();
  EXPECT_FALSE(rating.IsShowComment());
  rating.WriteToFile();
  EXPECT_NE(Read(NetConfig(FD::NetSpecialConfigDataProxy::kFileName)).find("isNeed"), 0u) << "stored encrypted";
  // Decrypting the file shows the record itself: with no answer yet, the flag that the rating
  // config must still be requested is stored as true.
  const auto plain = Game::SExtensions::Decrypt(Read(NetConfig(FD::NetSpecialConfigDataProxy::kFileName)),
                                                Game::SConfig::STRINGENCRYPTIONKEY);
  ASSERT_TRUE(plain);
  EXPECT_NE(plain->find("\"isNeedRequestCommentConfig\":true"), std::string::npos);
}

// The manager.

TEST_F(ContentStoresTest, ASaveBeforeTheStoresHaveLoadedWritesNothing) {
  DailyDataInfo stored;
  stored.picList = {"d1"};
  const std::string dailyText = Game::JsonHelper::ToJson(stored);
  Write(FD::NetDailyDataProxy::kListFileName, dailyText);
  const std::string avatarText = R"({"configList":[],"unlockAvatarIds":["frame"],"version":1})";
  Write("__NetAvatarFrameDataProxy", avatarText);
  Write(FD::NetPictureDataProxy::kPictureFileName, R"({"picList":[{"picName":"kept"}],"version":1})");
  // Both stores are marked as being at version 2, to match the file form seeded above.
  Game::GamePrefs::SetInt("__NetDailyDataProxyVersion", 2);
  Game::GamePrefs::SetInt("__NetPictureDataProxyVersion", 2);

  engine::Ref<NetDataManager> manager = NetDataManager::Instance();
  ASSERT_TRUE(manager);
  // The manager exists but its stores are still empty. Writing them now would replace the player's
  // files with blank records, so the files must stay exactly as seeded.
  manager->Save();
  EXPECT_EQ(Read(NetConfig(FD::NetDailyDataProxy::kListFileName)), dailyText);
  EXPECT_EQ(Read(NetConfig("__NetAvatarFrameDataProxy")), avatarText);

  manager->LoadData();
  // Loading is spread over frames. The limit of 200 turns a load that never finishes into a failed
  // assertion instead of an endless loop.
  for (int i = 0; i < 200 && !manager->isDone(); ++i) Frames();
  ASSERT_TRUE(manager->isDone());
  EXPECT_TRUE(NetDataHelper::GetGenericPicData("kept", false)) << "the facade answers from the stored catalogue";
  EXPECT_TRUE(NetDataHelper::GetAvatarIsUnlock("frame"));
  manager->Save();
  EXPECT_NE(Read(NetConfig("__NetAvatarFrameDataProxy")).find("frame"), std::string::npos);
  EXPECT_NE(Read(NetConfig(FD::NetPictureDataProxy::kPictureFileName)).find("kept"), std::string::npos);
}

TEST_F(ContentStoresTest, TheForcedExitSaveWritesOneStoreAFrameAndEndsWithTheLast) {
  engine::Ref<NetDataManager> manager = NetDataManager::Instance();
  manager->LoadData();
  for (int i = 0; i < 200 && !manager->isDone(); ++i) Frames();
  ASSERT_TRUE(manager->isDone());
  const std::string first = NetConfig("__MD5ConfigData");
  const std::string last = NetConfig("__EasterActivityData");
  // Both files are removed after loading, so that finding one later proves the writer made it in
  // this test.
  std::filesystem::remove(first);
  std::filesystem::remove(last);

  // Starting the routine runs it up to its first wait, so the first store is on disk before any
  // frame has passed.
  engine::RoutineHandle writer = engine::Routines::Start(manager->WriteToFile(), manager);
  EXPECT_TRUE(std::filesystem::exists(first)) << "the first store is written in the first step";
  EXPECT_FALSE(std::filesystem::exists(last));
  int frames = 0;
  // The first of the 14 writes happened at the start and the other 13 take a frame each. The
  // routine must stop in the frame of its last write; a wait after it would make the count 14.
  // Adding a store changes this number.
  for (; writer.Running() && frames < 30; ++frames) Frames();
  EXPECT_EQ(frames, 13) << "fourteen writes, one a frame, and no frame after the last";
  EXPECT_TRUE(std::filesystem::exists(last));
}

TEST_F(ContentStoresTest, TheFacadeAnswersEmptyWithoutTheManagerAndDoesNotMakeIt) {
  EXPECT_FALSE(NetDataHelper::GetGenericPicData("a", true));
  EXPECT_FALSE(NetDataHelper::GetAllPicClass());
  EXPECT_FALSE(NetDataHelper::GetNetDataRange());
  EXPECT_EQ(NetDataHelper::GetPicIdByDt(Day(2026, 1, 1)), "");
  EXPECT_FALSE(NetDataHelper::IsShowComment());
  // Comes last on purpose: it shows that none of the calls above created the manager as a side
  // effect.
  EXPECT_FALSE(NetDataManager::InstanceNotAutoCreate());
}

// The server's texts.

TEST_F(ContentStoresTest, TheLanguageTableIsAskedForUntilAnsweredAndItsAnswerJoinsTheTexts) {
  std::mutex mutex;
  int asked = 0;
  const int listener = engine::log::AddThreadedListener([&](const engine::LogLine& line) {
    std::lock_guard guard(mutex);
    // The logged failure for want of a network stands in for a request, so the matching lines
    // count how often the store asked. The comparison adds 1 or 0.
    asked += line.text.find("Language请求失败，没有网络") != std::string::npos;
  });
  auto count = [&] {
    std::lock_guard guard(mutex);
    return asked;
  };
  FD::LanguageProxy language;
  language.Init();
  language.Load();
  for (int i = 0; i < 10; ++i) Frames();
  EXPECT_EQ(count(), 1) << "no network: asked once, again in five seconds";
  // Sixty frames make one second here, so five seconds are 300 frames. Together with the first 10
  // that is enough for one retry but not for a second.
  for (int i = 0; i < 60 * FD::LanguageProxy::kRetryNoNetworkSeconds; ++i) Frames();
  EXPECT_EQ(count(), 2);
  // Removed before the answer is raised and before the captured locals go out of scope; the count
  // is no longer needed.
  engine::log::RemoveListener(listener);

  auto answer = std::make_shared<FinishLoadLanguageConfigArgs>();
  answer->languageKey = engine::SystemLanguage::French;
  answer->config = std::make_shared<TempData_LanguageConfig>();
  answer->config->version = "12";
  answer->config->dic = {{"Hints", "Indices"}};
  // The texts are filed under the language named in the answer, together with its version, and can
  // be looked up as soon as the event has been handled.
  GameResponse::NetLoad::onFinishLoadLanguageConfig.Raise(answer);
  EXPECT_EQ(language.GetText("Hints", engine::SystemLanguage::French), "Indices");
  EXPECT_EQ(language.saveData().languageDic.at("French").languageVersion, "12");
}

}  // namespace
}  // namespace Tessary::testing
