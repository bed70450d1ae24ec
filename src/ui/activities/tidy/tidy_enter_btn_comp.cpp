/*
 * Drives an entrance button that is visible only while the store returns an activity.
 * CheckToShowOrHide is the way in: it writes the time left, reports the entrance, then updates the
 * red dot and queues the introduction. Later prop and task events touch only the dot. The info is
 * fetched anew in each step and not kept.
 */
#include "ui/activities/tidy/tidy_enter_btn_comp.h"

#include <algorithm>

#include "activities/tidy/tidy_activity_data.h"
#include "activities/tidy/tidy_activity_statistics_ctrl.h"
#include "common/events/payloads/tidy_args.h"
#include "common/events/tidy_response.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/text/number_text.h"
#include "framework/ui/scale_button.h"
#include "ui/activities/tidy/tidy_tip_views.h"
#include "ui/activities/tidy/tidy_ui_logic_ctrl.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {

ENGINE_COMPONENT(TidyEnterBtnComp);

void TidyEnterBtnComp::Bind(engine::Fields& fields) {
  fields("button", button)("tipTxt", tipTxt)("redPoint", redPoint);
}

void TidyEnterBtnComp::OnInit() {
  button->on_click.Add(this, [] { TidyUILogicCtrl::Instance()->OpenTidyActivityFromEntrance(EntranceType::entrance); });
  TidyResponse::OnTidyActivityPropChanged.Add(this, &TidyEnterBtnComp::OnPropChanged);
  TidyResponse::OnTidyActivityTaskChanged.Add(this, &TidyEnterBtnComp::OnTaskChanged);
}

// 53 hours give "{0}Days" with "2", and five and a half hours give "{0}Hours" with "5.5". A span
// below zero gives two empty strings.
std::pair<std::string, std::string> TidyEnterBtnComp::RemainText(YTime::TimeSpan remaining) {
  if (remaining.TotalDays() >= 1) return {"{0}Days", std::to_string(remaining.Days())};
  if (remaining.TotalHours() >= 0) {
    return {"{0}Hours", Game::FormatNumber(remaining.TotalHours(), "0.0").value_or("0")};
  }
  return {"", ""};
}

void TidyEnterBtnComp::CheckToShowOrHide() {
  const TidyActivityInfo* info = NetDataHelper::GetTidyActivityInfo(true, true);
  if (!info) {
    GetNode().SetActive(false);
    return;
  }
  // Worked out once per call; nothing here counts down, so the label moves on only when this
  // method runs again.
  const auto [key, argument] = RemainText(info->end - DataHelper::GetTime());
  // An empty argument means the end has passed, and the key is then set without one.
  if (argument.empty()) {
    tipTxt->SetText(key);
  } else {
    tipTxt->SetText(key, {argument});
  }
  TidyActivityStatisticsCtrl::Instance()->CheckToSendTidyEntranceShow(info);
  GetNode().SetActive(true);
  CheckRedPoint();
  TryShowNewTip();
}

// Reads the dot's own switch, so the answer does not depend on whether the button's parents are
// visible.
bool TidyEnterBtnComp::RedPointShown() const { return redPoint && redPoint->ActiveSelf(); }

void TidyEnterBtnComp::CheckRedPoint() {
  const TidyActivityInfo* info = NetDataHelper::GetTidyActivityInfo(true, true);
  bool show = false;
  // In this variant one level with its flag set is enough; keys and tasks play no part.
  if (info && info->abType == TidyActivityAbType::unlockByDay) {
    show = std::any_of(info->levelInfos.begin(), info->levelInfos.end(),
                       [](const LevelInfo& level) { return level.showRedTip; });
  } else if (info) {
    const TidyTaskData& tasks = info->tidyTaskData;
    // Lit by a payable level or by a reward waiting to be claimed. At a price of 5, holding 5 keys
    // lights it if a level can still be unlocked; with 4 it takes a finished task.
    show = (info->keyCount >= NetDataHelper::GetTidyUnlockLevelNeedKeyCount() &&
            NetDataHelper::GetTidyCanUnlockByKeyLevel()) ||
           tasks.openApp == TaskStatus::finished || tasks.finishDaily == TaskStatus::finished ||
           tasks.watchAd == TaskStatus::finished;
  }
  redPoint->SetActive(show);
}

void TidyEnterBtnComp::TryShowNewTip() {
  const TidyActivityInfo* info = NetDataHelper::GetTidyActivityInfo(true, true);
  engine::Ref<Game::UI::PopWindowManager> popups = Game::UI::PopWindowManager::Instance();
  if (!info || info->hasShowTip || !popups) return;
  // hasShowTip is set only when the queued callback runs, so this test keeps repeated calls from
  // queuing the window twice.
  if (popups->IsExistWindow<Panel_TidyNewTipView>(Game::UI::PopWindowScene::Main)) return;
  popups->AddWindow<Panel_TidyNewTipView>(Game::UI::PopWindowScene::Main, {}, [] {
    // Time may have passed since queuing, so the info is looked up and tested again. The flag is
    // set here and not on queuing, so an entry that never gets its turn does not use up the
    // introduction.
    TidyActivityInfo* current = NetDataHelper::GetTidyActivityInfo(true, true);
    if (!current || current->hasShowTip) return false;
    TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(
        TidyActivityStatisticsCtrl::Action::show_activity_guide_dlg, current, std::string{}, std::string{});
    current->hasShowTip = true;
    return true;
  });
}

void TidyEnterBtnComp::OnPropChanged(const std::shared_ptr<TidyActivityPropChangedArgs>&) {
  // A hidden button skips the work; CheckToShowOrHide sets the dot again when it brings the button
  // back.
  if (GetNode().ActiveInHierarchy()) CheckRedPoint();
}

void TidyEnterBtnComp::OnTaskChanged(const std::shared_ptr<TidyActivityTaskChangedArgs>&) {
  if (GetNode().ActiveInHierarchy()) CheckRedPoint();
}

}  // namespace Tessary::UI
