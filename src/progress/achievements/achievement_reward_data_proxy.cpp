/*
 * Keeps a saved progress value and a state per tier for each goal, and pays reached tiers out as
 * hints. Init turns the built-in texts into configs; Load reads or creates the record, patches it
 * and checks it against current totals. Later, CheckReward moves tiers on from UnFinish and
 * GatherReward settles those that can be claimed. The config says what a tier pays, the record
 * where it stands, and the two are matched by target count. Init has to come before Load, and the
 * counters' proxy should be loaded by then too, because Load reads its totals.
 */
#include "progress/achievements/achievement_reward_data_proxy.h"

#include <array>

#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "data/paths/path_define.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/proxies/running_proxy.h"
#include "data/records/prop_types.h"
#include "engine/core/log.h"
#include "framework/text/parse_helper.h"
#include "progress/achievements/achievement_data_proxy.h"
#include "progress/level/level_data_proxy.h"
#include "progress/save/encrypted_record.h"

namespace Tessary::FD {
namespace {

struct BuiltInGoal {
  int type;
  std::string_view name;
  std::string_view describe;
};

// Tiers are target,reward pairs separated by |. Here a count of 10 earns 1 hint and a count of 25
// earns 2 more, so claiming both at once pays 3.
constexpr std::string_view kClassTiers = "10,1|25,2|50,3|75,4|100,5";

// The stated size has to follow the rows: too many rows fail to compile, and missing ones would
// become blank goals of type 0.
constexpr std::array<BuiltInGoal, 25> kBuiltInGoals = {{
    {3, "Old Hand", "Color pictures a day"},  {4, "Always in Mind", "Continuous return days"},
    {5, "Beauty Collector", "Save pictures"}, {6, "Sharing Art", "Share pictures"},
    {7, "UNFETTERED", "Use hints"},           {8, "Novelty Hunter", "Color Daily"},
    {9, "True to Life", "Color Animated"},    {10, "A Riot of Color", "Color Special"},
    {11, "No One Less", "Color Jigsaw"},      {12, "Crowded World", "Color Character"},
    {13, "Animal Land", "Color Animal"},      {14, "Blooming Age", "Color Flower"},
    {15, "Live for Love", "Color Love"},      {16, "Apothegm of Life", "Color Message"},
    {17, "Bon Voyage", "Color Place"},        {18, "Protect Nature", "Color Nature"},
    {19, "Maverick", "Color Unicorn"},        {20, "Get Together", "Color Festival"},
    {21, "Ebb and Flow", "Color Marine"},     {22, "Dare to Challenge", "Color Mosaic"},
    {23, "Feast Your Eyes", "Color Food"},    {24, "Always Switched-on", "Color Fashion"},
    {25, "Meditation Time", "Color Mandala"}, {26, "Coloring Expert", "Color pictures"},
    {27, "Welcome Back", "Return days"},
}};

// Saved tiers are matched to these by target. If a target changes here, existing records have no
// tier with the new number and GatherReward skips it, until a patch step such as DoPatch2To3
// rebuilds the goal.
std::string_view TiersOf(int type) {
  switch (type) {
    case 3:
      return "5,1|10,2|20,3|30,4|50,5";
    case 4:
      return "3,1|7,2|20,5|50,10|100,20";
    case 5:
      return "20,1|100,2|200,5|500,10|1000,20";
    case 6:
    case 7:
      return "10,1|50,2|200,5|500,10|1000,20";
    case 8:
      return "10,1|50,2|100,3|200,5|500,10";
    case 26:
      return "1,1|5,2|10,2|25,3|50,3|300,5|1000,10|2000,15";
    case 27:
      return "3,1|5,2|10,2|100,5|200,10|365,20";
    default:
      return kClassTiers;  // 9 to 25, the class goals.
  }
}

/// The displayed order: the two overall goals first, then the entries 3 to 25.
std::vector<OriginalAchievementType> DisplayOrder() {
  std::vector<OriginalAchievementType> order = {OriginalAchievementType::FinishPicture_3,
                                                OriginalAchievementType::TotalLogin_3};
  for (int type = 3; type <= 25; ++type) order.push_back(static_cast<OriginalAchievementType>(type));
  return order;
}

// The parts are views into `text` and live no longer than it does. Splitting "10,1||25,2" at |
// gives "10,1" and "25,2".
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  while (!text.empty()) {
    const size_t at = text.find(separator);
    const std::string_view part = text.substr(0, at);
    if (!part.empty()) parts.push_back(part);
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return parts;
}

// The two _3 goals are named by hand because their numbers, unlike 1 to 25, do not carry over to
// AchievementType.
std::string OriginalTypeName(OriginalAchievementType type) {
  switch (type) {
    case OriginalAchievementType::FinishPicture_3:
      return "FinishPicture_3";
    case OriginalAchievementType::TotalLogin_3:
      return "TotalLogin_3";
    default:
      return std::string(AchievementTypeName(static_cast<AchievementType>(type)));
  }
}

std::string SavePath() { return PathDefine::GetPlayerSavePath(AchievementRewardDataProxy::kFileKey); }

}  // namespace

AchievementRewardInfo* AchievementReward::FindRewardInfo(int target) {
  for (AchievementRewardInfo& info : rewardInfoList) {
    if (info.targetFinishCount == target) return &info;
  }
  return nullptr;
}

// A record without a stored version counts as version 1 and gets the patches; with no record at
// all the current version is assumed, so there is nothing to patch. This default looks at
// `m_SaveData`, which is why DoLoad reads the record before it calls CheckVersion.
int AchievementRewardDataProxy::GetDataVersion() const {
  return Game::GamePrefs::GetInt(GetDataVersionPrefKey(), m_SaveData ? 1 : kDefineVersion);
}

void AchievementRewardDataProxy::Init() {
  InitOriginalConfig();
  InitDisplayConfig();
}

void AchievementRewardDataProxy::InitOriginalConfig() {
  m_originalConfigDic.clear();
  for (const BuiltInGoal& goal : kBuiltInGoals) {
    const auto type = static_cast<OriginalAchievementType>(goal.type);
    m_originalConfigDic[type] = {std::string(TiersOf(goal.type)), std::string(goal.name), std::string(goal.describe),
                                 type};
  }
}

AchievementType AchievementRewardDataProxy::ConvertToAchievementType(OriginalAchievementType type) {
  const int value = static_cast<int>(type);
  if (value >= 1 && value <= 25) return static_cast<AchievementType>(value);
  if (type == OriginalAchievementType::FinishPicture_3) return AchievementType::FinishPicture;
  if (type == OriginalAchievementType::TotalLogin_3) return AchievementType::TotalLogin;
  return AchievementType::Unknown;
}

// Gives null for a goal without an entry or without tiers. "5,1|10,2" becomes tier 0 with target 5
// and reward 1, and tier 1 with target 10 and reward 2. A pair lacking one half is skipped without
// leaving a gap, because `index` is taken from the list's size.
std::shared_ptr<AchievementConfig> AchievementRewardDataProxy::CreateConfig(OriginalAchievementType type) const {
  auto entry = m_originalConfigDic.find(type);
  if (entry == m_originalConfigDic.end() || entry->second.str.empty()) return nullptr;
  const std::vector<std::string_view> pairs = SplitDroppingEmpty(entry->second.str, '|');
  if (pairs.empty()) return nullptr;
  auto config = std::make_shared<AchievementConfig>();
  config->type = ConvertToAchievementType(type);
  config->name = entry->second.name;
  config->describe = entry->second.describe;
  config->prefix = std::string(AchievementTypeName(config->type));
  for (std::string_view pair : pairs) {
    const std::vector<std::string_view> pieces = SplitDroppingEmpty(pair, ',');
    if (pieces.size() < 2) continue;
    AchievementRewardConfig tier;
    tier.index = static_cast<int>(config->rewardConfigList.size());
    tier.targetFinishCount = Game::ParseHelper::TryParseInt(pieces[0], 0);
    tier.rewardCount = Game::ParseHelper::TryParseInt(pieces[1], 0);
    config->rewardConfigList.push_back(tier);
  }
  return config;
}

void AchievementRewardDataProxy::InitDisplayConfig() {
  m_displayConfigList.clear();
  m_configDic.clear();
  for (OriginalAchievementType type : DisplayOrder()) {
    auto config = CreateConfig(type);
    if (!config) {
      engine::LogError("成就配置有错, 创建失败, originType = {}", OriginalTypeName(type));
      continue;
    }
    // Taken from the list's size, so a goal that failed above leaves no hole in the positions. The
    // list and the map share one config object.
    config->index = static_cast<int>(m_displayConfigList.size());
    m_displayConfigList.push_back(config);
    m_configDic.emplace(config->type, config);
  }
}

void AchievementRewardDataProxy::Load() {
  DoLoad();
  m_IsDone = true;
}

void AchievementRewardDataProxy::DoLoad() {
  m_SaveData = EncryptedRecord::Load<AchievementRewardSaveData>(kPrefKey, SavePath(),
                                                                "Parse AchievementRewardSaveData failed: ");
  m_IsVersionUpdate1To2 = false;
  CheckVersion();
  if (m_SaveData) {
    Preprocess();
    // DoPatch only sets a flag for this step, because CheckReward finds goals through
    // `m_rewardDic`, which Preprocess has just rebuilt.
    if (m_IsVersionUpdate1To2) {
      const LevelDataProxy* level = RunningProxy<LevelDataProxy>::Get();
      const int finished = level ? level->GetRecordedPicCount() : 0;
      CheckReward(AchievementType::FinishPicture, finished, true);
    }
  } else {
    CreateNewData();
    Preprocess();
    ProcessNewData();
  }
  ProcessData();
  WriteToFile();
  // The patches above still need these texts. From here on CreateConfig returns null for any goal
  // until InitOriginalConfig runs again; the display configs stay.
  m_originalConfigDic.clear();
}

bool AchievementRewardDataProxy::DoPatch(int, int newVersion, std::string&) {
  if (newVersion == 2) m_IsVersionUpdate1To2 = true;
  if (newVersion == 3) DoPatch2To3();
  return true;
}

// The goals and tiers come from the display configs, so an Init that has not run would leave the
// record without goals.
void AchievementRewardDataProxy::CreateNewData() {
  m_SaveData.emplace();
  for (const auto& config : m_displayConfigList) {
    AchievementReward reward;
    reward.type = config->type;
    for (const AchievementRewardConfig& tier : config->rewardConfigList) {
      reward.rewardInfoList.push_back({tier.targetFinishCount, AchievementRewardStatus::UnFinish});
    }
    m_SaveData->rewardList.push_back(std::move(reward));
  }
  SetDataVersion(kDefineVersion);
  // The version lives among the numeric preferences, which reach the disk only at a full save. Without it on the
  // disk, an app killed before its first full save would take this new record for one from before versions and
  // upgrade it, settling the tiers that wait to be claimed.
  Game::GamePrefs::Save();
  Game::GamePrefs::RealSave();
}

// Positions are valid for the present `rewardList` only, so this has to run again whenever the
// list is replaced.
void AchievementRewardDataProxy::Preprocess() {
  m_rewardDic.clear();
  for (size_t i = 0; i < m_SaveData->rewardList.size(); ++i) m_rewardDic.emplace(m_SaveData->rewardList[i].type, i);
}

// A new record does not always mean a new player. For an existing one the tiers already reached
// are settled without a reward or an event: with targets 1, 5, 10, 25, 50 and 300 and 60 finished
// pictures, the first five become Get and 300 stays open. For a new user, reached tiers become
// claimable.
void AchievementRewardDataProxy::ProcessNewData() {
  const bool canGather = GlobalData::isNewUser;
  const LevelDataProxy* level = RunningProxy<LevelDataProxy>::Get();
  const AchievementDataProxy* counters = RunningProxy<AchievementDataProxy>::Get();
  CheckReward(AchievementType::TotalLogin, GlobalData::activeDayCount.Get(), canGather);
  CheckReward(AchievementType::FinishPicture, level ? level->GetRecordedPicCount() : 0, canGather);
  CheckReward(AchievementType::SavePicture, counters ? counters->GetSavePicCount() : 0, canGather);
  CheckReward(AchievementType::SharePicture, counters ? counters->GetSharePicCount() : 0, canGather);
  CheckReward(AchievementType::UseHint, counters ? counters->GetUseHintTotalCount() : 0, canGather);
  AchievementUtil::ForeachPicMap([&](PictureClassType classType, AchievementType type) {
    CheckReward(type, counters ? counters->GetFinishPicCountByClass(classType) : 0, canGather);
  });
}

// Runs at each Load, because the counters' proxy raises its login run at a start without checking
// the goal. Tiers that ProcessNewData has just settled are no longer UnFinish and so stay as they
// are.
void AchievementRewardDataProxy::ProcessData() {
  const AchievementDataProxy* counters = RunningProxy<AchievementDataProxy>::Get();
  CheckReward(AchievementType::TotalLogin, GlobalData::activeDayCount.Get(), true);
  CheckReward(AchievementType::SerialLogin, counters ? counters->GetMaxSerialLoginDayCount() : 0, true);
}

// Works on `rewardList` directly, since the patches run before Preprocess has filled
// `m_rewardDic`.
void AchievementRewardDataProxy::DoPatch2To3() {
  if (!m_SaveData || m_SaveData->rewardList.empty()) return;
  ReplaceAchievementData(AchievementType::FinishPicture, OriginalAchievementType::FinishPicture_3);
  ReplaceAchievementData(AchievementType::TotalLogin, OriginalAchievementType::TotalLogin_3);
  for (int n = 3; n <= 25; ++n) {
    ReplaceAchievementData(static_cast<AchievementType>(n), static_cast<OriginalAchievementType>(n));
  }
}

// Replaces a goal's tiers with those of the config and derives their states from the saved
// progress alone. With a progress of 30 and targets 10, 25 and 50, the first two become Get,
// paying nothing, and 50 becomes UnFinish. A goal absent from the record is not added.
void AchievementRewardDataProxy::ReplaceAchievementData(AchievementType type, OriginalAchievementType source) {
  auto& list = m_SaveData->rewardList;
  AchievementReward* reward = nullptr;
  for (auto it = list.rbegin(); it != list.rend() && !reward; ++it) {
    if (it->type == type) reward = &*it;
  }
  if (!reward) return;
  auto config = CreateConfig(source);
  // Leaving before the clear keeps the old tiers when no config can be made.
  if (!config) return;
  reward->rewardInfoList.clear();
  for (const AchievementRewardConfig& tier : config->rewardConfigList) {
    const bool reached = reward->finishCount >= tier.targetFinishCount;
    reward->rewardInfoList.push_back(
        {tier.targetFinishCount, reached ? AchievementRewardStatus::Get : AchievementRewardStatus::UnFinish});
  }
}

void AchievementRewardDataProxy::WriteToFile() {
  if (m_SaveData) EncryptedRecord::Save(*m_SaveData, kPrefKey, SavePath());
}

void AchievementRewardDataProxy::DeleteData() {
  CreateNewData();
  // The positions in `m_rewardDic` belonged to the list just replaced.
  Preprocess();
  WriteToFile();
}

// Shared by const queries and by the methods that change tiers, hence the cast. The pointer leads
// into `rewardList` and must not be kept once that list is replaced.
AchievementReward* AchievementRewardDataProxy::FindReward(AchievementType type) const {
  auto found = m_rewardDic.find(type);
  if (!m_SaveData || found == m_rewardDic.end()) return nullptr;
  return const_cast<AchievementReward*>(&m_SaveData->rewardList[found->second]);
}

// `refCount` is the total and replaces the saved progress, even when it is lower. Tiers only move
// away from UnFinish, so a lower total takes nothing back. One call can pass several: with targets
// 5, 10 and 20, a jump from 4 to 12 reaches 5 and 10, and both go out in one event. Nothing is
// written here; storing the record is left to the caller.
void AchievementRewardDataProxy::CheckReward(AchievementType type, int refCount, bool isCanGatherReward) {
  AchievementReward* reward = FindReward(type);
  auto config = m_configDic.find(type);
  if (!reward || config == m_configDic.end()) return;
  reward->finishCount = refCount;
  std::vector<int> reached;
  for (AchievementRewardInfo& info : reward->rewardInfoList) {
    if (info.status != AchievementRewardStatus::UnFinish || info.targetFinishCount > refCount) continue;
    info.status = isCanGatherReward ? AchievementRewardStatus::NoGet : AchievementRewardStatus::Get;
    reached.push_back(info.targetFinishCount);
  }
  // Tiers settled without a claim are not announced.
  if (reached.empty() || !isCanGatherReward) return;
  if (GameResponse::Common::onAchievementRewardStatusChanged.HasHandlers()) {
    auto args = std::make_shared<AchievementRewardStatusChangedArgs>();
    args->config = config->second;
    args->rewardChangedData = std::move(reached);
    GameResponse::Common::onAchievementRewardStatusChanged(args);
  }
}

// Claims the open tiers of one goal together and returns false when there is nothing to pay. It
// walks the config, not the record, because only the config knows the rewards; a saved tier whose
// target is no longer configured is passed over.
bool AchievementRewardDataProxy::GatherReward(AchievementType type) {
  auto config = m_configDic.find(type);
  AchievementReward* reward = FindReward(type);
  if (config == m_configDic.end() || !reward) return false;
  int sum = 0;
  std::vector<int> positions;
  for (const AchievementRewardConfig& tier : config->second->rewardConfigList) {
    AchievementRewardInfo* info = reward->FindRewardInfo(tier.targetFinishCount);
    if (!info || !info->IsCanGather()) continue;
    info->DoGather();
    sum += tier.rewardCount;
    positions.push_back(tier.index);
  }
  if (sum <= 0) return false;
  UserPropDataProxy* props = RunningProxy<UserPropDataProxy>::Get();
  // Read on both sides of the payment so that the event carries the two counts: with 5 hints and
  // tiers paying 1 and 2, it reports 5 and 8.
  const int oldCount = props ? props->HintCount() : 0;
  if (props) props->AddHintCount(sum, PropChangedReason::AchievementReward, true);
  const int newCount = props ? props->HintCount() : 0;
  // Written before the event goes out, so its handlers run after the claim has been handed to
  // storage.
  WriteToFile();
  if (GameResponse::Common::onGatherAchievementReward.HasHandlers()) {
    auto args = std::make_shared<GatherAchievementRewardArgs>();
    args->type = type;
    args->rewardIdList = std::move(positions);
    args->oldCount = oldCount;
    args->newCount = newCount;
    GameResponse::Common::onGatherAchievementReward(args);
  }
  return true;
}

int AchievementRewardDataProxy::GetAchievementProgress(AchievementType type) const {
  const AchievementReward* reward = FindReward(type);
  return reward ? reward->finishCount : 0;
}

const AchievementRewardInfo* AchievementRewardDataProxy::GetAchievementRewardInfo(AchievementType type,
                                                                                  int targetCount) const {
  AchievementReward* reward = FindReward(type);
  return reward ? reward->FindRewardInfo(targetCount) : nullptr;
}

// An unknown goal or target reads as UnFinish, just like a tier not yet reached.
AchievementRewardStatus AchievementRewardDataProxy::GetAchievementRewardStatus(AchievementType type,
                                                                               int targetCount) const {
  const AchievementRewardInfo* info = GetAchievementRewardInfo(type, targetCount);
  return info ? info->status : AchievementRewardStatus::UnFinish;
}

// Walks the config's tiers as GatherReward does, so a saved tier that could not be paid there does
// not show up as claimable here.
bool AchievementRewardDataProxy::IsHaveRewardCanGather(AchievementType type) const {
  auto config = m_configDic.find(type);
  AchievementReward* reward = FindReward(type);
  if (config == m_configDic.end() || !reward) return false;
  for (const AchievementRewardConfig& tier : config->second->rewardConfigList) {
    const AchievementRewardInfo* info = reward->FindRewardInfo(tier.targetFinishCount);
    if (info && info->IsCanGather()) return true;
  }
  return false;
}

bool AchievementRewardDataProxy::IsHaveRewardCanGather() const {
  for (const auto& config : m_displayConfigList) {
    if (IsHaveRewardCanGather(config->type)) return true;
  }
  return false;
}

}  // namespace Tessary::FD
