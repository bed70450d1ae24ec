/*
 * Keeps the saved activity in memory and moves it on when the record loads, when an event arrives
 * (server config, a new day, a finished picture) or when a caller acts. Init subscribes to the
 * events; m_IsDone holds back the config and day handlers until Load has run. Loading and a new
 * day share one order: reset the tasks, open due levels, then mark tasks already earned. A won or
 * opened level, a prop or a task is changed, written and then announced through TidyResponse.
 * Package and picture readiness is found anew in each run.
 */
#include "activities/tidy/tidy_activity_data_proxy.h"

#include <algorithm>

#include "activities/tidy/tidy_activity_pic_config_loader.h"
#include "activities/tidy/tidy_activity_statistics_ctrl.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/paint_args.h"
#include "common/events/tidy_response.h"
#include "common/global/global_data.h"
#include "common/time/time_manager.h"
#include "common/util/game_util.h"
#include "data/catalogue/picture_catalogue.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "data/records/pic_data.h"
#include "device/packages/ya_game_loader.h"
#include "net/avatars/net_avatar_frame_data_proxy.h"
#include "net/config/server_config_helper.h"

namespace Tessary::FD {

namespace {

constexpr auto kOneSecond = YTime::TimeSpan::FromSeconds(1);

}  // namespace

TidyActivityDataProxy::~TidyActivityDataProxy() = default;

void TidyActivityDataProxy::Init() {
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &TidyActivityDataProxy::OnRefreshNetGlobalConfig);
  GameResponse::Common::onEnterTomorrow.Add(this, &TidyActivityDataProxy::OnEnterTomorrow);
  GameResponse::Paint::onFinishAllPaint.Add(this, &TidyActivityDataProxy::OnFinishAllPaint);
  if (engine::Ref<TidyActivityPicConfigLoader> loader = TidyActivityPicConfigLoader::Instance()) {
    loader->onPicConfigLoadSuccess.Add(this, &TidyActivityDataProxy::OnPicConfigLoadSuccess);
  }
}

void TidyActivityDataProxy::Load() {
  LoadFromFile();
  // The server config may already be here, so creation is tried at once; if it is not,
  // OnRefreshNetGlobalConfig tries again when it comes.
  TryToCreatType1Activity();
  m_IsDone = true;
}

void TidyActivityDataProxy::LoadFromFile() {
  auto record = LoadObjFromArchiveData<TidyActivitySaveData>({}, PathDefine::GetPlayerSavePath(kFileName), true);
  // With no record to read, the default one has hasCreatTidyActivity false, so an activity can
  // still be created.
  saveData = record ? std::move(*record) : TidyActivitySaveData{};
  if (!saveData.tidyActivity) return;
  const YTime::DateTime now = Game::TimeManager::Now();
  // Only an activity whose last day is over goes for good. A clock that reads earlier than the start (a wrong
  // device date before the server's time arrives) keeps the record; the time check hides it meanwhile.
  if (saveData.tidyActivity->HasEnded(now)) {
    // Only the activity goes. hasCreatTidyActivity stays set in the record and keeps
    // TryToCreatType1Activity from starting another.
    saveData.tidyActivity.reset();
    return;
  }
  if (!saveData.tidyActivity->CheckTime(now)) return;
  TidyTaskData& tasks = saveData.tidyActivity->tidyTaskData;
  // The reset has to precede CheckToUpdateTaskStatus. That call marks openApp and stamps
  // finish_OpenAppTime with today, so a reset after it would wipe the mark while the stamp kept
  // the task from being marked again that day.
  if (!GameUtil::IsSameDay(tasks.taskTime, now)) {
    tasks.taskTime = now;
    tasks.Reset();
  }
  TryToLoadAssetData();
  CheckToUnlockLevel();
  CheckToUpdateTaskStatus();
}

void TidyActivityDataProxy::WriteToFile() {
  SaveObjToArchiveData(saveData, PathDefine::GetPlayerSavePath(kFileName), true);
}

// Each failed condition just returns, leaving the flag unset, so the next config refresh or new
// day can try again. Once all hold, the activity and the flag go to the file in the same write.
void TidyActivityDataProxy::TryToCreatType1Activity() {
  if (saveData.tidyActivity || saveData.hasCreatTidyActivity) return;
  if (GlobalData::retentionDayCount.Get() < kMinRetentionDay) return;
  if (!ServerConfigHelper::IsReceivedConfig()) return;
  const int abValue = ServerConfigHelper::Gettest_Interior_ActivityAbCTest();
  // Below 1 the player gets no activity, 1 selects the day variant, and 2 or more the key variant.
  if (abValue < 1) return;
  CreatTidyActivity(abValue == 1 ? TidyActivityAbType::unlockByDay : TidyActivityAbType::unlockByKeys);
  saveData.hasCreatTidyActivity = true;
  TryToLoadAssetData();
  // A new activity is brought up to date before it is written: in the day variant level 0 is due
  // today and opens here, and in the key variant openApp is marked finished by the call after it.
  CheckToUnlockLevel();
  CheckToUpdateTaskStatus();
  WriteToFile();
  RaiseInfoChanged();
}

void TidyActivityDataProxy::CreatTidyActivity(TidyActivityAbType abType) {
  const YTime::DateTime today = Game::TimeManager::Today();
  TidyActivityInfo info;
  info.id = TidyActivityInfo::kActivityId;
  info.abType = abType;
  info.start = today;
  // Ten days less one second: started at midnight of day 1, it ends at 23:59:59 of day 10. Without
  // the second, the end would fall on day 11, and CheckTime, which compares whole days, would let
  // that day in too.
  info.end = today + YTime::TimeSpan::FromDays(TidyActivityInfo::kDurationDays) - kOneSecond;
  for (int id = 0; id < TidyActivityInfo::kLevelCount; ++id) {
    LevelInfo level;
    level.levleId = id;
    level.status = LevelStatus::locked;
    if (abType == TidyActivityAbType::unlockByDay) {
      // Level 0 is due on the first day and level 5 five days later, the sixth day, which leaves
      // four more days to play it.
      level.unlockTime = today + YTime::TimeSpan::FromDays(id);
    } else if (id == 0) {
      level.status = LevelStatus::unlock;
    }
    info.levelInfos.push_back(level);
  }
  info.keyCount = 0;
  info.hintCount = kStartHintCount;
  // A default TidyTaskData has no video rewards left, so SetFinishTask would refuse that task;
  // Reset supplies the day's three.
  if (abType == TidyActivityAbType::unlockByKeys) {
    info.tidyTaskData = TidyTaskData{};
    info.tidyTaskData.taskTime = today;
    info.tidyTaskData.Reset();
  }
  saveData.tidyActivity = std::move(info);
}

// The pointer leads into saveData, so it must not be kept across a reload or anything else that
// replaces or drops the activity.
TidyActivityInfo* TidyActivityDataProxy::RunningActivity() {
  TidyActivityInfo* info = saveData.tidyActivity ? &*saveData.tidyActivity : nullptr;
  return info && info->CheckTime(Game::TimeManager::Now()) ? info : nullptr;
}

void TidyActivityDataProxy::OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>&) {
  if (m_IsDone) TryToCreatType1Activity();
}

void TidyActivityDataProxy::ResetTasks() {
  TidyTaskData& tasks = saveData.tidyActivity->tidyTaskData;
  tasks.taskTime = Game::TimeManager::Now();
  tasks.Reset();
}

// Handles the day changing while the game runs. Without an activity the new day may be the one
// that meets the retention minimum, so creation is tried. After the last day nothing is reset or
// opened, but listeners are still told, since the activity may just have passed its end.
void TidyActivityDataProxy::OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>&) {
  if (!m_IsDone) return;
  if (!saveData.tidyActivity) {
    TryToCreatType1Activity();
    return;
  }
  if (RunningActivity()) {
    ResetTasks();
    CheckToUnlockLevel();
    // Runs after ResetTasks so that the new day's openApp is marked finished even though the
    // player never left the game.
    CheckToUpdateTaskStatus();
  }
  RaiseInfoChanged();
}

void TidyActivityDataProxy::OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>& args) {
  if (!args || args->picNameID.empty()) return;
  std::shared_ptr<IPicData> picture = PictureCatalogue::Current().GetGenericPicData(args->picNameID);
  if (!picture || picture->GetPicDataType() != PicDataType::Daily) return;
  saveData.lastFinishDailyTime = Game::TimeManager::Now();
  // The time above is kept even with no activity running; only the task update depends on one.
  // RunningActivity comes first so that a task outside the activity's dates is left alone.
  const bool taskChanged = RunningActivity() && CheckToUpdateTaskStatus();
  // Before the load the record in memory is still empty, and would be written over the file.
  if (m_IsDone) WriteToFile();
  if (taskChanged) RaiseTaskChanged();
}

bool TidyActivityDataProxy::CheckToUnlockLevel() {
  TidyActivityInfo* info = saveData.tidyActivity ? &*saveData.tidyActivity : nullptr;
  if (!info || info->abType != TidyActivityAbType::unlockByDay) return false;
  const YTime::DateTime now = Game::TimeManager::Now();
  bool changed = false;
  for (LevelInfo& level : info->levelInfos) {
    // A negative result means the level's day is still ahead. After some days away several levels
    // can open in one pass, and those already open or finished keep their status.
    if (level.status != LevelStatus::locked || GameUtil::CompareDay(level.unlockTime, now) < 0) continue;
    level.status = LevelStatus::unlock;
    level.showRedTip = true;
    changed = true;
  }
  return changed;
}

// Marks the two tasks that are earned without a claim of their own, by comparing a stamp of the
// last day counted with the day of the event. Each stamp moves forward with its mark, so one day's
// event cannot earn the task twice.
bool TidyActivityDataProxy::CheckToUpdateTaskStatus() {
  TidyActivityInfo* info = saveData.tidyActivity ? &*saveData.tidyActivity : nullptr;
  if (!info || info->abType != TidyActivityAbType::unlockByKeys) return false;
  TidyTaskData& tasks = info->tidyTaskData;
  const YTime::DateTime now = Game::TimeManager::Now();
  bool changed = false;
  // If the stamp is day 3 and the last daily picture was finished on day 4, CompareDay gives 1 and
  // the task is earned; a second picture on day 4 gives 0. A player who has never finished one has
  // two default times, which also give 0.
  if (tasks.finishDaily == TaskStatus::notFinish &&
      GameUtil::CompareDay(info->finish_DailyPicTime, saveData.lastFinishDailyTime) == 1) {
    info->finish_DailyPicTime = saveData.lastFinishDailyTime;
    tasks.finishDaily = TaskStatus::finished;
    changed = true;
  }
  if (tasks.openApp == TaskStatus::notFinish && GameUtil::CompareDay(info->finish_OpenAppTime, now) == 1) {
    info->finish_OpenAppTime = now;
    tasks.openApp = TaskStatus::finished;
    changed = true;
  }
  return changed;
}

TidyTaskData* TidyActivityDataProxy::GetTidyTaskData() {
  return saveData.tidyActivity ? &saveData.tidyActivity->tidyTaskData : nullptr;
}

bool TidyActivityDataProxy::SetTaskFinished(TidyTaskType type) {
  TidyTaskData* tasks = GetTidyTaskData();
  if (!tasks || !tasks->SetFinishTask(type)) return false;
  WriteToFile();
  RaiseTaskChanged();
  return true;
}

// A full day earns 1 + 3 + 3 × 1 = 7 keys, the video task paying three times. The five levels
// locked at the start of the key variant cost 5 × 5 = 25 keys, so four full days, 28 keys, open
// them all.
int TidyActivityDataProxy::GetTaskRewardKeyCount(TidyTaskType type) {
  switch (type) {
    case TidyTaskType::openApp:
      return 1;
    case TidyTaskType::finishDaily:
      return 3;
    case TidyTaskType::watchAd:
      return 1;
  }
  return 0;
}

bool TidyActivityDataProxy::ClaimTask(TidyTaskType type) {
  TidyTaskData* tasks = GetTidyTaskData();
  if (!tasks || !tasks->ClaimTask(type)) return false;
  // The task has already left finished, so a repeated claim stops above and pays nothing. AddProp
  // writes the whole record, which puts the claim and its keys in the file together.
  const bool added = AddProp(TidyPorpType::tidyKey, GetTaskRewardKeyCount(type));
  RaiseTaskChanged();
  TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(
      TidyActivityStatisticsCtrl::Action::get_keys, GetTidyActivityInfo(false, false),
      TidyActivityStatisticsCtrl::GetTaskObjStr(type), std::string{});
  return added;
}

bool TidyActivityDataProxy::AddProp(TidyPorpType type, int count) {
  if (!saveData.tidyActivity) return false;
  int* total = type == TidyPorpType::tidyKey    ? &saveData.tidyActivity->keyCount
               : type == TidyPorpType::tidyHint ? &saveData.tidyActivity->hintCount
                                                : nullptr;
  if (!total) return false;
  const int old = *total;
  const int updated = old + count;
  // Taking 5 keys from 4 gives -1 and changes nothing; taking 5 from 5 gives 0 and goes through. A
  // caller can therefore use the result as its check that the player could pay.
  if (updated < 0) return false;
  *total = updated;
  WriteToFile();
  if (TidyResponse::OnTidyActivityPropChanged.HasHandlers()) {
    auto args = std::make_shared<TidyActivityPropChangedArgs>();
    args->type = type;
    args->old = old;
    args->new_ = updated;
    // Raised after the write, so handlers that read the total see the value already stored.
    TidyResponse::OnTidyActivityPropChanged(args);
  }
  return true;
}

int TidyActivityDataProxy::GetPropCount(TidyPorpType type) {
  if (!saveData.tidyActivity) return 0;
  switch (type) {
    case TidyPorpType::tidyKey:
      return saveData.tidyActivity->keyCount;
    case TidyPorpType::tidyHint:
      return saveData.tidyActivity->hintCount;
  }
  return 0;
}

// Searches by id instead of indexing, so an id outside the list gives null. The pointer leads into
// the saved list, and changes made through it reach the file with the next WriteToFile.
LevelInfo* TidyActivityDataProxy::GetLevel(int levelId) {
  if (!saveData.tidyActivity) return nullptr;
  auto& levels = saveData.tidyActivity->levelInfos;
  auto it = std::find_if(levels.begin(), levels.end(), [levelId](const LevelInfo& l) { return l.levleId == levelId; });
  return it == levels.end() ? nullptr : &*it;
}

LevelInfo* TidyActivityDataProxy::GetCanUnlockByKeyLevel() {
  if (!saveData.tidyActivity) return nullptr;
  auto& levels = saveData.tidyActivity->levelInfos;
  // The list is built in id order, so with levels 0 to 2 open this finds level 3; null means that
  // none is locked.
  auto it =
      std::find_if(levels.begin(), levels.end(), [](const LevelInfo& l) { return l.status == LevelStatus::locked; });
  return it == levels.end() ? nullptr : &*it;
}

// Takes any locked level in either variant: choosing the level and paying for it are the caller's
// part. A level already open returns false, so the caller can tell that nothing was opened.
bool TidyActivityDataProxy::UnlockLevelByKey(int levelId) {
  LevelInfo* level = GetLevel(levelId);
  if (!level || level->status != LevelStatus::locked) return false;
  level->status = LevelStatus::unlock;
  WriteToFile();
  RaiseInfoChanged();
  return true;
}

bool TidyActivityDataProxy::FinishLevel(int levelId) {
  LevelInfo* level = GetLevel(levelId);
  if (!level || level->status == LevelStatus::locked) return false;
  // A finished level may be won again: its status stays the same and finishCount grows.
  level->status = LevelStatus::finish;
  ++level->finishCount;
  // Needs the new status set above, and comes before the write so that allFinish is stored along
  // with the winning level.
  CheckIsAllFinish();
  WriteToFile();
  RaiseInfoChanged();
  return true;
}

// Expects an activity to exist; FinishLevel ensures that by finding a level first. allFinish never
// goes back to false here, so replaying levels does not record the finish with the avatar frames
// again.
void TidyActivityDataProxy::CheckIsAllFinish() {
  TidyActivityInfo& info = *saveData.tidyActivity;
  if (info.allFinish || info.levelInfos.empty()) return;
  const bool all = std::all_of(info.levelInfos.begin(), info.levelInfos.end(),
                               [](const LevelInfo& l) { return l.status == LevelStatus::finish; });
  if (!all) return;
  info.allFinish = true;
  // The frame's record is written with ours: an activity kept as finished never reports its finish again.
  if (NetAvatarFrameDataProxy* frames = RunningProxy<NetAvatarFrameDataProxy>::Get()) {
    frames->AddActivityFinishRecord(info.id);
    frames->WriteToFile();
  }
}

void TidyActivityDataProxy::ClearAllLevelRedTip() {
  if (!saveData.tidyActivity) return;
  bool cleared = false;
  for (LevelInfo& level : saveData.tidyActivity->levelInfos) {
    // Remembers whether any tip was showing before it is cleared, so a call with nothing to clear
    // raises no event.
    cleared = cleared || level.showRedTip;
    level.showRedTip = false;
  }
  if (cleared) RaiseInfoChanged();
}

bool TidyActivityDataProxy::UnlockLevelHelp(int levelId) {
  LevelInfo* level = GetLevel(levelId);
  if (!level || level->unlockHelp) return false;
  level->unlockHelp = true;
  WriteToFile();
  return true;
}

bool TidyActivityDataProxy::LevelIsUnlockHelp(int levelId) {
  const LevelInfo* level = GetLevel(levelId);
  return level && level->unlockHelp;
}

// Starts whatever this run still lacks, the package and the picture records, independently of each
// other. Both finish later through their own callbacks, and GetTidyActivityInfo with checkAsset
// gives null until both flags are set.
void TidyActivityDataProxy::TryToLoadAssetData() {
  TidyActivityInfo* info = RunningActivity();
  if (!info) return;
  if (!info->assetExist()) {
    engine::Ref<engine::Object> self(this);
    if (engine::Ref<YAGameLoader> loader = YAGameLoader::Instance()) {
      loader->InitLoader(
          GameYAPackage::YA_STORAGEGAME,
          [self](bool success) {
            // The load may end much later, so the callback goes through the reference and does
            // nothing if Get gives null.
            if (auto* proxy = static_cast<TidyActivityDataProxy*>(self.Get())) proxy->OnAssetLoadFinish(success);
          },
          [](float) {});
    }
  }
  // The list is shared with the loader, which removes names from it in place, so the flag is set
  // from it before it is handed over.
  auto missing = std::make_shared<std::vector<std::string>>(info->GetNotExistConfigPics());
  info->SetPicConfigExist(missing->empty());
  if (!missing->empty()) {
    if (engine::Ref<TidyActivityPicConfigLoader> loader = TidyActivityPicConfigLoader::Instance()) {
      loader->LoadPicConfig(missing);
    }
  }
}

void TidyActivityDataProxy::OnAssetLoadFinish(bool success) {
  if (!success || !saveData.tidyActivity) return;
  saveData.tidyActivity->SetAssetExist(true);
  RaiseInfoChanged();
}

void TidyActivityDataProxy::OnPicConfigLoadSuccess(const std::vector<std::string>& picNames) {
  if (picNames.empty() || !saveData.tidyActivity) return;
  TidyActivityInfo& info = *saveData.tidyActivity;
  // The names passed in do not prove that the set is complete, so the catalogue is asked again for
  // every level. While one is still absent the flag stays false and a later batch can complete it.
  if (info.picConfigExist() || !info.GetNotExistConfigPics().empty()) return;
  info.SetPicConfigExist(true);
  RaiseInfoChanged();
}

TidyActivityInfo* TidyActivityDataProxy::GetTidyActivityInfo(bool checkTime, bool checkAsset) {
  if (!saveData.tidyActivity) return nullptr;
  TidyActivityInfo* info = &*saveData.tidyActivity;
  if (checkTime && !info->CheckTime(Game::TimeManager::Now())) return nullptr;
  if (checkAsset && (!info->picConfigExist() || !info->assetExist())) return nullptr;
  return info;
}

void TidyActivityDataProxy::RaiseInfoChanged() {
  if (TidyResponse::OnTidyActivityInfoChanged.HasHandlers()) {
    TidyResponse::OnTidyActivityInfoChanged(std::make_shared<TidyActivityInfoChangedArgs>());
  }
}

void TidyActivityDataProxy::RaiseTaskChanged() {
  if (TidyResponse::OnTidyActivityTaskChanged.HasHandlers()) {
    TidyResponse::OnTidyActivityTaskChanged(std::make_shared<TidyActivityTaskChangedArgs>());
  }
}

}  // namespace Tessary::FD
