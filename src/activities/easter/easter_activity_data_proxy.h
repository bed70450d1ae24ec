#pragma once

#include <memory>
#include <string_view>

#include "activities/easter/easter_activity_data.h"
#include "data/proxies/vital_data_proxy.h"
#include "framework/time/date_time.h"

namespace Tessary {

struct EnterTomorrowArgs;
struct RefreshNetGlobalConfigArgs;

namespace FD {

/// The Easter week: opens and closes it on its fixed dates, makes its record the first time the player meets it,
/// moves levels and gifts through their states, and counts the time spent in it. Never saves by itself; the content
/// owner writes it with its other stores.
class EasterActivityDataProxy final : public VitalDataProxy {
 public:
  static constexpr std::string_view fileKey = "__EasterActivityData";
  static constexpr int kLevelCount = 4;
  /// How often the levels look whether their moment has come.
  static constexpr float kCheckSeconds = 1;

  static YTime::DateTime startTime();
  static YTime::DateTime endTime();

  EasterActivityDataProxy() = default;
  ~EasterActivityDataProxy() override;

  void Init();
  void Load() override;
  void Tick(float deltaTime);
  void WriteToFile();

  void LoadFromFile();
  void TotalCheck();
  /// Moves every locked level whose moment has come to canUnlock; whether any moved.
  bool CheckToRefreshLevel(bool sendMsg);
  static bool CheckTime(YTime::DateTime now);

  /// The record, open or not; null before the week first opened.
  EasterActivityData* GeEasterActivityData();
  /// The record while the week is open and its package is ready; screens show the activity only through this.
  EasterActivityData* GetValidEasterActivityData();
  /// One step forward only: locked, canUnlock, unlocked, finished.
  bool SetEasterAcitityLevelStatus(int id, EasterActivityLevelStatus status);
  /// One step forward only: None, CanReceive, Received.
  bool SetEasterAcitityGiftStatus(int id, EasterActivityGiftStatus status);
  bool SetAllLevelStatusToCanUnlock();
  bool ResetEasterActivityNeedRedTip();
  void SetInActivity() { InActivity = true; }
  /// The seconds spent in the activity since the last report, then counts from zero; -1 without a record.
  float SetOutActivityAndGetTime();
  void AddEasterActivityShowRecord();

  bool IsAssetExist() const { return m_IsAssetExist; }
  bool IsInActivity() const { return InActivity; }
  const EasterActivitySaveData& SaveData() const { return m_SaveData; }
  /// The package loader's answer for the Easter package.
  void OnAssetLoadFinish(bool success);

 private:
  void OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>& args);
  void OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>& args);
  void CheckSetGiftStatusWhenLevelUnlock();
  void RaiseDataChanged();
  void RaiseLevelChanged(EasterActivityLevelStatus from, EasterActivityLevelStatus to, const std::vector<int>& ids);
  void RaiseGiftChanged();

  bool m_IsAssetExist = false;
  bool InActivity = false;
  EasterActivitySaveData m_SaveData;
  float m_LastCheckTime = 0;
  bool m_subscribed = false;
};

}  // namespace FD
}  // namespace Tessary
