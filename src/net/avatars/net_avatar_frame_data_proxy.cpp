/*
 * Combines a stored record, the server's frame configurations and the player's progress into the
 * set of unlocked avatar frames. Load restores the record and builds a lookup by id;
 * configurations arriving by event renew both the lookup and the stored list. An unlock check
 * walks the current display order, tests the frames still locked and raises one event for the
 * whole pass. Changes stay in memory until WriteToFile is called.
 */
#include "net/avatars/net_avatar_frame_data_proxy.h"

#include <algorithm>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/game_response_paint.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/global/global_data.h"
#include "data/paths/path_define.h"
#include "data/records/player_pictures.h"
#include "data/records/temp_picture_records.h"
#include "engine/core/log.h"
#include "net/api/load_type.h"
#include "net/api/net_config_data_loader.h"
#include "net/api/request_until_answered.h"
#include "net/records/temp_config_records.h"

namespace Tessary::FD {
namespace {

using NetLoad = GameResponse::NetLoad;

bool Contains(const std::vector<std::string>& list, std::string_view id) {
  return std::find(list.begin(), list.end(), id) != list.end();
}

}  // namespace

NetAvatarFrameDataProxy::~NetAvatarFrameDataProxy() = default;

void NetAvatarFrameDataProxy::Init() {
  NetLoad::onFinishLoadAvatarConfig.Add(this, &NetAvatarFrameDataProxy::OnFinishLoadAvatarConfig);
  GameResponse::Common::onDataInitFinish.Add(this, &NetAvatarFrameDataProxy::OnDataInitFinish);
  GameResponse::Common::onEnterTomorrow.Add(this, &NetAvatarFrameDataProxy::OnEnterTomorrow);
  GameResponse::Paint::onFinishAllPaint.Add(this, &NetAvatarFrameDataProxy::OnFinishAllPaint);
  GameResponse::Data::onMyPictureSyncFinish.Add(this, &NetAvatarFrameDataProxy::OnMyPictureSyncFinish);
}

void NetAvatarFrameDataProxy::Load() {
  auto record = LoadObjFromArchiveData<AvatarFrameSaveData>({}, PathDefine::GetNetConfigPath(kFileName), false);
  if (record) {
    record->CheckVersion();
    m_SaveData = std::move(*record);
  } else {
    m_SaveData = AvatarFrameSaveData();
  }
  // The stored order serves until the server sends one in this run; GetAvatarIdList makes that
  // choice.
  local_avatarIdList = m_SaveData.avatarIdList;
  m_dicConfig.clear();
  for (const AvatarFrameConfig& config : m_SaveData.configList) {
    // Configurations without an id cannot be looked up and are left out; of two with the same id,
    // the later one wins.
    if (!config.uuid.empty()) m_dicConfig.insert_or_assign(config.uuid, config);
  }
  // Needs the order and the lookup filled above, so it comes after them.
  CheckAllConfigForUnlock();
  m_IsDone = true;
}

void NetAvatarFrameDataProxy::WriteToFile() {
  // When no order arrived in this run, the stored one is kept, so a run without network does not
  // erase it.
  if (!net_avatarIdList.empty()) m_SaveData.avatarIdList = net_avatarIdList;
  SaveObjToArchiveData(m_SaveData, PathDefine::GetNetConfigPath(kFileName), false);
}

// Gives the server's order if there is one, else the stored one, else nullptr. The pointer refers
// to a member, so the list behind it changes with the next server answer.
const std::vector<std::string>* NetAvatarFrameDataProxy::GetAvatarIdList() const {
  if (!net_avatarIdList.empty()) return &net_avatarIdList;
  if (!local_avatarIdList.empty()) return &local_avatarIdList;
  return nullptr;
}

const AvatarFrameConfig* NetAvatarFrameDataProxy::GetAvatarConfig(std::string_view id) const {
  if (id.empty()) return nullptr;
  auto it = m_dicConfig.find(id);
  return it == m_dicConfig.end() ? nullptr : &it->second;
}

bool NetAvatarFrameDataProxy::GetAvatarIsUnlock(std::string_view id) const {
  return Contains(m_SaveData.unlockAvatarIds, id);
}

void NetAvatarFrameDataProxy::SetCurrentAvatar(const std::string& id) {
  if (m_SaveData.useAvatarId == id) return;
  m_SaveData.useAvatarId = id;
  if (GameResponse::Data::onUserAvatarFrameChanged.HasHandlers()) {
    GameResponse::Data::onUserAvatarFrameChanged(std::make_shared<UserAvatarFrameChangedArgs>());
  }
}

void NetAvatarFrameDataProxy::ClearNewUnlockAvatar() {
  if (m_SaveData.redTipAvatar.empty()) return;
  m_SaveData.redTipAvatar.clear();
  if (GameResponse::Data::onAvatarFrameUnlock.HasHandlers()) {
    GameResponse::Data::onAvatarFrameUnlock(std::make_shared<AvatarFrameUnlockArgs>());
  }
}

void NetAvatarFrameDataProxy::AddActivityFinishRecord(const std::string& activityId) {
  // A repeated activity adds nothing. A new one can satisfy an "activity_id" condition, hence the
  // check that follows.
  if (activityId.empty() || Contains(m_SaveData.finishActivitys, activityId)) return;
  m_SaveData.finishActivitys.push_back(activityId);
  CheckAllConfigForUnlock();
}

void NetAvatarFrameDataProxy::CheckAllConfigForUnlock() {
  const std::vector<std::string>* order = GetAvatarIdList();
  // Only frames in the display order are tested; one that is merely in the lookup stays locked.
  if (!order) return;
  const int finishCount = PlayerPictures::FinishedCount();
  const int activeDayCount = GlobalData::activeDayCount.Get();
  bool unlocked = false;
  for (const std::string& id : *order) {
    // An unlocked frame is not tested again, so it enters the lists once and stays unlocked even
    // if the server changes its conditions.
    if (GetAvatarIsUnlock(id)) continue;
    const AvatarFrameConfig* config = GetAvatarConfig(id);
    // The order may name a frame whose configuration is not in the lookup.
    if (!config) continue;
    const auto* conditions = config->conditions ? &*config->conditions : nullptr;
    if (!CheckConditions(conditions, finishCount, activeDayCount, m_SaveData.finishActivitys)) continue;
    // The two lists run in opposite directions: if A and then B unlock in one pass,
    // unlockAvatarIds starts with B, A while redTipAvatar ends with A, B.
    m_SaveData.unlockAvatarIds.insert(m_SaveData.unlockAvatarIds.begin(), id);
    m_SaveData.redTipAvatar.push_back(id);
    unlocked = true;
  }
  if (unlocked && GameResponse::Data::onAvatarFrameUnlock.HasHandlers()) {
    GameResponse::Data::onAvatarFrameUnlock(std::make_shared<AvatarFrameUnlockArgs>());
  }
}

void NetAvatarFrameDataProxy::OnFinishLoadAvatarConfig(const std::shared_ptr<FinishLoadAvatarConfigArgs>& args) {
  // An empty answer changes nothing, so the order received earlier stays in use.
  if (!args || args->tempList.empty()) return;
  // The order is rebuilt from this answer alone. A frame missing from it leaves the order, but its
  // configuration stays in the lookup and in the stored list.
  net_avatarIdList.clear();
  for (const TempData_AvatarConfig& temp : args->tempList) {
    if (temp.avatarName.empty()) {
      engine::LogError("NetAvatarFrameDataProxy => __OnFinishLoadAvatarConfig, avatarName is null");
      continue;
    }
    if (temp.uuid.empty()) continue;
    if (auto it = m_dicConfig.find(temp.uuid); it != m_dicConfig.end()) {
      it->second.UpdataFormTempData(temp);
      auto saved = std::find_if(m_SaveData.configList.begin(), m_SaveData.configList.end(),
                                [&](const AvatarFrameConfig& c) { return c.uuid == temp.uuid; });
      // The lookup and the stored list hold separate copies, so a refresh has to reach both, or
      // the file would keep the old values.
      if (saved != m_SaveData.configList.end()) *saved = it->second;
    } else {
      AvatarFrameConfig config = AvatarFrameConfig::CreatFormTempData(temp);
      m_dicConfig.emplace(temp.uuid, config);
      m_SaveData.configList.push_back(std::move(config));
    }
    net_avatarIdList.push_back(temp.uuid);
  }
}

void NetAvatarFrameDataProxy::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) { StartRequestRoutine(); }

void NetAvatarFrameDataProxy::OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>&) {
  // Load replaces m_SaveData as a whole, so an unlock recorded before it would be lost. The two
  // handlers below keep the same guard.
  if (IsDone()) CheckAllConfigForUnlock();
}

void NetAvatarFrameDataProxy::OnFinishAllPaint(const std::shared_ptr<FinishAllPaintArgs>&) {
  if (IsDone()) CheckAllConfigForUnlock();
}

void NetAvatarFrameDataProxy::OnMyPictureSyncFinish(const std::shared_ptr<MyPictureSyncFinishArgs>&) {
  if (IsDone()) CheckAllConfigForUnlock();
}

void NetAvatarFrameDataProxy::StartRequestRoutine() {
  // Keeps a single request loop at a time; once that loop has ended on Success, a later call
  // starts a new one.
  if (m_requestRoutine.Running()) return;
  RepeatedRequest ask = [this](std::function<void(NetLoadResponseType)> answer) {
    NetConfigDataLoader::Instance()->RequestAvatarConfig(NetConfigDataLoader::ResultCallback(this, std::move(answer)));
  };
  m_requestRoutine =
      engine::Routines::Start(RequestUntilAnswered("Avatar", m_yield_retry_noNetWork, m_yield_retry_common, ask),
                              engine::Ref<engine::Object>(this));
}

}  // namespace Tessary::FD
