#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/flip_card/flip_card_activity_data.h"
#include "data/proxies/vital_data_proxy.h"
#include "engine/core/routine.h"
#include "net/api/net_load_response_type.h"

namespace Tessary {

struct DataInitFinishArgs;
struct EnterTomorrowArgs;
struct FinishAllPaintArgs;
struct PictureItemClickArgs;
struct RefreshNetGlobalConfigArgs;
struct VipLevelChangedArgs;

namespace FD {

/// The flip-card activities: fetches them from the server until it answers, merges them into the saved ones,
/// chooses the one that runs, and keeps its tokens, cards, tasks and reward claim. Never saves by itself; the
/// content owner writes it with its other stores.
class FlipCardActivityProxy final : public VitalDataProxy {
 public:
  static constexpr std::string_view kFileName = "__FlipCardActivityProxy_Data";
  static constexpr double kRetryNoNetworkSeconds = 5;
  static constexpr double kRetrySeconds = 60;
  /// Paint progress above which a face-down card counts as started and turns face up by itself.
  static constexpr float kStartedProgress = 0.00001f;
  static constexpr int kFlipTaskTarget = 5;
  static constexpr int kMaxFinishedPicCount = 3;

  FlipCardActivityProxy() = default;
  ~FlipCardActivityProxy() override;

  void Init();
  void Load() override;
  void LoadFromFile();
  void RequestActivityData();
  void WriteToFile();

  FlipCardActivityData* RunningActivityData() const { return runningActivityData; }
  bool AssetExist() const { return assetExist; }
  const FlipCardActivitySaveData& SaveData() const { return saveData; }

  FlipCardActivityData* GetDataWithID(int activityId);
  void ChangeToken(int activityId, int deltaCount);
  void OnSetFlip(int activityId);
  void TryAddTask(int activityId, FlipCardTaskTypeEnum type);
  void SetTaskFinish(int activityId, FlipCardTaskTypeEnum type);
  void SetTaskCalimed(int activityId, FlipCardTaskTypeEnum type);
  void ClaimRewardPic(int activityId);
  void TotalCheck();
  void CheckRefreshTask();
  void onVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args);
  /// The activity of the board the current picture was opened from, -1 when it was not opened from one.
  int GetEnterPicActivityID() const;
  void OnGetServerFlipCardInfos(const std::vector<TempData_FlipCardInfo>& list);

  static bool CheekOneActivityVaild(const FlipCardActivityData* activity, YTime::DateTime now, int finishCount,
                                    int activeDayCount);
  static bool CheckTime(YTime::DateTime time, YTime::DateTime start, YTime::DateTime end);
  static bool CheckConditions(const std::vector<ConditionData>& conditions, int finishCount, int activeDayCount);
  static bool CheckOneCondition(const ConditionData& condition, int finishCount, int activeDayCount);
  static bool CheckLogic(std::string_view logic, bool a, bool b);
  static bool CheckOp(std::string_view op, int current, int configured);

 private:
  void OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>& args);
  void OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>& args);
  void OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>& args);
  void OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args);
  void OnPictureItemClick(const std::shared_ptr<PictureItemClickArgs>& args);
  void CheckAndRefresh();
  void RaiseTaskStatusChanged(int activityId);
  engine::Routine DoRequestFlipCardConfig();

  FlipCardActivitySaveData saveData;
  engine::Seconds m_yield_retry_noNetWork{kRetryNoNetworkSeconds};
  engine::Seconds m_yield_retry_common{kRetrySeconds};
  FlipCardActivityData* runningActivityData = nullptr;
  bool assetExist = false;
  engine::RoutineHandle m_requestRoutine;
  bool m_requestLoading = false;
  NetLoadResponseType m_requestResult = NetLoadResponseType::None;
  /// The last answer carried a list, perhaps an empty one.
  bool m_requestAnswered = false;
  std::vector<TempData_FlipCardInfo> m_requestList;
  /// The navigation's record of the last picture click; it lets go of it when the player leaves the picture.
  std::weak_ptr<PictureItemClickArgs> m_enterPicClick;
};

}  // namespace FD
}  // namespace Tessary
