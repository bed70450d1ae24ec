/*
 * Keeps the player's prop counts in one record, loaded from the archive, else from the backups,
 * else built fresh. Purchases, rewards and the typed add methods all change counts through
 * AddPropCount, which refuses a result below zero, tells listeners and can save. Load and the
 * server's configuration refresh set some counts directly. While there is no record, counts read
 * as 0 and changes are refused, so Load has to come before any use. Init subscribes to two events,
 * which supply pending rewards and the server's starting token count.
 */
#include "data/props/user_prop_data_proxy.h"

#include <charconv>

#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/time/time_manager.h"
#include "data/analytics/analytics_reports.h"
#include "data/config/server_values.h"
#include "data/paths/path_define.h"
#include "data/proxies/running_proxy.h"
#include "data/proxies/vital_data_proxy.h"
#include "data/records/player_pictures.h"
#include "engine/core/log.h"
#include "framework/records/backups_manager.h"
#include "framework/text/parse_helper.h"

namespace Tessary::FD {

// The events hold this object's address, so a handler left behind would be called on a destroyed
// object.
UserPropDataProxy::~UserPropDataProxy() {
  GameResponse::Data::onRecordFinishPic.RemoveAll(this);
  GameResponse::Common::onRefreshNetGlobalConfig.RemoveAll(this);
}

void UserPropDataProxy::Init() {
  GameResponse::Data::onRecordFinishPic.Add(this, &UserPropDataProxy::OnRecordFinishPic);
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &UserPropDataProxy::OnRefreshNetGlobalConfig);
}

void UserPropDataProxy::Load() {
  m_SaveData =
      VitalDataProxy::LoadObjFromArchiveData<PropSaveData>(kPrefKey, PathDefine::GetPlayerSavePath(kFileName), true);
  if (!m_SaveData) {
    // The backup is asked only when the archive gave nothing, so an older backup never replaces a
    // readable record.
    if (auto backups = Game::BackupsManager::Instance()) m_SaveData = backups->getBackupsObject<PropSaveData>();
  }
  if (!m_SaveData) {
    m_SaveData.emplace();
    // The first counts come from the player save, which kept the props before this record existed.
    if (const PlayerPictures* player = RunningProxy<PlayerPictures>::Get()) {
      const PlayerExtraInfo& extra = player->GetPlayerExtraInfo();
      m_SaveData->coin = extra.coinCount;
      m_SaveData->hint = extra.hintCount;
      m_SaveData->bucket = extra.bucketCount;
    }
    if (GlobalData::isNewUser) {
      m_SaveData->unicorn = kNewUserUnicorns;
      m_SaveData->videoToken = kNewUserVideoTokens;
      // Lets the server replace the starting token count once. The first configuration refresh or
      // the first change of tokens ends this.
      m_isCanModifyFreePicCount = true;
    }
    engine::LogInfo("新的用户道具数据");
  }
  m_isCanGatherHintReward = false;
  m_exchangeInfoDic.clear();
  // Must stay below the loading steps, since it reads the coins and unicorns of whichever record
  // was chosen.
  if (!GlobalData::haveAllExchangeProp.Get() && !GlobalData::isNewUser_4_0_0.Get() && m_SaveData->coin == 0 &&
      m_SaveData->unicorn == 0) {
    GlobalData::haveAllExchangeProp.Set(true);
  }
  m_IsDone = true;
}

void UserPropDataProxy::WriteToFile() {
  // Without a record nothing is written, so a call before Load cannot overwrite the stored one.
  if (!m_SaveData) return;
  VitalDataProxy::SaveObjToArchiveData(*m_SaveData, kPrefKey, PathDefine::GetPlayerSavePath(kFileName), true, true);
  if (auto backups = Game::BackupsManager::Instance()) backups->AddBackupsObject(*m_SaveData);
}

int UserPropDataProxy::GetPropCount(PropType propType) const {
  return m_SaveData ? m_SaveData->GetPropCount(propType) : 0;
}

bool UserPropDataProxy::AddPropCount(int count, PropType type, PropChangedReason reason, bool saveImmediately,
                                     bool isSendMsg) {
  if (count == 0 || !m_SaveData) return false;
  const int oldCount = m_SaveData->GetPropCount(type);
  // Spending is all or nothing: with 3 hints, -3 leaves 0, while -4 is refused and changes
  // nothing.
  if (oldCount + count < 0) return false;
  const int newCount = m_SaveData->AddPropCount(type, count);
  // Once the player has gained or spent a token, a server value arriving late must no longer
  // overwrite the count.
  if (type == PropType::VideoToken) m_isCanModifyFreePicCount = false;
  // Only gains of these two types are reported here; AddCoinCount makes its own report for coins.
  if (count > 0 && (type == PropType::Hint || type == PropType::Bucket)) {
    AnalyticsReports::Current().PropGot(type, reason);
  }
  // The arguments are built only when somebody listens. Listeners run before the save below, so a
  // further change that they make to the record is part of that save.
  if (isSendMsg && GameResponse::Data::onPropCountChanged.HasHandlers()) {
    auto args = std::make_shared<PropCountChangedArgs>();
    args->count_old = oldCount;
    args->count_new = newCount;
    args->type = type;
    args->reason = reason;
    GameResponse::Data::onPropCountChanged(args);
  }
  if (saveImmediately) WriteToFile();
  return true;
}

bool UserPropDataProxy::AddHintCount(int count, PropChangedReason reason, bool saveImmediately) {
  return AddPropCount(count, PropType::Hint, reason, saveImmediately, true);
}
bool UserPropDataProxy::AddBucketCount(int count, PropChangedReason reason, bool saveImmediately) {
  return AddPropCount(count, PropType::Bucket, reason, saveImmediately, true);
}
bool UserPropDataProxy::AddUnicornCount(int count, PropChangedReason reason, bool saveImmediately) {
  return AddPropCount(count, PropType::Unicorn, reason, saveImmediately, true);
}
bool UserPropDataProxy::AddVideoTokenCount(int count, PropChangedReason reason, bool saveImmediately) {
  return AddPropCount(count, PropType::VideoToken, reason, saveImmediately, true);
}

bool UserPropDataProxy::AddCoinCount(int count, PropChangedReason reason, bool saveImmediately) {
  if (!AddPropCount(count, PropType::Coin, reason, saveImmediately, true)) return false;
  // Comes after the change, so the total passed along already includes it.
  AnalyticsReports::Current().CoinsChanged(count, reason, CoinCount());
  return true;
}

// Null when the type has no list. The pointer leads into the map that Load clears, so do not keep
// it across a reload.
const std::vector<ExchangeInfo>* UserPropDataProxy::GetExchangeInfoList(PropType type) const {
  auto it = m_exchangeInfoDic.find(type);
  return it == m_exchangeInfoDic.end() ? nullptr : &it->second;
}

bool UserPropDataProxy::IsCanExchangePropByCoin(const ExchangeInfo& info) const {
  // A price equal to the balance is allowed: 100 coins buy an offer of 100 and leave 0. Coins
  // cannot be bought with coins.
  return info.type != PropType::Coin && info.count != 0 && CoinCount() - info.costCoin >= 0;
}

bool UserPropDataProxy::IsCanExchangePropByCoin(const MultiExchangeInfo& info) const {
  return CoinCount() - info.costCoin >= 0;
}

bool UserPropDataProxy::ExchangePropByCoin(const ExchangeInfo& info) {
  if (!IsCanExchangePropByCoin(info)) return false;
  if (info.type == PropType::Hint || info.type == PropType::Bucket || info.type == PropType::Unicorn) {
    // The reason is found by arithmetic, the value of UnlockPic plus the value of the prop type.
    // Renumbering either enum therefore changes which reason is reported.
    const auto reason =
        static_cast<PropChangedReason>(static_cast<int>(PropChangedReason::UnlockPic) + static_cast<int>(info.type));
    AddCoinCount(-info.costCoin, reason, true);
  }
  AddPropCount(info.count, info.type, PropChangedReason::Exchange, false, true);
  WriteToFile();
  return true;
}

bool UserPropDataProxy::ExchangePropByCoin(const MultiExchangeInfo& info) {
  if (!IsCanExchangePropByCoin(info)) return false;
  // None of the four changes saves by itself; the single write afterwards stores the whole package
  // together. A count of 0 is passed over by AddPropCount, so a package may leave out a prop.
  AddPropCount(info.hintCount, PropType::Hint, PropChangedReason::Exchange, false, true);
  AddPropCount(info.bucketCount, PropType::Bucket, PropChangedReason::Exchange, false, true);
  AddPropCount(info.unicornCount, PropType::Unicorn, PropChangedReason::Exchange, false, true);
  AddPropCount(-info.costCoin, PropType::Coin, PropChangedReason::Exchange, false, true);
  WriteToFile();
  return true;
}

const MultiExchangeInfo* UserPropDataProxy::GetNewUserExchangeInfo() const {
  if (m_SaveData && m_SaveData->isBoughtNewUserPackage) return nullptr;
  return &m_newUserExchangeInfo;
}

bool UserPropDataProxy::ExchangeNewUserInfo() {
  if (!GetNewUserExchangeInfo() || !ExchangePropByCoin(m_newUserExchangeInfo)) return false;
  m_SaveData->isBoughtNewUserPackage = true;
  return true;
}

// Only notes the reward; the counts change when GatherNewUserReward is called. From the fourth
// picture on, a reward still waiting is left as it is.
void UserPropDataProxy::OnRecordFinishPic(const std::shared_ptr<RecordFinishPicArgs>& args) {
  switch (args->finishCount) {
    case 1:
      m_newUserReward = NewUserReward{1, PropType::Hint};
      break;
    case 2:
      m_newUserReward = NewUserReward{1, PropType::Bucket};
      break;
    case 3:
      m_newUserReward = NewUserReward{kThirdFinishCoins, PropType::Coin};
      break;
    default:
      break;
  }
}

void UserPropDataProxy::GatherNewUserReward() {
  if (!m_newUserReward) return;
  const NewUserReward reward = *m_newUserReward;
  // Cleared before the props are added, because that step calls listeners. One that calls back
  // into this method finds nothing and cannot collect the reward twice.
  m_newUserReward.reset();
  AddPropCount(reward.count, reward.type, PropChangedReason::NewUserReward, true, true);
}

void UserPropDataProxy::CheckRewardRefreshDate() {
  if (!m_SaveData) return;
  const YTime::DateTime today = Game::TimeManager::Today();
  // Compares with "later than" instead of "different from", so a clock set back does not make the
  // daily reward available again.
  if (today > m_SaveData->lastRefreshDate) {
    m_SaveData->lastRefreshDate = today;
    m_SaveData->isHintRewardGet = false;
  }
}

bool UserPropDataProxy::GatherDailyHintReward(int hintCount, int bucketCount) {
  if (!m_SaveData || !m_isCanGatherHintReward) return false;
  // Both flags change before the props are added: a listener that calls again is turned away, and
  // each save made on the way already records the reward as taken.
  m_isCanGatherHintReward = false;
  m_SaveData->isHintRewardGet = true;
  AddHintCount(hintCount, PropChangedReason::DailyReward, true);
  AddBucketCount(bucketCount, PropChangedReason::DailyReward, true);
  // Still needed after two saving calls, because a count of 0 returns before its save. With both
  // counts 0, this is the write that stores the flag.
  WriteToFile();
  return true;
}

void UserPropDataProxy::OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>&) {
  if (!m_isCanModifyFreePicCount) return;
  // Closed even when the server sends no value, so only the first refresh can set the count.
  m_isCanModifyFreePicCount = false;
  const std::optional<std::string> count = ServerValues::Of(ServerValues::kFreePicCount);
  if (m_SaveData && count && !count->empty()) {
    // Replaces the count rather than adding to it: with 5 tokens and the text "8" the player has
    // 8. The current count is handed over as the fallback value.
    m_SaveData->videoToken = Game::ParseHelper::TryParseInt(*count, m_SaveData->videoToken);
  }
}

}  // namespace Tessary::FD
