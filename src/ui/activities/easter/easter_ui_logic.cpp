/*
 * Runs the Easter activity's way in and out from one singleton. Going in sets m_inActivity, takes
 * the hold on pop-ups, sends a funnel event and starts the stay timer; going out gives the hold
 * back and ends the timer. Around an egg game the two animation events hide the detail view and
 * bring it back, and current_id links the level that was started to the level marked finished.
 */
#include "ui/activities/easter/easter_ui_logic.h"

#include <cmath>

#include "activities/easter/easter_activity_data.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_easter_egg.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/easter/easter_main_active.h"
#include "ui/activities/easter/easter_popups.h"
#include "ui/activities/easter/panel_actvity_easter_detail_view.h"
#include "ui/navigation/game_helper.h"
#include "ui/store/subscribe/panel_subscribe_store.h"

namespace Tessary::UI {
namespace {

using Funnel = StatisticsHelper_New::Action_Easetregg;

// The text goes out as the source in the entry funnel event, so a changed string would count as a
// different way in. A value outside the enum gives an empty text.
const char* SourceText(EasterUIlogic::EnterType enterType) {
  switch (enterType) {
    case EasterUIlogic::EnterType::gallery:
      return "entrence_icon";
    case EasterUIlogic::EnterType::banner:
      return "banner";
    case EasterUIlogic::EnterType::billboard:
      return "window";
  }
  return "";
}

}  // namespace

void EasterUIlogic::OnInit() {
  GameResponse::EasterEgg::onEasterEggGame_AnimationEnd_Enter.Add(this,
                                                                  &EasterUIlogic::OnEasterEggGame_AnimationEnd_Enter);
  GameResponse::EasterEgg::onEasterEggGame_AnimationBegin_Exit.Add(this,
                                                                   &EasterUIlogic::OnEasterEggGame_AnimationBegin_Exit);
}

void EasterUIlogic::ShowActivityDetailFormEnterance(EnterType enterType) {
  FD::EasterActivityData* activity = NetDataHelper::GetValidEasterActivityData();
  if (!activity) return;
  Panel_ActvityEasterDetailView::ShowView(activity, true);
  InActivity(enterType);
}

void EasterUIlogic::InActivity(EnterType enterType) {
  // A second way in while the view is open must not take the pop-up scheduler's hold twice.
  if (!m_inActivity) SetEasterMainActive(false);
  m_inActivity = true;
  StatisticsHelper_New::Send_Act_Easteregg_Activity_Funnel(Funnel::show_activity_details_page, "",
                                                           SourceText(enterType), "", DataHelper::IsVip(), -1);
  NetDataHelper::SetInEasterActivity();
}

void EasterUIlogic::OutActivity() {
  ReleaseHold();
  const float seconds = NetDataHelper::SetOutEasterActivityAndGetTime();
  // Seconds are cut, not rounded: 12.9 goes out as 12. The sign is tested before the cut, so -0.4
  // becomes -1 and not 0.
  StatisticsHelper_New::Send_Act_Easteregg_Activity_Funnel(Funnel::clk_activity_back, "", "", "", DataHelper::IsVip(),
                                                           seconds < 0 ? -1 : static_cast<int>(std::trunc(seconds)));
}

void EasterUIlogic::ReleaseHold() {
  if (!m_inActivity) return;
  m_inActivity = false;
  SetEasterMainActive(true);
}

void EasterUIlogic::EnterEasterGame(int id) {
  // Levels count from 1 here and from 0 in the egg game: id 3 loads game 2. current_id keeps the
  // 1-based number, which the handler of the enter animation passes on.
  current_id = id;
  GameHelper::LoadEasterEggGame(id - 1, true, {});
}

void EasterUIlogic::Show_Easter_Subscribe_Dicount_Monthly() {
  Panel_UnlockAllTip::ShowView([] {
    // Asked when the tip calls back, not when it opens, so a player who has become VIP in between
    // is not sent to the store.
    if (DataHelper::IsVipOrSuperVip()) return;
    Panel_SubscribeStore::ShowView({}, "easter_activity", StatisticsHelper_New::Source_Act_Purchase::activity);
  });
}

void EasterUIlogic::DestroyEasterWindow() {
  // Leaving through a picture: the hold and the timer go as on the close button, without its funnel event.
  if (m_inActivity) {
    ReleaseHold();
    NetDataHelper::SetOutEasterActivityAndGetTime();
  }
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  manager->DestroyWindow<Panel_ActvityEasterDetailView>();
  manager->DestroyWindow<Panel_EasterActivityInfo>();
}

void EasterUIlogic::OnEasterEggGame_AnimationEnd_Enter() {
  // The level counts as finished once the game has slid in, whatever the player does afterwards.
  NetDataHelper::SetEasterAcitityLevelStatus(current_id, EasterActivityLevelStatus::finished);
  if (auto manager = Game::UI::UIManager::Instance()) manager->HideWindow<Panel_ActvityEasterDetailView>(false);
}

void EasterUIlogic::OnEasterEggGame_AnimationBegin_Exit() {
  // The view returns before the game starts to slide away. InActivity is not called again, so
  // coming back from a level is not counted as a new entry.
  Panel_ActvityEasterDetailView::ShowView(NetDataHelper::GeEasterActivityData(), false);
}

}  // namespace Tessary::UI
