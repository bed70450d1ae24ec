/*
 * Runs a popup where three tasks are shown as buttons and their keys claimed. Task states live in
 * NetDataHelper, and the window keeps only two cached flags, for video readiness and VIP. Events
 * and the show step lead to Refresh or RefreshWatchBtn, which read the store again and restyle the
 * buttons. A tap first reports itself, then claims a finished task or starts what the unfinished
 * one needs. The listeners live from OnBeforeShow to OnBeforeHide, so the two must stay matched.
 */
#include "ui/activities/tidy/panel_tidy_activity_task_view.h"

#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/iap_args.h"
#include "common/events/payloads/tidy_args.h"
#include "common/events/tidy_response.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/tidy/panel_tidy_activity_list_view.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"
#include "ui/widgets/feedback/prop_change_ani_data.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

using Funnel = TidyActivityStatisticsCtrl::Action;
using Ad = StatisticsAdShowRate;
// An active button scales to 0.9 when pressed; a grey one stays at 1 and so gives no press
// feedback.
constexpr float kActiveScale = 0.9f;
constexpr float kGrayScale = 1;

void SendKeyAdStep(Ad::ActionProValue step) {
  if (engine::Ref<Statisticser> statistics = Statisticser::Instance()) {
    statistics->SendAdShowRate("", step, Ad::ObjectProValue::reward, Ad::ScenesProValue::activity_key);
  }
}

/// Grey or active, with the pressed scale that goes with it.
void SetLook(TidyTaskBtn& button, bool gray, const char* label) {
  button.SetGray(gray);
  button.clickScale(gray ? kGrayScale : kActiveScale);
  // A null label hides the text altogether, as the watch button needs when its icon takes the
  // text's place.
  if (label) {
    button.ShowBtnTxt(true);
    button.SetBtnTxt(label);
  } else {
    button.ShowBtnTxt(false);
  }
}

}  // namespace

ENGINE_COMPONENT(TidyTaskBtn);
ENGINE_COMPONENT(Panel_TidyActivityTaskView);

// ---- TidyTaskBtn --------------------------------------------------------------------------------------------------

void TidyTaskBtn::Bind(engine::Fields& fields) {
  ScaleButton::Bind(fields);
  // These three may be absent from a prefab, which is why the setters below test each one before
  // use.
  fields.Optional("normalBg", normalBg).Optional("grayBg", grayBg).Optional("btnTxt", btnTxt);
}

void TidyTaskBtn::SetGray(bool gray) {
  if (normalBg) normalBg->SetActive(!gray);
  if (grayBg) grayBg->SetActive(gray);
}

void TidyTaskBtn::SetBtnTxt(const std::string& key) {
  if (btnTxt) btnTxt->SetText(key);
}

// Switches the label's node, not its text, so a text set earlier is still there when shown again.
void TidyTaskBtn::ShowBtnTxt(bool show) {
  if (btnTxt) btnTxt->GetNode().SetActive(show);
}

// Pairs background and press scale as SetLook does, but leaves the label alone.
void TidyTaskBtn::SetEnable(bool enable) {
  SetGray(!enable);
  clickScale(enable ? kActiveScale : kGrayScale);
}

// ---- Panel_TidyActivityTaskView -----------------------------------------------------------------------------------

const TidyTaskData* Panel_TidyActivityTaskView::TaskData() {
  // The pointer leads into the store's own info and is null when there is none; callers test it
  // before reading a status.
  const TidyActivityInfo* info = NetDataHelper::GetTidyActivityInfo(false, true);
  return info ? &info->tidyTaskData : nullptr;
}

void Panel_TidyActivityTaskView::ShowView() {
  if (auto manager = Game::UI::UIManager::Instance()) manager->ShowWindow<Panel_TidyActivityTaskView>();
}

void Panel_TidyActivityTaskView::Bind(engine::Fields& fields) {
  fields("content", content)("topPanel", topPanel)("keyPropComp", keyPropComp)("closeBtn", closeBtn)(
      "btn_login", btn_login)("btn_daily", btn_daily)("btn_watchAd", btn_watchAd)("remainAdCount", remainAdCount)(
      "adIcon", adIcon);
}

void Panel_TidyActivityTaskView::OnInit() {
  // Makes room for the notch by growing the panel: a height of 100 becomes 188.
  if (GameUtil::IsIPhoneX() && topPanel) {
    topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotch);
  }
  closeBtn->on_click.Add(this, [this] { HideUnlessLocked(); });
  keyPropComp->Init();
  btn_login->on_click.Add(this, &Panel_TidyActivityTaskView::OnLoginBtnClick);
  btn_daily->on_click.Add(this, &Panel_TidyActivityTaskView::OnDailyBtnClick);
  btn_watchAd->on_click.Add(this, &Panel_TidyActivityTaskView::OnWatchBtnClick);
}

void Panel_TidyActivityTaskView::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  // Each listener added here is removed in OnBeforeHide with the same method; add new ones in both
  // places.
  AdManager::AddVideoStateChangedListener(this, &Panel_TidyActivityTaskView::OnVideoStateChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &Panel_TidyActivityTaskView::OnAfterVipLevelChanged);
  TidyResponse::OnTidyActivityInfoChanged.Add(this, &Panel_TidyActivityTaskView::OnInfoChanged);
  TidyResponse::OnTidyActivityTaskChanged.Add(this, &Panel_TidyActivityTaskView::OnTaskChanged);
  TidyResponse::OnTidyActivityPropChanged.Add(this, &Panel_TidyActivityTaskView::OnPropChanged);
  // Both flags must be set before Refresh, since RefreshWatchBtn draws from them. The listeners
  // keep them current from then on.
  m_isCanWatchVideo = AdManager::CanWatchVideoAD();
  m_isVip = DataHelper::IsVip();
  keyPropComp->Show(false);
  keyPropComp->SetPropNum(NetDataHelper::GetTidyPropCount(TidyPorpType::tidyKey));
  Refresh();
}

void Panel_TidyActivityTaskView::OnAfterShow(const Game::UI::UIWindowContextData&) {
  // Without task data Refresh has returned early and left the buttons as they were, so the window
  // closes itself once shown.
  if (!TaskData()) Hide();
}

void Panel_TidyActivityTaskView::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  AdManager::RemoveVideoStateChangedListener(this, &Panel_TidyActivityTaskView::OnVideoStateChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &Panel_TidyActivityTaskView::OnAfterVipLevelChanged);
  TidyResponse::OnTidyActivityInfoChanged.Remove(this, &Panel_TidyActivityTaskView::OnInfoChanged);
  TidyResponse::OnTidyActivityTaskChanged.Remove(this, &Panel_TidyActivityTaskView::OnTaskChanged);
  TidyResponse::OnTidyActivityPropChanged.Remove(this, &Panel_TidyActivityTaskView::OnPropChanged);
}

void Panel_TidyActivityTaskView::Refresh() {
  const TidyTaskData* tidyTaskData = TaskData();
  if (!tidyTaskData) return;
  // An unfinished openApp task gets a grey "Claim", since a tap on it does nothing beyond the
  // report.
  switch (tidyTaskData->openApp) {
    case TaskStatus::notFinish:
      SetLook(*btn_login, true, "Claim");
      break;
    case TaskStatus::finished:
      SetLook(*btn_login, false, "Claim");
      break;
    case TaskStatus::Claimed:
      SetLook(*btn_login, true, "Claimed");
      break;
  }
  switch (tidyTaskData->finishDaily) {
    case TaskStatus::notFinish:
      // Unlike the login button, this one stays active while unfinished, because the tap leads to
      // the daily panel.
      SetLook(*btn_daily, false, "Go");
      break;
    case TaskStatus::finished:
      SetLook(*btn_daily, false, "Claim");
      break;
    case TaskStatus::Claimed:
      SetLook(*btn_daily, true, "Claimed");
      break;
  }
  RefreshWatchBtn();
}

// Kept apart from Refresh so that a change in video or VIP state redraws this button alone.
void Panel_TidyActivityTaskView::RefreshWatchBtn() {
  const TidyTaskData* tidyTaskData = TaskData();
  if (!tidyTaskData) return;
  bool showIcon = false;
  switch (tidyTaskData->watchAd) {
    case TaskStatus::notFinish:
      // VIP players need no video, so for them the button is active even when none is ready.
      if (m_isVip || m_isCanWatchVideo) {
        SetLook(*btn_watchAd, false, nullptr);
        showIcon = true;
      } else {
        // Stays grey until OnVideoStateChanged or a VIP change triggers another redraw.
        SetLook(*btn_watchAd, true, "Loading...");
      }
      break;
    case TaskStatus::finished:
      SetLook(*btn_watchAd, false, "Claim");
      break;
    case TaskStatus::Claimed:
      SetLook(*btn_watchAd, true, "Claimed");
      break;
  }
  // The icon is on only for an unfinished task that can be acted on; the other branches leave
  // showIcon false and so hide it.
  if (adIcon) adIcon->SetActive(showIcon);
  if (remainAdCount) remainAdCount->SetText(std::to_string(tidyTaskData->watchAdRemainCount));
}

Panel_TidyActivityTaskView::BtnState Panel_TidyActivityTaskView::StateOf(TaskStatus status) {
  switch (status) {
    case TaskStatus::finished:
      return BtnState::claim;
    case TaskStatus::Claimed:
      return BtnState::claimed;
    case TaskStatus::notFinish:
      break;
  }
  // Reached by notFinish, and by a value outside the enumeration.
  return BtnState::unable_to_claim;
}

void Panel_TidyActivityTaskView::SendTap(TidyTaskType type, BtnState state) {
  TidyActivityStatisticsCtrl::Instance()->Send_TidyActivity_Funnel(
      Funnel::clk_quest_btn, NetDataHelper::GetTidyActivityInfo(false, true), type, state);
}

void Panel_TidyActivityTaskView::OnLoginBtnClick() {
  const TidyTaskData* tidyTaskData = TaskData();
  if (IsLock() || !tidyTaskData) return;
  const TaskStatus status = tidyTaskData->openApp;
  // The tap is reported before the status is acted on, so taps on a grey button count too: grey is
  // a look here, not a block.
  SendTap(TidyTaskType::openApp, StateOf(status));
  if (status == TaskStatus::finished) ClamTask(TidyTaskType::openApp);
}

void Panel_TidyActivityTaskView::OnDailyBtnClick() {
  const TidyTaskData* tidyTaskData = TaskData();
  if (IsLock() || !tidyTaskData) return;
  const TaskStatus status = tidyTaskData->finishDaily;
  SendTap(TidyTaskType::finishDaily, StateOf(status));
  if (status == TaskStatus::finished) {
    ClamTask(TidyTaskType::finishDaily);
    return;
  }
  // An already claimed task ends here; only the unfinished one goes on to the daily panel.
  if (status != TaskStatus::notFinish) return;
  // The key counter and this window go first, then the list beneath, and only then does the main
  // window switch to Daily. Without a manager the last two steps are skipped.
  keyPropComp->Hide(false);
  Hide();
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return;
  manager->HideWindow<Panel_TidyActivityListView>(true);
  if (engine::Ref<GameMainWindow> home = manager->GetWindow<GameMainWindow>()) {
    home->ChangeSelectPanel(GameMainPanelType::Daily, nullptr, false, true);
  }
}

void Panel_TidyActivityTaskView::OnWatchBtnClick() {
  const TidyTaskData* tidyTaskData = TaskData();
  if (IsLock() || !tidyTaskData) return;
  const TaskStatus status = tidyTaskData->watchAd;
  BtnState state = StateOf(status);
  // Splits the unfinished case for the report: unable_to_claim with a video ready, loading_ad
  // without one.
  if (status == TaskStatus::notFinish && !m_isCanWatchVideo) state = BtnState::loading_ad;
  SendTap(TidyTaskType::watchAd, state);
  if (status == TaskStatus::finished) {
    ClamTask(TidyTaskType::watchAd);
    return;
  }
  if (status != TaskStatus::notFinish) return;
  // Tested before video readiness, so VIP players finish the task without a video. No keys are
  // claimed here; that takes ClamTask, on a tap that finds the task finished.
  if (m_isVip) {
    NetDataHelper::SetTidyTaskFinished(TidyTaskType::watchAd);
    Panel_CommonTipView::CheckToShowView(DataHelper::GetLocalizationText("Unlock with Premium"));
  } else if (m_isCanWatchVideo) {
    DoWatchAd();
  }
}

void Panel_TidyActivityTaskView::ClamTask(TidyTaskType type) {
  // The count must be read on both sides of the claim, as the animation runs from old to new: 3
  // keys before and 5 after gives 3 and 5. A refused claim returns before any animation.
  const int old = NetDataHelper::GetTidyPropCount(TidyPorpType::tidyKey);
  if (!NetDataHelper::ClamTidyTask(type)) return;
  const int now = NetDataHelper::GetTidyPropCount(TidyPorpType::tidyKey);
  // The claim is already made by now, so a missing overlay costs only the animation.
  if (engine::Ref<Panel_PropsInfoForAniView> overlay = Panel_PropsInfoForAniView::ShowView()) {
    overlay->PlayOnePropAddMoveAni(std::make_shared<PropChangeAniData>(PropAniViewType::tidyKey, old, now), 0,
                                   kKeyMoveSeconds, nullptr);
  }
}

void Panel_TidyActivityTaskView::DoWatchAd() {
  // The three steps form a funnel: try_to_show for each attempt, show once a video is available,
  // show_success only after a reward.
  SendKeyAdStep(Ad::ActionProValue::try_to_show);
  // Asks the ad manager again instead of relying on the cached flag.
  if (!AdManager::CanWatchVideoAD()) return;
  SendKeyAdStep(Ad::ActionProValue::show);
  // Captures nothing, so it does not depend on this window still being there when the video ends.
  // A video without a reward leaves the task untouched.
  AdManager::WatchVideoAD(false, [](bool rewarded) {
    if (!rewarded) return;
    NetDataHelper::SetTidyTaskFinished(TidyTaskType::watchAd);
    SendKeyAdStep(Ad::ActionProValue::show_success);
  });
}

void Panel_TidyActivityTaskView::OnVideoStateChanged(bool canWatch) {
  m_isCanWatchVideo = canWatch;
  RefreshWatchBtn();
}

void Panel_TidyActivityTaskView::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) {
  // The event's arguments are ignored; the current VIP state is asked for instead.
  m_isVip = DataHelper::IsVip();
  RefreshWatchBtn();
}

void Panel_TidyActivityTaskView::OnInfoChanged(const std::shared_ptr<TidyActivityInfoChangedArgs>&) { Refresh(); }

void Panel_TidyActivityTaskView::OnTaskChanged(const std::shared_ptr<TidyActivityTaskChangedArgs>&) { Refresh(); }

void Panel_TidyActivityTaskView::OnPropChanged(const std::shared_ptr<TidyActivityPropChangedArgs>& args) {
  // Other prop types, and an event without arguments, leave the key counter as it is.
  if (args && args->type == TidyPorpType::tidyKey) keyPropComp->SetPropNum(args->new_);
}

}  // namespace Tessary::UI
