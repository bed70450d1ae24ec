/*
 * Checks the static DataHelper functions against the owners of the data behind them: the prop,
 * purchase and player proxies and the clocks. Load() creates the data manager and runs frames
 * until its data is there; tests that need the state before any owner exists leave it out. The
 * others change data through a proxy and read it back through the helper, or the other way round,
 * so both sides must be looking at the same record.
 */
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/time/time_center.h"
#include "common/time/time_manager.h"
#include "data/data_fixture.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/purchases/purchase_data_proxy.h"
#include "data/records/player_save_data.h"
#include "engine/io/preferences.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "progress/save/player_data_proxy.h"

namespace Tessary::testing {
namespace {

/// Remembers, in order, which of the exchange's events it heard.
struct Heard : engine::Object {
  std::vector<std::string> events;
};

class PlayerDataFacadeTest : public DataTest {
 protected:
  // Runs at most 30 frames, so a load that never ends fails the expectation instead of hanging the
  // run. It has to be EXPECT, because the ASSERT macros return without a value and this function
  // returns one.
  static FD::DataManager& Load() {
    auto manager = FD::DataManager::Instance();
    manager->LoadData();
    for (int frame = 0; frame < 30 && !manager->isDone(); ++frame) Frames();
    EXPECT_TRUE(manager->isDone());
    return *manager;
  }
};

TEST_F(PlayerDataFacadeTest, BeforeTheDataOwnerExistsEveryAnswerIsItsDefault) {
  // Instance() would create the owner and spoil the premise, so the check here and the one at the
  // end use the accessor that only looks.
  ASSERT_FALSE(FD::DataManager::InstanceNotAutoCreate());
  EXPECT_EQ(DataHelper::GetCoinCount(), 0);
  EXPECT_EQ(DataHelper::GetCurrentLanguage(), engine::SystemLanguage::English);
  // The two counts have different defaults: -1 can be told from a trial count that has run down to
  // 0, while the count of watched videos simply starts at 0.
  EXPECT_EQ(DataHelper::player_GetPicTrialCount("owl"), -1);
  EXPECT_EQ(DataHelper::player_GetPicWatchTrialADCount("owl"), 0);
  EXPECT_TRUE(DataHelper::IsEventDefaultUseFacebook());
  EXPECT_FALSE(DataHelper::HasRemoveAds(RemoveAdType::Banner));
  // Zero coins still offer one item, which is also what remains on offer after an exchange has
  // emptied the balance.
  EXPECT_EQ(DataHelper::GetCanExchangeHintsOrBucketsCount(), 1);
  EXPECT_EQ(DataHelper::GetSerialLoginDayCount(), 0);
  EXPECT_EQ(DataHelper::GetAllEnterPicCount(), 0);
  EXPECT_FALSE(DataHelper::AddCoinUnlockVideoPic("owl"));
  EXPECT_FALSE(DataHelper::IsExistEvent("gift"));
  EXPECT_FALSE(DataHelper::GetAchievementConfig(AchievementType{}));
  EXPECT_TRUE(DataHelper::CheckGuideStep("AccountGuideRecordKey")) << "no guide record: every step counts as done";
  EXPECT_FALSE(FD::DataManager::InstanceNotAutoCreate()) << "no query made the owner";
}

TEST_F(PlayerDataFacadeTest, BeforeTheTimeManagerExistsTheTimeIsTheAppClocks) {
  ASSERT_FALSE(Game::TimeManager::InstanceNotAutoCreate());
  Game::TimeCenter::Instance()->UpdateTime(1'700'000'000);  // A server whose time is years from this machine's.
  // Read before the helper is asked, so a running clock can only make the second reading equal or
  // later. The five seconds allowed below cover the time between the two calls.
  const YTime::DateTime clock = Game::TimeCenter::Instance()->TimeValue();
  const YTime::DateTime read = DataHelper::GetTime();
  EXPECT_GE(read, clock) << "never before an earlier reading of the clock";
  EXPECT_LT(read - clock, YTime::TimeSpan::FromSeconds(5)) << "the server's time, not the device's";
  EXPECT_EQ(DataHelper::GetDate(), read.Date());
}

TEST_F(PlayerDataFacadeTest, ExchangingEveryCoinAndUnicornGivesHintsThenBucketsAndRefreshesThePanels) {
  FD::DataManager& manager = Load();
  FD::UserPropDataProxy& props = *manager.userPropData();
  auto heard = engine::New<Heard>();
  GameResponse::Data::onPlayerAllExchanged.Add(
      heard.Get(), [&heard](const std::shared_ptr<PlayerAllExchangedArgs>&) { heard->events.push_back("exchanged"); });
  UIBridge::onCallAllPanelRefresh.Add(heard.Get(), [&heard](const std::shared_ptr<CallAllPanelRefreshArgs>& args) {
    // Refreshes of another kind go unrecorded, so the list compared below holds only what the
    // exchange raises.
    if (args && args->m_refreshType == CallAllPanelRefreshType::AllExchangeCoinsAndStars) {
      heard->events.push_back("refresh");
    }
  });

  props.AddCoinCount(120, PropChangedReason{}, false);
  ASSERT_EQ(DataHelper::GetCanExchangeHintsOrBucketsCount(), 3) << "120 coins are three fifties, rounded up";
  const int hints = props.HintCount();
  const int buckets = props.BucketCount();
  // Two of the three items go to hints, leaving 3 - 2 = 1 for buckets. The coins end at 0 and not
  // below, although three full fifties would be 150.
  EXPECT_TRUE(DataHelper::CallExchangeHintAndBuckets(2));
  EXPECT_EQ(props.HintCount(), hints + 2);
  EXPECT_EQ(props.BucketCount(), buckets + 1);
  EXPECT_EQ(props.CoinCount(), 0);
  EXPECT_EQ(heard->events, (std::vector<std::string>{"exchanged", "refresh"}));
  EXPECT_TRUE(DataHelper::IsHideCoinUI()) << "everything was exchanged";

  heard->events.clear();
  EXPECT_FALSE(DataHelper::CallExchangeHintAndBuckets(2)) << "one item cannot give two hints";
  EXPECT_EQ(props.HintCount(), hints + 2);
  EXPECT_TRUE(heard->events.empty());
}

TEST_F(PlayerDataFacadeTest, ASubscriptionTakesAwayMostAdsAndUnlimitedHintsTakeAll) {
  FD::DataManager& manager = Load();
  // The expected vectors below go by position, so a change in the order or number of these kinds
  // must be made there too.
  const RemoveAdType kinds[] = {RemoveAdType::All,    RemoveAdType::PopHint,        RemoveAdType::Bucket,
                                RemoveAdType::Banner, RemoveAdType::InterstitialAD, RemoveAdType::UnlockPic,
                                RemoveAdType::Hint,   RemoveAdType::WaterMark,      RemoveAdType::Trial};
  auto removed = [&] {
    std::vector<bool> answers;
    for (RemoveAdType kind : kinds) answers.push_back(DataHelper::HasRemoveAds(kind));
    return answers;
  };
  EXPECT_EQ(removed(), std::vector<bool>(9, false));
  EXPECT_EQ(DataHelper::GetPlayerType(), 0);

  ASSERT_TRUE(manager.gzoDataProxy()->BuyVipLevel(1));
  // The two kinds that a subscription leaves in place are the first two of the list, All and
  // PopHint.
  EXPECT_EQ(removed(), (std::vector<bool>{false, false, true, true, true, true, true, true, true}));
  EXPECT_EQ(DataHelper::GetPlayerType(), 2);

  // The subscription is still held at this point, so the player type going from 2 to 1 shows that
  // unlimited hints take precedence over it.
  manager.purchaseDataProxy()->UnlockUnlimitedhints();
  EXPECT_EQ(removed(), std::vector<bool>(9, true));
  EXPECT_EQ(DataHelper::GetPlayerType(), 1);
  EXPECT_TRUE(DataHelper::IsSuperVip());
}

TEST_F(PlayerDataFacadeTest, TrialsUnlocksAndEntriesReachThePlayerRecord) {
  Load();
  // The second call overwrites the trial count, 2 becoming 1, but leaves the count of watched
  // videos as the first call set it.
  DataHelper::player_SetPicTrialCount_ByWatchAD("owl", 2);
  DataHelper::player_SetPicTrialCount("owl", 1);
  EXPECT_EQ(DataHelper::player_GetPicTrialCount("owl"), 1);
  EXPECT_EQ(DataHelper::player_GetPicWatchTrialADCount("owl"), 1) << "only the first count was earned by a video";

  // The answer tells whether the unlock was new: a repeat gives false, and the picture stays
  // unlocked.
  EXPECT_TRUE(DataHelper::AddCoinUnlockVideoPic("owl"));
  EXPECT_FALSE(DataHelper::AddCoinUnlockVideoPic("owl"));
  EXPECT_TRUE(DataHelper::IsPicHasCoinUnlock("owl"));

  // Three entries into two pictures: the overall count is of different pictures, 2, the count for
  // owl is of its own entries, also 2, and the recent list keeps repeats in the order they came.
  for (const char* name : {"owl", "fox", "owl"}) DataHelper::RecordPictureEnterCount(name);
  EXPECT_EQ(DataHelper::GetAllEnterPicCount(), 2);
  EXPECT_EQ(DataHelper::GetPictureEnterCount("owl"), 2);
  EXPECT_EQ(DataHelper::GetRecentEnterPics(), (std::vector<std::string>{"owl", "fox", "owl"}));
}

TEST_F(PlayerDataFacadeTest, AnEventExistsOnceCollectedOrGatheredThroughALink) {
  // Stored before Load(), since the link record is read from the preferences and must be there,
  // encrypted with the record key, when the data comes up. The entry "open" has no isGathered
  // field, which counts as not gathered.
  engine::Preferences::SetString(
      "__FacebookLinkData",
      Game::SExtensions::Encrypt(R"({"dataList":[{"eventId":"linked","isGathered":true},{"eventId":"open"}]})",
                                 Game::SConfig::STRINGENCRYPTIONKEY));
  FD::DataManager& manager = Load();
  manager.playerDataProxy()->GetPlayerData()->collectedEvents.push_back(MyEventInfo{"collected", {"fox"}, "1"});
  EXPECT_TRUE(DataHelper::IsExistEvent("collected"));
  EXPECT_TRUE(DataHelper::IsExistEvent("linked"));
  EXPECT_FALSE(DataHelper::IsExistEvent("open")) << "recorded through a link but not gathered";
  EXPECT_TRUE(DataHelper::IsCanGatherFacebookLinkReward("open"));
  EXPECT_FALSE(DataHelper::IsExistEvent("unknown")) << "no social-event list to ask";
  // Only the collected event brings pictures; the gathered link event exists but adds none to this
  // list.
  EXPECT_EQ(DataHelper::GetAllCollectedEventPicIDs(), std::vector<std::string>{"fox"});
}

TEST_F(PlayerDataFacadeTest, AClickWithinHalfASecondOfTheLastIsRefused) {
  // The time of the last click outlives a test, so a second of frames passes first. At 60 frames a
  // second, 18 frames are 0.3 s.
  Frames(60);  // Clear of any click of an earlier test.
  EXPECT_TRUE(DataHelper::CheckAndSetClickGolalCD());
  Frames(18);  // 0.3 s.
  EXPECT_FALSE(DataHelper::CheckAndSetClickGolalCD());
  Frames(15);  // 0.55 s after the accepted click.
  // The refused click does not restart the wait: counted from it only 15 frames, 0.25 s, have
  // passed, and this click would be refused as well.
  EXPECT_TRUE(DataHelper::CheckAndSetClickGolalCD());
}

}  // namespace
}  // namespace Tessary::testing
