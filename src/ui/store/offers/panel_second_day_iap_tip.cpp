/*
 * Holds the video back behind a short countdown while the weekly offer stands beside it. Each show
 * starts the countdown afresh and each hide stops it; every step goes through one refresh that
 * sets texts, panels and button. The static methods keep two separate day marks in the
 * preferences, both taken from the active day count.
 */
#include "ui/store/offers/panel_second_day_iap_tip.h"

#include "common/global/global_data.h"
#include "common/prefs/game_prefs.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/text/text_format.h"
#include "framework/windows/ui_manager.h"
#include "ui/store/unlock/unlock_tip_rows.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_SecondDayIapTip);

Panel_SecondDayIapTip::Panel_SecondDayIapTip()
    : WeeklyPremiumTip(StatisticsHelper_New::Type_Purchase_Guide::second_guide, Source_Act_Purchase::other) {}

void Panel_SecondDayIapTip::ShowView(Action watchVideoAction) {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  Game::UI::UIWindowContextData data;
  data.AddAction("watchVideoAction", std::move(watchVideoAction));
  manager->ShowWindow<Panel_SecondDayIapTip>(std::move(data));
}

void Panel_SecondDayIapTip::SetHasShowThisTipView() {
  Game::GamePrefs::SetBool(kShownKey, true);
  Game::GamePrefs::SetInt(kActiveDayKey, GlobalData::activeDayCount.Get());
}

// Gives 0 when no day has been stored.
int Panel_SecondDayIapTip::GetShowThisTipActiveDay() { return Game::GamePrefs::GetInt(kActiveDayKey, 0); }

void Panel_SecondDayIapTip::SetThirdDayIapTipActiveDay() {
  Game::GamePrefs::SetInt(kThirdDayKey, GlobalData::activeDayCount.Get());
}

int Panel_SecondDayIapTip::GetThirdDayIapTipActiveDay() { return Game::GamePrefs::GetInt(kThirdDayKey, 0); }

void Panel_SecondDayIapTip::HideView() {
  // Does not create a manager just to hide a window in it.
  if (auto manager = Game::UI::UIManager::InstanceNotAutoCreate()) manager->HideWindow<Panel_SecondDayIapTip>();
}

void Panel_SecondDayIapTip::Bind(engine::Fields& fields) {
  WeeklyPremiumTip::Bind(fields);
  fields("noticeTxt", noticeTxt);
}

void Panel_SecondDayIapTip::OnShow(const Game::UI::UIWindowContextData&) {
  // Ends a countdown left from an earlier show, or two would write to the same texts in turn.
  countdown.Stop();
  countdown = StartRoutine(CountDown());
}

void Panel_SecondDayIapTip::OnHide(const Game::UI::UIWindowContextData&) {
  countdown.Stop();
  countdown = {};
}

engine::Routine Panel_SecondDayIapTip::CountDown() {
  // With 3 seconds the steps are 3, 2, 1 and 0, with a wait after each but the last, so the button
  // opens on step 0, three seconds after the start.
  for (int left = kCountdownSeconds; left >= 0; --left) {
    RefreshAdStatus(left);
    if (left > 0) co_await engine::Seconds(1.0);
  }
}

void Panel_SecondDayIapTip::RefreshAdStatus(int secondsLeft) {
  const bool waiting = secondsLeft > 0;
  title->SetText(waiting ? "Oops!" : "Woo hoo!");
  if (waiting) {
    // The notice is a plain label here, so the text is localized first and the number filled in
    // after, which keeps {0} in the lookup key.
    noticeTxt->SetText(
        Game::FormatText(DataHelper::GetLocalizationText("The video will be ready in {0}s..."), secondsLeft));
  } else {
    noticeTxt->SetText(DataHelper::GetLocalizationText("The video is ready!"));
  }
  hasAdPanel->SetActive(!waiting);
  noAdPanel->SetActive(waiting);
  SetButtonInteractable(videoBtn, !waiting);
}

}  // namespace Tessary::UI
