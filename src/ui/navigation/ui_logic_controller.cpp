/*
 * Routes a picture tap to a detail page, the jigsaw finish window, an unlocking step or the
 * loading screen, then opens the painting screen once the picture data has arrived. Control comes
 * in mainly through the UIBridge events subscribed in OnInit, and the later steps run as callbacks
 * handed to tip panels, ads and the unlock animation. A locked picture is tried against premium
 * first, then tokens, then a video, and the routes that succeed meet in ShowLoadingView. The click
 * arguments travel through the callbacks as a shared pointer, while m_pictureItemClickArgs keeps
 * the current click for the steps after loading. Callbacks reach the controller through Instance()
 * instead of capturing this.
 */
#include "ui/navigation/ui_logic_controller.h"

#include <filesystem>

#include "commerce/ads/ad_manager.h"
#include "commerce/ads/ad_show_checker.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/util/game_util.h"
#include "data/files/file_helper.h"
#include "data/paths/path_define.h"
#include "data/records/pic_data.h"
#include "data/records/picture_group.h"
#include "data/records/prop_types.h"
#include "device/preload/preload_picture_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "facades/player/data_helper.h"
#include "framework/routines/coroutine_controller.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config_helper.h"
#include "platform/sdk/sdk_manager.h"
#include "progress/daily/daily_task_data_proxy.h"
#include "ui/activities/easter/easter_ui_logic.h"
#include "ui/activities/flip_card/panel_actvity_flip_detail_view.h"
#include "ui/activities/tidy/panel_tidy_activity_choose_view.h"
#include "ui/activities/tidy/panel_tidy_activity_list_view.h"
#include "ui/activities/tidy/panel_tidy_enter_paint_loading.h"
#include "ui/home/cells/cell_tags.h"
#include "ui/home/feature/panel_feature_theme_detail_view_new.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/home/shell/i_picture_window_agent.h"
#include "ui/paint/detail/panel_paint_detail.h"
#include "ui/paint/detail/panel_wallpaper_detail.h"
#include "ui/paint/jigsaw/panel_jigsaw_finish.h"
#include "ui/paint/loading/panel_load_faild.h"
#include "ui/paint/loading/panel_loading.h"
#include "ui/paint/panel_paint_view_third.h"
#include "ui/store/offers/panel_no_ad_tip_view.h"
#include "ui/store/offers/panel_second_day_iap_tip.h"
#include "ui/store/unlock/panel_free_unlock_pic_tip.h"
#include "ui/store/unlock/panel_use_video_token_tip.h"
#include "ui/store/unlock/panel_watch_video_to_unlock_pic_tip.h"
#include "ui/store/unlock/window_use_video_token_tip.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"

namespace Tessary {

namespace {

using Game::GamePrefs;

// Any state other than NotReachable counts as a network, so true does not promise that a server or
// an ad will answer.
bool HasNetwork() { return engine::Device::Reachability() != engine::NetworkReachability::NotReachable; }

// The tip days kept in the prefs are values of this counter, not calendar dates, so they may be
// compared only with it.
int ActiveDays() { return GlobalData::activeDayCount.Get(); }

/// How far below the top the token toast sits after a picture unlock.
constexpr float kUnlockToastTopDistance = 500;

}  // namespace

// Restores the stored test flag and connects the handlers; the tap, loading and exit steps depend
// on these subscriptions.
void UILogicController::OnInit() {
  m_isTestPic = GamePrefs::GetBool(kIsTestPicKey, false);
  m_isShowLikeData = true;
  UIBridge::onPictureItemClick.Add(this, &UILogicController::OnPictureItemClick);
  UIBridge::onAfterPaintViewExit.Add(this, &UILogicController::OnAfterPaintViewExit);
  UIBridge::onAfterPaintFinishViewExit.Add(this, &UILogicController::OnAfterPaintFinishViewExit);
  UIBridge::onAfterJigsawFinishViewExit.Add(this, &UILogicController::OnAfterJigsawFinishViewExit);
  UIBridge::onLoadingViewExit.Add(this, &UILogicController::OnLoadingViewExit);
  UIBridge::onLoadPaintPictureFinished.Add(this, &UILogicController::OnLoadPaintPictureFinished);
  UIBridge::onDetailViewBtnClick.Add(this, &UILogicController::OnDetailViewBtnClick);
  UIBridge::onFinishAchievementAnimation.Add(this, &UILogicController::OnFinishAchievementAnimation);
  // With no SDK manager instance at this moment, OnUMPShowComplete is not subscribed here and the
  // rest of the setup still stands.
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
    sdk->UMPShowComplete.Add(this, &UILogicController::OnUMPShowComplete);
  }
}

// Changes the member and the pref together, so that IsTestPic answers at once and OnInit reads the
// same value at the next start.
void UILogicController::SetIsTestPic(bool value) {
  m_isTestPic = value;
  GamePrefs::SetBool(kIsTestPicKey, value);
}

// The picture tap.

void UILogicController::OnPictureItemClick(const std::shared_ptr<PictureItemClickArgs>& args) {
  // A click without a name cannot be looked up or loaded, so it ends here, before statistics or
  // the stored click are touched.
  if (args->picName.empty()) {
    engine::LogError("UILogicController => __OnPictureItemClick, picName is nullOrEmpty, viewType = {}",
                     static_cast<int>(args->viewType));
    return;
  }
  // The flag is up while WatchVideoToEnter raises onReadyWatchVideoToEnterPic, so a tap arriving
  // from inside those handlers is dropped instead of starting a second entry.
  if (m_isReadyWatchVideo) {
    engine::LogWarning("正在准备播放视频进图，阻止点击事件响应");
    return;
  }
  StatisticsHelper_New::SendRecommended_PicClick(args->picName);
  // Leaves before m_pictureItemClickArgs is written: a recommended picture becomes the current
  // click when it is really entered, so an abandoned one does not replace the click in play.
  if (args->viewType == PicViewType::Recommend) {
    RecommendPictureClick(args);
    return;
  }
  // Stored before the outcome is known, so a tap that ends on a detail page or in a closed tip
  // still replaces the earlier click.
  m_pictureItemClickArgs = args;
  const std::string& picName = args->picName;
  const bool painted = DataHelper::IsPictureHasPainted(picName);
  // Tested before the lock, so a finished picture opens its result whatever its unlock data says.
  if (DataHelper::IsPictureHasFinished(picName)) {
    if (DataHelper::IsJigsawPic(picName)) {
      std::shared_ptr<BasePictureGroup> group = UI::Panel_JigsawFinish::GroupOf(picName);
      // The jigsaw window needs the whole group finished. A finished piece whose group is missing
      // or still has open pieces falls through to its own detail page.
      if (group && group->isFinishAll()) {
        UI::Panel_JigsawFinish::ShowView(picName, false, args, {}, args->IPictureWindow);
        return;
      }
    }
    EnterDetailView(args);
    return;
  }
  // A started but unfinished picture opens its page from the MyPaint list; tapped elsewhere, the
  // same picture goes on to the lock checks below.
  if (args->viewType == PicViewType::MyPaint && painted) {
    EnterDetailView(args);
    return;
  }
  // Already unlocked, so no unlock animation is played; passing true asks for the interstitial
  // check on the way in.
  if (DataHelper::GetPicUnlokData(picName, args->picTypeInUI)) {
    ShowLoadingView(picName, args->IsTidyActivityPic(), true);
    SendEnterGameMsg(picName, true);
    return;
  }
  // Premium enters without a token or a video, and passes false so that no interstitial follows.
  if (DataHelper::HasRemoveAds(RemoveAdType::UnlockPic)) {
    UI::Panel_CommonTipView::CheckToShowView(DataHelper::GetLocalizationText("Unlock with Premium"));
    ShowUnlockAniThenDoAct(args, [args] {
      Instance()->ShowLoadingView(args->picName, args->IsTidyActivityPic(), true);
      Instance()->SendEnterGameMsg(args->picName, false);
    });
    return;
  }
  // Without a token the video is the way in, and the network, tip and ad checks of the gate run
  // before WatchVideoToEnter does.
  if (DataHelper::GetPropCount(PropType::VideoToken) <= 0) {
    UnlockPictureDoWatchVideo([args] { Instance()->WatchVideoToEnter(args, {}); });
    return;
  }
  // Captures the shared pointer by value, which keeps the click alive until the player answers the
  // tip.
  auto useToken = [args] { Instance()->UseTokenToEnter(args, false); };
  // Until the free-unlock tip has been shown, the player is offered the token alone; afterwards
  // the window offers the token or a video.
  if (UI::Panel_FreeUnlockPicTip::GetHasShowThisTipView()) {
    UI::Window_UseVideoTokenTip::ShowView(useToken, [args] { Instance()->WatchVideoToEnter(args, {}); }, {});
  } else {
    UI::Panel_FreeUnlockPicTip::ShowView(UI::Panel_FreeUnlockPicTip::UnlockPicPropType::videoToken, useToken);
  }
}

// Both pages receive the same three entries under the keys of Panel_PaintDetail, so a change to
// those keys affects the wallpaper page too. Without a window manager the tap has no effect.
void UILogicController::EnterDetailView(const std::shared_ptr<PictureItemClickArgs>& args) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.Add(UI::Panel_PaintDetail::kPicNameKey, args->picName);
  data.Add(UI::Panel_PaintDetail::kViewTypeKey, args->viewType);
  data.Add(UI::Panel_PaintDetail::kNewComeItemKey, args->IPictureWindow);
  if (DataHelper::IsWallpaperPic(args->picName)) {
    manager->ShowWindow<UI::Panel_WallpaperDetail>(std::move(data));
  } else {
    manager->ShowWindow<UI::Panel_PaintDetail>(std::move(data));
  }
}

// Follows the same order as an ordinary tap from the unlock check onwards, but does not look at
// whether the picture is finished. Storing the click and running beforeEnterAction wait until the
// entry goes ahead.
void UILogicController::RecommendPictureClick(const std::shared_ptr<PictureItemClickArgs>& args) {
  auto enter = [args](bool withInterstitial) {
    // std::exchange empties the member before the call, so the action runs at most once for this
    // click, even if it leads back here or the same arguments are used again.
    if (args->beforeEnterAction) std::exchange(args->beforeEnterAction, nullptr)();
    Instance()->m_pictureItemClickArgs = args;
    Instance()->ShowLoadingView(args->picName, args->IsTidyActivityPic(), true);
    Instance()->SendEnterGameMsg(args->picName, withInterstitial);
  };
  if (DataHelper::GetPicUnlokData(args->picName, args->picTypeInUI)) {
    enter(true);
    return;
  }
  if (DataHelper::HasRemoveAds(RemoveAdType::UnlockPic)) {
    UI::Panel_CommonTipView::CheckToShowView(DataHelper::GetLocalizationText("Unlock with Premium"));
    ShowUnlockAniThenDoAct(args, [enter] { enter(false); });
    return;
  }
  if (DataHelper::GetPropCount(PropType::VideoToken) <= 0) {
    UnlockPictureDoWatchVideo([args] { Instance()->WatchVideoToEnterRecommended(args); });
    return;
  }
  // Once the free-unlock tip has been seen, the token is spent straight away, without the choice
  // window of an ordinary tap.
  if (UI::Panel_FreeUnlockPicTip::GetHasShowThisTipView()) {
    UseTokenToEnter(args, true);
  } else {
    UI::Panel_FreeUnlockPicTip::ShowView(UI::Panel_FreeUnlockPicTip::UnlockPicPropType::videoToken,
                                         [args] { Instance()->UseTokenToEnter(args, true); });
  }
}

// Spends one token and enters the picture. If the token cannot be taken, nothing else happens: no
// record, no toast, no entry.
void UILogicController::UseTokenToEnter(const std::shared_ptr<PictureItemClickArgs>& args, bool recommended) {
  if (!DataHelper::AddPropCount(-1, PropType::VideoToken, PropChangedReason::UnlockPic, true, true)) return;
  // Recorded before the animation starts, so the unlock does not depend on the animation reaching
  // its callback.
  DataHelper::AddWatchUnlockVideoPic(args->picName);
  // Read after the spending, so the earlier count is rebuilt by adding one: a player who had 3
  // tokens reads 2 here, and the toast is given 3 and 2.
  const int tokens = DataHelper::GetPropCount(PropType::VideoToken);
  UI::Panel_UseVideoTokenTip::ShowView(UI::Panel_UseVideoTokenTip::PropToastTipType::videoToken, tokens + 1, tokens,
                                       kUnlockToastTopDistance);
  ShowUnlockAniThenDoAct(args, [args, recommended] {
    // An ordinary tap stored its click in OnPictureItemClick; a recommended one has to do so now,
    // before the loading screen opens.
    if (recommended) {
      if (args->beforeEnterAction) std::exchange(args->beforeEnterAction, nullptr)();
      Instance()->m_pictureItemClickArgs = args;
    }
    Instance()->ShowLoadingView(args->picName, args->IsTidyActivityPic(), true);
    Instance()->SendEnterGameMsg(args->picName, false);
  });
  // Runs as soon as the animation has been requested, not inside its callback, so the interstitial
  // cooldown may begin before the loading screen appears.
  AdManager::StartCooldown_InterstitialAD();
}

namespace {

using AdRate = StatisticsAdShowRate;

/// An ad-show-rate record of entering a locked picture.
void SendEnterAdShowRate(AdRate::ActionProValue action, AdRate::ObjectProValue object) {
  if (auto statistics = Statisticser::Instance()) {
    statistics->SendAdShowRate("", action, object, AdRate::ScenesProValue::enter_color_pic);
  }
}

}  // namespace

// Tries a rewarded video first, then an interstitial, and calls noAdAction when neither is
// available. An empty noAdAction is accepted and the call then ends without entering.
void UILogicController::WatchVideoToEnter(const std::shared_ptr<PictureItemClickArgs>& args, Action noAdAction) {
  SendEnterAdShowRate(AdRate::ActionProValue::try_to_show, AdRate::ObjectProValue::reward);
  if (AdManager::CanWatchVideoAD()) {
    // The flag covers just the synchronous event below and is lowered before the ad starts, so it
    // does not block taps during or after the video.
    m_isReadyWatchVideo = true;
    if (UIBridge::onReadyWatchVideoToEnterPic.HasHandlers()) {
      auto ready = std::make_shared<ReadyWatchVideoToEnterPicArgs>();
      ready->picName = args->picName;
      UIBridge::onReadyWatchVideoToEnterPic(ready);
    }
    m_isReadyWatchVideo = false;
    SendEnterAdShowRate(AdRate::ActionProValue::show, AdRate::ObjectProValue::reward);
    AdManager::WatchVideoAD(true, [args](bool success) { Instance()->OnWatchVideoToEnterFinished(args, success); });
    return;
  }
  // Here the entry comes first and the ad second: the interstitial is requested by the enter-game
  // step, after the loading screen is up.
  if (AdManager::CanShowInterstitialAD(true)) {
    ShowUnlockAniThenDoAct(args, [args] {
      Instance()->ShowLoadingView(args->picName, args->IsTidyActivityPic(), true);
      Instance()->SendEnterGameMsgWithInterstitialAd(args->picName);
    });
    return;
  }
  if (noAdAction) noAdAction();
}

// Closes the route opened by WatchVideoToEnter and raises the finish event for either result.
// Success is announced through this event and not through SendEnterGameMsg, so m_isFirstEnterPic
// keeps its value on this route.
void UILogicController::OnWatchVideoToEnterFinished(const std::shared_ptr<PictureItemClickArgs>& args, bool success) {
  auto finish = [args](bool watched) {
    if (!UIBridge::onFinishWatchVideoToEnterPic.HasHandlers()) return;
    auto done = std::make_shared<FinishWatchVideoToEnterPicArgs>();
    done->picName = args->picName;
    done->isWatchVideoSuccess = watched;
    UIBridge::onFinishWatchVideoToEnterPic(done);
  };
  // A failed video records no unlock and opens nothing; listeners still get the event, so they can
  // undo what they did on the ready event.
  if (!success) {
    finish(false);
    return;
  }
  ShowUnlockAniThenDoAct(args, [args, finish] {
    DataHelper::AddWatchUnlockVideoPic(args->picName);
    Instance()->SendUnlockPicStatisticser(args->picName, "video");
    Instance()->ShowLoadingView(args->picName, args->IsTidyActivityPic(), true);
    SendEnterAdShowRate(AdRate::ActionProValue::show_success, AdRate::ObjectProValue::reward);
    // Raised last, when the unlock is recorded and the loading screen has been requested.
    finish(true);
  });
}

// The recommended counterpart of WatchVideoToEnter. It raises neither the ready nor the finish
// event, and enters through SendEnterGameMsg.
void UILogicController::WatchVideoToEnterRecommended(const std::shared_ptr<PictureItemClickArgs>& args) {
  SendEnterAdShowRate(AdRate::ActionProValue::try_to_show, AdRate::ObjectProValue::reward);
  if (!AdManager::CanWatchVideoAD()) return;
  AdManager::WatchVideoAD(true, [args](bool success) {
    if (!success) return;
    SendEnterAdShowRate(AdRate::ActionProValue::show_success, AdRate::ObjectProValue::reward);
    DataHelper::AddWatchUnlockVideoPic(args->picName);
    Instance()->SendUnlockPicStatisticser(args->picName, "video");
    Instance()->ShowUnlockAniThenDoAct(args, [args] {
      // The order matters: the pending action runs once, while the previous click is still stored,
      // and then this click becomes the current one for the loading and painting steps.
      if (args->beforeEnterAction) std::exchange(args->beforeEnterAction, nullptr)();
      Instance()->m_pictureItemClickArgs = args;
      Instance()->ShowLoadingView(args->picName, args->IsTidyActivityPic(), true);
      Instance()->SendEnterGameMsg(args->picName, false);
    });
  });
}

// Reports one unlock under a single kind of picture. A name without picture data sends nothing.
void UILogicController::SendUnlockPicStatisticser(const std::string& picName, std::string_view status) {
  std::shared_ptr<IPicData> data = DataHelper::GetGenericPicData(picName);
  if (!data) return;
  using Object = StatisticsHelper_New::Object_Unlock_Pic;
  Object object = Object::Other;
  // The first match wins, so a jigsaw picture that also answers true to GetIsAPPic is counted as
  // animated.
  if (data->GetIsAPPic()) {
    object = Object::animated;
  } else if (data->IsJigsawPic()) {
    object = Object::jigsaw;
  } else if (data->IsSpecialPic()) {
    object = Object::colorful;
  }
  // The exact text "video" gives the video status; any other text is reported as star.
  StatisticsHelper_New::Send_Unlock_Pic(object, status == "video" ? StatisticsHelper_New::Status_Unlock_Pic::video
                                                                  : StatisticsHelper_New::Status_Unlock_Pic::star);
}

// The gate before a video.

void UILogicController::UnlockPictureDoWatchVideo(Action watchVideoAction) {
  // Unlocking accepts an interstitial in place of a video and may show the first-time tip.
  WatchVideoGate(std::move(watchVideoAction), true, true);
}

// Accepts a video alone as an available ad, and skips the first-time tip.
void UILogicController::NormalDoWatchVideo(Action watchVideoAction) {
  WatchVideoGate(std::move(watchVideoAction), false, false);
}

// Runs the checks in a fixed order: network, first-time tip, purchase tips, ad availability. Each
// can end the call with its own window, so the action may run later or not at all.
void UILogicController::WatchVideoGate(Action watchVideoAction, bool isInterstitial, bool withFirstTimeTip) {
  if (!HasNetwork()) {
    ShowLoadFailed();
    return;
  }
  if (withFirstTimeTip && !GamePrefs::GetBool(kWatchVideoUnlockPicTipKey, false)) {
    // Written before the tip opens, so closing it without watching still counts as having seen it.
    GamePrefs::SetBool(kWatchVideoUnlockPicTipKey, true);
    // CanShowSecondDayIapTip compares this day with the current one to hold its offer back until a
    // later active day.
    GamePrefs::SetInt(kWatchVideoUnlockPicTipActiveDayKey, ActiveDays());
    // Continues directly with the ad check, so the first-time tip and a purchase tip do not follow
    // each other in one attempt.
    UI::Panel_WatchVideoToUnlockPicTip::ShowView(
        [isInterstitial, watchVideoAction] { Instance()->CheckAdStatus(isInterstitial, watchVideoAction); });
    return;
  }
  CheckToShowSecondDayIapTip(isInterstitial, std::move(watchVideoAction));
}

// The two conditions need opposite values of kShownSecondDayIapTipKey, so at most one holds. The
// showing is marked before the offer is made, and therefore counts even when no ad is available
// and the no-ad tip appears instead.
void UILogicController::CheckToShowSecondDayIapTip(bool isInterstitial, Action watchVideoAction) {
  if (CanShowSecondDayIapTip()) {
    UI::Panel_SecondDayIapTip::SetHasShowThisTipView();
    OfferPurchaseOrWatch(isInterstitial, std::move(watchVideoAction));
  } else if (CanShowThirdDayIapTip()) {
    UI::Panel_SecondDayIapTip::SetThirdDayIapTipActiveDay();
    OfferPurchaseOrWatch(isInterstitial, std::move(watchVideoAction));
  } else {
    CheckAdStatus(isInterstitial, std::move(watchVideoAction));
  }
}

// The purchase tip also offers the video, so it opens only while an ad is available; otherwise the
// no-ad tip receives the action.
void UILogicController::OfferPurchaseOrWatch(bool isInterstitial, Action watchVideoAction) {
  if (CheckAdStatus(isInterstitial)) {
    UI::Panel_SecondDayIapTip::ShowView(std::move(watchVideoAction));
  } else {
    UI::Panel_NoAdTipView::CheckToShow(std::move(watchVideoAction));
  }
}

void UILogicController::ShowNewUnlockpictureTip(bool isInterstitial, Action watchVideoAction) {
  OfferPurchaseOrWatch(isInterstitial, std::move(watchVideoAction));
}

// An interstitial counts as available only when the caller accepts one, and it is queried with the
// same argument as the fallback in WatchVideoToEnter.
bool UILogicController::CheckAdStatus(bool isInterstitial) {
  return AdManager::CanWatchVideoAD() || (isInterstitial && AdManager::CanShowInterstitialAD(true));
}

// Runs the action at once when an ad is available, and otherwise hands it to the no-ad tip. An
// empty action is skipped in the first case.
void UILogicController::CheckAdStatus(bool isInterstitial, Action onAvailable) {
  if (CheckAdStatus(isInterstitial)) {
    if (onAvailable) onAvailable();
    return;
  }
  UI::Panel_NoAdTipView::CheckToShow(std::move(onAvailable));
}

// Offered until it is marked as shown, and not on the active day of the first-time tip: a tip seen
// on day 3 gives false on day 3 and true from day 4.
bool UILogicController::CanShowSecondDayIapTip() const {
  if (GamePrefs::GetBool(kShownSecondDayIapTipKey, false)) return false;
  const int day = GamePrefs::GetInt(kWatchVideoUnlockPicTipActiveDayKey, 0);
  // No usable day is stored, so having seen the first-time tip is enough by itself.
  if (day <= 0) return GamePrefs::GetBool(kWatchVideoUnlockPicTipKey, false);
  return day < ActiveDays();
}

// Needs the second-day tip to have been shown and the ad permission to be still open. With the
// second-day tip shown on day 4, day 4 gives false and day 5 can give true.
bool UILogicController::CanShowThirdDayIapTip() const {
  if (!NeedToGetIdfaPremission() || !GamePrefs::GetBool(kShownSecondDayIapTipKey, false)) return false;
  const int secondDay = UI::Panel_SecondDayIapTip::GetShowThisTipActiveDay();
  // A stored day of 0 or less does not hold the tip back.
  if (secondDay > 0 && secondDay >= ActiveDays()) return false;
  // Tests for a different day, not for an empty record, so the tip is limited to one active day at
  // a time and can return on a later one.
  return UI::Panel_SecondDayIapTip::GetThirdDayIapTipActiveDay() != ActiveDays();
}

// True for a player without VIP whose SDK manager wants the ad permission handled and does not
// have it yet. A missing manager gives false.
bool UILogicController::NeedToGetIdfaPremission() {
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  return !DataHelper::IsVip() && sdk && sdk->NeedProcessADPermission() && !sdk->IsGrantADPermission();
}

void UILogicController::CheckNetConnect(Action onAvailable) { CheckNetConnect(std::move(onAvailable), {}); }

// Checks once and does not retry. Without a network the failure window opens before onFailed runs,
// and either callback may be empty.
void UILogicController::CheckNetConnect(Action onAvailable, Action onFailed) {
  if (HasNetwork()) {
    if (onAvailable) onAvailable();
    return;
  }
  ShowLoadFailed();
  if (onFailed) onFailed();
}

void UILogicController::ShowLoadFailed() {
  if (auto manager = Game::UI::UIManager::Instance()) manager->ShowWindow<UI::Panel_loadFaild>();
}

// Plays the animation when the click's window can supply the price component for this picture. A
// missing click, name, window, agent or component leads to the direct call at the end.
void UILogicController::ShowUnlockAniThenDoAct(const std::shared_ptr<PictureItemClickArgs>& args, Action action) {
  if (args && !args->picName.empty() && args->IPictureWindow) {
    UI::IPictureWindowAgent* agent = UI::IPictureWindowAgent::From(args->IPictureWindow);
    if (engine::Ref<UI::CoinPriceComponent> price = agent ? agent->GetADUnlockComponent(args->picName) : nullptr) {
      // The action is moved away only on this branch, so the fallback below still holds it. From
      // here on, entering depends on the component running it.
      price->PlayADUnlockAnimation(std::move(action));
      return;
    }
  }
  // Without that component the action runs at once, so that the spent token or the watched video enters the picture.
  if (action) action();
}

// Entering.

void UILogicController::ShowLoadingView(const std::string& picName, bool isTidy, bool startProgress) {
  // The main window goes before a loading screen opens; OnLoadingViewExit brings it back if
  // loading ends for another reason than success.
  Game::UI::UIManager::Instance()->HideWindow<UI::GameMainWindow>(true);
  if (auto manager = Game::UI::UIManager::Instance()) manager->HideWindow<UI::Panel_JigsawFinish>(false);
  // Without startProgress the value stays false and the file is not looked up; with it, a missing
  // data file tells the loading screen to expect a download.
  const bool needsDownload = startProgress && !FileHelper::IsImageDataFileExist(picName);
  if (isTidy) {
    if (auto manager = Game::UI::UIManager::Instance()) {
      // The map stays under the painting otherwise; leaving the picture shows it again.
      manager->HideWindow<UI::Panel_TidyActivityListView>(false);
      Game::UI::UIWindowContextData data;
      data.Add(UI::Panel_TidyEnterPaintLoading::kPicNameKey, picName);
      engine::Ref<UI::Panel_TidyEnterPaintLoading> loading =
          manager->ShowWindow<UI::Panel_TidyEnterPaintLoading>(std::move(data));
      if (loading && startProgress) loading->StartProgress(needsDownload);
    }
  } else if (auto manager = Game::UI::UIManager::Instance()) {
    Game::UI::UIWindowContextData data;
    data.Add(UI::Panel_Loading::kPicNameKey, picName);
    engine::Ref<UI::Panel_Loading> loading = manager->ShowWindow<UI::Panel_Loading>(std::move(data));
    if (loading && startProgress) loading->StartProgress(needsDownload);
  }
  // Raised after the windows have been switched and before ClearMemory, so that whatever the
  // handlers let go of can be reclaimed by it.
  if (UIBridge::onReadyReleaseUnuseAsset.HasHandlers()) {
    UIBridge::onReadyReleaseUnuseAsset(std::make_shared<ReadyReleaseUnuseAssetArgs>());
  }
  GameUtil::ClearMemory(true);
}

void UILogicController::SendEnterGameMsg(const std::string& picName, bool withInterstitial) {
  // Taken and cleared in one step before the event goes out, because the callback may run frames
  // later, when the member is already false. Entries without an interstitial use up the
  // first-entry state as well.
  const bool isFirstEnter = std::exchange(m_isFirstEnterPic, false);
  if (UIResponse::onClickEnterGame.HasHandlers()) {
    auto args = std::make_shared<ClickEnterGameArgs>();
    args->nameId = picName;
    UIResponse::onClickEnterGame(args);
  }
  if (withInterstitial) {
    CheckToDelayShowInterstitialAd(picName, [isFirstEnter] { Instance()->ShowInterstitialAdOnEnter(isFirstEnter); });
  }
}

// The entry paid for with an interstitial. It clears the first-entry state without passing it on,
// so the cold-start skip does not apply to this ad.
void UILogicController::SendEnterGameMsgWithInterstitialAd(const std::string& picName) {
  m_isFirstEnterPic = false;
  if (UIResponse::onClickEnterGame.HasHandlers()) {
    auto args = std::make_shared<ClickEnterGameArgs>();
    args->nameId = picName;
    args->isVideoUnlockPic = false;
    UIResponse::onClickEnterGame(args);
  }
  CheckToDelayShowInterstitialAd(picName, [] { Instance()->UnlockInterstitialAdOnEnter(); });
}

void UILogicController::CheckToDelayShowInterstitialAd(const std::string& picName, Action action) {
  std::shared_ptr<IPicData> data = DataHelper::GetGenericPicData(picName);
  std::error_code error;
  // Missing picture data and local pictures take the immediate path. The error_code overload does
  // not throw and returns false on an error, so an unreadable path is treated as not downloaded
  // and the action is delayed.
  if (data && !data->GetIsLocal() && !std::filesystem::exists(PathDefine::GetDownloadedImageDataPath(picName), error)) {
    Game::CoroutineController::DelayDoActionOnMultiFrame(3, std::move(action));
    return;
  }
  if (action) action();
}

// Shows the ordinary entry ad after several checks, each of which ends the call quietly. The
// picture is already being entered, so a refusal costs the player nothing.
void UILogicController::ShowInterstitialAdOnEnter(bool isFirstEnter) {
  if (isFirstEnter) {
    const int threshold = ServerConfigHelper::GetInterAdABTest_EnterPic();
    // A negative threshold turns the skip off. With a threshold of 2, a first entry with 0, 1 or 2
    // recorded pictures shows no ad, and 3 goes on to the checks below.
    if (threshold >= 0 && DataHelper::GetRecordedPicCount() <= threshold) {
      engine::LogInfo("冷启动进图插屏跳过 (inter_cd_start_test = {})", threshold);
      // The cooldown starts although no ad was shown, so the skipped entry is treated like one
      // that had an ad.
      AdManager::StartCooldown_InterstitialAD();
      engine::LogInfo("开启插屏冷却");
      return;
    }
  }
  if (DataHelper::HasRemoveAds(RemoveAdType::InterstitialAD)) return;
  if (auto checker = AdShowChecker::Instance(); !checker || !checker->AllowShowInterstitialAD()) return;
  auto statistics = Statisticser::Instance();
  // The attempt is recorded before availability is known and the showing after it, so the two
  // records together give the rate.
  if (statistics) {
    statistics->SendAdShowRate("", AdRate::ActionProValue::try_to_show, AdRate::ObjectProValue::inter,
                               AdRate::ScenesProValue::enter_pic);
  }
  if (!AdManager::CanShowInterstitialAD()) return;
  if (statistics) {
    statistics->SendAdShowRate("", AdRate::ActionProValue::show, AdRate::ObjectProValue::inter,
                               AdRate::ScenesProValue::enter_pic);
  }
  AdManager::ShowInterstitialAD();
}

// Shows the interstitial that stands in for an unlocking video. It does not consult AdShowChecker,
// and it reports under the scene of locked pictures, apart from ordinary entries.
void UILogicController::UnlockInterstitialAdOnEnter() {
  if (DataHelper::HasRemoveAds(RemoveAdType::InterstitialAD)) return;
  SendEnterAdShowRate(AdRate::ActionProValue::try_to_show, AdRate::ObjectProValue::inter);
  if (!AdManager::CanShowInterstitialAD(true)) return;
  SendEnterAdShowRate(AdRate::ActionProValue::show, AdRate::ObjectProValue::inter);
  AdManager::ShowInterstitialAD();
}

void UILogicController::OnLoadPaintPictureFinished(const std::shared_ptr<LoadPaintPictureFinishedArgs>& args) {
  SendPaintViewStatistic("show", args->picName);
  const FD::DailyTask* task = DataHelper::GetDailyTask();
  // Keeps the task count as it was when painting began, or 0 without a task, for
  // DailyTaskRecordCount to give later.
  m_dailyTaskRecordCount = task ? task->count : 0;
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    Game::UI::UIWindowContextData data;
    data.Add(UI::Panel_PaintView_Third::kRuntimeDataKey, args->runtimeData);
    data.Add(UI::Panel_PaintView_Third::kPicNameKey, args->picName);
    data.Add(UI::Panel_PaintView_Third::kIsBlackTextureKey, args->isDetectedBlackTexture);
    // Opened before the other windows are hidden, so the painting screen is requested while
    // something is still behind it.
    windows->ShowWindow<UI::Panel_PaintView_Third>(std::move(data));
    windows->HideWindow<UI::Panel_JigsawFinish>(true);
  }
  Game::UI::UIManager::Instance()->HideWindow<UI::GameMainWindow>(true);
  // A theme's page is a pop-up, drawn over the painting screen: it goes at once, and comes back on the way out.
  Game::UI::UIManager::Instance()->HideWindow<UI::Panel_FeatureThemeDetailView_New>(false);
  Game::UI::UIManager::Instance()->HideWindow<UI::Panel_TidyActivityChooseView>(false);
  Game::UI::UIManager::Instance()->HideWindow<UI::Panel_TidyActivityListView>(false);
  Game::UI::UIManager::Instance()->DestroyWindow<UI::Panel_ActvityFlipDetailView>();
  // The flip view was destroyed just above, so the click drops its window reference; the name and
  // view type stay available for the way out.
  if (m_pictureItemClickArgs && m_pictureItemClickArgs->viewType == PicViewType::FlipActivity) {
    m_pictureItemClickArgs->IPictureWindow.Reset();
  }
  if (engine::Ref<PreloadPictureManager> preload = PreloadPictureManager::Instance()) preload->StartLoad();
  UI::EasterUIlogic::Instance()->DestroyEasterWindow();
}

// A normal finish is left to OnLoadPaintPictureFinished, which opens the painting screen. Any
// other reason means no picture follows, so the main window hidden by ShowLoadingView has to
// return.
void UILogicController::OnLoadingViewExit(const std::shared_ptr<LoadingViewExitArgs>& args) {
  if (args->exitReason == LoadingViewExitArgs::ExitReason::LoadingFinish) return;
  Game::UI::UIManager::Instance()->ShowWindow<UI::GameMainWindow>();
}

// The result is just logged; the mask is taken down for either value, so a refusal does not leave
// the screen covered.
void UILogicController::OnUMPShowComplete(bool result) {
  engine::LogInfo("UMPShowComplete:{}", result ? "True" : "False");
  UI::Panel_LoadingMask::HideView();
}

}  // namespace Tessary
