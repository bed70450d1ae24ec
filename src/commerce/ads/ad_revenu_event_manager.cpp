/*
 * Revenue reports arrive from the SDK and either leave at once as an event or gather in `datas`
 * until a flush. The paint view's exit and the app's pause both flush through
 * `CheckSendAndClearEvent`.
 */
#include "commerce/ads/ad_revenu_event_manager.h"

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/ui_bridge.h"
#include "common/system/game_system.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

void AdRevenuEventManager::OnInit() {
  if (auto sdk = SDK::SDKManager::Instance()) sdk->onADRevenue.Add(this, &AdRevenuEventManager::OnADRevenue);
  UIBridge::onAfterPaintViewExit.Add(this, &AdRevenuEventManager::OnAfterPaintViewExit);
  Game::GameSystem::onApplicationPauseCallbackEngine.Add(this, &AdRevenuEventManager::OnApplicationPause);
}

void AdRevenuEventManager::OnADRevenue(const SDK::ADRevenueInfo& info) {
  // A summed report must return here, or its revenue would be sent twice: now and again in the
  // total. Reports sent at once carry count 0, summed ones a count of at least 1.
  if (info.adType == kSummedAdType) {
    AddAdRevenuData(info);
    return;
  }
  StatisticsHelper_New::Send_Ads_Revdata(info.adFormat, info.netWorkName, info.revenue, "", 0);
}

void AdRevenuEventManager::AddAdRevenuData(const SDK::ADRevenueInfo& info) {
  const std::string id = info.adFormat + "_" + info.netWorkName;
  // Two reports of 0.01 and 0.02 with the same format and network end as one record with total
  // 0.03 and count 2.
  for (AdRevenuData& data : datas) {
    if (data.dataId != id) continue;
    data.adRevenue_total += info.revenue;
    ++data.count;
    return;
  }
  datas.push_back({id, info.adFormat, info.netWorkName, info.revenue, 1});
}

void AdRevenuEventManager::CheckSendAndClearEvent() {
  if (datas.empty()) return;
  for (const AdRevenuData& data : datas) {
    StatisticsHelper_New::Send_Ads_Revdata(data.adFormat, data.adNetWorkName, data.adRevenue_total, "", data.count);
  }
  // Clearing keeps the next exit or pause from sending the same totals again.
  datas.clear();
}

void AdRevenuEventManager::OnAfterPaintViewExit(const std::shared_ptr<PaintViewExitArgs>&) { CheckSendAndClearEvent(); }

void AdRevenuEventManager::OnApplicationPause(bool pause) {
  if (pause) CheckSendAndClearEvent();
}

}  // namespace Tessary
