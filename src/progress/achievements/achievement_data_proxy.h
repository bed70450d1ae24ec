#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "data/proxies/data_proxy.h"
#include "framework/json/json_record.h"
#include "progress/achievements/achievement_types.h"

namespace Tessary {
struct DetailViewBtnClickArgs;
struct EnterTomorrowArgs;
struct RecordFinishPicArgs;
}  // namespace Tessary

namespace Tessary::FD {

struct LoginAchievementData {
  int curSerialLoginDayCount = 0;
  int maxSerialLoginDayCount = 0;
  VEYRIN_JSON_FIELDS(LoginAchievementData, curSerialLoginDayCount, maxSerialLoginDayCount)
};

struct PropAchievementData {
  int useHintCount = 0;
  VEYRIN_JSON_FIELDS(PropAchievementData, useHintCount)
};

struct PictureClassAchievementInfo {
  PictureClassType type = PictureClassType::Unknown;
  int count = 0;
  VEYRIN_JSON_FIELDS(PictureClassAchievementInfo, type, count)
};

struct PictureAchievementData {
  int curFinishPicCountInOneDay = 0;
  int maxFinishPicCountInOneDay = 0;
  std::vector<std::string> savePicList;   ///< Pictures or jigsaw sets saved, in order of first saving.
  std::vector<std::string> sharePicList;  ///< The same for sharing.
  std::vector<PictureClassAchievementInfo> classInfoList;
  VEYRIN_JSON_FIELDS(PictureAchievementData, curFinishPicCountInOneDay, maxFinishPicCountInOneDay, savePicList,
                     sharePicList, classInfoList)
};

/// The counters that feed the goals.
struct AchievementSaveData {
  int m_version = 1;
  LoginAchievementData loginData;
  PropAchievementData propData;
  PictureAchievementData pictureData;
  VEYRIN_JSON_FIELDS(AchievementSaveData, m_version, loginData, propData, pictureData)
};

/// Counts what the goals measure (login runs, hints used, pictures finished today and on the best day, finished
/// pictures per class, distinct saved and shared pictures) and hands each new value to the tiers of the reward owner.
/// Stored encrypted under "__AchievementDataPrefKey" and in "PlayerSave/__AchievementData.player".
class AchievementDataProxy final : public DataProxy {
 public:
  static constexpr std::string_view kPrefKey = "__AchievementDataPrefKey";
  static constexpr std::string_view kFileKey = "__AchievementData";
  static constexpr std::string_view kGuidePrefKey = "IsNeedShowAchievementGuide";
  static constexpr int kClassIdListVersion = 750;

  ~AchievementDataProxy() override;

  void Init();
  void Load() override;
  void SaveData() { WriteToFile(); }
  void WriteToFile();

  void RecordUseHintCount(int count);
  int GetMaxSerialLoginDayCount() const;
  int GetUseHintTotalCount() const;
  int GetSavePicCount() const { return static_cast<int>(m_savePicSet.size()); }
  int GetSharePicCount() const { return static_cast<int>(m_sharePicSet.size()); }
  int GetFinishPicCountByClass(PictureClassType type) const;
  const AchievementSaveData* data() const { return m_SaveData ? &*m_SaveData : nullptr; }

  void OnRecordFinishPic(const std::shared_ptr<RecordFinishPicArgs>& args);
  void OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>& args);
  void OnDetailViewBtnClick(const std::shared_ptr<DetailViewBtnClickArgs>& args);

 private:
  void DoLoad();
  void Preprocess();
  void ProcessNewData();
  void ProcessData();
  void InitClassTypeDic();
  void RecordFinishPic(std::string_view picName, bool isCheckRewardData, bool isNewConfig);
  void AddClassInfoCount(PictureClassType type, bool isCheckRewardData);
  /// Appends a new key to the list and its set; false when empty or known.
  static bool AddUnique(std::vector<std::string>& list, std::set<std::string, std::less<>>& set, std::string_view key);
  static void CheckReward(AchievementType type, int value);
  static void WriteRewardRecord();

  std::optional<AchievementSaveData> m_SaveData;
  std::map<std::string, PictureClassType, std::less<>> m_oldClassTypeDic;
  std::map<int, PictureClassType> m_newClassTypeDic;
  std::set<std::string, std::less<>> m_savePicSet;
  std::set<std::string, std::less<>> m_sharePicSet;
  std::map<PictureClassType, size_t> m_classInfoDic;  ///< Index into `classInfoList`.
};

}  // namespace Tessary::FD
