/*
 * Decides whether the player has come far enough for interstitials and offers one when the app
 * returns to the front. Data loading and finished pictures feed a counter, the server
 * configuration sets the thresholds, and `CheckShowWarmBootAD` runs all the rules in turn before
 * it asks `AdManager` to show. The warm-boot time and count live in `GamePrefs`, so the limit
 * outlasts a restart.
 */
#include "commerce/ads/ad_show_checker.h"

#include <cstdlib>

#include "commerce/ads/ad_cooldown_control.h"
#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_paint.h"
#include "common/global/game_status.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/util/game_util.h"
#include "data/proxies/player_records.h"
#include "data/purchases/player_premium.h"
#include "data/records/player_pictures.h"
#include "data/records/player_sign_in.h"
#include "engine/core/log.h"
#include "net/config/server_config_helper.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

AdShowChecker::~AdShowChecker() = default;

void AdShowChecker::OnInit() {
  GameResponse::Common::onDataInitFinish.Add(this, &AdShowChecker::OnDataInitFinish);
  GameResponse::Paint::onPreFinishAllPaint.Add(this, &AdShowChecker::OnPreFinishAllPaint);
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &AdShowChecker::OnRefreshNetGlobalConfig);
  SDK::SDKManager::OnAppReturnFront.Add(this, &AdShowChecker::OnAppReturnFront);
}

// Takes back each listener added in `OnInit`, so that none of these events calls an object that is
// gone.
void AdShowChecker::OnDestroy() {
  GameResponse::Common::onDataInitFinish.Remove(this, &AdShowChecker::OnDataInitFinish);
  GameResponse::Paint::onPreFinishAllPaint.Remove(this, &AdShowChecker::OnPreFinishAllPaint);
  GameResponse::Common::onRefreshNetGlobalConfig.Remove(this, &AdShowChecker::OnRefreshNetGlobalConfig);
  SDK::SDKManager::OnAppReturnFront.Remove(this, &AdShowChecker::OnAppReturnFront);
  EngineSingleton::OnDestroy();
}

void AdShowChecker::OnDataInitFinish(const std::shared_ptr<DataInitFinishArgs>&) {
  // Recounts from zero, so a repeated data load does not add the same pictures twice. Without the
  // picture proxy the count stays 0. Between loads `OnPreFinishAllPaint` keeps it current.
  m_CurrentFinishPicCount = 0;
  const FD::PlayerPictures* pictures = FD::RunningProxy<FD::PlayerPictures>::Get();
  if (!pictures) return;
  for (const MyPictureInfo& picture : pictures->GetAllMyPic(true)) {
    if (picture.isFinished) ++m_CurrentFinishPicCount;
  }
}

void AdShowChecker::OnPreFinishAllPaint(const std::shared_ptr<PreFinishAllPaintArgs>&) { ++m_CurrentFinishPicCount; }

void AdShowChecker::OnRefreshNetGlobalConfig(const std::shared_ptr<RefreshNetGlobalConfigArgs>&) {
  m_inter_start = ServerConfigHelper::GetOpenInterAdPicNumber(m_inter_start);
  m_inter_day = ServerConfigHelper::GetInterAd_ShowDay();
  const int cooldown = ServerConfigHelper::GetInterAd_CoolDownTime();
  // The cool-down belongs to another object that may not exist at this moment; the value is then
  // not stored here, though the log below still shows it.
  if (AdManager::m_AdCooldownControl) {
    AdManager::m_AdCooldownControl->cooldownTime_InterstitialAD = static_cast<float>(cooldown);
  }
  m_warmboot_max = ServerConfigHelper::GetWarmBootAdMaxCount();
  m_warmboot_max_interval = ServerConfigHelper::GetWarmBootAdMaxCountInverval();
  m_warmboot_start = ServerConfigHelper::GetWarmBootAdStartDay();
  engine::LogInfo("AdShowChecker.RefreshConfig inter_start:{0} inter_cd:{1} inter_day:{2}", m_inter_start, cooldown,
                  m_inter_day);
}

bool AdShowChecker::AllowShowInterstitialAD() const {
  // Either threshold is enough. With the defaults of 2 days and 3 pictures, day 0 with 3 pictures
  // passes, day 2 with none passes, and day 1 with 2 pictures does not.
  const bool allow = GlobalData::retentionDayCount.Get() >= m_inter_day || m_CurrentFinishPicCount >= m_inter_start;
  engine::LogInfo("AdShowChecker.AllowShowInterstitialAD {0}", allow);
  return allow;
}

bool AdShowChecker::AllowShowWarmBootAD() {
  const int retention = GlobalData::retentionDayCount.Get();
  bool allow = false;
  // A negative start day turns the warm-boot ad off, which is the default until the server
  // configuration arrives.
  if (m_warmboot_start >= 0 && retention >= m_warmboot_start) {
    const int64_t now = GameUtil::GetCurrentTimestamp();
    const int64_t reference = Game::GamePrefs::GetInt(WarmBootADTime, 0);
    // The interval is multiplied by 60 to match the timestamp, so the default 1440 gives 86400.
    // The absolute difference means that a clock moved far back also opens a new window instead of
    // blocking until the old time is reached again.
    if (std::llabs(now - reference) >= static_cast<int64_t>(m_warmboot_max_interval) * 60) {
      Game::GamePrefs::SetInt(WarmBootADTime, static_cast<int>(now));
      Game::GamePrefs::SetInt(WarmBootADCount, 0);
      allow = true;
    } else {
      // Inside the window a negative maximum means no limit. With the default of 1, a stored count
      // of 0 allows the ad and a count of 1 refuses it.
      allow = m_warmboot_max < 0 || Game::GamePrefs::GetInt(WarmBootADCount, 0) < m_warmboot_max;
    }
  }
  engine::LogInfo("AdShowChecker.AllowShowWarmBootAD {0} retention:{1} start:{2} limit:{3}", allow, retention,
                  m_warmboot_start, m_warmboot_max);
  return allow;
}

void AdShowChecker::RecordWarmBootADShow() {
  const int64_t now = GameUtil::GetCurrentTimestamp();
  const int count = Game::GamePrefs::GetInt(WarmBootADCount, 0) + 1;
  // Moves the window's reference to this show, so the interval runs from the latest recorded show
  // rather than from the moment the window opened.
  Game::GamePrefs::SetInt(WarmBootADTime, static_cast<int>(now));
  Game::GamePrefs::SetInt(WarmBootADCount, count);
  engine::LogInfo("AdShowChecker.RecordWarmBootADShow {0} {1}", now, count);
}

void AdShowChecker::OnAppReturnFront(int) { CheckShowWarmBootAD(); }

void AdShowChecker::CheckShowWarmBootAD() {
  if (!FD::PlayerRecords::Loaded()) return;
  if (GameStatus::isPaying) return;
  if (FD::PlayerSignIn::SigningIn()) return;
  if (FD::PlayerPremium::HasRemoveAds(RemoveAdType::InterstitialAD)) return;
  if (!AllowShowInterstitialAD()) return;
  // Closing an ad also brings the app to the front; without this check the end of one ad could
  // lead straight into another.
  if (AdManager::IsBackFromVideoAD() || AdManager::IsBackFromInterstitialAD()) return;
  // Comes after the other player rules because it may write a new window to the preferences; a
  // return they refuse leaves the stored window untouched.
  if (!AllowShowWarmBootAD()) return;
  using Rate = StatisticsAdShowRate;
  auto statistics = Statisticser::Instance();
  if (statistics) {
    statistics->SendAdShowRate("", Rate::ActionProValue::try_to_show, Rate::ObjectProValue::inter,
                               Rate::ScenesProValue::warm_boot);
  }
  // The attempt is reported before this check, so the gap between the two reports shows how often
  // an allowed ad could not be shown.
  if (!AdManager::CanShowInterstitialAD()) return;
  if (statistics) {
    statistics->SendAdShowRate("", Rate::ActionProValue::show, Rate::ObjectProValue::inter,
                               Rate::ScenesProValue::warm_boot);
  }
  AdManager::ShowInterstitialAD();
  RecordWarmBootADShow();
}

}  // namespace Tessary
