/*
 * Offers three ways past a locked picture and reports the player's steps as purchase guide events.
 * While shown, it listens for ad changes, which switch the panels, title and video button through
 * RefreshAdStatus, and for payments, which close it on success. Listeners and the video action are
 * released in OnAfterHide, so code that needs the action after Hide must copy it first.
 */
#include "ui/store/unlock/panel_watch_video_to_unlock_pic_tip.h"

#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/windows/ui_manager.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/store/shop/store_window.h"
#include "ui/store/subscribe/panel_subscribe_store.h"
#include "ui/store/unlock/unlock_tip_rows.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_WatchVideoToUnlockPicTip);

namespace {

using Guide = StatisticsHelper_New::Action_Purchase_Guide;

void SendGuide(Guide action) {
  StatisticsHelper_New::Send_Purchase_Guide(StatisticsHelper_New::Type_Purchase_Guide::first_guide, action);
}

}  // namespace

void Panel_WatchVideoToUnlockPicTip::ShowView(Action watchVideoAction) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  // The action is set on the returned window and does not travel in the show data, so OnBeforeShow
  // must not count on it. If no window comes back, it is dropped.
  if (auto window = manager->ShowWindow<Panel_WatchVideoToUnlockPicTip>()) {
    window->watchVideoHandler = std::move(watchVideoAction);
  }
}

void Panel_WatchVideoToUnlockPicTip::Bind(engine::Fields& fields) {
  fields("panel", panel)("btn_close", btn_close)("titleTxt", titleTxt)("btn_video", btn_video)(
      "hasAdPanel", hasAdPanel)("noAdPanel", noAdPanel)("btn_store", btn_store)(
      "rect_storeBtnLayout", rect_storeBtnLayout)("btn_subscribe", btn_subscribe)("rect_subscribeBtnLayout",
                                                                                  rect_subscribeBtnLayout);
}

void Panel_WatchVideoToUnlockPicTip::OnInitEnd() {
  // Row fitting happens once, at initialisation; text that changes later would need it again.
  FitTipRow(hasAdPanel, kMaxRowTextWidth, kRowGap);
  FitTipRow(rect_storeBtnLayout, kMaxRowTextWidth, kRowGap);
  FitTipRow(rect_subscribeBtnLayout, kMaxRowTextWidth, kRowGap);
}

void Panel_WatchVideoToUnlockPicTip::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // Each registration here has its matching removal in OnAfterHide; a new one needs both ends.
  GameResponse::Common::OnPayFinish.Add(this, &Panel_WatchVideoToUnlockPicTip::OnPayFinish);
  AdManager::AddVideoStateChangedListener(this, &Panel_WatchVideoToUnlockPicTip::OnAdChanged);
  AdManager::AddInterstitialADChangedListener(this, &Panel_WatchVideoToUnlockPicTip::OnAdChanged);
  RefreshAdStatus();
  SendGuide(Guide::show);
}

void Panel_WatchVideoToUnlockPicTip::OnAfterHide(const Game::UI::UIWindowContextData&) {
  GameResponse::Common::OnPayFinish.Remove(this, &Panel_WatchVideoToUnlockPicTip::OnPayFinish);
  AdManager::RemoveVideoStateChangedListener(this, &Panel_WatchVideoToUnlockPicTip::OnAdChanged);
  AdManager::RemoveInterstitialADChangedListener(this, &Panel_WatchVideoToUnlockPicTip::OnAdChanged);
  watchVideoHandler = nullptr;
}

// One availability value drives everything, so exactly one of the two panels is active and the
// button and title agree with it.
void Panel_WatchVideoToUnlockPicTip::RefreshAdStatus() {
  const bool available = UILogicController::Instance()->CheckAdStatus(true);
  hasAdPanel->SetActive(available);
  noAdPanel->SetActive(!available);
  SetButtonInteractable(btn_video, available);
  titleTxt->SetText(available ? "Watch a video to unlock this new picture!" : "Currently no videos available.");
}

void Panel_WatchVideoToUnlockPicTip::OnAdChanged(bool) { RefreshAdStatus(); }

void Panel_WatchVideoToUnlockPicTip::OnPayFinish(const std::shared_ptr<PayFinishArgs>& args) {
  // A failed or cancelled payment leaves the tip up, so the player can still choose another way.
  if (IsShown() && args && args->result == PayFinishArgs::PayResult::Success) Hide();
}

// Reports the close before hiding. Hiding after a payment or for the video goes straight to Hide
// and sends no close event.
void Panel_WatchVideoToUnlockPicTip::Close() {
  SendGuide(Guide::close);
  Hide();
}

void Panel_WatchVideoToUnlockPicTip::OnAndroidBackDown() {
  if (!IsLock()) Close();
}

void Panel_WatchVideoToUnlockPicTip::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_close) {
    Close();
  } else if (button == btn_video) {
    // Availability is asked again at the click, since an ad may have gone since the last refresh;
    // then nothing is sent and the tip stays.
    if (!UILogicController::Instance()->CheckAdStatus(true)) return;
    SendGuide(Guide::click_watch_video);
    // Copied before Hide, because OnAfterHide empties the member.
    Action watch = watchVideoHandler;
    Hide();
    if (watch) watch();
  } else if (button == btn_store) {
    // The store and the subscription page open without hiding this tip; a successful purchase
    // there closes it through OnPayFinish.
    SendGuide(Guide::click_get_token);
    StoreWindow::ShowView(StoreWindow::Source_CoinStoreView::other, StoreWindow::Source_Act_Purchase::other);
  } else if (button == btn_subscribe) {
    SendGuide(Guide::click_unlock_all);
    Panel_SubscribeStore::ShowView({}, "first_guide", StoreWindow::Source_Act_Purchase::other);
  }
}

}  // namespace Tessary::UI
