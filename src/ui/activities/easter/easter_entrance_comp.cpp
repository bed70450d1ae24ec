/*
 * Keeps the gallery's Easter entrance in step with the activity record: shown while NetDataHelper
 * has a valid one, hidden otherwise. OnInit subscribes to the data and day-change events and runs
 * the three checks once; later events rerun the checks they affect, and each check reads the store
 * afresh instead of using the event's arguments. A tap is passed to EasterUIlogic, which opens the
 * detail view.
 */
#include "ui/activities/easter/easter_entrance_comp.h"

#include "activities/easter/easter_activity_data.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/routines/coroutine_controller.h"
#include "ui/activities/easter/easter_popups.h"
#include "ui/activities/easter/easter_ui_logic.h"

namespace Tessary::UI {
namespace {

using Funnel = StatisticsHelper_New::Action_Easetregg;

void SendFunnel(Funnel action) {
  StatisticsHelper_New::Send_Act_Easteregg_Activity_Funnel(action, "", "", "", DataHelper::IsVip(), -1);
}

}  // namespace

ENGINE_COMPONENT(EasterEntranceContent);
ENGINE_COMPONENT(EatserEntranceComp);

// ---- Entrance

void EatserEntranceComp::Bind(engine::Fields& fields) {
  fields("btn", btn)("contentRoot", contentRoot)("contentComp", contentComp);
}

void EatserEntranceComp::OnInit() {
  // Comes before the checks below, since CheckToSetRedTip already writes to this component.
  if (contentComp) contentComp->Init();
  if (btn) btn->on_click.Add(this, &EatserEntranceComp::OnBtnClick);
  GameResponse::Data::onEasterActivityDataChanged.Add(this, &EatserEntranceComp::OnEasterActivityDataChanged);
  GameResponse::Data::onEasterActivityGiftChanged.Add(this, &EatserEntranceComp::OnEasterActivityGiftChanged);
  GameResponse::Data::onEasterActivityLevelChanged.Add(this, &EatserEntranceComp::OnEasterActivityLevelChanged);
  GameResponse::Common::onAfterEnterTomorrow.Add(this, &EatserEntranceComp::OnAfterEnterTomorrow);
  m_subscribed = true;
  // The events report later changes, so the state that exists at this moment has to be applied by
  // hand.
  CheckToShowOrHideUI();
  CheckToSetRedTip();
  CheckToShowActivityTip();
}

void EatserEntranceComp::OnDestroy() {
  // Stopped ahead of the subscription test, so the countdown ends even if the handlers were not
  // added.
  StopTimer();
  if (!m_subscribed) return;
  m_subscribed = false;
  GameResponse::Data::onEasterActivityDataChanged.Remove(this, &EatserEntranceComp::OnEasterActivityDataChanged);
  GameResponse::Data::onEasterActivityGiftChanged.Remove(this, &EatserEntranceComp::OnEasterActivityGiftChanged);
  GameResponse::Data::onEasterActivityLevelChanged.Remove(this, &EatserEntranceComp::OnEasterActivityLevelChanged);
  GameResponse::Common::onAfterEnterTomorrow.Remove(this, &EatserEntranceComp::OnAfterEnterTomorrow);
}

void EatserEntranceComp::CheckToShowOrHideUI() {
  // Each data change comes through here, so the old countdown is stopped first. Otherwise several
  // would run side by side, the older ones with an outdated end time.
  StopTimer();
  const FD::EasterActivityData* activityData = NetDataHelper::GetValidEasterActivityData();
  if (!activityData) {
    if (isShown()) Hide(false);
    return;
  }
  if (!isShown()) Show(false);
  // The end time is copied out, so the routine does not depend on a record that the store may
  // replace while it runs.
  const YTime::DateTime end = activityData->endDt;
  m_timer =
      Game::CoroutineController::DoCoroutine(CountDownToEnd(engine::Ref<EatserEntranceComp>(this), end, kTickSeconds));
}

void EatserEntranceComp::StopTimer() {
  // At the app's end the shared runner may already be gone.
  if (Game::CoroutineController::InstanceNotAutoCreate()) m_timer.Stop();
}

void EatserEntranceComp::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  // CheckToShowOrHideUI can hide and show the entrance many times; the impression is sent once in
  // the life of the component.
  if (hasSendShow) return;
  hasSendShow = true;
  SendFunnel(Funnel::show_activity_icon_entrance);
}

void EatserEntranceComp::OnAfterHide() { BaseUIComponent::OnAfterHide(); }

void EatserEntranceComp::CheckToSetRedTip() {
  const FD::EasterActivityData* activityData = NetDataHelper::GetValidEasterActivityData();
  // With no valid record this clears the dot.
  if (contentComp) contentComp->SetRedTip(activityData && activityData->CanShowRedTip());
}

// Static and without arguments, so the popup queue can call it later with no tie to this
// component.
bool EatserEntranceComp::CanShowTipView() {
  const FD::EasterActivityData* activity = NetDataHelper::GetValidEasterActivityData();
  return activity && activity->CanShowTipView(DataHelper::GetTime());
}

void EatserEntranceComp::CheckToShowActivityTip() {
  auto popups = Game::UI::PopWindowManager::Instance();
  // Reached from OnInit, from data changes and from the day change, so a tip that is already
  // queued must not be added again.
  if (!popups || popups->IsExistWindow<Panel_EasterActivityTip>(Game::UI::PopWindowScene::Main)) return;
  if (!CanShowTipView()) return;
  // The condition is passed along as well as tested above, because the record can expire or the
  // day can change while the tip waits in the queue.
  popups->AddWindow<Panel_EasterActivityTip>(Game::UI::PopWindowScene::Main, {}, [] { return CanShowTipView(); });
}

void EatserEntranceComp::OnBtnClick() {
  SendFunnel(Funnel::clk_activity_icon_entrance);
  EasterUIlogic::Instance()->ShowActivityDetailFormEnterance(EasterUIlogic::EnterType::gallery);
}

void EatserEntranceComp::OnEasterActivityDataChanged(const std::shared_ptr<EasterActivityDataChangedArgs>&) {
  CheckToShowOrHideUI();
  CheckToSetRedTip();
  CheckToShowActivityTip();
}

void EatserEntranceComp::OnEasterActivityGiftChanged(const std::shared_ptr<EasterActivityGiftChangedArgs>&) {
  if (NetDataHelper::GetValidEasterActivityData()) CheckToSetRedTip();
}

void EatserEntranceComp::OnEasterActivityLevelChanged(const std::shared_ptr<EasterActivityLevelChangedArgs>&) {
  if (NetDataHelper::GetValidEasterActivityData()) CheckToSetRedTip();
}

// The tip depends on the current time, so a new day can make it due without any change in the
// data.
void EatserEntranceComp::OnAfterEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>&) { CheckToShowActivityTip(); }

}  // namespace Tessary::UI
