/*
 * Keeps the Easter record in step with the clock and the server's switch, and tells listeners when
 * it changes. Load reads the stored record and runs a full check, which creates, opens or closes
 * the activity, asks for its package and refreshes the levels. After that, Tick looks at the
 * levels about once a second, while config and new-day events repeat the full check. Levels and
 * gifts move through setters that refuse skipped steps, and unlocking a level can make a gift
 * claimable.
 */
#include "activities/easter/easter_activity_data_proxy.h"

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/time/time_manager.h"
#include "data/paths/path_define.h"
#include "device/packages/ya_game_loader.h"
#include "net/config/server_config_helper.h"

namespace Tessary::FD {

using Level = EasterActivityLevelStatus;
using Gift = EasterActivityGiftStatus;

YTime::DateTime EasterActivityDataProxy::startTime() { return *YTime::DateTime::FromParts(2024, 3, 25); }

YTime::DateTime EasterActivityDataProxy::endTime() { return *YTime::DateTime::FromParts(2024, 3, 31, 23, 59, 59); }

EasterActivityDataProxy::~EasterActivityDataProxy() {
  if (!m_subscribed) return;
  GameResponse::Common::onRefreshNetGlobalConfig.Remove(this, &EasterActivityDataProxy::OnRefreshNetGlobalConfig);
  GameResponse::Common::onEnterTomorrow.Remove(this, &EasterActivityDataProxy::OnEnterTomorrow);
}

void EasterActivityDataProxy::Init() {
  // A second call would otherwise register both handlers twice.
  if (m_subscribed) return;
  m_subscribed = true;
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &EasterActivityDataProxy::OnRefreshNetGlobalConfig);
  GameResponse::Common::onEnterTomorrow.Add(this, &EasterActivityDataProxy::OnEnterTomorrow);
}

void EasterActivityDataProxy::Load() {
  LoadFromFile();
  TotalCheck();
  // Set last, because Tick and both event handlers wait for IsDone() and must not work on a record
  // that is still being read.
  m_IsDone = true;
}

void EasterActivityDataProxy::LoadFromFile() {
  auto record = LoadObjFromArchiveData<EasterActivitySaveData>({}, PathDefine::GetNetConfigPath(fileKey), true);
  if (record) m_SaveData = std::move(*record);  // a record already held stays when the file gives none
}

void EasterActivityDataProxy::WriteToFile() {
  SaveObjToArchiveData(m_SaveData, PathDefine::GetNetConfigPath(fileKey), true);
}

// Both ends count, so the week is still open at 23:59:59 on its last day.
bool EasterActivityDataProxy::CheckTime(YTime::DateTime now) { return startTime() <= now && now <= endTime(); }

void EasterActivityDataProxy::OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>&) {
  if (IsDone()) TotalCheck();
}

void EasterActivityDataProxy::OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>&) {
  if (IsDone()) TotalCheck();
}

void EasterActivityDataProxy::TotalCheck() {
  const YTime::DateTime now = Game::TimeManager::Now();
  bool changed = false;
  auto& activity = m_SaveData.easterActivityData;
  // The server's switch and the dates must both agree; either one alone closes the activity.
  if (ServerConfigHelper::IsOpenEasterActivity() && CheckTime(now)) {
    if (activity) {
      // Reopening only flips the flag, so levels, gifts and eggs keep their progress. An activity
      // that was already open does not count as a change.
      changed = !activity->IsOpne;
      activity->IsOpne = true;
    } else {
      EasterActivityData fresh;
      fresh.IsOpne = true;
      fresh.needShowRedTip = true;
      fresh.startDt = startTime();
      fresh.endDt = endTime();
      for (int i = 1; i <= kLevelCount; ++i) {
        const bool first = i == 1;
        // The first gift starts as Received because its level is unlocked from the start and its
        // reward is empty, so it is not offered for claiming.
        fresh.giftInfos.emplace_back(i, first ? Gift::Received : Gift::None);
        // Each level opens a day after the one before, counted from the player's first meeting with the week.
        fresh.levelDatas.emplace_back(i, now.AddDays(i - 1), first ? Level::unlocked : Level::locked);
      }
      activity = std::move(fresh);
      changed = true;
    }
  } else if (activity && activity->IsOpne) {
    // Closing keeps the record, so GeEasterActivityData still returns it while
    // GetValidEasterActivityData gives null.
    activity->IsOpne = false;
    changed = true;
  }
  // Until the package has arrived, each full check of an open activity asks for it again.
  if (activity && activity->IsOpne && !m_IsAssetExist) {
    engine::Ref<engine::Object> self(this);
    YAGameLoader::Instance()->InitLoader(
        GameYAPackage::Easter,
        [self](bool success) {
          if (auto* proxy = static_cast<EasterActivityDataProxy*>(self.Get())) proxy->OnAssetLoadFinish(success);
        },
        nullptr);
  }
  // This comes after the opening above because the refresh ignores a closed activity. It sends no
  // level event, as the general event below already covers the change.
  if (CheckToRefreshLevel(false)) changed = true;
  if (changed) RaiseDataChanged();
}

void EasterActivityDataProxy::OnAssetLoadFinish(bool success) {
  if (!success) return;  // the activity stays hidden until the next full check asks again
  // From here on GetValidEasterActivityData can return the record, so listeners are told to look
  // again.
  m_IsAssetExist = true;
  RaiseDataChanged();
}

bool EasterActivityDataProxy::CheckToRefreshLevel(bool sendMsg) {
  // Reset before the early return, so that Tick waits a full interval again even when there is no
  // open activity.
  m_LastCheckTime = 0;
  auto& activity = m_SaveData.easterActivityData;
  if (!activity || !activity->IsOpne) return false;
  const YTime::DateTime now = Game::TimeManager::Now();
  std::vector<int> moved;
  for (EasterActivityLevelData& level : activity->levelDatas) {
    // A level whose time equals now is due. Levels past locked are skipped, so each one is moved
    // and reported once.
    if (level.status != Level::locked || level.unlockDt > now) continue;
    level.status = Level::canUnlock;
    moved.push_back(level.id);
  }
  if (!moved.empty() && sendMsg) RaiseLevelChanged(Level::locked, Level::canUnlock, moved);
  return !moved.empty();
}

void EasterActivityDataProxy::Tick(float deltaTime) {
  if (!IsDone()) return;
  m_LastCheckTime += deltaTime;
  // The check itself resets the counter and drops the excess: frames of 0.4 seconds trigger it at
  // 1.2, and counting restarts at 0.
  if (m_LastCheckTime >= kCheckSeconds) CheckToRefreshLevel(true);
  // The time is kept in the stored record, so seconds not yet reported are written along with it.
  if (InActivity && m_SaveData.easterActivityData) m_SaveData.easterActivityData->gameTime += deltaTime;
}

EasterActivityData* EasterActivityDataProxy::GeEasterActivityData() {
  return m_SaveData.easterActivityData ? &*m_SaveData.easterActivityData : nullptr;
}

EasterActivityData* EasterActivityDataProxy::GetValidEasterActivityData() {
  EasterActivityData* activity = GeEasterActivityData();
  return m_IsAssetExist && activity && activity->IsOpne ? activity : nullptr;
}

bool EasterActivityDataProxy::SetEasterAcitityLevelStatus(int id, EasterActivityLevelStatus status) {
  EasterActivityData* activity = GeEasterActivityData();
  EasterActivityLevelData* level = activity ? activity->GetLevelData(id) : nullptr;
  if (!level) return false;
  // From canUnlock (1), unlocked (2) is accepted and finished (3) refused. Repeating the current
  // status is refused too, so a second call raises no event.
  if (static_cast<int>(status) != static_cast<int>(level->status) + 1) return false;
  const Level from = level->status;
  level->status = status;
  // Level listeners run before the gifts are updated below; the gift change is announced by its
  // own event.
  RaiseLevelChanged(from, status, {id});
  if (status == Level::unlocked) CheckSetGiftStatusWhenLevelUnlock();
  return true;
}

void EasterActivityDataProxy::CheckSetGiftStatusWhenLevelUnlock() {
  EasterActivityData* activity = GeEasterActivityData();
  if (!activity) return;
  const int unlocked = activity->GetUnlockLevelCount();
  bool changed = false;
  for (EasterActivityGiftInfo& gift : activity->giftInfos) {
    // The id is compared with the number of unlocked levels, not with a level's id. If levels 1
    // and 4 are unlocked the count is 2, so gift 2 becomes claimable.
    if (gift.id > unlocked || gift.status != Gift::None) continue;
    gift.status = Gift::CanReceive;
    changed = true;
  }
  if (changed) RaiseGiftChanged();
}

bool EasterActivityDataProxy::SetEasterAcitityGiftStatus(int id, EasterActivityGiftStatus status) {
  EasterActivityData* activity = GeEasterActivityData();
  EasterActivityGiftInfo* gift = activity ? activity->GetGiftInfo(id) : nullptr;
  if (!gift) return false;
  // Callers can rely on the result: only the first move from CanReceive to Received returns true.
  if (static_cast<int>(status) != static_cast<int>(gift->status) + 1) return false;
  gift->status = status;
  RaiseGiftChanged();
  return true;
}

bool EasterActivityDataProxy::SetAllLevelStatusToCanUnlock() {
  EasterActivityData* activity = GeEasterActivityData();
  if (!activity) return false;
  std::vector<int> moved;
  for (EasterActivityLevelData& level : activity->levelDatas) {
    // Ignores unlockDt, unlike the timed check, and leaves levels that are already further on
    // untouched.
    if (level.status != Level::locked) continue;
    level.status = Level::canUnlock;
    moved.push_back(level.id);
  }
  if (moved.empty()) return false;
  RaiseLevelChanged(Level::locked, Level::canUnlock, moved);
  return true;
}

bool EasterActivityDataProxy::ResetEasterActivityNeedRedTip() {
  EasterActivityData* activity = GeEasterActivityData();
  // False means the mark was already cleared or there is no record, and no event goes out.
  if (!activity || !activity->needShowRedTip) return false;
  activity->needShowRedTip = false;
  RaiseDataChanged();
  return true;
}

float EasterActivityDataProxy::SetOutActivityAndGetTime() {
  InActivity = false;
  EasterActivityData* activity = GeEasterActivityData();
  // -1 tells a missing record apart from a visit of zero seconds.
  if (!activity) return -1;
  const float seconds = activity->gameTime;
  activity->gameTime = 0;
  return seconds;
}

void EasterActivityDataProxy::AddEasterActivityShowRecord() {
  if (EasterActivityData* activity = GeEasterActivityData()) activity->AddShowRecord(Game::TimeManager::Now());
}

void EasterActivityDataProxy::RaiseDataChanged() {
  if (GameResponse::Data::onEasterActivityDataChanged.HasHandlers()) {
    GameResponse::Data::onEasterActivityDataChanged(std::make_shared<EasterActivityDataChangedArgs>());
  }
}

void EasterActivityDataProxy::RaiseGiftChanged() {
  if (GameResponse::Data::onEasterActivityGiftChanged.HasHandlers()) {
    GameResponse::Data::onEasterActivityGiftChanged(std::make_shared<EasterActivityGiftChangedArgs>());
  }
}

void EasterActivityDataProxy::RaiseLevelChanged(EasterActivityLevelStatus from, EasterActivityLevelStatus to,
                                                const std::vector<int>& ids) {
  // With nobody listening, the arguments are not built. Otherwise one event carries all the ids
  // that made the same move.
  if (!GameResponse::Data::onEasterActivityLevelChanged.HasHandlers()) return;
  auto args = std::make_shared<EasterActivityLevelChangedArgs>(from, to);
  for (int id : ids) args->AddID(id);
  GameResponse::Data::onEasterActivityLevelChanged(args);
}

}  // namespace Tessary::FD
