/*
 * Counts what the player does and passes new totals to the reward proxy, which decides on the
 * tiers. A finished picture, a new day and a click in the detail view arrive as events whose
 * handlers change `m_SaveData`, check the goals and write the record. The lists in `m_SaveData`
 * are what is stored; the sets and `m_classInfoDic` are lookups rebuilt from them. Init has to run
 * before Load, because a first Load replays finished pictures through the class tables. This Load
 * belongs before that of the reward proxy, which reads the counters.
 */
#include "progress/achievements/achievement_data_proxy.h"

#include <array>
#include <tuple>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_enums.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "data/records/pic_data.h"
#include "engine/core/log.h"
#include "progress/achievements/achievement_reward_data_proxy.h"
#include "progress/level/level_data_proxy.h"
#include "progress/save/encrypted_record.h"

namespace Tessary::FD {
namespace {

/// The content classes with their name in older pictures and their id in the server's class list.
constexpr std::array<std::tuple<PictureClassType, std::string_view, int>, 14> kContentClasses = {{
    {PictureClassType::Character, "Character", 8},
    {PictureClassType::Animals, "Animal", 2},
    {PictureClassType::Flower, "Flower", 11},
    {PictureClassType::Hearts, "Love", 3},
    {PictureClassType::Message, "Message", 12},
    {PictureClassType::Place, "Place", 9},
    {PictureClassType::Nature, "Nature", 5},
    {PictureClassType::Unicorn, "Unicorn", 15},
    {PictureClassType::Festival, "Festival", 13},
    {PictureClassType::Marine, "Marine", 14},
    {PictureClassType::Mosaic, "Mosaic", 18},
    {PictureClassType::Food, "Food", 6},
    {PictureClassType::Fashion, "Fashion", 16},
    {PictureClassType::Mandala, "Mandala", 19},
}};

AchievementRewardDataProxy* Rewards() { return RunningProxy<AchievementRewardDataProxy>::Get(); }

// The parts are views into `text`, so the caller keeps that string alive while using them. Empty
// parts are dropped: "Animal,,Love," gives "Animal" and "Love", the last comma leaving an empty
// rest that ends the loop.
std::vector<std::string_view> SplitClassNames(std::string_view text) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const size_t comma = text.find(',');
    const std::string_view part = text.substr(0, comma);
    if (!part.empty()) parts.push_back(part);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  return parts;
}

std::string SavePath() { return PathDefine::GetPlayerSavePath(AchievementDataProxy::kFileKey); }

}  // namespace

AchievementDataProxy::~AchievementDataProxy() {
  GameResponse::Data::onRecordFinishPic.RemoveAll(this);
  GameResponse::Common::onEnterTomorrow.RemoveAll(this);
  UIBridge::onDetailViewBtnClick.RemoveAll(this);
}

void AchievementDataProxy::Init() {
  GameResponse::Data::onRecordFinishPic.Add(this, &AchievementDataProxy::OnRecordFinishPic);
  GameResponse::Common::onEnterTomorrow.Add(this, &AchievementDataProxy::OnEnterTomorrow);
  UIBridge::onDetailViewBtnClick.Add(this, &AchievementDataProxy::OnDetailViewBtnClick);
  InitClassTypeDic();
}

void AchievementDataProxy::InitClassTypeDic() {
  m_oldClassTypeDic.clear();
  m_newClassTypeDic.clear();
  for (const auto& [type, name, id] : kContentClasses) {
    m_oldClassTypeDic.emplace(name, type);
    m_newClassTypeDic.emplace(id, type);
  }
}

void AchievementDataProxy::Load() {
  DoLoad();
  m_IsDone = true;
}

void AchievementDataProxy::DoLoad() {
  m_SaveData = EncryptedRecord::Load<AchievementSaveData>(kPrefKey, SavePath(), "Parse AchievementSaveData failed: ");
  if (m_SaveData) {
    Preprocess();
  } else {
    // A missing record starts out empty. Preprocess comes before the replay because
    // AddClassInfoCount looks positions up in `m_classInfoDic`, and entries left from an earlier
    // Load would not fit the new list.
    m_SaveData.emplace();
    Preprocess();
    ProcessNewData();
    Game::GamePrefs::SetBool(kGuidePrefKey, true);
  }
  ProcessData();
}

void AchievementDataProxy::Preprocess() {
  m_savePicSet.clear();
  m_sharePicSet.clear();
  m_classInfoDic.clear();
  PictureAchievementData& pictures = m_SaveData->pictureData;
  for (const std::string& name : pictures.savePicList) {
    // The list keeps a repeated name, but the set holds it once, and GetSavePicCount returns the
    // size of the set. Duplicates and empty names thus add nothing to the goal.
    if (!name.empty() && !m_savePicSet.insert(name).second) engine::LogError("savePicList中有重复图片");
  }
  for (const std::string& name : pictures.sharePicList) {
    if (!name.empty() && !m_sharePicSet.insert(name).second) engine::LogError("sharePicList中有重复图片");
  }
  for (size_t i = 0; i < pictures.classInfoList.size(); ++i) {
    // Positions are stored rather than pointers, since the list may move when AddClassInfoCount
    // appends to it. With a repeated class the first entry is the one read and raised.
    if (!m_classInfoDic.emplace(pictures.classInfoList[i].type, i).second)
      engine::LogError("classInfoList中有重复分类");
  }
}

// Rebuilds the class counts from the pictures the level proxy has recorded. Rewards are not
// checked here, because the reward proxy reads these counts itself when it makes a new record.
void AchievementDataProxy::ProcessNewData() {
  const LevelDataProxy* level = RunningProxy<LevelDataProxy>::Get();
  const std::vector<std::string>* finished = level ? level->GetRecordedPicList() : nullptr;
  if (!finished) return;
  for (const std::string& name : *finished) RecordFinishPic(name, false, false);
}

// Further starts on the same day must not lengthen the run. With a run of 4 and a best of 6, a
// start on the following day gives 5 and 6, a start after a gap 1 and 6. The goal is not checked
// here; the reward proxy fetches the best run in its own ProcessData.
void AchievementDataProxy::ProcessData() {
  if (!GlobalData::isDailyFirstEnter()) return;
  LoginAchievementData& login = m_SaveData->loginData;
  login.curSerialLoginDayCount = GlobalData::isSerialLogin ? login.curSerialLoginDayCount + 1 : 1;
  login.maxSerialLoginDayCount = std::max(login.maxSerialLoginDayCount, login.curSerialLoginDayCount);
  m_SaveData->pictureData.curFinishPicCountInOneDay = 0;
  // Only the day's first start counts it; a game killed before its next full save would lose the day for good.
  WriteToFile();
}

void AchievementDataProxy::WriteToFile() {
  if (m_SaveData) EncryptedRecord::Save(*m_SaveData, kPrefKey, SavePath());
}

// `value` is the full total, not the increase. Passing true makes newly reached tiers claimable;
// without a running reward proxy nothing happens.
void AchievementDataProxy::CheckReward(AchievementType type, int value) {
  if (auto* rewards = Rewards()) rewards->CheckReward(type, value, true);
}

// CheckReward changes the reward record in memory only, so its new tier states need this separate
// write.
void AchievementDataProxy::WriteRewardRecord() {
  if (auto* rewards = Rewards()) rewards->WriteToFile();
}

void AchievementDataProxy::RecordUseHintCount(int count) {
  if (!m_SaveData) return;
  m_SaveData->propData.useHintCount += count;
  CheckReward(AchievementType::UseHint, m_SaveData->propData.useHintCount);
  WriteToFile();
}

int AchievementDataProxy::GetMaxSerialLoginDayCount() const {
  return m_SaveData ? m_SaveData->loginData.maxSerialLoginDayCount : 0;
}

int AchievementDataProxy::GetUseHintTotalCount() const { return m_SaveData ? m_SaveData->propData.useHintCount : 0; }

int AchievementDataProxy::GetFinishPicCountByClass(PictureClassType type) const {
  auto found = m_classInfoDic.find(type);
  if (!m_SaveData || found == m_classInfoDic.end()) return 0;
  return m_SaveData->pictureData.classInfoList[found->second].count;
}

// Callers make sure that `m_SaveData` exists. An unseen class is appended with 0 and its position
// noted before the increment: with three entries in the list, the new one gets position 3 and
// count 1.
void AchievementDataProxy::AddClassInfoCount(PictureClassType type, bool isCheckRewardData) {
  auto& list = m_SaveData->pictureData.classInfoList;
  auto found = m_classInfoDic.find(type);
  if (found == m_classInfoDic.end()) {
    list.push_back({type, 0});
    found = m_classInfoDic.emplace(type, list.size() - 1).first;
  }
  const int count = ++list[found->second].count;
  const AchievementType goal = AchievementUtil::GetAchievementTypeByClassType(type);
  if (isCheckRewardData && goal != AchievementType::Unknown) CheckReward(goal, count);
}

// One picture can raise several classes, but a daily picture raises Daily alone. Content classes
// come from ids for pictures of version 750 or later, otherwise from a comma-separated name.
// `isNewConfig` picks how a name is resolved: through the catalogue's id for it, or through the
// built-in names, as the replay does. A picture the catalogue does not return is not counted.
void AchievementDataProxy::RecordFinishPic(std::string_view picName, bool isCheckRewardData, bool isNewConfig) {
  auto data = PictureCatalogue::Current().GetGenericPicData(picName);
  if (!data) return;
  if (data->GetPicDataType() == PicDataType::Daily) {
    AddClassInfoCount(PictureClassType::Daily, isCheckRewardData);
    return;
  }
  if (data->GetIsAPPic()) AddClassInfoCount(PictureClassType::Animate, isCheckRewardData);
  if (data->IsJigsawPic()) AddClassInfoCount(PictureClassType::Jigsaw, isCheckRewardData);
  if (data->IsSpecialPic()) AddClassInfoCount(PictureClassType::Special, isCheckRewardData);
  if (data->GetVersionNumber() >= kClassIdListVersion) {
    for (int id : data->GetClassIdList()) {
      engine::LogInfo("图片完成，统计分类:{}", id);
      // An id without a row in `kContentClasses` is logged but not counted.
      if (auto found = m_newClassTypeDic.find(id); found != m_newClassTypeDic.end()) {
        AddClassInfoCount(found->second, isCheckRewardData);
      }
    }
    // Leaving here keeps the class name from counting the same picture a second time.
    return;
  }
  const std::string className = data->GetClassName();
  if (className.empty()) return;
  engine::LogInfo("成就统计,图片{},主分类{}", picName, className);
  for (std::string_view part : SplitClassNames(className)) {
    if (isNewConfig) {
      const std::optional<int> id = PictureCatalogue::Current().GetPicClassIdByName(part);
      if (!id) continue;
      if (auto found = m_newClassTypeDic.find(*id); found != m_newClassTypeDic.end()) {
        AddClassInfoCount(found->second, isCheckRewardData);
      }
    } else if (auto found = m_oldClassTypeDic.find(part); found != m_oldClassTypeDic.end()) {
      AddClassInfoCount(found->second, isCheckRewardData);
    }
  }
}

void AchievementDataProxy::OnRecordFinishPic(const std::shared_ptr<RecordFinishPicArgs>& args) {
  if (!args || !m_SaveData) return;
  PictureAchievementData& pictures = m_SaveData->pictureData;
  ++pictures.curFinishPicCountInOneDay;
  // The goal is checked only when the day beats the best day so far. With a best of 5, the sixth
  // picture of a day sets 6 and hands it on; the fourth raises the day's count alone.
  if (pictures.curFinishPicCountInOneDay > pictures.maxFinishPicCountInOneDay) {
    pictures.maxFinishPicCountInOneDay = pictures.curFinishPicCountInOneDay;
    CheckReward(AchievementType::FinishPictureInOneDay, pictures.maxFinishPicCountInOneDay);
  }
  RecordFinishPic(args->picNameID, true, true);
  // The overall number comes with the event, since this record keeps no total of finished
  // pictures.
  CheckReward(AchievementType::FinishPicture, args->finishCount);
  WriteToFile();
}

// Does for a day change in a running game what ProcessData does at a start, but checks the goals
// itself, as no load of the reward proxy follows. GlobalData must already describe the new day,
// because the run and the active days are read from it.
void AchievementDataProxy::OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>&) {
  if (!m_SaveData) return;
  // A run of days goes on only when yesterday was a day of use; the app may have been suspended over whole days.
  LoginAchievementData& login = m_SaveData->loginData;
  login.curSerialLoginDayCount = GlobalData::isSerialLogin ? login.curSerialLoginDayCount + 1 : 1;
  if (login.curSerialLoginDayCount > login.maxSerialLoginDayCount) {
    login.maxSerialLoginDayCount = login.curSerialLoginDayCount;
    CheckReward(AchievementType::SerialLogin, login.maxSerialLoginDayCount);
  }
  m_SaveData->pictureData.curFinishPicCountInOneDay = 0;
  CheckReward(AchievementType::TotalLogin, GlobalData::activeDayCount.Get());
  WriteRewardRecord();
  WriteToFile();
}

bool AchievementDataProxy::AddUnique(std::vector<std::string>& list, std::set<std::string, std::less<>>& set,
                                     std::string_view key) {
  if (key.empty() || !set.emplace(key).second) return false;
  list.emplace_back(key);
  return true;
}

void AchievementDataProxy::OnDetailViewBtnClick(const std::shared_ptr<DetailViewBtnClickArgs>& args) {
  if (!args || !m_SaveData) return;
  PictureAchievementData& pictures = m_SaveData->pictureData;
  switch (args->btnType) {
    case DetailBtnType::SharePhoto:
    case DetailBtnType::ShareVideo:
    case DetailBtnType::shareJigsaw: {
      // A jigsaw is keyed by its group, so sharing it again under another picture of that group
      // does not count twice.
      const std::string& key = args->btnType == DetailBtnType::shareJigsaw ? args->groupId : args->picName;
      // The key has to be in the set before the count is taken, because GetSharePicCount returns
      // the set's size.
      if (AddUnique(pictures.sharePicList, m_sharePicSet, key)) {
        CheckReward(AchievementType::SharePicture, GetSharePicCount());
        WriteRewardRecord();
      }
      break;
    }
    case DetailBtnType::SavePhoto:
    case DetailBtnType::saveJigsaw: {
      const std::string& key = args->btnType == DetailBtnType::saveJigsaw ? args->groupId : args->picName;
      if (AddUnique(pictures.savePicList, m_savePicSet, key)) {
        CheckReward(AchievementType::SavePicture, GetSavePicCount());
        WriteRewardRecord();
      }
      break;
    }
    default:
      break;
  }
  WriteToFile();
}

}  // namespace Tessary::FD
