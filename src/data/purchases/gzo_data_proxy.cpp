/*
 * Keeps the purchase record and announces VIP changes. Load always leaves a record in place, and
 * until then the public methods change nothing and answer false or zero. A purchase changes the
 * record, saves it and then raises the events, so handlers see the stored state. Init must run
 * before onDataInitFinish is raised, because that handler makes the first expiry check and
 * subscribes to the time events that repeat it.
 */
#include "data/purchases/gzo_data_proxy.h"

#include <algorithm>

#include "common/events/game_response_common.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/time/time_manager.h"
#include "data/paths/path_define.h"
#include "data/props/user_prop_data_proxy.h"
#include "data/proxies/running_proxy.h"
#include "data/proxies/vital_data_proxy.h"
#include "framework/records/backups_manager.h"

namespace Tessary::FD {
namespace {

UserPropDataProxy* Props() { return RunningProxy<UserPropDataProxy>::Get(); }

// Asks without creating the manager; a missing one counts as having no server time.
bool HasServerTime() {
  auto manager = Game::TimeManager::InstanceNotAutoCreate();
  return manager && manager->IsNetTime();
}

}  // namespace

GzoDataProxy::~GzoDataProxy() {
  // The events hold this object's address, so all three subscriptions must go before it does,
  // including those made only after data initialisation.
  GameResponse::Common::onDataInitFinish.RemoveAll(this);
  GameResponse::Common::onUpdateNetTime.RemoveAll(this);
  GameResponse::Common::onEnterTomorrow.RemoveAll(this);
}

void GzoDataProxy::Init() { GameResponse::Common::onDataInitFinish.Add(this, &GzoDataProxy::OnDataInitFinish); }

void GzoDataProxy::Load() {
  mGzoData = VitalDataProxy::LoadObjFromArchiveData<GzoData>(kPrefKey, PathDefine::GetGzoSavaDataPath(), true);
  // When neither copy reads, an empty record takes its place. It is not written back until
  // something changes.
  if (!mGzoData) mGzoData.emplace();
  mGzoData->GzoVersion = GzoData::kCurrentVersion;
  m_IsDone = true;
}

void GzoDataProxy::WriteToFile() {
  if (!mGzoData) return;
  VitalDataProxy::SaveObjToArchiveData(*mGzoData, kPrefKey, PathDefine::GetGzoSavaDataPath(), true, true);
  if (auto backups = Game::BackupsManager::Instance()) backups->AddBackupsObject(*mGzoData);
}

// Every handler of the first event finishes before the second event starts, so code that depends
// on the others' reactions belongs on onAfterVipLevelChanged.
void GzoDataProxy::RaiseVipChanged(const std::shared_ptr<VipLevelChangedArgs>& args) {
  if (GameResponse::Iap::onVipLevelChanged.HasHandlers()) GameResponse::Iap::onVipLevelChanged(args);
  if (GameResponse::Iap::onAfterVipLevelChanged.HasHandlers()) GameResponse::Iap::onAfterVipLevelChanged(args);
}

bool GzoDataProxy::BuyVipLevel(int level) {
  if (!mGzoData) return false;
  // Not saved here: the write inside SetVipLevelAsPurchase stores the count together with the
  // level.
  ++mGzoData->SubscribeCount;
  SetVipLevelAsPurchase(level);
  return true;
}

// Needs a loaded record and does not check for one; BuyVipLevel does that first. The order is
// save, change events, daily reward request, then onSetVipLevelEnd, which is raised for level 0
// too.
void GzoDataProxy::SetVipLevelAsPurchase(int level) {
  const int old = mGzoData->VipLevel;
  mGzoData->VipLevel = level;
  WriteToFile();
  auto args = std::make_shared<VipLevelChangedArgs>();
  args->lastVipLevel = old;
  args->vipLevel = level;
  args->reason = VipLevelChangedArgs::ChangeReason::Purchase;
  args->isForeverVip = mGzoData->IsForeverVip;
  args->isVirtual = false;
  RaiseVipChanged(args);
  if (mGzoData->VipLevel > 0) {
    if (auto* props = Props()) props->TrySpawnDailyReward(DailyRewardProduceReason::RealVip);
  }
  GameResponse::Iap::onSetVipLevelEnd();
}

void GzoDataProxy::BuyForeverVip() {
  if (!mGzoData) return;
  mGzoData->IsForeverVip = true;
  WriteToFile();
  auto args = std::make_shared<VipLevelChangedArgs>();
  args->isForeverVip = true;
  args->vipLevel = mGzoData->VipLevel;
  args->reason = VipLevelChangedArgs::ChangeReason::Purchase;
  RaiseVipChanged(args);
}

// A new grant replaces the running period instead of extending it: with 5 days left, a grant of 7
// ends 7 days from today, not 12. The bought level is untouched, and the event carries virtual
// levels in both of its level fields.
void GzoDataProxy::SetVirtualVipLevel(int dayCount) {
  if (dayCount == 0 || !mGzoData) return;
  VirtualVipInfo& vip = mGzoData->virtualVipInfo;
  const int old = vip.level;
  const YTime::DateTime today = Game::TimeManager::Today();
  vip.level = 1;
  vip.startDate = today;
  vip.endDate = today.AddDays(dayCount);
  WriteToFile();
  if (auto* props = Props()) props->TrySpawnDailyReward(DailyRewardProduceReason::VirtualVip);
  auto args = std::make_shared<VipLevelChangedArgs>();
  args->lastVipLevel = old;
  args->vipLevel = 1;
  args->isVirtual = true;
  args->reason = VipLevelChangedArgs::ChangeReason::Purchase;
  RaiseVipChanged(args);
}

// For 7 days granted on the 1st, the end date is the 8th: this answers 7 on the 1st, 1 on the 7th
// and 0 on the 8th.
int GzoDataProxy::GetVirtualVipRemainDays() const {
  if (!IsVirtualVip()) return 0;
  const YTime::DateTime today = Game::TimeManager::Today();
  const YTime::DateTime end = mGzoData->virtualVipInfo.endDate;
  return end > today ? today.DaysUntil(end) : 0;
}

void GzoDataProxy::CheckVirtualVipExpired() {
  if (!IsVirtualVip()) return;
  VirtualVipInfo& vip = mGzoData->virtualVipInfo;
  // The comparison is strict, so the level still holds on the end date itself: a period ending on
  // the 8th is cleared from the 9th on.
  if (!(vip.endDate < Game::TimeManager::Today())) return;
  const int old = vip.level;
  // With the level at 0, later calls return at the top, so the ending is announced once per
  // period.
  vip.level = 0;
  vip.startDate = YTime::DateTime::MinValue();
  vip.endDate = YTime::DateTime::MinValue();
  auto args = std::make_shared<VipLevelChangedArgs>();
  args->lastVipLevel = old;
  args->vipLevel = 0;
  args->isVirtual = true;
  args->reason = static_cast<VipLevelChangedArgs::ChangeReason>(0);
  RaiseVipChanged(args);
}

void GzoDataProxy::RecordIapInfo(std::string_view productId) {
  if (!mGzoData) return;
  auto& bought = mGzoData->m_boughtIapInfos;
  // Each product has one entry with a count, so buying the same one twice leaves a single entry
  // with count 2.
  auto it = std::find_if(bought.begin(), bought.end(), [&](const auto& info) { return info.productId == productId; });
  if (it != bought.end()) {
    ++it->count;
  } else {
    bought.push_back(BoughtIapInfo{std::string(productId), 1});
  }
  WriteToFile();
}

bool GzoDataProxy::IsExistIapInfo(std::string_view productId) const {
  if (!mGzoData) return false;
  const auto& bought = mGzoData->m_boughtIapInfos;
  return std::any_of(bought.begin(), bought.end(), [&](const auto& info) { return info.productId == productId; });
}

void GzoDataProxy::RecordDiscountIapInfo(std::string_view discountName, std::string_view productId) {
  if (!mGzoData) return;
  // An offer is identified by name and product together; the same product under another discount
  // name gets its own entry.
  if (!IsExistDiscountIapInfo(discountName, productId)) {
    mGzoData->m_activityPurchaseInfos.push_back(DiscountIapInfo{std::string(discountName), std::string(productId)});
  }
  WriteToFile();
}

bool GzoDataProxy::IsExistDiscountIapInfo(std::string_view discountName, std::string_view productId) const {
  if (!mGzoData) return false;
  const auto& used = mGzoData->m_activityPurchaseInfos;
  return std::any_of(used.begin(), used.end(), [&](const auto& info) {
    return info.discountName == discountName && info.productId == productId;
  });
}

bool GzoDataProxy::BuyStory(int id) {
  // When AddTarget refuses the id, nothing is saved and the caller gets false.
  if (!mGzoData || !mGzoData->StoryInfo.AddTarget(id)) return false;
  WriteToFile();
  return true;
}

// Expiry is settled before the virtual VIP test, so a period that has just ended does not ask for
// a daily reward.
void GzoDataProxy::VerifyWithServerTime() {
  if (auto* props = Props()) props->CheckRewardRefreshDate();
  CheckVirtualVipExpired();
  if (IsVirtualVip()) {
    if (auto* props = Props()) props->TrySpawnDailyReward(DailyRewardProduceReason::VerifyVirtualVip);
  }
}

void GzoDataProxy::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  if (!mGzoData) return;
  // Without server time yet, the check waits for onUpdateNetTime, subscribed just below.
  if (HasServerTime()) VerifyWithServerTime();
  GameResponse::Common::onUpdateNetTime.Add(this, &GzoDataProxy::OnUpdateNetTime);
  GameResponse::Common::onEnterTomorrow.Add(this, &GzoDataProxy::OnEnterTomorrow);
}

void GzoDataProxy::OnUpdateNetTime(const std::shared_ptr<UpdateNetTimeArgs>&) { VerifyWithServerTime(); }

void GzoDataProxy::OnEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>&) {
  if (!HasServerTime()) return;
  // Clears the waiting hint reward before the checks, so yesterday's does not carry into the new
  // day.
  if (auto* props = Props()) props->ResetRewardStatus();
  VerifyWithServerTime();
}

}  // namespace Tessary::FD
