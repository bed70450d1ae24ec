/*
 * Plays the egg game with a TestScreen as its window and checks how it keeps its records, locks,
 * events and statistics. A test calls Activity when it needs the week's record; one that leaves
 * this out shows the game without it. LoadGame picks the egg and its record, Setting edits that
 * record, and ExitGame closes the game, which has to happen before another one is loaded. The game
 * is one shared instance, so TearDown also closes what a test left open.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "activities/easter/easter_activity_data.h"
#include "activities/easter/easter_activity_data_proxy.h"
#include "activities/easter/egg/easter_egg_memory_data.h"
#include "common/events/game_response_easter_egg.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/net_load_args.h"
#include "data/data_fixture.h"
#include "data/files/file_util.h"
#include "data/paths/path_define.h"
#include "data/purchases/gzo_data_proxy.h"
#include "engine/core/device.h"
#include "engine/core/screen.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "facades/data_manager/data_manager.h"
#include "framework/json/json_record.h"
#include "net/config/server_config.h"
#include "support/test_sdk.h"

namespace Tessary::testing {
namespace {

using YTime::DateTime;
using Record = FD::EasterGameRecord;

/// A game window that can be told to be still sliding or to lack its content.
class TestScreen final : public EasterEggGameScreen {
 public:
  bool sliding = false;
  bool contentMissing = false;
  int shows = 0;
  int hides = 0;

  bool IsSliding() const override { return sliding; }
  // The call is counted even when it fails, so the count tells whether the window was asked at
  // all.
  bool Show() override {
    ++shows;
    return !contentMissing;
  }
  void Hide() override { ++hides; }
};

/// The egg game over the Easter week's record on a 1080 × 1920 screen, in the week, the player not subscribed.
class EasterEggMemoryDataTest : public DataTest {
 protected:
  void SetUp() override {
    DataTest::SetUp();
    std::filesystem::create_directories(std::filesystem::path(PathDefine::GetNetConfigPath("x")).parent_path());
    engine::Device::SetReachability(engine::NetworkReachability::NotReachable);
    sdk = InstallTestSdk();
    engine::DeviceClock::SetUtcOffset(std::chrono::minutes{0});
    const DateTime now = *DateTime::FromParts(2024, 3, 27, 10, 0, 0);
    engine::DeviceClock::StartAt(engine::DeviceClock::TimePoint{
        std::chrono::seconds{static_cast<int64_t>((now - DateTime::UnixEpoch()).TotalSeconds())}});
    engine::Screen::SetSize({1080, 1920});
    FD::DataManager::Instance()->gzoDataProxy()->Load();
    auto screen = std::make_unique<TestScreen>();
    // The pointer is taken before the move hands the screen over; it is good as long as that
    // screen stays installed.
    window = screen.get();
    EasterEggMemoryData::InstallScreen(std::move(screen));
  }
  void TearDown() override {
    if (game.IsInGame()) {
      // ExitGame refuses while the window slides, so the flag a test may have left set is cleared
      // first.
      window->sliding = false;
      game.ExitGame();
    }
    EasterEggMemoryData::InstallScreen(nullptr);
    engine::DeviceClock::SetUtcOffset(std::nullopt);
    DataTest::TearDown();
    engine::Device::Reset();
  }
  /// The week opens, as at start-up.
  FD::EasterActivityData& Activity() {
    ServerConfig::Instance();
    GameResponse::NetLoad::onFinishLoadGroupConfig.Raise(std::make_shared<FinishLoadGroupConfigArgs>());
    NetDataManager::Instance()->easterActivityDataProxy()->Load();
    FD::EasterActivityData* activity = NetDataHelper::GeEasterActivityData();
    EXPECT_NE(activity, nullptr);
    return *activity;
  }
  // The values differ from the -1 of a fresh record, so a test can tell a continued egg from a new
  // one; expressionIndex is the exception.
  static std::shared_ptr<Record> Stored(int egg, int width, int height) {
    auto record = std::make_shared<Record>();
    record->sceneIndex = egg;
    record->screenWidth = width;
    record->screenHeight = height;
    record->baseColorIndex = 3;
    record->patternIndex = 1;
    record->expressionIndex = -1;
    record->stickerRecords.emplace_back(2, glm::vec2(10, 20));
    return record;
  }
  static void BecomeVip() { FD::DataManager::Instance()->gzoDataProxy()->SetVirtualVipLevel(7); }

  EasterEggMemoryData& game = *EasterEggMemoryData::Instance();
  TestScreen* window = nullptr;
  engine::Ref<TestSdk> sdk;
};

TEST_F(EasterEggMemoryDataTest, AStoredEggIsContinuedOnlyOnTheScreenItWasDecoratedOn) {
  FD::EasterActivityData& activity = Activity();
  auto same = Stored(2, 1080, 1920);
  activity.gameRecord.totalRecord = {Stored(1, 1080, 1920), same};
  std::vector<bool> heard;
  // The number is wrapped onto the four eggs: 6 gives egg 2 here, and 5 gives egg 1 further down.
  ASSERT_TRUE(game.LoadGame(6, true, [&](bool opened) { heard.push_back(opened); }));
  EXPECT_EQ(heard, std::vector<bool>{true});
  EXPECT_TRUE(game.IsInGame());
  EXPECT_EQ(game.Setting()->level, 2);
  EXPECT_EQ(game.Setting()->record, same) << "the stored record itself is edited";
  // The setter writes through to the shared record, so the change shows in the week's list without
  // being copied back.
  game.Setting()->set_baseColorIndex(5);
  EXPECT_EQ(same->baseColorIndex, 5);
  EXPECT_TRUE(game.ExitGame());

  // Made on another screen: a fresh record takes its place in the stored list.
  activity.gameRecord.totalRecord = {Stored(2, 720, 1280)};
  ASSERT_TRUE(game.LoadGame(6, true, {}));
  const auto& fresh = *game.Setting()->record;
  EXPECT_EQ(fresh.baseColorIndex, -1);
  EXPECT_EQ(fresh.patternIndex, -1);
  EXPECT_EQ(fresh.expressionIndex, -1);
  EXPECT_TRUE(fresh.stickerRecords.empty());
  EXPECT_TRUE(fresh.MadeOnScreen(1080, 1920));
  // One entry, so the new record has replaced the old one and was not added beside it.
  ASSERT_EQ(activity.gameRecord.totalRecord.size(), 1u);
  EXPECT_EQ(activity.gameRecord.totalRecord[0], game.Setting()->record);
  EXPECT_TRUE(game.ExitGame());

  // Not asked to continue: egg 1 starts afresh and its stored decoration goes.
  activity.gameRecord.totalRecord = {Stored(1, 1080, 1920)};
  ASSERT_TRUE(game.LoadGame(5, false, {}));
  EXPECT_EQ(game.Setting()->level, 1);
  EXPECT_EQ(activity.gameRecord.totalRecord.size(), 1u);
  EXPECT_EQ(activity.gameRecord.totalRecord[0]->baseColorIndex, -1);
}

TEST_F(EasterEggMemoryDataTest, TheEggsAndTheirVideoUnlocksTravelWithTheWeeksRecord) {
  FD::EasterActivityData& activity = Activity();
  ASSERT_TRUE(game.LoadGame(3, true, {}));
  auto* setting = game.Setting();
  setting->set_patternIndex(4);
  setting->stickerRecords()->emplace_back(7, glm::vec2(-12.5f, 300));
  setting->stickerRecords()->emplace_back(1, glm::vec2(40, 60));
  // The list holds stickers 7, 1 before this call and 1, 7 after it; that order has to survive the
  // round trip through JSON.
  setting->SetAsLastSiblingOrderWithId(7);
  game.MarkRemoveAd(SelectType::Sticker, 5);
  const std::string text = Game::ToJsonText(activity);
  auto back = Game::FromJsonText<FD::EasterActivityData>(text);
  ASSERT_TRUE(back) << back.error().message;
  ASSERT_EQ(back->gameRecord.totalRecord.size(), 1u);
  const Record& egg = *back->gameRecord.totalRecord[0];
  EXPECT_EQ(egg.sceneIndex, 3);
  EXPECT_EQ(egg.patternIndex, 4);
  ASSERT_EQ(egg.stickerRecords.size(), 2u);
  EXPECT_EQ(egg.stickerRecords[0].index, 1);
  EXPECT_EQ(egg.stickerRecords[1].index, 7) << "the sticker pressed last is on top";
  EXPECT_EQ(egg.stickerRecords[1].GetV2(), glm::vec2(-12.5f, 300));
  // The unlock of sticker 5 is kept as the single number 105, in a list beside the eggs and not
  // inside one of them.
  EXPECT_EQ(*back->gameRecord.haveWatchAd, std::vector<int>{105});
  EXPECT_NE(text.find(R"("gameRecord":{"totalRecord":[{"screenWidth":1080,)"), std::string::npos) << text;
}

TEST_F(EasterEggMemoryDataTest, VideoLocksOpenForEveryEggWhileSubscriptionLocksOpenOnlyForSubscribers) {
  Activity();
  ASSERT_TRUE(game.LoadGame(0, true, {}));
  int changes = 0;
  // The listener captures the local counter by reference, so it is removed through this owner
  // before the test ends.
  engine::Object owner;
  GameResponse::EasterEgg::onHaveRemoveAdListChange.Add(&owner, [&] { ++changes; });
  // Sticker 5 has a video lock, sticker 4 and colour 5 a subscription lock, and each check answers
  // only for its own kind.
  EXPECT_TRUE(game.CheckNeedRemoveAd(SelectType::Sticker, 5));
  EXPECT_FALSE(game.CheckNeedRemoveAd(SelectType::Sticker, 4)) << "a subscription lock";
  EXPECT_TRUE(game.CheckNeedVip(SelectType::Color, 5));
  EXPECT_TRUE(game.IsVipLock(SelectType::Color, 5));
  EXPECT_FALSE(game.CheckNeedVip(SelectType::Color, 4));

  game.MarkRemoveAd(SelectType::Color, 5);
  EXPECT_EQ(changes, 0) << "not a video lock: nothing changes";
  game.MarkRemoveAd(SelectType::Sticker, 5);
  // A repeated unlock adds nothing to the list, hence one event and not two.
  game.MarkRemoveAd(SelectType::Sticker, 5);
  EXPECT_EQ(changes, 1);
  EXPECT_FALSE(game.CheckNeedRemoveAd(SelectType::Sticker, 5));
  EXPECT_TRUE(game.ExitGame());
  // Another egg started afresh: its record is new, but the unlock is not part of it.
  ASSERT_TRUE(game.LoadGame(3, false, {}));
  EXPECT_FALSE(game.CheckNeedRemoveAd(SelectType::Sticker, 5)) << "the unlock holds for every egg";
  EXPECT_TRUE(game.CheckNeedRemoveAd(SelectType::Pattern, 4));

  BecomeVip();
  // Subscribing lifts both kinds of lock. IsVipLock describes the item and not the player, so its
  // answer does not change.
  EXPECT_FALSE(game.CheckNeedRemoveAd(SelectType::Pattern, 4));
  EXPECT_FALSE(game.CheckNeedVip(SelectType::Color, 5));
  EXPECT_TRUE(game.IsVipLock(SelectType::Color, 5)) << "still marked as a subscriber's item";
  GameResponse::EasterEgg::onHaveRemoveAdListChange.RemoveAll(&owner);
}

TEST_F(EasterEggMemoryDataTest, WithoutTheWeeksRecordTheEggIsKeptInMemoryAndNothingIsVideoLocked) {
  // Activity is not called, so there is no week's record to keep video unlocks in. Sticker 5,
  // video-locked in the test above, is open here, while the subscription lock of sticker 4 still
  // holds.
  ASSERT_EQ(NetDataHelper::GeEasterActivityData(), nullptr);
  ASSERT_TRUE(game.LoadGame(1, true, {}));
  ASSERT_TRUE(game.Setting()->record);
  EXPECT_EQ(game.Setting()->record->sceneIndex, 1);
  EXPECT_FALSE(game.CheckNeedRemoveAd(SelectType::Sticker, 5));
  EXPECT_TRUE(game.CheckNeedVip(SelectType::Sticker, 4));
}

TEST_F(EasterEggMemoryDataTest, AWindowStillSlidingRefusesBothWaysAndChangesNothing) {
  Activity();
  window->sliding = true;
  std::vector<bool> heard;
  // The callback hears false and Show is not reached, so the refusal leaves no half-open game.
  EXPECT_FALSE(game.LoadGame(2, true, [&](bool opened) { heard.push_back(opened); }));
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(game.IsInGame());
  EXPECT_EQ(window->shows, 0);

  window->sliding = false;
  ASSERT_TRUE(game.LoadGame(2, true, {}));
  // The same flag now stands for a window on its way in; Hide must not be called before it has
  // arrived.
  window->sliding = true;
  EXPECT_FALSE(game.ExitGame()) << "Close during the slide-in";
  EXPECT_TRUE(game.IsInGame());
  EXPECT_EQ(window->hides, 0);
  window->sliding = false;
  EXPECT_TRUE(game.ExitGame()) << "and closing works once it has come in";
  EXPECT_EQ(window->hides, 1);
  EXPECT_FALSE(game.ExitGame()) << "leaving twice";
  EXPECT_TRUE(game.LoadGame(2, true, {})) << "the game is not barred afterwards";
}

TEST_F(EasterEggMemoryDataTest, AWindowWithoutItsContentLeavesTheGameClosed) {
  window->contentMissing = true;
  std::vector<bool> heard;
  // Here the window was asked and answered false, so LoadGame has to leave the game closed;
  // otherwise the later LoadGame would be refused as a second game.
  EXPECT_FALSE(game.LoadGame(0, true, [&](bool opened) { heard.push_back(opened); }));
  EXPECT_EQ(heard, std::vector<bool>{false});
  EXPECT_FALSE(game.IsInGame());
  window->contentMissing = false;
  EXPECT_TRUE(game.LoadGame(0, true, {}));
  EXPECT_FALSE(game.LoadGame(0, true, {})) << "one game at a time";
}

TEST_F(EasterEggMemoryDataTest, RestartingStartsTheEggAfreshAndDeletesItsPicture) {
  FD::EasterActivityData& activity = Activity();
  activity.gameRecord.totalRecord = {Stored(2, 1080, 1920)};
  ASSERT_TRUE(game.LoadGame(2, true, {}));
  const std::string picture = PathDefine::PlayerEasterEggRenderTex(2);
  FileUtil::CreateDirectoryIfNeed(std::filesystem::path(picture).parent_path().string(), true);
  ASSERT_TRUE(FileUtil::WriteAllBytes(picture, Bytes("jpeg")));
  int resets = 0;
  engine::Object owner;
  GameResponse::EasterEgg::onResetGameByPlayClick.Add(&owner, [&] { ++resets; });
  // One call has three results: a single reset event, the picture of egg 2 deleted, and a fresh
  // record, with -1 for its base colour, put in the list where the old one was.
  game.ResetGame();
  EXPECT_EQ(resets, 1);
  EXPECT_FALSE(FileUtil::Exists(picture));
  EXPECT_EQ(game.Setting()->baseColorIndex(), -1);
  EXPECT_EQ(activity.gameRecord.totalRecord[0], game.Setting()->record);
  GameResponse::EasterEgg::onResetGameByPlayClick.RemoveAll(&owner);
}

TEST_F(EasterEggMemoryDataTest, TheWatermarkFlagIsSetOnlyForTheFourEggsButTheEventGoesOutForAny) {
  Activity();
  ASSERT_TRUE(game.LoadGame(1, true, {}));
  std::vector<int> heard;
  engine::Object owner;
  GameResponse::EasterEgg::onEasterEggWaterMarkRemove.Add(&owner, [&](int scene) { heard.push_back(scene); });
  // Scene 7 has no flag of its own, so only the event goes out; scene 1 also sets
  // haveRemoveWaterMark_1 on the record.
  game.RemoveWaterMark(7);
  game.RemoveWaterMark(1);
  EXPECT_EQ(heard, (std::vector<int>{7, 1}));
  const Record& record = *game.Setting()->record;
  EXPECT_TRUE(record.haveRemoveWaterMark_1);
  EXPECT_FALSE(record.haveRemoveWaterMark_0 || record.haveRemoveWaterMark_2 || record.haveRemoveWaterMark_3);
  GameResponse::EasterEgg::onEasterEggWaterMarkRemove.RemoveAll(&owner);
}

TEST_F(EasterEggMemoryDataTest, ObjectStatisticsGoOutOncePerChoiceAndPattern) {
  Activity();
  ASSERT_TRUE(game.LoadGame(2, true, {}));
  // Drops what was sent while loading, so the indices below count from the first click.
  sdk->events.clear();
  game.Statistic_click_object(SelectType::Color, 2);
  // Same choice with the same pattern: nothing is sent.
  game.Statistic_click_object(SelectType::Color, 2);
  game.Statistic_click_object_Ad(SelectType::Pattern, 4);
  game.Statistic_click_object_Vip(SelectType::Emoji, 3);
  // A new pattern makes the same colour count as new, so seven calls give six events.
  game.Setting()->set_patternIndex(5);
  game.Statistic_click_object(SelectType::Color, 2);
  game.Statistic_click_back();
  game.Statistic_click_share_restart();
  const std::vector<std::string> sent = sdk->EventsNamed("act_easteregg_activity_funnel");
  ASSERT_EQ(sent.size(), 6u);
  auto has = [&](size_t i, const std::string& part) { return sent[i].find(part) != std::string::npos; };
  // Indices are reported from one: colour 2 goes out as 3, and egg 2 as pic_id 3.
  EXPECT_TRUE(has(0, R"("e_action":"clk_objects","e_object":"color: 3")")) << sent[0];
  EXPECT_TRUE(has(1, R"("e_object":"ad_objects")")) << sent[1];
  EXPECT_TRUE(has(2, R"("e_object":"vip_objects")")) << sent[2];
  EXPECT_TRUE(has(3, R"("e_object":"color: 3")")) << "reported again once the pattern changed";
  EXPECT_TRUE(has(4, R"("e_action":"clk_back","e_object":"pic_id: 3")")) << sent[4];
  EXPECT_TRUE(has(5, R"("e_action":"clk_restart")")) << sent[5];
  // The text ends in the pattern index 5 set above, so it differs once the pattern changes.
  EXPECT_EQ(game.CombinObjectsWithScene("color: 3"), "color: 3_5");
}

}  // namespace
}  // namespace Tessary::testing
