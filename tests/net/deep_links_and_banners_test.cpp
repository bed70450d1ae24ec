/*
 * Checks how deep-link events, their rewards and the banner list are taken in, used once and
 * carried over to a later run. Answers are raised as NetLoad events to stores that were
 * initialised beforehand, and a new store object over the same files plays the next run. Gathered
 * events pass from the older link record into the event store, either by hand or through the data
 * manager, which must have finished loading before it is used.
 */
#include <gtest/gtest.h>

#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "data/data_fixture.h"
#include "data/props/user_prop_data_proxy.h"
#include "facades/data_manager/data_manager.h"
#include "facades/data_manager/data_saver.h"
#include "facades/player/data_helper.h"
#include "framework/crypto/s_config.h"
#include "framework/crypto/string_encrypt.h"
#include "net/content/facebook_event_data_proxy.h"
#include "net/content/facebook_link_data_proxy.h"
#include "net/content/net_banner_data_proxy.h"
#include "net/http/net_loader.h"
#include "net/records/temp_config_records.h"

namespace Tessary::testing {
namespace {

class DeepLinksAndBannersTest : public DataTest {
 protected:
  // The link records live in a folder of their own beside NetConfig. Both must exist before a test
  // seeds a file or a store saves one.
  void SetUp() override {
    DataTest::SetUp();
    std::filesystem::create_directories(root + "/NetConfig");
    std::filesystem::create_directories(PathDefine::FackbookFolderPath());
  }
  static void Deliver(std::string eventId, std::string type, std::vector<std::string> names) {
    auto config = std::make_shared<TempData_FacebookPicConfig>();
    config->eventId = std::move(eventId);
    config->eventTypeStr = std::move(type);
    // The picture list is optional, so it is created even when there are no names; the answer then
    // carries an empty list rather than none.
    config->picList.emplace();
    for (std::string& name : names) {
      TempData_FacebookPicture picture;
      picture.picName = std::move(name);
      config->picList->push_back(picture);
    }
    auto args = std::make_shared<FinishLoadFacebookPicConfigArgs>();
    args->config = config;
    GameResponse::NetLoad::onFinishLoadFacebookPicConfig.Raise(args);
  }
  // A missing list gives an empty vector, so a test can compare names without checking the pointer
  // first.
  static std::vector<std::string> Names(const std::vector<FacebookPicture>* list) {
    std::vector<std::string> names;
    if (list) {
      for (const FacebookPicture& picture : *list) names.push_back(picture.picName);
    }
    return names;
  }
};

TEST_F(DeepLinksAndBannersTest, ABonusEventIsUsedUpAndAPictureEventCanComeAgain) {
  FD::FacebookEventDataProxy events;
  events.Init();
  events.Load();
  EXPECT_TRUE(events.IsExistEvent("")) << "an empty id counts as used";
  // Each picture goes to the front, so a then b reads b,a, and the nameless third is dropped.
  // Handling the bonus also uses up its id, which is why the second "gift" adds nothing.
  Deliver("gift", "bonus", {"a", "b", ""});
  EXPECT_EQ(Names(events.GetFacebookPictureList()), (std::vector<std::string>{"b", "a"})) << "newest first";
  EXPECT_TRUE(events.IsExistEvent("gift"));
  Deliver("gift", "bonus", {"c"});
  EXPECT_FALSE(events.GetFacebookPicture("c")) << "a used event adds nothing";
  Deliver("sea", "picture", {"s", "a"});
  // A picture event does not use up its id, so the second delivery still brings in t. The bonus
  // list stays at two because these pictures are kept apart from it.
  Deliver("sea", "picture", {"s", "t"});
  EXPECT_FALSE(events.IsExistEvent("sea"));
  ASSERT_TRUE(events.GetFacebookPicture("s"));
  ASSERT_TRUE(events.GetFacebookPicture("t"));
  EXPECT_EQ(Names(events.GetFacebookPictureList()).size(), 2u) << "picture events stay out of the bonus list";

  // No save was called: the used id and the pictures were written as the events were handled.
  FD::FacebookEventDataProxy reloaded;
  reloaded.Load();
  EXPECT_TRUE(reloaded.IsExistEvent("gift"));
  EXPECT_TRUE(reloaded.GetFacebookPicture("t"));
}

TEST_F(DeepLinksAndBannersTest, ARefusedConfirmationStillAnswersItsCallerOnce) {
  FD::FacebookEventDataProxy events;
  events.Init();
  events.Load();
  Deliver("gift", "bonus", {"a"});
  // The two refusals are an empty id, which counts as used, and an id that has been used. In both
  // cases the callback gets Failed before the call returns, so the caller is not left waiting.
  for (const std::string id : {"", "gift"}) {
    std::vector<NetLoadResponseType> answers;
    EXPECT_FALSE(events.SendRedeemingRewardConfirmMsg(
        id, nullptr,
        FD::FacebookEventDataProxy::OnFinish::Unowned([&](NetLoadResponseType r) { answers.push_back(r); })));
    EXPECT_EQ(answers, (std::vector<NetLoadResponseType>{NetLoadResponseType::Failed})) << "'" << id << "'";
  }
  EXPECT_FALSE(FD::Net::NetLoader::InstanceNotAutoCreate()) << "nothing was sent";
}

TEST_F(DeepLinksAndBannersTest, RewardsAreGrantedOnceWithOneChangeEvent) {
  auto manager = FD::DataManager::Instance();
  // Rewards are added to the player's props, so these must be loaded first. The frame limit makes
  // a stuck load fail the assertion below instead of looping forever.
  manager->LoadData();
  for (int frame = 0; frame < 30 && !manager->isDone(); ++frame) Frames();
  ASSERT_TRUE(manager->isDone());
  const int hints = manager->userPropData()->HintCount();

  FD::FacebookEventDataProxy events;
  events.Init();
  events.Load();
  TempData_RewardInfoConfig reward;
  // The two hint entries add 3 + 2 = 5, and the unknown kind is skipped. The change event lists
  // two entries, one per granted reward, rather than one merged sum.
  reward.rewardList = {
      {RedeemingRewardType::Hint, 3}, {RedeemingRewardType::Unknown, 9}, {RedeemingRewardType::Hint, 2}};
  int raised = 0;
  size_t changes = 0;
  engine::Object listener;
  GameResponse::Data::onMultiPropCountChanged.Add(&listener, [&](const std::shared_ptr<MultiPropCountChangedArgs>& a) {
    ++raised;
    changes = a->list.size();
  });
  auto args = std::make_shared<FinishConfirmRewardArgs>();
  args->eventId = "gift";
  args->rewardInfoConfig = std::make_shared<TempData_RewardInfoConfig>(reward);
  GameResponse::NetLoad::onFinishConfirmReward.Raise(args);
  // The same event id arrives a second time. The first confirmation has used it up, so neither the
  // hints nor the event count may grow.
  GameResponse::NetLoad::onFinishConfirmReward.Raise(args);
  EXPECT_EQ(manager->userPropData()->HintCount(), hints + 5);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(changes, 2u);
  EXPECT_TRUE(events.IsExistEvent("gift"));
  GameResponse::Data::onMultiPropCountChanged.RemoveAll(&listener);
}

TEST_F(DeepLinksAndBannersTest, AFreshRecordStartsWithTheOldRecordsGatheredEvents) {
  const std::string old = R"({"version":"1.0","dataList":[{"eventId":"e1","isGathered":true},{"eventId":"e2"}]})";
  ASSERT_TRUE(FileUtil::WriteAllText(PathDefine::GetFackbookLinkDataPath(),
                                     Game::SExtensions::Encrypt(old, Game::SConfig::STRINGENCRYPTIONKEY)));
  FD::FacebookLinkDataProxy links;
  links.Load();
  EXPECT_TRUE(links.IsExistGatheredEvent("e1"));
  EXPECT_TRUE(links.IsCanGatherReward("e2"));
  FD::FacebookEventDataProxy events;
  // The gathered ids are handed over before Load, because they are what a new record starts with.
  // e1 was gathered and counts as used; e2 was merely recorded and stays open.
  events.SetEventsUsedBefore(links.GetGatheredEventList());
  events.Load();
  EXPECT_TRUE(events.IsExistEvent("e1"));
  EXPECT_FALSE(events.IsExistEvent("e2"));
}

TEST_F(DeepLinksAndBannersTest, ThePlayersDataLoadsTheOldLinkRecordAndTheFullSaveWritesItBack) {
  const std::string old = R"({"version":"1.0","dataList":[{"eventId":"e1","isGathered":true}]})";
  const std::string path = PathDefine::GetFackbookLinkDataPath();
  ASSERT_TRUE(FileUtil::WriteAllText(path, Game::SExtensions::Encrypt(old, Game::SConfig::STRINGENCRYPTIONKEY)));
  auto manager = FD::DataManager::Instance();
  manager->LoadData();
  for (int frame = 0; frame < 30 && !manager->isDone(); ++frame) Frames();
  ASSERT_TRUE(manager->isDone());
  EXPECT_TRUE(manager->facebookLinkDataProxy()->IsExistGatheredEvent("e1"));

  // The seeded file is removed so that what is read below can only come from the save. If it did
  // not decrypt, the empty fallback text would fail the search.
  std::filesystem::remove(path);
  FD::DataSaver::Instance()->SaveData();
  const std::string written = Read(path);
  EXPECT_NE(Game::SExtensions::Decrypt(written, Game::SConfig::STRINGENCRYPTIONKEY).value_or("").find("e1"),
            std::string::npos);
}

TEST_F(DeepLinksAndBannersTest, AnEventGatheredInTheOldLinkRecordCountsAsRedeemed) {
  const std::string old = R"({"version":"1.0","dataList":[{"eventId":"e1","isGathered":true},{"eventId":"e2"}]})";
  ASSERT_TRUE(FileUtil::WriteAllText(PathDefine::GetFackbookLinkDataPath(),
                                     Game::SExtensions::Encrypt(old, Game::SConfig::STRINGENCRYPTIONKEY)));
  // Here the test hands nothing over itself: loading the manager has to pass the gathered ids on
  // to the event store, and the facade then answers from it.
  auto manager = FD::DataManager::Instance();
  manager->LoadData();
  for (int frame = 0; frame < 30 && !manager->isDone(); ++frame) Frames();
  ASSERT_TRUE(manager->isDone());
  EXPECT_TRUE(DataHelper::IsExistEvent("e1"));
  EXPECT_FALSE(DataHelper::IsExistEvent("e2")) << "recorded but never gathered";
}

// Each pair gives a banner's type and whether it carries a picture. The ids count up from 1 in the
// order given.
std::shared_ptr<FinishLoadBannerConfigArgs> Banners(std::vector<std::pair<std::string, bool>> types) {
  auto args = std::make_shared<FinishLoadBannerConfigArgs>();
  int id = 0;
  for (const auto& [type, withPicture] : types) {
    TempData_BannerConfig banner;
    banner.id = ++id;
    banner.bannerType = type;
    if (withPicture) {
      banner.extraPicture = std::make_shared<TempData_BannerPicture>();
      banner.extraPicture->picName = "daily_pic";
    }
    args->tempBannerList.push_back(banner);
  }
  return args;
}

TEST_F(DeepLinksAndBannersTest, BannersOfUnknownKindsAreDroppedAndARunWithoutAListKeepsTheStoredOne) {
  {
    FD::NetBannerDataProxy banners;
    banners.Init();
    banners.Load();
    EXPECT_FALSE(banners.GetNetBannerConfigList());
    // "video" is an unknown kind, and a daily banner without a picture has nothing to show, so
    // both are dropped. Three of five remain: "show", the daily banner with its picture at index
    // 1, and "otherlink" at index 2.
    GameResponse::NetLoad::onFinishLoadBannerConfig.Raise(Banners(
        {{"show", false}, {"video", false}, {"dailybanner", false}, {"dailybanner", true}, {"otherlink", false}}));
    const auto* list = banners.GetNetBannerConfigList();
    ASSERT_TRUE(list);
    ASSERT_EQ(list->size(), 3u);
    EXPECT_EQ((*list)[1].extraPic(), "daily_pic");
    EXPECT_EQ((*list)[2].bannerType(), NetBannerType::outerWebLink);
    GameResponse::NetLoad::onFinishLoadBannerConfig.Raise(Banners({}));
    EXPECT_EQ(banners.GetNetBannerConfigList()->size(), 3u) << "an empty answer changes nothing";
    banners.WriteToFile();
  }
  {
    FD::NetBannerDataProxy offline;
    offline.Init();
    offline.Load();
    ASSERT_TRUE(offline.GetNetBannerConfigList());
    EXPECT_EQ(offline.GetNetBannerConfigList()->size(), 3u) << "the stored list shows at start";
    // This run received no banners, so its save must keep the three that were loaded; the next
    // store reads the file to prove it.
    offline.WriteToFile();
  }
  FD::NetBannerDataProxy next;
  next.Load();
  ASSERT_TRUE(next.GetNetBannerConfigList()) << "a run that heard no banners left the stored ones";
  EXPECT_EQ(next.GetNetBannerConfigList()->size(), 3u);
}

}  // namespace
}  // namespace Tessary::testing
