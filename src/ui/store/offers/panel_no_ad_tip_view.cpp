/*
 * Decides between two states of the tip, video ready or not, and sets the title, notice, panels
 * and video button together from one refresh. That refresh runs when the tip shows, once more
 * kRecheckSeconds later, and on each state change the ad manager reports. The payment listener
 * lasts from init until the window is destroyed, while the video listener is meant for the time on
 * show, with m_listening keeping its adds and removes paired.
 */
#include "ui/store/offers/panel_no_ad_tip_view.h"

#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_common.h"
#include "common/events/payloads/common_args.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "framework/windows/ui_manager.h"
#include "ui/store/unlock/unlock_tip_rows.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_NoAdTipView);

Panel_NoAdTipView::Panel_NoAdTipView()
    : WeeklyPremiumTip(StatisticsHelper_New::Type_Purchase_Guide::no_ads_guide,
                       Source_Act_Purchase::no_video_ads_guide) {}

void Panel_NoAdTipView::ShowView(Action watchVideoAction) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.AddAction("watchVideoAction", std::move(watchVideoAction));
  manager->ShowWindow<Panel_NoAdTipView>(std::move(data));
}

void Panel_NoAdTipView::Bind(engine::Fields& fields) {
  WeeklyPremiumTip::Bind(fields);
  fields("noticeTxt", noticeTxt);
}

void Panel_NoAdTipView::OnInitEnd() {
  GameResponse::Common::OnPayFinish.Add(this, &Panel_NoAdTipView::OnPayFinish);
  WeeklyPremiumTip::OnInitEnd();
}

void Panel_NoAdTipView::OnDestroyWindow() {
  GameResponse::Common::OnPayFinish.Remove(this, &Panel_NoAdTipView::OnPayFinish);
  // Still set only if the window is destroyed without OnHide having run.
  if (m_listening) AdManager::RemoveVideoStateChangedListener(this, &Panel_NoAdTipView::OnVideoStateChanged);
}

void Panel_NoAdTipView::OnShow(const Game::UI::UIWindowContextData&) {
  RefreshAdStatus(true);
  checkAdCoroutine.Stop();
  checkAdCoroutine = StartRoutine(RecheckLater());
  if (!m_listening) AdManager::AddVideoStateChangedListener(this, &Panel_NoAdTipView::OnVideoStateChanged);
  m_listening = true;
}

void Panel_NoAdTipView::OnHide(const Game::UI::UIWindowContextData&) {
  checkAdCoroutine.Stop();
  checkAdCoroutine = {};
  if (m_listening) AdManager::RemoveVideoStateChangedListener(this, &Panel_NoAdTipView::OnVideoStateChanged);
  m_listening = false;
}

engine::Routine Panel_NoAdTipView::RecheckLater() {
  co_await engine::Seconds(kRecheckSeconds);
  RefreshAdStatus(false);
}

// The reported state is ignored, so that the texts and the button follow the same AdManager check
// as the press does.
void Panel_NoAdTipView::OnVideoStateChanged(bool) { RefreshAdStatus(false); }

// isFirst changes only the wording when no video is ready: a plain notice at first, then, from 3
// seconds on or after a state change, the one that points to the offer.
void Panel_NoAdTipView::RefreshAdStatus(bool isFirst) {
  const bool ready = AdManager::CanWatchVideoAD();
  title->SetText(ready ? "Woo hoo!" : "Oops!");
  if (ready) {
    noticeTxt->SetText("The video is ready!");
  } else if (isFirst) {
    noticeTxt->SetText("Currently no videos available.");
  } else {
    noticeTxt->SetText("Sorry for the unavailable video. Check the special offer we've prepared for you!");
  }
  hasAdPanel->SetActive(ready);
  noAdPanel->SetActive(!ready);
  SetButtonInteractable(videoBtn, ready);
}

void Panel_NoAdTipView::OnPayFinish(const std::shared_ptr<PayFinishArgs>& args) {
  // A success closes the tip whichever product was paid for.
  if (IsShown() && args && args->result == PayFinishArgs::PayResult::Success) Hide();
}

// Asked again at the press, since the video may have gone since the last refresh.
bool Panel_NoAdTipView::CanWatchVideo() const { return AdManager::CanWatchVideoAD(); }

}  // namespace Tessary::UI
