/*
 * Checks the daily task from its draw to its reward. WriteTask puts an encrypted record where the
 * proxy loads it from, so a test can choose the date and progress before loading. Loading either
 * keeps that record or draws a new task and announces it by event. PaintRoom then advances the
 * task through the same paint event the game data listens to, and TaskListener records what comes
 * out.
 */
#include "common/events/game_response_data.h"
#include "common/events/payloads/data_args.h"
#include "facades/player/data_helper.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "progress/save/encrypted_record.h"
#include "progress_fixture.h"

namespace Tessary::testing {
namespace {

using FD::DailyTaskType;

class DailyTaskTest : public ProgressTest {
 protected:
  void WriteTask(YTime::DateTime date, DailyTaskType type, int count, int total) {
    FD::DailyTaskSaveData record;
    record.m_date = date;
    record.m_task = {type, count, total};
    record.m_taskReward.count = 1;
    // With one entry left in the cycle, a new draw has a single possible outcome whatever number
    // it is given.
    record.m_randomList = {1};
    FD::EncryptedRecord::Save(record, FD::DailyTaskDataProxy::kSaveKey, root + "/PlayerSave/colordailyTask.player");
  }
  // Result 0 is a correctly painted region and 1 a wrong colour.
  static void PaintRoom(int result) {
    auto args = std::make_shared<PaintRoomArgs>();
    args->result = static_cast<PaintResultType>(result);
    GameResponse::Paint::onPaintRoom(args);
  }
};

/// Keeps the completion changes of the task.
struct TaskListener : engine::Object {
  // Pairs of last and current completion count, not of painted regions: finishing the task gives
  // {0, 1}.
  std::vector<std::pair<int, int>> changes;
  int gathered = 0;
  void OnChanged(const std::shared_ptr<DailyTaskFinishCountChangedArgs>& args) {
    changes.emplace_back(args->lastCount, args->curCount);
  }
  void OnGathered(const std::shared_ptr<GatheredDailyTaskRewardArgs>&) { ++gathered; }
};

TEST_F(DailyTaskTest, EachTaskIsDrawnOncePerCycle) {
  FD::DailyTaskDataProxy proxy;
  proxy.Init();
  FD::DailyTaskSaveData previous;
  previous.m_randomList = {0, 2};
  // 37 takes the second of the two entries left, in line with 37 mod 2 = 1. That is task 2, and 0
  // remains for the next draw.
  auto drawn = proxy.CreateDailyTask(previous, 37);
  ASSERT_TRUE(drawn);
  EXPECT_EQ(drawn->m_task.type, DailyTaskType::FinishRoom);
  EXPECT_EQ(drawn->m_task.totalCount, 1500);
  EXPECT_EQ(drawn->m_randomList, (std::vector<int>{0}));
  previous.m_randomList.clear();
  // An empty list is refilled with 0, 1 and 2 first. 4 then takes the entry at 4 mod 3 = 1, which
  // leaves 0 and 2.
  drawn = proxy.CreateDailyTask(previous, 4);
  EXPECT_EQ(drawn->m_task.type, DailyTaskType::FinishColor) << "a new cycle of all three";
  EXPECT_EQ(drawn->m_randomList, (std::vector<int>{0, 2}));
  EXPECT_EQ(proxy.GetDailyTaskLanguageKey(DailyTaskType::Normal), "finish pictures");
  EXPECT_FALSE(proxy.GetDailyTaskLanguageKey(DailyTaskType::Share));
}

TEST_F(DailyTaskTest, OnlyARecordOfTodayIsKept) {
  const YTime::DateTime today = DataHelper::GetNowTime();
  // The dates a year and a month back normally share today's day number, so a check that compared
  // only part of the date would wrongly keep them.
  const std::pair<YTime::DateTime, bool> cases[] = {
      {today, true}, {today.AddYears(-1), false}, {today.AddDays(-1), false}, {today.AddMonths(-1), false}};
  // A listener of the draw reads the task that was drawn.
  const FD::DailyTaskDataProxy* loading = nullptr;
  std::vector<YTime::DateTime> drawnOn;
  auto listener = engine::New<TaskListener>();
  // The event is raised during Load, so the new task must be in place before it goes out. A
  // listener that found the old record would push a default date, which does not match today.
  GameResponse::Data::onCreateDailyTask.Add(listener.Get(), [&](const std::shared_ptr<CreateDailyTaskArgs>&) {
    const bool fresh = loading->IsValid() && loading->GetDailyTask()->count == 0;
    drawnOn.push_back(fresh ? loading->data()->m_date : YTime::DateTime());
  });
  for (const auto& [date, kept] : cases) {
    SCOPED_TRACE(date.ToString());
    WriteTask(date, DailyTaskType::Normal, 3, 5);
    FD::DailyTaskDataProxy proxy;
    proxy.Init();
    // Has to be set before Load, because the listener reads the proxy through this pointer while
    // Load is still running.
    loading = &proxy;
    drawnOn.clear();
    proxy.Load();
    ASSERT_TRUE(proxy.IsValid());
    EXPECT_EQ(proxy.GetDailyTask()->count, kept ? 3 : 0);
    EXPECT_EQ(drawnOn, kept ? std::vector<YTime::DateTime>{} : std::vector<YTime::DateTime>{today});
    EXPECT_EQ(proxy.data()->m_date, today);
    if (!kept) {
      EXPECT_EQ(proxy.data()->m_task.type, DailyTaskType::FinishColor) << "the cycle's last task";
      EXPECT_TRUE(proxy.data()->m_randomList.empty());
    }
  }
}

TEST_F(DailyTaskTest, TheLastRegionCompletesTheTaskAndItsRewardIsGivenOnce) {
  // Two regions short of the total, and written before LoadAll so that it is the record loaded.
  WriteTask(DataHelper::GetNowTime(), DailyTaskType::FinishRoom, 1498, 1500);
  LoadAll();
  auto listener = engine::New<TaskListener>();
  GameResponse::Data::onDailyTaskFinishCountChanged.Add(listener.Get(), &TaskListener::OnChanged);
  GameResponse::Data::onGatheredDailyTaskReward.Add(listener.Get(), &TaskListener::OnGathered);
  const int hints = DataHelper::GetHintCount();
  // Counts to 1499. The wrong colour adds nothing, so the gathering that follows comes one region
  // too early.
  PaintRoom(0);
  PaintRoom(1);  // A wrong colour.
  DataHelper::GatherDailyTaskReward();
  EXPECT_EQ(DataHelper::GetHintCount(), hints) << "nothing before the task is done";
  PaintRoom(0);
  // One region more than needed: the count stays at 1500 and no second completion is reported.
  PaintRoom(0);
  EXPECT_EQ(DataHelper::GetDailyTask()->count, 1500);
  EXPECT_EQ(listener->changes, (std::vector<std::pair<int, int>>{{0, 1}}));
  EXPECT_EQ(DataHelper::CanGatherDailyTaskRewardCount(), 1);
  DataHelper::GatherDailyTaskReward();
  // The repeated call must change nothing: one hint, the reward count from WriteTask, and one
  // gathered event in total.
  DataHelper::GatherDailyTaskReward();
  EXPECT_EQ(DataHelper::GetHintCount(), hints + 1);
  EXPECT_EQ(listener->gathered, 1);
  EXPECT_TRUE(DataHelper::IsDailyTaskFinishedAndHaveGathered());
  EXPECT_EQ(DataHelper::CanGatherDailyTaskRewardCount(), 0);
}

}  // namespace
}  // namespace Tessary::testing
