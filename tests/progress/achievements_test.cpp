/*
 * Follows achievements from the counting of pictures, days, saves and shares to the claim of a
 * reward in hints. A typical test fills the catalogue and the global counters, calls LoadAll to
 * read the stored records, drives the counters with SavePainted, Button or the day-change event,
 * and reads the outcome through DataHelper. Each goal has tiers that move from UnFinish through
 * NoGet to Get. Some tests start again from what is on disk, one of them after killing whole
 * processes, to show that nothing is lost or paid twice.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_enums.h"
#include "common/global/global_data.h"
#include "engine/io/preferences.h"
#include "facades/data_manager/data_saver.h"
#include "facades/player/data_helper.h"
#include "net/language/language_proxy.h"
#include "progress/achievements/achievement_data_proxy.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/level/level_data_proxy.h"
#include "progress/save/encrypted_record.h"
#include "progress/save/player_data_proxy.h"
#include "progress_fixture.h"

namespace Tessary::testing {
namespace {

using FD::AchievementRewardStatus;

class AchievementsTest : public ProgressTest {
 protected:
  // The values describe a new player's first launch on the first day. A test that needs another
  // start changes them before LoadAll, which goes by them.
  void SetUp() override {
    ProgressTest::SetUp();
    GlobalData::isNewUser = true;
    GlobalData::appLaunchDailyCount.Set(1);
    GlobalData::activeDayCount.Set(1);
  }
  /// A player save of earlier runs, with these finished and unfinished pictures.
  void WriteSave(int finished, int unfinished) {
    // One running index names the pictures, finished ones first: 12 and 4 give old0 to old11
    // finished and old12 to old15 unfinished. The save has to be on disk before LoadAll.
    PlayerSaveData save;
    for (int i = 0; i < finished + unfinished; ++i) {
      const std::string name = "old" + std::to_string(i);
      AddPicture(name);
      save.myPictures.push_back({.picNameID = name, .isFinished = i < finished, .timestamp = std::to_string(i)});
    }
    ASSERT_TRUE(FileUtil::WriteAllText(root + "/PlayerSave/user.player", Game::JsonHelper::ToJson(save)));
  }
  // Goes the way of a click, through the UI event and not straight to a counter. groupId names the
  // jigsaw set and stays empty for a single picture.
  static void Button(DetailBtnType type, const std::string& picName, const std::string& groupId = {}) {
    auto args = std::make_shared<DetailViewBtnClickArgs>();
    args->btnType = type;
    args->picName = picName;
    args->groupId = groupId;
    UIBridge::onDetailViewBtnClick(args);
  }
  // A tier is named by its target count. UnFinish means not reached, NoGet reached with the reward
  // waiting, and Get claimed or settled.
  static AchievementRewardStatus Status(AchievementType type, int target) {
    return DataHelper::GetAchievementRewardStatus(type, target);
  }
};

/// Keeps the status-changed and claim events.
struct RewardListener : engine::Object {
  // The two events describe a tier differently: for the first finished picture the list kept here
  // holds 1, while the claim names the same tier by its id 0.
  std::vector<std::pair<AchievementType, std::vector<int>>> reached;
  std::vector<std::tuple<std::vector<int>, int, int>> claims;
  void OnStatus(const std::shared_ptr<AchievementRewardStatusChangedArgs>& args) {
    reached.emplace_back(args->config->type, args->rewardChangedData);
  }
  void OnGather(const std::shared_ptr<GatherAchievementRewardArgs>& args) {
    claims.emplace_back(args->rewardIdList, args->oldCount, args->newCount);
  }
};

TEST_F(AchievementsTest, TheGoalTableShowsTwentyFiveGoalsInOrder) {
  FD::AchievementRewardDataProxy rewards;
  rewards.Init();
  const auto& list = rewards.GetAchievementConfigList();
  ASSERT_EQ(list.size(), 25u);
  EXPECT_EQ(list[0]->type, AchievementType::FinishPicture);
  EXPECT_EQ(list[0]->name, "Coloring Expert");
  EXPECT_EQ(list[0]->rewardConfigList.size(), 8u);
  EXPECT_EQ(list[1]->describe, "Return days");
  EXPECT_EQ(list[2]->prefix, "FinishPictureInOneDay");
  EXPECT_EQ(list[24]->type, AchievementType::FinishPicture_Mandala);
  EXPECT_EQ(list[24]->index, 24);
  const auto& tier = list[3]->rewardConfigList[4];  // SerialLogin "100,20".
  EXPECT_EQ(std::make_tuple(tier.index, tier.targetFinishCount, tier.rewardCount), std::make_tuple(4, 100, 20));
}

TEST_F(AchievementsTest, EveryGoalAndTaskDescriptionShowsItsTarget) {
  FD::LanguageProxy texts;
  texts.Init();
  texts.Load();
  FD::AchievementRewardDataProxy rewards;
  rewards.Init();
  // Three task texts join the goal texts; each must contain {0}, the place where the target number
  // goes.
  std::vector<std::string> keys = {"finish pictures", "finish colors", "finish area"};
  for (const auto& config : rewards.GetAchievementConfigList()) keys.push_back(config->describe);
  for (const std::string& key : keys) {
    EXPECT_NE(texts.GetText(key, engine::SystemLanguage::English).find("{0}"), std::string::npos) << key;
  }
}

TEST_F(AchievementsTest, AFinishedPictureCountsTowardItsClasses) {
  AddPicture("daily", PicDataType::Daily).picSelfType = PictureSelfType::Animate;
  NormalPicture& jigsaw = AddPicture("moving_piece");
  jigsaw.picSelfType = PictureSelfType::Animate;
  jigsaw.jigsawId = "set";
  jigsaw.picClassName = "Animal";
  NormalPicture& modern = AddPicture("modern");
  modern.versionNumber = 750;
  modern.picClassName = "Animal";
  // For this picture the id list decides and the name Animal adds nothing: 3 is Love in classIds,
  // which counts toward Hearts, and 77 has no entry there.
  modern.classIdList = {3, 77};
  // A list split at commas. The empty part is skipped, and although Animal and Animals both lead
  // to the Animals class, the picture counts there once.
  AddPicture("loving").picClassName = "Animal,Love,,Animals";
  catalogue->classIds = {{"Animal", 2}, {"Love", 3}};
  FD::DataManager& manager = LoadAll();
  for (const char* name : {"daily", "moving_piece", "modern", "loving"}) SavePainted(name, true);
  const FD::AchievementDataProxy& counters = *manager.achievementDataProxy();
  EXPECT_EQ(counters.GetFinishPicCountByClass(PictureClassType::Daily), 1);
  EXPECT_EQ(counters.GetFinishPicCountByClass(PictureClassType::Animate), 1) << "a daily picture counts as daily only";
  EXPECT_EQ(counters.GetFinishPicCountByClass(PictureClassType::Jigsaw), 1);
  EXPECT_EQ(counters.GetFinishPicCountByClass(PictureClassType::Animals), 2) << "the piece and the loving picture";
  EXPECT_EQ(counters.GetFinishPicCountByClass(PictureClassType::Hearts), 2) << "class id 3 and the name Love";
  EXPECT_EQ(DataHelper::GetAchievementProgress(AchievementType::FinishPicture), 4);
  EXPECT_EQ(DataHelper::GetAchievementProgress(AchievementType::FinishPictureInOneDay), 4);
}

// Five save clicks make two saves: cat once in spite of two clicks, and set once for its two
// pieces; the video of owl is not among them. Of the two share clicks one counts; the jigsaw click
// carries an empty group id.
TEST_F(AchievementsTest, SavesAndSharesCountDistinctPicturesAndSets) {
  LoadAll();
  Button(DetailBtnType::SavePhoto, "cat");
  Button(DetailBtnType::SavePhoto, "cat");
  Button(DetailBtnType::saveJigsaw, "set_0", "set");
  Button(DetailBtnType::saveJigsaw, "set_1", "set");
  Button(DetailBtnType::SaveVideo, "owl");
  Button(DetailBtnType::ShareVideo, "cat");
  Button(DetailBtnType::shareJigsaw, "set_0", "");
  EXPECT_EQ(DataHelper::GetSavePicCount(), 2);
  EXPECT_EQ(DataHelper::GetSharePicCount(), 1);
  EXPECT_EQ(DataHelper::GetAchievementProgress(AchievementType::SavePicture), 2);
}

TEST_F(AchievementsTest, TheDayCountedAtTheFirstStartOfADaySurvivesAKill) {
  GlobalData::isSerialLogin = true;
  LoadAll();
  // Killed before any full save and started again the same day: the second start counts no day, so the first
  // start's count must already be stored.
  GlobalData::appLaunchDailyCount.Set(2);
  // A new proxy knows only what is stored, so both values of 1 must have been written during
  // LoadAll. Counting the day a second time would have made the run 2.
  FD::AchievementDataProxy again;
  again.Load();
  EXPECT_EQ(again.data()->loginData.curSerialLoginDayCount, 1);
  EXPECT_EQ(again.data()->loginData.maxSerialLoginDayCount, 1);
}

TEST_F(AchievementsTest, ARunOfDaysGoesOnOnlyAfterAYesterdayOfUse) {
  FD::DataManager& manager = LoadAll();
  const FD::AchievementDataProxy& counters = *manager.achievementDataProxy();
  EXPECT_EQ(counters.data()->loginData.curSerialLoginDayCount, 1) << "the first launch of the day starts a run";
  auto tomorrow = [](bool serial) {
    // The flag and the day number are set before the event is raised, because the counting it
    // triggers goes by them.
    GlobalData::isSerialLogin = serial;
    GlobalData::activeDayCount.Set(GlobalData::activeDayCount.Get() + 1);
    GameResponse::Common::onEnterTomorrow(std::make_shared<EnterTomorrowArgs>());
  };
  tomorrow(true);
  tomorrow(true);
  EXPECT_EQ(counters.data()->loginData.curSerialLoginDayCount, 3);
  EXPECT_EQ(Status(AchievementType::SerialLogin, 3), AchievementRewardStatus::NoGet);
  tomorrow(false);  // Suspended over a whole day.
  // The break starts a new run at 1 and leaves the maximum at 3. The day number has gone from 1 to
  // 4 by now, so the total-days tier at 3 is reached in spite of the gap.
  EXPECT_EQ(counters.data()->loginData.curSerialLoginDayCount, 1);
  EXPECT_EQ(counters.GetMaxSerialLoginDayCount(), 3);
  EXPECT_EQ(Status(AchievementType::TotalLogin, 3), AchievementRewardStatus::NoGet);
}

TEST_F(AchievementsTest, AFreshInstallClaimsItsFirstTierOnce) {
  AddPicture("first");
  AddPicture("second");
  LoadAll();
  auto listener = engine::New<RewardListener>();
  GameResponse::Common::onAchievementRewardStatusChanged.Add(listener.Get(), &RewardListener::OnStatus);
  GameResponse::Common::onGatherAchievementReward.Add(listener.Get(), &RewardListener::OnGather);
  EXPECT_FALSE(DataHelper::IsHaveAchievementRewardCanGather());
  SavePainted("first", true);
  SavePainted("first", true);
  ASSERT_EQ(listener->reached.size(), 1u) << "the best day of one picture reaches no tier";
  EXPECT_EQ(listener->reached[0], std::make_pair(AchievementType::FinishPicture, std::vector<int>{1}));
  EXPECT_EQ(DataHelper::GetRecordedPicCount(), 1) << "finishing it again records nothing";
  EXPECT_TRUE(DataHelper::IsHaveAchievementRewardCanGather(AchievementType::FinishPicture));

  const int hints = DataHelper::GetHintCount();
  // The claim pays tier 0, worth one hint, and moves it from NoGet to Get. The second claim finds
  // no waiting tier, so it answers false and pays nothing.
  EXPECT_TRUE(DataHelper::GatherAchievementReward(AchievementType::FinishPicture));
  EXPECT_EQ(DataHelper::GetHintCount(), hints + 1);
  EXPECT_FALSE(DataHelper::GatherAchievementReward(AchievementType::FinishPicture)) << "nothing waits";
  EXPECT_EQ(DataHelper::GetHintCount(), hints + 1);
  EXPECT_EQ(listener->claims, (std::vector<std::tuple<std::vector<int>, int, int>>{{{0}, hints, hints + 1}}));
  EXPECT_EQ(Status(AchievementType::FinishPicture, 1), AchievementRewardStatus::Get);
}

TEST_F(AchievementsTest, ClaimingTwoWaitingTiersGivesTheirSumInOneStep) {
  for (int i = 0; i < 5; ++i) AddPicture("p" + std::to_string(i));
  LoadAll();
  for (int i = 0; i < 5; ++i) SavePainted("p" + std::to_string(i), true);
  const int hints = DataHelper::GetHintCount();
  auto listener = engine::New<RewardListener>();
  GameResponse::Common::onGatherAchievementReward.Add(listener.Get(), &RewardListener::OnGather);
  // Five pictures reach the tiers at 1 and 5, worth 1 and 2 hints. One claim takes both and raises
  // a single event with both ids.
  EXPECT_TRUE(DataHelper::GatherAchievementReward(AchievementType::FinishPicture));
  EXPECT_EQ(DataHelper::GetHintCount(), hints + 3);
  ASSERT_EQ(listener->claims.size(), 1u);
  EXPECT_EQ(std::get<0>(listener->claims[0]), (std::vector<int>{0, 1}));
}

TEST_F(AchievementsTest, AnExistingPlayerSettlesReachedTiersWithoutRewards) {
  GlobalData::isNewUser = false;
  // Twelve finished pictures reach the tiers at 1, 5 and 10 but not 25. For an existing player
  // these tiers become Get during loading, with no event for this goal and nothing left to claim,
  // so old progress is not paid out afterwards.
  WriteSave(12, 4);
  AddPicture("next");
  auto listener = engine::New<RewardListener>();
  // Added before LoadAll, because the settling happens inside it. Other goals may raise the event
  // as well, hence the check on the type below.
  GameResponse::Common::onAchievementRewardStatusChanged.Add(listener.Get(), &RewardListener::OnStatus);
  LoadAll();
  EXPECT_EQ(DataHelper::GetRecordedPicCount(), 12) << "the level record is seeded with finished pictures only";
  for (int target : {1, 5, 10}) EXPECT_EQ(Status(AchievementType::FinishPicture, target), AchievementRewardStatus::Get);
  EXPECT_EQ(Status(AchievementType::FinishPicture, 25), AchievementRewardStatus::UnFinish);
  EXPECT_FALSE(DataHelper::IsHaveAchievementRewardCanGather(AchievementType::FinishPicture));
  EXPECT_TRUE(listener->reached.empty() ||
              std::none_of(listener->reached.begin(), listener->reached.end(),
                           [](const auto& r) { return r.first == AchievementType::FinishPicture; }));

  // Finishing one of the four unfinished pictures is news.
  SavePainted("old13", true);
  EXPECT_EQ(DataHelper::GetRecordedPicCount(), 13);
}

TEST_F(AchievementsTest, TheUpgradeToVersionThreeSettlesReachedTiers) {
  // The old record has 12 pictures and two tiers: 10 waiting and 50 not reached. isNewUser is
  // still true here, so the settling comes from the stored version 2 and not from the treatment of
  // existing players. The tiers at 1, 5 and 25 are added, and the waiting one at 10 becomes Get
  // without a claim.
  FD::AchievementRewardSaveData old;
  FD::AchievementReward finished;
  finished.type = AchievementType::FinishPicture;
  finished.finishCount = 12;
  finished.rewardInfoList = {{10, AchievementRewardStatus::NoGet}, {50, AchievementRewardStatus::UnFinish}};
  old.rewardList.push_back(finished);
  FD::EncryptedRecord::Save(old, FD::AchievementRewardDataProxy::kPrefKey,
                            root + "/PlayerSave/__AchievementRewardData.player");
  engine::Preferences::SetInt("__AchievementRewardDataProxyVersion", 2);
  LoadAll();
  for (int target : {1, 5, 10}) EXPECT_EQ(Status(AchievementType::FinishPicture, target), AchievementRewardStatus::Get);
  EXPECT_EQ(Status(AchievementType::FinishPicture, 25), AchievementRewardStatus::UnFinish);
  EXPECT_EQ(Status(AchievementType::FinishPicture, 50), AchievementRewardStatus::UnFinish);
  EXPECT_EQ(DataHelper::GetAchievementProgress(AchievementType::FinishPicture), 12);
  EXPECT_EQ(DataHelper::GetAchievementProgress(AchievementType::UseHint), 0) << "a goal the old record lacks";
}

/// Runs `step` in a child process that is killed right after it: no full save, no preference flush, no exit. False
/// when the step gave up by ending the child itself.
bool InKilledProcess(const std::function<void()>& step) {
  // Saved first, so that the child starts from what the file holds. The parent waits for the child
  // to end before it reopens that file, which replaces its own view from before the fork.
  EXPECT_TRUE(engine::Preferences::Save());
  const pid_t child = fork();
  if (child == 0) {
    step();
    raise(SIGKILL);
  }
  int status = 0;
  waitpid(child, &status, 0);
  // What the next start sees of the preferences is what reached their file.
  const std::filesystem::path file = engine::Preferences::File();
  engine::Preferences::Close();
  EXPECT_TRUE(engine::Preferences::Open(file));
  // A step that ends the child with _exit leaves an ordinary exit status and gives false; a failed
  // fork, where child is -1, gives false too.
  return child > 0 && WIFSIGNALED(status);
}

TEST_F(AchievementsTest, ARewardIsClaimedOnceAcrossKilledProcesses) {
  ASSERT_TRUE(engine::Preferences::Open(root + "/preferences.sqlite"));
  GlobalData::appLaunchDailyCount.Set(1);
  GlobalData::activeDayCount.Set(1);
  AddPicture("first");
  AddPicture("second");
  // The parent itself loads nothing until both children are dead, so each start can build only on
  // what the one before left on disk.
  ASSERT_TRUE(InKilledProcess([this] {
    LoadAll();
    FD::DataSaver::Instance();
    SavePainted("first", true);
    GameResponse::Paint::onAfterSavePaintedData(std::make_shared<AfterSavePaintedDataArgs>());
    Button(DetailBtnType::SavePhoto, "first");  // Writes the reward record with the tier waiting.
  }));
  // Set in the parent, so the second child inherits it and the last LoadAll sees it too. A tier
  // already stored as waiting must stay claimable for an existing player and not be settled
  // unpaid.
  GlobalData::isNewUser = false;
  ASSERT_TRUE(InKilledProcess([] {
    LoadAll();
    // The child has its own copy of the memory, where a failed expectation would go unnoticed by
    // the parent; the exit status carries the news instead.
    if (!DataHelper::GatherAchievementReward(AchievementType::FinishPicture)) _exit(1);
  })) << "the tier that waited was lost with the first kill";
  LoadAll();
  EXPECT_EQ(Status(AchievementType::FinishPicture, 1), AchievementRewardStatus::Get);
  EXPECT_EQ(DataHelper::GetHintCount(), 3 + 1) << "the first-run hints and the one claim";
  // Two pictures are still short of the tier at 5, so a successful claim here could only mean that
  // the first tier was paid again.
  SavePainted("second", true);
  EXPECT_FALSE(DataHelper::GatherAchievementReward(AchievementType::FinishPicture)) << "claimed in the killed run";
  EXPECT_EQ(DataHelper::GetHintCount(), 3 + 1);
}

}  // namespace
}  // namespace Tessary::testing
