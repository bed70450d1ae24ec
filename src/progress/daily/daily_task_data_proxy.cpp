/*
 * Runs one task per day: loading reads the saved record and draws a new task if the record is
 * missing or from another date, then the event handlers pass their steps to one counting method.
 * That method raises the count, checks whether the task has just been finished and writes the
 * record. Finishing only unlocks the reward; the props are added in a separate gather step, which
 * also closes it. Init has to run before Load, because a draw takes its task from the list built
 * there and gives no record when that list is empty.
 */
#include "progress/daily/daily_task_data_proxy.h"

#include <algorithm>
#include <random>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/paint_args.h"
#include "common/time/time_manager.h"
#include "data/paths/path_define.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/proxies/running_proxy.h"
#include "data/records/prop_types.h"
#include "picture/paint/paint_runtime_data.h"
#include "progress/save/encrypted_record.h"

namespace Tessary::FD {
namespace {

std::string SavePath() { return PathDefine::GetPlayerSavePath(DailyTaskDataProxy::kFileSaveKey); }

// The generator is seeded once per run and then kept, so later draws continue its sequence. Both
// bounds are inclusive, which gives 0 to 99.
int DrawValue() {
  static std::mt19937 random{std::random_device{}()};
  return std::uniform_int_distribution<int>(0, DailyTaskDataProxy::kDrawRange - 1)(random);
}

bool IsSameDate(YTime::DateTime a, YTime::DateTime b) { return a.Date() == b.Date(); }

}  // namespace

// Each subscription made in Init needs its removal here, or the event would go on calling a
// destroyed object.
DailyTaskDataProxy::~DailyTaskDataProxy() {
  GameResponse::Paint::onPaintRoom.RemoveAll(this);
  GameResponse::Paint::onFinishRoomGroup.RemoveAll(this);
  GameResponse::Data::onRecordFinishPic.RemoveAll(this);
  GameResponse::Data::onPicLikeCountChanged.RemoveAll(this);
  GameResponse::Data::onPropCountChanged.RemoveAll(this);
}

void DailyTaskDataProxy::Init() {
  InitConfig();
  GameResponse::Paint::onPaintRoom.Add(this, &DailyTaskDataProxy::OnPaintRoom);
  GameResponse::Paint::onFinishRoomGroup.Add(this, &DailyTaskDataProxy::OnFinishRoomGroup);
  GameResponse::Data::onRecordFinishPic.Add(this, &DailyTaskDataProxy::OnRecordFinishPic);
  GameResponse::Data::onPicLikeCountChanged.Add(this, &DailyTaskDataProxy::OnPicLikeCountChanged);
  GameResponse::Data::onPropCountChanged.Add(this, &DailyTaskDataProxy::OnPropCountChanged);
  m_recordFinishedCount = 0;
}

// The order matters: saved records hold positions of this list in m_randomList, so moving or
// removing an entry changes which tasks are left in a player's running cycle.
void DailyTaskDataProxy::InitConfig() {
  m_configList.clear();
  m_configList.push_back({DailyTaskType::Normal, 5, "finish pictures", DailyTaskRewardType::Hints, 1, -1});
  m_configList.push_back({DailyTaskType::FinishColor, 300, "finish colors", DailyTaskRewardType::Hints, 1, -1});
  m_configList.push_back({DailyTaskType::FinishRoom, 1500, "finish area", DailyTaskRewardType::Hints, 1, -1});
}

void DailyTaskDataProxy::Load() {
  m_SaveData = EncryptedRecord::Load<DailyTaskSaveData>(kSaveKey, SavePath(), "Parse DailyTaskSaveData failed: ");
  DoLoad();
  m_IsDone = true;
}

bool DailyTaskDataProxy::CheckIsNeedCreateNewData() const {
  if (!m_SaveData || m_SaveData->m_version <= 0) return true;
  // The whole date: a record of the same day of an earlier year is not today's.
  return !IsSameDate(Game::TimeManager::Today(), m_SaveData->m_date);
}

void DailyTaskDataProxy::DoLoad() {
  if (CheckIsNeedCreateNewData()) {
    m_SaveData = CreateDailyTask(m_SaveData, DrawValue());
    m_recordFinishedCount = 0;
    // Announced once it is in place, so that a listener reads the new task and not the old day's.
    if (m_SaveData && GameResponse::Data::onCreateDailyTask.HasHandlers()) {
      GameResponse::Data::onCreateDailyTask(std::make_shared<CreateDailyTaskArgs>());
    }
    // Written at once, so that a restart on the same day finds this task instead of drawing
    // another.
    WriteToFile();
    return;
  }
  // Takes the finished mark from the record. Left at 0, a task finished before a restart would be
  // announced and reported again at the next counted event.
  m_recordFinishedCount = m_SaveData->m_task.IsFinish() ? 1 : 0;
  NeedPlaySliderAnimation = m_SaveData->m_taskReward.IsCanOpen();
}

// Only the cycle is carried over from the previous record; count, reward state and liked pictures
// start afresh. With a full cycle {0, 1, 2} and value 7, 7 % 3 = 1 picks the 300 colors task and
// leaves {0, 2}; the same value on the next draw gives 7 % 2 = 1, so position 2, the 1500 regions
// task.
std::optional<DailyTaskSaveData> DailyTaskDataProxy::CreateDailyTask(const std::optional<DailyTaskSaveData>& previous,
                                                                     int randomValue) const {
  if (m_configList.empty()) return std::nullopt;
  std::vector<int> cycle;
  if (previous && !previous->m_randomList.empty()) {
    cycle = previous->m_randomList;
  } else {
    for (int i = 0; i < static_cast<int>(m_configList.size()); ++i) cycle.push_back(i);
  }
  const size_t at = static_cast<size_t>(randomValue) % cycle.size();
  // A stored position can lie outside the list if the list has become shorter. With three entries
  // a 5 becomes 2, and the next line turns a negative one into 0.
  const int position = std::min(cycle[at], static_cast<int>(m_configList.size()) - 1);
  const DailyTaskConfig& config = m_configList[std::max(position, 0)];
  DailyTaskSaveData record;
  record.m_version = 1;
  record.m_date = Game::TimeManager::Today();
  record.m_task = {config.type, 0, config.totalCount};
  record.m_taskReward.rewardType = config.rewardType;
  record.m_taskReward.count = config.rewardCount;
  // Keeps a task from coming up twice in one cycle. Once the last position is gone, the empty list
  // makes the next draw start a full cycle.
  cycle.erase(cycle.begin() + static_cast<std::ptrdiff_t>(at));
  record.m_randomList = std::move(cycle);
  return record;
}

void DailyTaskDataProxy::WriteToFile() {
  if (m_SaveData) EncryptedRecord::Save(*m_SaveData, kSaveKey, SavePath());
}

// A step of another type, or one after the finish, leaves the count as it is but still passes
// through the reward check and the write. A picture task therefore stops at 5 of 5.
void DailyTaskDataProxy::AddDailyTaskCountAndSaveData(DailyTaskType type, const std::optional<std::string>& data) {
  if (m_SaveData && type == m_SaveData->m_task.type && !m_SaveData->m_task.IsFinish()) {
    if (type == DailyTaskType::LikePicture && data) {
      auto& recorded = m_SaveData->m_recordList;
      // The name is kept so that OnPicLikeCountChanged can turn away a second like of the same
      // picture; the count below rises without looking at this list.
      if (std::find(recorded.begin(), recorded.end(), *data) == recorded.end()) recorded.push_back(*data);
    }
    ++m_SaveData->m_task.count;
    NeedPlaySliderAnimation = true;
  }
  CheckRewardStatus();
  WriteToFile();
}

void DailyTaskDataProxy::CheckRewardStatus() {
  if (!m_SaveData) return;
  const int finished = m_SaveData->m_task.IsFinish() ? 1 : 0;
  // Acts only on a change, so the step from 4 to 5 of 5 gets through (1 against 0) and later calls
  // return here.
  if (finished == m_recordFinishedCount) return;
  m_SaveData->m_taskReward.isCanGather = true;
  const int last = m_recordFinishedCount;
  // Updated before the event is raised, so a listener that causes another count does not announce
  // the finish a second time.
  m_recordFinishedCount = finished;
  if (GameResponse::Data::onDailyTaskFinishCountChanged.HasHandlers()) {
    auto args = std::make_shared<DailyTaskFinishCountChangedArgs>();
    args->lastCount = last;
    args->curCount = finished;
    GameResponse::Data::onDailyTaskFinishCountChanged(args);
  }
  using Source = StatisticsHelper_New::Source_FinishDailyTask;
  switch (m_SaveData->m_task.type) {
    case DailyTaskType::Normal:
      StatisticsHelper_New::Send_FinishDailyTask(Source::finish_5_pics);
      break;
    case DailyTaskType::FinishRoom:
      StatisticsHelper_New::Send_FinishDailyTask(Source::finish_1500_cells);
      break;
    case DailyTaskType::FinishColor:
      StatisticsHelper_New::Send_FinishDailyTask(Source::finish_300_colors);
      break;
    default:
      break;
  }
}

void DailyTaskDataProxy::GatherDailyTaskReward() {
  if (!m_SaveData || !m_SaveData->m_taskReward.IsCanOpen()) return;
  const DailyTaskReward& reward = m_SaveData->m_taskReward;
  switch (reward.rewardType) {
    case DailyTaskRewardType::Buckets:
      if (UserPropDataProxy* props = RunningProxy<UserPropDataProxy>::Get()) {
        props->AddBucketCount(reward.count, PropChangedReason::DailyTaskReward, true);
      }
      break;
    case DailyTaskRewardType::Hints:
      if (UserPropDataProxy* props = RunningProxy<UserPropDataProxy>::Get()) {
        props->AddHintCount(reward.count, PropChangedReason::DailyTaskReward, true);
      }
      break;
    default:
      // An unknown reward type pays nothing and stays open, as the gathered mark is not set.
      WriteToFile();
      return;
  }
  // Set before the event, so that listeners already see the reward as closed and a second gather
  // returns at the top.
  m_SaveData->m_taskReward.isGathered = true;
  if (GameResponse::Data::onGatheredDailyTaskReward.HasHandlers()) {
    GameResponse::Data::onGatheredDailyTaskReward(std::make_shared<GatheredDailyTaskRewardArgs>());
  }
  WriteToFile();
}

// Gives none for a task type that is not in the built-in list.
std::optional<std::string> DailyTaskDataProxy::GetDailyTaskLanguageKey(DailyTaskType type) const {
  auto it = std::find_if(m_configList.begin(), m_configList.end(), [&](const auto& c) { return c.type == type; });
  if (it == m_configList.end()) return std::nullopt;
  return it->languageKey;
}

int DailyTaskDataProxy::CanGatherRewardCount() const {
  return m_SaveData && m_SaveData->m_taskReward.IsCanOpen() ? 1 : 0;
}

bool DailyTaskDataProxy::IsDailyTaskFinishedAndHaveGathered() const {
  return m_SaveData && m_SaveData->m_task.IsFinish() && m_SaveData->m_taskReward.isGathered;
}

// Each successfully painted region is one step; other paint results do not count.
void DailyTaskDataProxy::OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args) {
  if (args && args->result == PaintResultType::Success && m_SaveData)
    AddDailyTaskCountAndSaveData(DailyTaskType::FinishRoom);
}

void DailyTaskDataProxy::OnFinishRoomGroup(const std::shared_ptr<FinishRoomGroupArgs>&) {
  if (m_SaveData) AddDailyTaskCountAndSaveData(DailyTaskType::FinishColor);
}

// LevelDataProxy raises this event only for a picture not yet in its list, so finishing that
// picture again adds no step from there.
void DailyTaskDataProxy::OnRecordFinishPic(const std::shared_ptr<RecordFinishPicArgs>&) {
  AddDailyTaskCountAndSaveData(DailyTaskType::Normal);
}

// Taking a like back does not lower the count, and liking the same picture again does not raise
// it.
void DailyTaskDataProxy::OnPicLikeCountChanged(const std::shared_ptr<PicLikeCountChangedArgs>& args) {
  if (!args || !args->isAdd || !m_SaveData) return;
  const auto& recorded = m_SaveData->m_recordList;
  if (std::find(recorded.begin(), recorded.end(), args->picNameID) != recorded.end()) return;
  AddDailyTaskCountAndSaveData(DailyTaskType::LikePicture, args->picNameID);
}

// Only props that are used up count. Without the reason check, a change caused by the daily reward
// itself could pass as a step.
void DailyTaskDataProxy::OnPropCountChanged(const std::shared_ptr<PropCountChangedArgs>& args) {
  if (!args || args->reason != PropChangedReason::Use || !m_SaveData) return;
  if (args->type == PropType::Bucket) AddDailyTaskCountAndSaveData(DailyTaskType::UseBuckets);
  if (args->type == PropType::Hint) AddDailyTaskCountAndSaveData(DailyTaskType::UseHints);
}

}  // namespace Tessary::FD
