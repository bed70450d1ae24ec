#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "activities/tidy/tidy_activity_data.h"
#include "common/events/payloads/tidy_args.h"
#include "data/proxies/vital_data_proxy.h"

namespace Tessary {

struct EnterTomorrowArgs;
struct FinishAllPaintArgs;
struct RefreshNetGlobalConfigArgs;

namespace FD {

/// The tidy-up activity: creates it once per installation when the server puts the player in a variant, opens its
/// levels by day or by keys, keeps its keys, hints and daily tasks, and tells the screens through `TidyResponse`.
/// Its file is written with every change the player makes or earns (a level won or opened, keys, hints, tasks, a
/// daily picture finished), so that a crash loses none of them; the content owner also writes it with its other
/// stores.
class TidyActivityDataProxy final : public VitalDataProxy {
 public:
  using TidyPorpType = ::Tessary::TidyPorpType;

  static constexpr std::string_view kFileName = "__TidyActivityData";
  /// Keys that open one level in the key variant.
  static constexpr int kUnlockLevelNeedKeyCount = 5;
  static constexpr int kStartHintCount = 1;
  /// The player's first day of use is retention day 1; the activity starts on the second at the earliest.
  static constexpr int kMinRetentionDay = 2;

  TidyActivityDataProxy() = default;
  ~TidyActivityDataProxy() override;

  void Init();
  void Load() override;
  void LoadFromFile();
  void WriteToFile();
  /// Creates the activity when none was ever made and the server's variant allows one.
  void TryToCreatType1Activity();

  /// The activity, or null: also null when `checkTime` is set and today lies outside it, or when `checkAsset` is
  /// set and its package or its pictures are not ready in this run.
  TidyActivityInfo* GetTidyActivityInfo(bool checkTime, bool checkAsset);
  LevelInfo* GetLevel(int levelId);
  /// The first locked level: the only one that keys may open.
  LevelInfo* GetCanUnlockByKeyLevel();
  /// Opens a locked level; the caller takes the keys.
  bool UnlockLevelByKey(int levelId);
  bool FinishLevel(int levelId);
  bool UnlockLevelHelp(int levelId);
  bool LevelIsUnlockHelp(int levelId);
  void ClearAllLevelRedTip();

  /// Adds (or, negative, takes) keys or hints; a total below zero is refused.
  bool AddProp(TidyPorpType type, int count);
  int GetPropCount(TidyPorpType type);

  TidyTaskData* GetTidyTaskData();
  bool SetTaskFinished(TidyTaskType type);
  bool ClaimTask(TidyTaskType type);

  static int GetTaskRewardKeyCount(TidyTaskType type);
  const TidyActivitySaveData& SaveData() const { return saveData; }

 private:
  void OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>& args);
  void OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>& args);
  void OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args);
  void OnPicConfigLoadSuccess(const std::vector<std::string>& picNames);
  void OnAssetLoadFinish(bool success);

  void CreatTidyActivity(TidyActivityAbType abType);
  void TryToLoadAssetData();
  bool CheckToUnlockLevel();
  bool CheckToUpdateTaskStatus();
  void CheckIsAllFinish();
  void ResetTasks();
  /// The activity while today lies inside it.
  TidyActivityInfo* RunningActivity();

  static void RaiseInfoChanged();
  static void RaiseTaskChanged();

  TidyActivitySaveData saveData;
};

}  // namespace FD
}  // namespace Tessary
