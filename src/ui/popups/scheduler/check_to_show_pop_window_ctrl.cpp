/*
 * Decides which popups are due and puts them in a queue that shows them scene by scene. The checks
 * run when the home screen starts or is about to show, when configs, VIP state or notification
 * settings change, and on direct calls. A check usually tests its conditions, adds a window and
 * records the fact in saved preferences or a session flag so that it does not repeat. Many entries
 * carry a condition that is tested again at their turn, because the player's state can change
 * while they wait. Banner links and deep links also enter here.
 */
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"

#include <charconv>

#include "activities/flip_card/flip_card_activity_data.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "data/records/player_save_data.h"
#include "data/records/prop_types.h"
#include "device/notifications/notification_sys_setting_status_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/time/date_time.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config_helper.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/achievements/achievement_types.h"
#include "ui/activities/easter/easter_ui_logic.h"
#include "ui/activities/flip_card/panel_actvity_flip_detail_view.h"
#include "ui/home/feature/panel_feature_theme_detail_view_new.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/paint/panel_paint_view_third.h"
#include "ui/paint/ui_config_helper.h"
#include "ui/popups/account/facebook_login_gate_window.h"
#include "ui/popups/account/login_sdk_ui_manger.h"
#include "ui/popups/achievements/panel_achievement_guide2.h"
#include "ui/popups/promotion/divert_hazelwick.h"
#include "ui/popups/prompts/panel_clear_cache_tip_view.h"
#include "ui/popups/prompts/small_prompts.h"
#include "ui/popups/reward/panel_activity_reward_new.h"
#include "ui/popups/scheduler/inner_link_helper.h"
#include "ui/popups/survey/panel_sampling_survey_view.h"
#include "ui/popups/tips/tip_windows.h"
#include "ui/store/offers/panel_discount_product_pop_view.h"
#include "ui/store/offers/panel_second_day_iap_tip.h"
#include "ui/store/purchase/purchase_finish_window.h"
#include "ui/store/reward/vip_daily_reward.h"
#include "ui/store/shop/store_window.h"
#include "ui/store/subscribe/panel_subscript_expired_tip_view.h"
#include "ui/widgets/feedback/message_box.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary {

namespace {

using Game::GamePrefs;
using Game::UI::PopWindowManager;
using Game::UI::PopWindowScene;

// The VIP daily reward's reasons that ask for the daily-hints window.
constexpr int kQueryRealVip = 2;
constexpr int kVerifyVirtualVip = 3;
// The tip needs more than this number, so 16 finished pictures are not enough and 17 are.
constexpr int kFacebookTipFinishedPictures = 16;
constexpr int kSurveyRetentionDays = 8;
// Active days divided by retention days must stay below this: 1 of 8 gives 0.125 and qualifies, 2
// of 8 gives exactly 0.25 and does not.
constexpr double kSurveyPlayShare = 0.25;

engine::Ref<PopWindowManager> Queue() { return PopWindowManager::Instance(); }

/// Queues the running discount offer on the main scene and records the day it showed.
void QueueDiscountPopView(UI::Panel_DiscountProductPopView::Source_dlg_discount source, bool oncePerDay) {
  // Without a running discount nothing is queued. The daily limit applies to automatic offers; a
  // banner tap passes false and may bring the offer up again the same day.
  const DiscountConfig* config = NetDataHelper::GetDiscountConfig();
  if (!config || (oncePerDay && UI::Panel_DiscountProductPopView::HadShownToday())) return;
  // The time is stored as the offer is queued, not when its turn comes.
  UI::Panel_DiscountProductPopView::SetShowTime(DataHelper::GetNowTimeExactly());
  Queue()->AddWindow<UI::Panel_DiscountProductPopView>(
      Game::UI::PopWindowScene::Main, UI::Panel_DiscountProductPopView::GetShowViewContxtData(*config, source),
      [] { return NetDataHelper::GetDiscountConfig() != nullptr; });
}

/// The finished pictures, story-book ones counted or not.
int FinishedPictures(bool includeStoryPic) {
  // Walks the whole picture list on each call, so callers test flags and settings before asking
  // for it.
  int finished = 0;
  for (const MyPictureInfo& picture : DataHelper::GetAllMyPic(includeStoryPic)) finished += picture.isFinished ? 1 : 0;
  return finished;
}

// Gives the text for the log line in CheckToShowApplyNotificationTip; nothing is decided by these
// names.
std::string_view PushTipName(CheckToShowPopWindowCtrl::PushTipType type) {
  using Type = CheckToShowPopWindowCtrl::PushTipType;
  switch (type) {
    case Type::finishPicCount:
      return "finishPicCount";
    case Type::launchCount:
      return "launchCount";
    case Type::activityDay:
      return "activityDay";
    case Type::none:
      break;
  }
  return "none";
}

}  // namespace

// These listeners handle events that can come at any time in the session. Those that re-run the
// home screen's checks are added later, in CheckPopViewWhenGameMainInit.
void CheckToShowPopWindowCtrl::OnInit() {
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &CheckToShowPopWindowCtrl::OnAfterVipLevelChanged);
  GameResponse::Data::onPropCountChanged.Add(this, &CheckToShowPopWindowCtrl::OnPropCountChanged);
  GameResponse::Data::onVIPDailyRewardStatusChanged.Add(this, &CheckToShowPopWindowCtrl::OnVIPDailyRewardStatusChanged);
  GameResponse::Common::onRefreshNetGlobalConfig.Add(this, &CheckToShowPopWindowCtrl::OnRefreshNetGlobalConfig);
  // Brings the queue in line with the present count without waiting for the next SetMainActive.
  ApplyMainActive();
}

// Counts requests rather than storing the last one: after two calls with true, one with false
// leaves 1 and the main scene stays active, and a second leaves 0 and pauses it. Each true needs
// its matching false.
void CheckToShowPopWindowCtrl::SetMainActive(bool active) {
  main_activeCount += active ? 1 : -1;
  ApplyMainActive();
}

void CheckToShowPopWindowCtrl::ApplyMainActive() { Queue()->SetActive(PopWindowScene::Main, main_activeCount > 0); }

// Runs the start-up checks in a deliberate order, then subscribes to the events that can make some
// of them due later. The new version check gives way to anything already queued, so a check moved
// ahead of it could keep it from showing.
void CheckToShowPopWindowCtrl::CheckPopViewWhenGameMainInit() {
  CheckToShowPrivacyPolicyWindow();
  CheckToShowNewVersionWindow();
  CheckToShowSubscriptExpiredTipView();
  CheckToShowDiscountPopView();
  CheckToShowApplyNotificationTip();
  CheckToShowAchievementGuide(false);
  CheckToShowDivertHazelwickPopupWindow();
  GameResponse::NetLoad::onAfterFinishLoadGroupConfig.Add(this,
                                                          &CheckToShowPopWindowCtrl::OnAfterFinishLoadGroupConfig);
  GameResponse::Data::onDiscountConfigChanged.Add(this, &CheckToShowPopWindowCtrl::OnDiscountConfigChanged);
  GameResponse::Data::onNotificationSysSettingStatusChanged.Add(
      this, &CheckToShowPopWindowCtrl::OnNotificationSysSettingStatusChanged);
}

// Repeats the checks that may have come too early at start-up. The notification tip, for one, does
// nothing until the server's config has been received.
void CheckToShowPopWindowCtrl::OnAfterFinishLoadGroupConfig(const std::shared_ptr<FinishLoadGroupConfigArgs>&) {
  CheckToShowNewVersionWindow();
  CheckToShowApplyNotificationTip();
  CheckToShowDivertHazelwickPopupWindow();
}

// A discount may arrive after start-up; the daily limit still holds for this repeat.
void CheckToShowPopWindowCtrl::OnDiscountConfigChanged(const std::shared_ptr<DiscountConfigChangedArgs>&) {
  CheckToShowDiscountPopView();
}

// A change in the system setting can alter whether the tip may be shown, so the check is repeated.
void CheckToShowPopWindowCtrl::OnNotificationSysSettingStatusChanged(
    const std::shared_ptr<NotificationSysSettingStatusChangeArgs>&) {
  CheckToShowApplyNotificationTip();
}

// Picks up a deep link that arrived while home was not shown and has been waiting in
// facebookEventId.
void CheckToShowPopWindowCtrl::CheckPopViewWhenGameMainBeforeShow() { CheckToClaimActivityReward(); }

// Offers the update at most once per UTC day, and only when nothing at all is queued. It returns
// true when the window was added.
bool CheckToShowPopWindowCtrl::CheckToShowNewVersionWindow() {
  if (Queue()->IsExistWindow() || !DataHelper::IsNeedUpdateApp()) return false;
  const std::string today = YTime::DateTime::UtcNow().Format("yyyy-MM-dd");
  const std::string shown = GamePrefs::GetString(kVersionUpdateDateKey);
  engine::LogInfo("CheckToShowNewVersionWindow: today = {}, last shown = {}", today, shown);
  // The dates are compared for equality, so any stored value other than today's, an empty one
  // included, lets the offer through.
  if (today == shown) return false;
  Queue()->AddWindow<UI::Panel_VersionUpdate>(PopWindowScene::Main);
  GamePrefs::SetString(kVersionUpdateDateKey, today);
  return true;
}

// Notes the loss of membership for a later check and thanks the player for a purchase at once. The
// flag is worked out afresh at each change, so a renewal before the check clears it.
void CheckToShowPopWindowCtrl::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args) {
  m_CanShowSubscriptExpiredTip = args->lastVipLevel > 0 && !DataHelper::IsVip();
  if (args->reason == VipLevelChangedArgs::ChangeReason::Purchase) {
    UI::Panel_CommonTipView::CheckToShowView(
        DataHelper::GetLocalizationText("Purchased successfully. Enjoy your Premium Membership now!"));
  }
}

bool CheckToShowPopWindowCtrl::CheckToShowSubscriptExpiredTipView() {
  if (!m_CanShowSubscriptExpiredTip) return false;
  // Cleared before the membership test, so one lapse is used up by this call even if the player is
  // a member again and no tip is queued.
  m_CanShowSubscriptExpiredTip = false;
  if (DataHelper::IsVipOrSuperVip()) return false;
  // A player who subscribes while the tip waits no longer gets it.
  Queue()->AddWindow<UI::Panel_SubscriptExpiredTipView>(PopWindowScene::Main, {},
                                                        [] { return !DataHelper::IsVipOrSuperVip(); });
  return true;
}

// Holds the automatic discount back until the second-day tip has been shown and its active day is
// over. With the tip shown on active day 2, the check returns on day 2 and goes on from day 3. A
// recorded day below 1 skips this comparison.
void CheckToShowPopWindowCtrl::CheckToShowDiscountPopView() {
  if (!GamePrefs::GetBool(kShownSecondDayIapTipKey, false)) return;
  const int shownDay = UI::Panel_SecondDayIapTip::GetShowThisTipActiveDay();
  if (shownDay >= 1 && shownDay >= GlobalData::activeDayCount.Get()) return;
  QueueDiscountPopView(UI::Panel_DiscountProductPopView::Source_dlg_discount::retention_user_pop, true);
}

// Returns the first trigger that applies, in the order finished pictures, active days, launches. A
// server value of 0 or less turns its trigger off, and each has its own saved flag. Counts must
// match exactly: with days set to 3, the tip is due on active day 3 and no longer on day 4.
CheckToShowPopWindowCtrl::PushTipType CheckToShowPopWindowCtrl::GetPushTipType() const {
  const int finishCount = ServerConfigHelper::GetFinishPicCountToShowApplyNotifictionTip();
  if (finishCount > 0 && FinishedPictures(false) == finishCount && !GamePrefs::GetBool(kNotificationTipKey, false)) {
    return PushTipType::finishPicCount;
  }
  const int days = ServerConfigHelper::Get_test_notification_permissions_days();
  if (days > 0 && GlobalData::activeDayCount.Get() == days && !GamePrefs::GetBool(kNotificationTipDaysKey, false)) {
    return PushTipType::activityDay;
  }
  const int times = ServerConfigHelper::Get_test_notification_permissions_times();
  const int launches = StatisticsHelper_New::Liquidity::GetAppLaunchCount();
  if (times > 0 && launches == times && !GamePrefs::GetBool(kNotificationTipTimesKey, false)) {
    return PushTipType::launchCount;
  }
  return PushTipType::none;
}

// Queues at most one notification tip at a time and shows at most one per session. It needs the
// server's config, a setting that permits the tip and a trigger from GetPushTipType.
void CheckToShowPopWindowCtrl::CheckToShowApplyNotificationTip() {
  if (!ServerConfigHelper::IsReceivedConfig() || shownNotificationTipThisSession) return;
  const bool canShow = NotificationSysSettingStatusManager::Instance()->CanShowNotificationPopView();
  if (!canShow) return;
  // The flags are set at the tip's turn and not here, so this test is what keeps repeated checks
  // from queuing a second entry meanwhile.
  if (Queue()->IsExistWindow<UI::Panel_NotificationSettingTip>(PopWindowScene::Main)) return;
  const PushTipType type = GetPushTipType();
  engine::LogInfo("NotificationTipType:{}", PushTipName(type));
  if (type == PushTipType::none) return;
  Game::UI::UIWindowContextData data;
  data.Add("data", UI::Panel_NotificationSettingTip::Source::auto_);
  // This condition also does the recording. If the tip is no longer allowed at its turn, it
  // returns false before touching the flags, so that trigger is not used up. The type is captured
  // because the counts may have moved on since queuing.
  Queue()->AddWindow<UI::Panel_NotificationSettingTip>(PopWindowScene::Main, std::move(data), [type] {
    if (!NotificationSysSettingStatusManager::Instance()->CanShowNotificationPopView()) return false;
    const std::string_view key = type == PushTipType::finishPicCount ? kNotificationTipKey
                                 : type == PushTipType::activityDay  ? kNotificationTipDaysKey
                                                                     : kNotificationTipTimesKey;
    GamePrefs::SetBool(key, true);
    Instance()->shownNotificationTipThisSession = true;
    return true;
  });
}

// Shows the guide once, for the first achievement in the list whose reward can be gathered. When
// none is ready the saved flag stays true, and a later call looks again.
void CheckToShowPopWindowCtrl::CheckToShowAchievementGuide(bool) {
  if (!GamePrefs::GetBool(kAchievementGuideKey, true)) return;
  std::shared_ptr<AchievementConfig> withReward;
  for (const std::shared_ptr<AchievementConfig>& config : DataHelper::GetAchievementConfigList()) {
    if (config && DataHelper::IsHaveAchievementRewardCanGather(config->type)) {
      withReward = config;
      break;
    }
  }
  if (!withReward) return;
  Game::UI::UIWindowContextData data;
  data.Add(UI::Panel_AchievementGuide2::kConfigKey, withReward);
  // Rewards may be gathered while the guide waits; it is then dropped at its turn.
  Queue()->AddWindow<UI::Panel_AchievementGuide2>(PopWindowScene::Main, std::move(data),
                                                  [] { return DataHelper::IsHaveAchievementRewardCanGather(); });
  GamePrefs::SetBool(kAchievementGuideKey, false);
}

// Queues the daily reward unless it cannot be gathered or is already waiting, and returns true
// when it was added. The activity reward window calls this too, after a claim.
bool CheckToShowPopWindowCtrl::CheckToShowDailyHintsGetWindow() {
  if (!DataHelper::IsCanGatherDailyHintReward()) return false;
  if (Queue()->IsExistWindow<UI::VipDailyReward>()) return false;
  auto windows = Game::UI::UIManager::Instance();
  // The entry goes to the scene the player is in, so that it need not wait for another one. The
  // paint view wins when home is shown as well, and Other serves when neither is.
  PopWindowScene scene = PopWindowScene::Other;
  if (windows && windows->IsWindowShown<UI::Panel_PaintView_Third>()) {
    scene = PopWindowScene::Paint;
  } else if (windows && windows->IsWindowShown<UI::GameMainWindow>()) {
    scene = PopWindowScene::Main;
  }
  Queue()->AddWindow<UI::VipDailyReward>(scene);
  return true;
}

// Just two reasons lead to the window here. A deep-link claim does not depend on this path,
// because it calls the check itself.
void CheckToShowPopWindowCtrl::OnVIPDailyRewardStatusChanged(
    const std::shared_ptr<VIPDailyRewardStatusChangedArgs>& args) {
  const int reason = static_cast<int>(args->reason);
  if (reason == kQueryRealVip || reason == kVerifyVirtualVip) CheckToShowDailyHintsGetWindow();
}

// Opens the purchase window directly, without the queue, so the player sees the result of the
// purchase at once.
void CheckToShowPopWindowCtrl::OnPropCountChanged(const std::shared_ptr<PropCountChangedArgs>& args) {
  if (args->reason != PropChangedReason::Purchase) return;
  // Tested before the window opens, because it has values to show for these three props alone.
  if (args->type != PropType::Hint && args->type != PropType::Bucket && args->type != PropType::VideoToken) return;
  engine::Ref<UI::PurchaseFinishWindow> window = UI::PurchaseFinishWindow::ShowPurchaseWindow();
  if (!window) return;
  if (args->type == PropType::Hint) {
    window->SetHintValue(args->count_old, args->count_new);
  } else if (args->type == PropType::Bucket) {
    window->SetBucketValue(args->count_old, args->count_new);
  } else {
    window->SetTokenValue(args->count_old, args->count_new);
  }
}

// Warns about low storage once per session, and only when no other popup is queued.
void CheckToShowPopWindowCtrl::CheckToShowLowMemoryClearCacheTip() {
  if (Queue()->IsExistWindow() || hsaTipClearCache) return;
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  // Without an SDK the value is -1, which the next test treats as unknown, so no warning appears.
  // Free space equal to MinStorageSpace is still enough.
  const int64_t free = sdk ? sdk->GetFreeStorageSpace() : -1;
  if (free < 0 || free >= MinStorageSpace) return;
  Queue()->AddWindow<UI::Panel_LowMemoryClearCacheTip>(PopWindowScene::Main);
  hsaTipClearCache = true;
}

// Needs a saved flag that is false by default, so nothing shows until it has been set elsewhere.
// Queuing the tip clears it again. Story-book pictures count here.
void CheckToShowPopWindowCtrl::CheckToShowFbTip() {
  if (!GamePrefs::GetBool(kShowFacebookTipKey, false) || FinishedPictures(true) <= kFacebookTipFinishedPictures) return;
  Queue()->AddWindow<UI::Panel_FacebookTip>(PopWindowScene::Main);
  GamePrefs::SetBool(kShowFacebookTipKey, false);
}

// Asks signed-out players to log in, provided a network is reachable. The server's config decides
// which numbers of finished pictures bring up the gate.
void CheckToShowPopWindowCtrl::CheckToShowFaceBookGateWindow() {
  if (DataHelper::IsPlayerLogined() || engine::Device::Reachability() == engine::NetworkReachability::NotReachable)
    return;
  const int finished = FinishedPictures(true);
  if (!ServerConfigHelper::IsThisLevelFinishedCountNeedShowFaceBookGate(finished)) return;
  Queue()->AddWindow<UI::FacebookLoginGateWindow>(PopWindowScene::Main);
  // Keeps the count at which the gate was last queued, not the number of times it opened.
  GlobalData::FaceBookGateLastOpenCount.Set(finished);
}

// Introduces the hide-coloured switch once, to players who have not turned it on. Reaching the
// server's number is enough: with 5 configured, the fifth finished picture qualifies.
void CheckToShowPopWindowCtrl::CheckToShowHideColoredGuide() {
  if (UI::Panel_HidePictureGuide::HasShownHideColoredGuide() || UI::UIConfigHelper::GetHideColoredSwitch()) return;
  if (FinishedPictures(false) < ServerConfigHelper::GetFinishPicCountToShowHideColoredGuide()) return;
  UI::Panel_HidePictureGuide::SetShownHideColoredGuide();
  Queue()->AddWindow<UI::Panel_HidePictureGuide>(PopWindowScene::Main);
}

// Picks one of two groups for the survey: type 0 is a player on the first active day with no
// finished picture, type 1 one who has been around for at least 8 days but played on few of them.
// Everyone else returns without a survey.
void CheckToShowPopWindowCtrl::CheckToShowSamplingSurvery(const std::string& picName) {
  if (!ServerConfigHelper::Has_Sampling_Survey() || GamePrefs::GetBool(kSamplingSurveyShownKey, false)) return;
  const int active = GlobalData::activeDayCount.Get();
  const int retention = GlobalData::retentionDayCount.Get();
  int type = 0;  // play_days_1
  if (!(active == 1 && FinishedPictures(false) <= 0)) {
    // The lower limit on retention is tested first, which also keeps the divisor above zero. The
    // cast matters: 3 active of 9 days is 0.33 and too high, while integer division would give 0
    // and let it through.
    if (retention < kSurveyRetentionDays || static_cast<double>(active) / retention >= kSurveyPlayShare) return;
    type = 1;  // retention_days_over_7
  }
  Game::UI::UIWindowContextData data;
  data.Add("type", static_cast<StatisticsHelper_New::Type_Act_Sampling_Survey>(type));
  data.Add("picName", picName);
  // Two waiting entries show the survey once: the second finds it shown at its turn.
  Queue()->AddWindow<UI::Panel_SamplingSurveyView>(PopWindowScene::Main, std::move(data), [] {
    return !GamePrefs::GetBool(UI::Panel_SamplingSurveyView::kHasShownKey, false);
  });
}

void CheckToShowPopWindowCtrl::CheckToShowDivertHazelwickPopupWindow() {
  Hazelwick::DivertHazelwickControl::Instance()->CheckShowPopupWindow();
}

// Stores a deep link and offers it at once if home is visible; otherwise it waits for home's next
// showing. A second link arriving before then replaces the first.
void CheckToShowPopWindowCtrl::SetFacebookEventId(const std::string& eventId, const std::string& eventType) {
  facebookEventId = eventId;
  faceboolType = eventType;
  // Looks the manager up without creating it, since a link can arrive before any window exists.
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate();
  const bool homeShown = windows && windows->IsWindowShown<UI::GameMainWindow>();
  if (homeShown) CheckToClaimActivityReward();
}

// Turns the stored link into one queued window: a notice if the event was redeemed already, or
// else the activity reward window with the id and type it reads in OnBeforeShow.
void CheckToShowPopWindowCtrl::CheckToClaimActivityReward() {
  if (facebookEventId.empty()) return;
  // An event redeemed before, in the save, the older link record or the event store, is not offered again.
  if (DataHelper::IsExistEvent(facebookEventId)) {
    auto content = std::make_shared<UI::MessageBoxContent>();
    content->okBtnOnly = true;
    content->title = DataHelper::GetLocalizationText("You have already claimed this bonus");
    Queue()->AddWindow<UI::Panel_MessageBox>(PopWindowScene::Main, UI::MessageBox::Context(content));
  } else {
    Game::UI::UIWindowContextData data;
    data.Add(UI::Panel_ActivityReward_New::kEventIdKey, facebookEventId);
    data.Add(UI::Panel_ActivityReward_New::kEventTypeKey, faceboolType);
    Queue()->AddWindow<UI::Panel_ActivityReward_New>(PopWindowScene::Main, std::move(data));
  }
  // Cleared after either outcome, since home runs this check before each showing and would queue
  // the same event again.
  facebookEventId.clear();
}

void CheckToShowPopWindowCtrl::SetAgreePrivacyPolicy() { GamePrefs::SetBool(kAgreePrivacyPolicyKey, true); }

// Carries out the action named in a banner's config text. The parser yields a target page and
// extraParam1, whose meaning depends on that page: a feature, a gallery class, a discount id or a
// flip activity id.
void CheckToShowPopWindowCtrl::OpenInnerLink(std::string_view configAction) {
  if (configAction.empty()) return;
  using Type = InnerLinkHelper::BannerInnerGotoType;
  const InnerLinkHelper::InnerTypeBanner_ActionData link =
      InnerLinkHelper::ParseActionStringToInnerBannerActionData(configAction);
  switch (link.bannerGotoType) {
    case Type::page_purchase:
      // Members have no use for the purchase page, and the condition below repeats the test at the
      // entry's turn for those who subscribe meanwhile.
      if (DataHelper::IsVipOrSuperVip()) return;
      if (auto popups = Game::UI::PopWindowManager::Instance()) {
        Game::UI::UIWindowContextData data;
        data.Add("type", UI::StoreWindow::Source_CoinStoreView::top_banner);
        data.Add("source_Act_Purchase", UI::StoreWindow::Source_Act_Purchase::top_banner);
        popups->AddWindow<UI::StoreWindow>(Game::UI::PopWindowScene::Main, std::move(data),
                                           [] { return !DataHelper::IsVipOrSuperVip(); });
      }
      break;
    case Type::page_feature:
      UI::UIController_Feature::Instance()->BannerLinkToFeature(link.extraParam1);
      break;
    case Type::page_tagid: {
      int classId = 0;
      const std::string& text = link.extraParam1;
      const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), classId);
      // The whole text must be a number: "12" passes, while "12a" stops early and an empty text
      // gives an error. Both return without touching the gallery.
      if (error != std::errc() || end != text.data() + text.size()) return;
      if (UI::NewGalleryWindow* gallery = UI::NewGalleryWindow::m_instance.Get()) {
        gallery->ChangeToTargetClass(classId, true);
      }
      break;
    }
    case Type::page_discount:
      // The banner must name the discount running now; one left over from an earlier offer does
      // nothing.
      if (const DiscountConfig* config = NetDataHelper::GetDiscountConfig();
          config && config->discountId == link.extraParam1) {
        QueueDiscountPopView(UI::Panel_DiscountProductPopView::Source_dlg_discount::banner, false);
      }
      break;
    case Type::login_Facebook:
      if (DataHelper::IsPlayerLogined()) {
        engine::LogInfo("OpenInnerLink: already signed in");
        break;
      }
      UI::LoginSDKUIManger::Instance()->LoginSdk(LoginType::Facebook, nullptr);
      break;
    case Type::page_flip:
      // The ids are compared as text, so "7" matches activity 7 but "07" does not.
      if (FlipCardActivityData* activity = NetDataHelper::GetData_FlipCard();
          activity && std::to_string(activity->id) == link.extraParam1) {
        UI::Panel_ActvityFlipDetailView::ShowView(activity, true);
      }
      break;
    case Type::page_egg2024:
      UI::EasterUIlogic::Instance()->ShowActivityDetailFormEnterance(UI::EasterUIlogic::EnterType::banner);
      break;
    case Type::page_questionnaire:
    case Type::invaild:
      break;
  }
}

}  // namespace Tessary
