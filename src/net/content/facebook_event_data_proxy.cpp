/*
 * Carries deep-link events from request to stored outcome. The two request methods hand the work
 * to NetConfigDataLoader, and their callbacks just release the busy flag and pass the result on;
 * the pictures and rewards arrive through the two events subscribed in Init. Those handlers check
 * the event id, change m_SaveData and write it out. m_picDic and m_eventSet are indexes over
 * m_SaveData and have to follow each change to its lists.
 */
#include "net/content/facebook_event_data_proxy.h"

#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "data/analytics/analytics_reports.h"
#include "data/paths/path_define.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/proxies/running_proxy.h"
#include "data/purchases/gzo_data_proxy.h"
#include "data/records/prop_types.h"
#include "engine/core/log.h"
#include "net/api/net_config_data_loader.h"
#include "net/records/temp_config_records.h"

namespace Tessary::FD {

void FacebookEventDataProxy::Init() {
  GameResponse::NetLoad::onFinishLoadFacebookPicConfig.Add(this,
                                                           &FacebookEventDataProxy::OnFinishLoadFacebookPicConfig);
  GameResponse::NetLoad::onFinishConfirmReward.Add(this, &FacebookEventDataProxy::OnFinishConfirmReward);
}

void FacebookEventDataProxy::Load() {
  m_SaveData =
      LoadRecord<FacebookEventSaveData>(kOldPrefKey, PathDefine::GetNetConfigPath(kFileName), GetDataVersion() <= 1);
  if (!m_SaveData) {
    m_SaveData.emplace();
    // SetEventsUsedBefore has to be called before Load to have an effect, and its ids are ignored
    // when a stored record was found.
    m_SaveData->eventList = m_eventsUsedBefore;
  }
  // The record is filled before this check because DoPatch writes it out.
  CheckVersion();
  RebuildPictureLookup();
  // Cleared first, so that a second Load does not keep ids of the former record.
  m_eventSet.clear();
  for (const std::string& id : m_SaveData->eventList) {
    if (!id.empty()) m_eventSet.insert(id);
  }
  m_IsDone = true;
}

bool FacebookEventDataProxy::DoPatch(int, int newVersion, std::string&) {
  // The file is written before the old preference is deleted, so the record is not dropped from
  // its old place before it is put in the new one.
  WriteToFile();
  if (newVersion == 2) DeleteArchivePref(kOldPrefKey);
  return true;
}

void FacebookEventDataProxy::WriteToFile() {
  if (m_SaveData) SaveObjToArchiveData(*m_SaveData, PathDefine::GetNetConfigPath(kFileName), false);
}

// Places shift whenever a list grows at its front, so this has to run after each insertion. For a
// name found twice try_emplace keeps the first: picList wins over m_hidePicList, and a newer
// picture over an older one.
void FacebookEventDataProxy::RebuildPictureLookup() {
  m_picDic.clear();
  if (!m_SaveData) return;
  for (const bool hidden : {false, true}) {
    const std::vector<FacebookPicture>& list = hidden ? m_SaveData->m_hidePicList : m_SaveData->picList;
    for (size_t i = 0; i < list.size(); ++i) {
      if (!list[i].picName.empty()) m_picDic.try_emplace(list[i].picName, hidden, i);
    }
  }
}

bool FacebookEventDataProxy::RequestFacebookPicConfig(const std::string& eventId, OnFinish onFinish) {
  // A refusal here is told by the return value alone; onFinish is not called.
  if (IsExistEvent(eventId) || m_isLoading) return false;
  auto loader = NetConfigDataLoader::Instance();
  if (!loader) return false;
  // Set before the request goes out, so that an answer arriving during the call can still clear
  // it.
  m_isLoading = true;
  loader->RequestFacebookPicConfig(
      eventId, NetConfigDataLoader::ResultCallback(this, [this, onFinish](NetLoadResponseType result) {
        // Released before onFinish runs, so that onFinish can start the next request.
        m_isLoading = false;
        onFinish(result);
      }));
  return true;
}

bool FacebookEventDataProxy::SendRedeemingRewardConfirmMsg(const std::string& eventId,
                                                           std::shared_ptr<TempData_RewardInfoConfig> rewardInfoConfig,
                                                           OnFinish onFinish) {
  if (IsExistEvent(eventId)) {
    // The reward window waits for this answer with the screen masked, so a refusal is an answer too.
    onFinish(NetLoadResponseType::Failed);
    return false;
  }
  // Shares the flag with RequestFacebookPicConfig, so a running picture request holds back a
  // reward confirmation too.
  if (m_isLoading) {
    onFinish(NetLoadResponseType::Loading);
    return false;
  }
  auto loader = NetConfigDataLoader::Instance();
  if (!loader) return false;
  m_isLoading = true;
  loader->SendRedeemingRewardConfirmMsg(
      eventId, std::move(rewardInfoConfig),
      NetConfigDataLoader::ResultCallback(this, [this, onFinish](NetLoadResponseType result) {
        m_isLoading = false;
        onFinish(result);
      }));
  return true;
}

bool FacebookEventDataProxy::IsExistEvent(std::string_view eventId) const {
  // Treating an empty id as used lets the callers refuse both cases with this one test.
  return eventId.empty() || m_eventSet.contains(eventId);
}

// True the first time an id is recorded. The set decides and the list keeps the order; the caller
// still has to call WriteToFile.
bool FacebookEventDataProxy::RecordEvent(const std::string& eventId) {
  if (eventId.empty() || !m_SaveData) return false;
  if (!m_eventSet.insert(eventId).second) return false;
  m_SaveData->eventList.push_back(eventId);
  return true;
}

const FacebookPicture* FacebookEventDataProxy::GetFacebookPicture(std::string_view picName) const {
  const auto found = m_picDic.find(picName);
  if (found == m_picDic.end() || !m_SaveData) return nullptr;
  const auto& [hidden, index] = found->second;
  // The pointer leads into the vector itself, so it must not be kept across an insertion or a
  // reload.
  return &(hidden ? m_SaveData->m_hidePicList : m_SaveData->picList)[index];
}

const std::vector<FacebookPicture>* FacebookEventDataProxy::GetFacebookPictureList() const {
  return m_SaveData ? &m_SaveData->picList : nullptr;
}

void FacebookEventDataProxy::OnFinishLoadFacebookPicConfig(
    const std::shared_ptr<FinishLoadFacebookPicConfigArgs>& args) {
  if (!args || !args->config || !args->config->picList || !m_SaveData) return;
  const TempData_FacebookPicConfig& config = *args->config;
  if (IsExistEvent(config.eventId)) return;
  // A missing type counts as "bonus". An unknown type is dropped below before anything is stored.
  const bool bonus = config.eventTypeStr == "bonus" || config.eventTypeStr.empty();
  if (!bonus && config.eventTypeStr != "picture") return;
  std::vector<FacebookPicture>& list = bonus ? m_SaveData->picList : m_SaveData->m_hidePicList;
  for (const TempData_FacebookPicture& temp : *config.picList) {
    if (temp.picName.empty()) {
      engine::LogError("FacebookEventDataProxy => __OnFinishLoadFacebookPicConfig, picName is null");
      continue;
    }
    if (m_picDic.contains(temp.picName)) continue;
    // Each picture goes to the front, so a configuration listing A, B turns a list of X into B, A,
    // X. Rebuilding inside the loop also lets the name check catch a picture listed twice in one
    // configuration.
    list.insert(list.begin(), FacebookPicture(temp));
    RebuildPictureLookup();
  }
  // The id of a "picture" event is not recorded here, so it can be requested again; names already
  // known are then skipped.
  if (bonus) RecordEvent(config.eventId);
  WriteToFile();
}

void FacebookEventDataProxy::OnFinishConfirmReward(const std::shared_ptr<FinishConfirmRewardArgs>& args) {
  if (args && args->rewardInfoConfig) GatherRedeemingReward(args->eventId, args->rewardInfoConfig.get());
}

void FacebookEventDataProxy::GatherRedeemingReward(const std::string& eventId,
                                                   const TempData_RewardInfoConfig* rewardInfo) {
  // A second confirmation of a recorded event stops here and grants nothing.
  if (IsExistEvent(eventId) || !rewardInfo) return;
  auto changes = std::make_shared<MultiPropCountChangedArgs>();
  changes->reason = PropChangedReason::DeepLinkReward;
  GzoDataProxy* vip = RunningProxy<GzoDataProxy>::Get();
  UserPropDataProxy* props = RunningProxy<UserPropDataProxy>::Get();
  for (const TempData_RewardInfo& reward : rewardInfo->rewardList) {
    switch (reward.rewardType) {
      case RedeemingRewardType::VIP:
        // The count is passed as the level to set, not as an amount to add, and zero or less is
        // ignored.
        if (vip && reward.rewardCount > 0) vip->SetVirtualVipLevel(reward.rewardCount);
        break;
      case RedeemingRewardType::Hint:
      case RedeemingRewardType::Bucket:
      case RedeemingRewardType::VideoToken: {
        const PropType type = reward.rewardType == RedeemingRewardType::Hint     ? PropType::Hint
                              : reward.rewardType == RedeemingRewardType::Bucket ? PropType::Bucket
                                                                                 : PropType::VideoToken;
        if (!props) break;
        // The count is read before and after each grant, so two rewards of one type give two
        // linked entries, such as 10 to 13 and then 13 to 15.
        const int before = props->GetPropCount(type);
        props->AddPropCount(reward.rewardCount, type, PropChangedReason::DeepLinkReward, false, false);
        changes->list.emplace_back(type, before, props->GetPropCount(type));
        break;
      }
      case RedeemingRewardType::Unknown:
        break;
    }
  }
  if (!rewardInfo->rewardList.empty() && props) props->SaveData();
  if (!changes->list.empty()) GameResponse::Data::onMultiPropCountChanged.Raise(changes);
  // Recorded even when the reward list was empty or held unknown kinds alone, so such an event
  // counts as used as well.
  RecordEvent(eventId);
  WriteToFile();
  AnalyticsReports::Current().DeepLinkRewardClaimed(eventId);
}

}  // namespace Tessary::FD
