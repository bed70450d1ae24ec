#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/data_proxy.h"
#include "framework/json/json_record.h"
#include "framework/time/date_time.h"

namespace Tessary {
struct FinishRoomGroupArgs;
struct PaintRoomArgs;
struct PicLikeCountChangedArgs;
struct PropCountChangedArgs;
struct RecordFinishPicArgs;
}  // namespace Tessary

namespace Tessary::FD {

/// What a daily task asks for, stored as its number.
enum class DailyTaskType : int {
  Share = 0,
  Normal = 1,  ///< Finish pictures.
  UseHints = 2,
  UseBuckets = 3,
  FinishRoom = 4,  ///< Paint regions.
  LikePicture = 5,
  FinishColor = 6,  ///< Finish colour groups.
};

enum class DailyTaskRewardType : int { Hints = 0, Buckets = 1 };

/// A task that can be drawn.
struct DailyTaskConfig {
  DailyTaskType type = DailyTaskType::Normal;
  int totalCount = 0;
  std::string languageKey;  ///< Its text takes `totalCount` as {0}.
  DailyTaskRewardType rewardType = DailyTaskRewardType::Hints;
  int rewardCount = 0;
  int dayOfWeek = -1;
};

class DailyTask {
 public:
  DailyTaskType type = DailyTaskType::Normal;
  int count = 0;
  int totalCount = 0;

  bool IsFinish() const { return count >= totalCount; }
  void set_IsFinish(bool) {}

  static constexpr auto Fields() {
    return std::make_tuple(Game::Field("type", &DailyTask::type), Game::Field("count", &DailyTask::count),
                           Game::Field("totalCount", &DailyTask::totalCount),
                           Game::Property("IsFinish", &DailyTask::IsFinish, &DailyTask::set_IsFinish));
  }
};

class DailyTaskReward {
 public:
  DailyTaskRewardType rewardType = DailyTaskRewardType::Hints;
  bool isGathered = false;
  bool isCanGather = false;
  int count = 0;

  bool IsCanOpen() const { return isCanGather && !isGathered; }
  void set_IsCanOpen(bool) {}

  static constexpr auto Fields() {
    return std::make_tuple(Game::Field("rewardType", &DailyTaskReward::rewardType),
                           Game::Field("isGathered", &DailyTaskReward::isGathered),
                           Game::Field("isCanGather", &DailyTaskReward::isCanGather),
                           Game::Field("count", &DailyTaskReward::count),
                           Game::Property("IsCanOpen", &DailyTaskReward::IsCanOpen, &DailyTaskReward::set_IsCanOpen));
  }
};

/// The day's task, its reward and the cycle of tasks not drawn yet.
struct DailyTaskSaveData {
  int m_version = 1;
  YTime::DateTime m_date;
  DailyTask m_task;
  DailyTaskReward m_taskReward;
  std::vector<std::string> m_recordList;  ///< Pictures already counted for a like task.
  std::vector<int> m_randomList;          ///< Positions of the built-in list not drawn in this cycle.

  int version() const { return 1; }
  void set_version(int) {}

  static constexpr auto Fields() {
    return std::make_tuple(Game::Field("m_version", &DailyTaskSaveData::m_version),
                           Game::Field("m_date", &DailyTaskSaveData::m_date),
                           Game::Field("m_task", &DailyTaskSaveData::m_task),
                           Game::Field("m_taskReward", &DailyTaskSaveData::m_taskReward),
                           Game::Field("m_recordList", &DailyTaskSaveData::m_recordList),
                           Game::Field("m_randomList", &DailyTaskSaveData::m_randomList),
                           Game::Property("version", &DailyTaskSaveData::version, &DailyTaskSaveData::set_version));
  }
};

/// The player's one task of the day, drawn at start from a built-in list, counted from painting, picture and prop
/// events, with a prop reward once it is done. Stored encrypted under "__ColorDailyTaskSaveData" and in
/// "PlayerSave/colordailyTask.player".
class DailyTaskDataProxy final : public DataProxy {
 public:
  static constexpr std::string_view kSaveKey = "__ColorDailyTaskSaveData";
  static constexpr std::string_view kFileSaveKey = "colordailyTask";
  /// The draw takes a number of this range modulo the length of the cycle.
  static constexpr int kDrawRange = 100;

  ~DailyTaskDataProxy() override;

  void Init();
  void Load() override;
  void SaveData() { WriteToFile(); }
  void WriteToFile();

  /// Counts one step of the task type; `data` names the picture of a like. Re-checks the reward and writes.
  void AddDailyTaskCountAndSaveData(DailyTaskType type, const std::optional<std::string>& data = std::nullopt);
  void GatherDailyTaskReward();

  bool IsValid() const { return m_SaveData.has_value(); }
  const DailyTask* GetDailyTask() const { return m_SaveData ? &m_SaveData->m_task : nullptr; }
  const DailyTaskReward* GetDailyTaskReward() const { return m_SaveData ? &m_SaveData->m_taskReward : nullptr; }
  std::optional<std::string> GetDailyTaskLanguageKey(DailyTaskType type) const;
  int CanGatherRewardCount() const;
  bool IsDailyTaskFinishedAndHaveGathered() const;
  const DailyTaskSaveData* data() const { return m_SaveData ? &*m_SaveData : nullptr; }

  /// Draws the next task with `randomValue` (0 to 99) from the cycle of `previous`; none for an empty list.
  std::optional<DailyTaskSaveData> CreateDailyTask(const std::optional<DailyTaskSaveData>& previous,
                                                   int randomValue) const;

  bool NeedPlaySliderAnimation = false;

  void OnPaintRoom(const std::shared_ptr<PaintRoomArgs>& args);
  void OnFinishRoomGroup(const std::shared_ptr<FinishRoomGroupArgs>& args);
  void OnRecordFinishPic(const std::shared_ptr<RecordFinishPicArgs>& args);
  void OnPicLikeCountChanged(const std::shared_ptr<PicLikeCountChangedArgs>& args);
  void OnPropCountChanged(const std::shared_ptr<PropCountChangedArgs>& args);

 private:
  void InitConfig();
  void DoLoad();
  bool CheckIsNeedCreateNewData() const;
  void CheckRewardStatus();

  std::optional<DailyTaskSaveData> m_SaveData;
  std::vector<DailyTaskConfig> m_configList;
  int m_recordFinishedCount = 0;
};

}  // namespace Tessary::FD
