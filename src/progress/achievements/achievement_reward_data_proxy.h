#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/vital_data_proxy.h"
#include "framework/json/json_record.h"
#include "progress/achievements/achievement_types.h"

namespace Tessary::FD {

/// A tier's state, stored as its number.
enum class AchievementRewardStatus : int { UnFinish = 0, NoGet = 1, Get = 2 };

struct AchievementRewardInfo {
  int targetFinishCount = 0;
  AchievementRewardStatus status = AchievementRewardStatus::UnFinish;

  bool IsCanGather() const { return status == AchievementRewardStatus::NoGet; }
  void DoGather() { status = AchievementRewardStatus::Get; }

  VEYRIN_JSON_FIELDS(AchievementRewardInfo, targetFinishCount, status)
};

/// One goal's progress: the last value handed to it and its tiers' states.
struct AchievementReward {
  AchievementType type = AchievementType::Unknown;
  int finishCount = 0;
  std::vector<AchievementRewardInfo> rewardInfoList;

  /// The first tier state with that target; null when none.
  AchievementRewardInfo* FindRewardInfo(int target);

  VEYRIN_JSON_FIELDS(AchievementReward, type, finishCount, rewardInfoList)
};

struct AchievementRewardSaveData {
  int version = 1;
  std::vector<AchievementReward> rewardList;
  VEYRIN_JSON_FIELDS(AchievementRewardSaveData, version, rewardList)
};

/// The built-in entries of the goal table; the values 0 to 25 are those of `AchievementType`.
enum class OriginalAchievementType : int {
  FinishPictureInOneDay = 3,
  FinishPicture_Mandala = 25,
  FinishPicture_3 = 26,
  TotalLogin_3 = 27,
};

/// A built-in goal entry: the tiers as "target,reward" pairs joined by "|", and its texts.
struct OriginalAchievementConfig {
  std::string str;
  std::string name;
  std::string describe;
  OriginalAchievementType type{};
};

/// Owns the goal table and the player's tier states: counter changes reach the tiers here, the achievement screens
/// read them and claim the hints. Stored encrypted under "__AchievementRewardDataPrefKey" and in
/// "PlayerSave/__AchievementRewardData.player", at data version 3.
class AchievementRewardDataProxy final : public VitalDataProxy {
 public:
  static constexpr std::string_view kPrefKey = "__AchievementRewardDataPrefKey";
  static constexpr std::string_view kFileKey = "__AchievementRewardData";
  static constexpr int kDefineVersion = 3;

  int DefineVersion() const override { return kDefineVersion; }
  /// The stored data version; without one, 1 for a record stored before versions were kept and 3 for none.
  int GetDataVersion() const override;

  void Init();
  void Load() override;
  void SaveData() { WriteToFile(); }
  void WriteToFile();
  /// A fresh record with every tier below target, written at once.
  void DeleteData();

  /// Hands a progress value to a goal: it becomes the goal's progress, and tiers reached for the first time become
  /// claimable (`isCanGatherReward`) or settled without a reward.
  void CheckReward(AchievementType type, int refCount, bool isCanGatherReward);
  /// Claims every waiting tier of the goal and adds their hints; false when none waited. The record is written
  /// before this returns, so a claim holds even if the app is killed right after.
  bool GatherReward(AchievementType type);

  const std::vector<std::shared_ptr<AchievementConfig>>& GetAchievementConfigList() const {
    return m_displayConfigList;
  }
  int GetAchievementProgress(AchievementType type) const;
  AchievementRewardStatus GetAchievementRewardStatus(AchievementType type, int targetCount) const;
  const AchievementRewardInfo* GetAchievementRewardInfo(AchievementType type, int targetCount) const;
  bool IsHaveRewardCanGather(AchievementType type) const;
  bool IsHaveRewardCanGather() const;

 protected:
  bool DoPatch(int oldVersion, int newVersion, std::string& error) override;

 private:
  void InitOriginalConfig();
  void InitDisplayConfig();
  std::shared_ptr<AchievementConfig> CreateConfig(OriginalAchievementType type) const;
  void DoLoad();
  void Preprocess();
  void CreateNewData();
  void ProcessNewData();
  void ProcessData();
  void DoPatch2To3();
  void ReplaceAchievementData(AchievementType type, OriginalAchievementType source);
  AchievementReward* FindReward(AchievementType type) const;
  static AchievementType ConvertToAchievementType(OriginalAchievementType type);

  std::optional<AchievementRewardSaveData> m_SaveData;
  std::map<OriginalAchievementType, OriginalAchievementConfig> m_originalConfigDic;
  std::vector<std::shared_ptr<AchievementConfig>> m_displayConfigList;
  bool m_IsVersionUpdate1To2 = false;
  std::map<AchievementType, size_t> m_rewardDic;  ///< Index into `rewardList`.
  std::map<AchievementType, std::shared_ptr<AchievementConfig>> m_configDic;
};

}  // namespace Tessary::FD
