/*
 * Translates the lower services' reports into catalogue events by mapping their reasons, flags and
 * numbers onto the catalogue's enums. Each method works on its arguments alone, except the launch
 * report, which also reads global state and the SDK. Nothing is stored or queued here.
 */
#include "commerce/analytics/catalogue_reports.h"

#include <optional>

#include "commerce/analytics/statistics_helper.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/global/game_version.h"
#include "common/global/global_data.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary {

namespace {
using Catalogue = StatisticsHelper_New;
}  // namespace

void CatalogueReports::PropGot(PropType type, PropChangedReason reason) {
  using Source = Catalogue::Source_AddProp;
  // Every type other than `Hint` is reported as a bucket.
  const bool hint = type == PropType::Hint;
  // The plain reward is the fallback for any reason not matched below. A hint from `PopVideo`
  // becomes `pop_up_ad`, while a bucket from `PopVideo` stays `reward`.
  Source source = Source::reward;
  if (reason == PropChangedReason::WatchVideo) source = hint ? Source::hint_ad : Source::bucket_ad;
  if (reason == PropChangedReason::PopVideo && hint) source = Source::pop_up_ad;
  if (reason == PropChangedReason::Purchase) source = Source::shop_purchase;
  Catalogue::Send_AddProp(hint ? Catalogue::Action_AddProp::get_hint : Catalogue::Action_AddProp::get_bucket, source);
}

void CatalogueReports::CoinsChanged(int count, PropChangedReason reason, int balance) {
  using Use = Catalogue::Scenes_UseCoin;
  using Earn = Catalogue::Scenes_EarnCoin;
  // At most one of the two is set, since each reason is either a spend or an income. Keeping them
  // optional lets an unlisted reason send neither event.
  std::optional<Use> spent;
  std::optional<Earn> earned;
  switch (reason) {
    case PropChangedReason::UnlockPic:
      spent = Use::unlock_pic;
      break;
    case PropChangedReason::ExchangeHint:
    case PropChangedReason::BuyHint:
      spent = Use::use_hint;
      break;
    case PropChangedReason::ExchangeBucket:
    case PropChangedReason::BuyBucket:
      spent = Use::use_bucket;
      break;
    case PropChangedReason::RemoveWater:
      spent = Use::remove_watermark;
      break;
    case PropChangedReason::PopVideo:
      earned = Earn::watch_video;
      break;
    case PropChangedReason::Purchase:
      earned = Earn::purchase;
      break;
    case PropChangedReason::DailyReward:
      earned = Earn::daily_bonus;
      break;
    case PropChangedReason::LevelReward:
      earned = Earn::level_up;
      break;
    case PropChangedReason::FinishPic:
      earned = Earn::finish_coloring;
      break;
    case PropChangedReason::FinishWatchVideo:
      earned = Earn::finish_watch_video;
      break;
    case PropChangedReason::Notification:
      earned = Earn::notification;
      break;
    case PropChangedReason::FacebookLinkReward:
      earned = Earn::facebook;
      break;
    // A reason without a catalogue scene sends no spend or earn event, but the balance below is
    // still reported. A new reason needs its own case to show up as either.
    default:
      break;
  }
  // A spend is reported as the positive amount spent.
  if (spent) Catalogue::Send_UseCoin(*spent, count < 0 ? -count : count);
  if (earned) Catalogue::Send_EarnCoin(*earned, count);
  // Sent on every change, whatever the reason, so the reported balance follows the latest one.
  StatisticsHelper::Send_UserCoin(balance);
}

void CatalogueReports::PushStateChanged(const std::string& state) { Catalogue::SendProperty_PushState(state); }

void CatalogueReports::PreloadStep(const std::string& picName, int scene, bool arrived, bool thumbnail,
                                   int milliseconds) {
  // `scene` is cast without a range check, so callers must pass the number of a `Scene_Preload`
  // value.
  Catalogue::Send_Preload(
      picName, static_cast<Catalogue::Scene_Preload>(scene),
      arrived ? Catalogue::Action_Preload::pre_load_success : Catalogue::Action_Preload::pre_load_start,
      thumbnail ? Catalogue::Type_Preload::image : Catalogue::Type_Preload::npic, milliseconds);
}

void CatalogueReports::DeepLinkRewardClaimed(const std::string& eventId) {
  Catalogue::Send_DeepLinkReward(eventId, Catalogue::Action_DeepLinkReward::claim_success);
}

void CatalogueReports::LaunchSucceeded(bool isVip) {
  // The first-open and update events are conditional and go out ahead of the launch event, which
  // is sent on every call.
  if (GlobalData::isNewUser) Catalogue::Send_AppFirstLaunch(Catalogue::Action_AppFirstLaunch::first_open_success);
  // The SDK manager may be absent. The update event then carries an empty current version and the
  // launch source is derived from enter type 0, so neither event is lost.
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  if (GameVersion::isUpdatedVersion) {
    Catalogue::Send_AppUpdate(Catalogue::Action_UpdateType::update_success, GameVersion::m_preVersionStr,
                              sdk ? sdk->GetAppVersion() : std::string());
  }
  Catalogue::Send_AppLaunch(Catalogue::Action_AppLaunch::app_launch_success,
                            Catalogue::Get_Source_AppLaunch_ByEnterType(sdk ? sdk->GetEnterType() : 0), isVip);
}

}  // namespace Tessary
