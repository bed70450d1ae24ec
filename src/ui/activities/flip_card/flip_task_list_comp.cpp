/*
 * Drives the token count and the task buttons of one flip-card activity. The activity is kept as
 * an id and looked up again for each use, so every path has to cope with a record that is gone.
 * Clicks don't repaint anything themselves: they report to analytics and change the task through
 * NetDataHelper, and the status and token events then redraw the list. The ad button has its own
 * refresh and click path, because it also depends on the cached VIP and video state. A rising
 * token count is animated, and any refresh or new change ends the running animation first.
 */
#include "ui/activities/flip_card/flip_task_list_comp.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/data_args.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

using Type = FlipCardTaskTypeEnum;
using State = FlipCardTaskState;
using TaskName = StatisticsHelper_New::Flip_Activity_Task_Type;
using TaskStatus = StatisticsHelper_New::Flip_Activity_Task_Status;
using AdAction = StatisticsAdShowRate::ActionProValue;

constexpr const char* kCollect = "Collect";
constexpr const char* kCollected = "Collected";
constexpr const char* kLoading = "Loading...";
constexpr const char* kPremium = "Unlock with Premium";

/// The progress target of each progress task, and what the buttons send to analytics.
int TargetOf(Type type) {
  // Login and WatchAd have no count and fall to 0. RefreshButton leaves before asking for Login,
  // and the ad button never asks.
  switch (type) {
    case Type::FinishOnePic:
      return 1;
    case Type::FinishTwoPic:
      return 2;
    case Type::FinishThreePic:
      return 3;
    case Type::Flip5Time:
      return 5;
    default:
      return 0;
  }
}

// Flip5Time has no case of its own and is reported through the default.
TaskName NameOf(Type type) {
  switch (type) {
    case Type::Login:
      return TaskName::login_daily;
    case Type::WatchAd:
      return TaskName::watch_ad;
    case Type::FinishOnePic:
      return TaskName::complete_1_pic;
    case Type::FinishTwoPic:
      return TaskName::complete_2_pic;
    case Type::FinishThreePic:
      return TaskName::complete_3_pic;
    default:
      return TaskName::flip_5_times;
  }
}

// NotFinish is what reaches the default here.
TaskStatus StatusOf(State state) {
  switch (state) {
    case State::FinishedWithoutClaim:
      return TaskStatus::claim;
    case State::HaveClaim:
      return TaskStatus::claimed;
    default:
      return TaskStatus::unable_to_claim;
  }
}

// A null node is accepted, so parts that a layout leaves unbound are simply skipped.
void Activate(const engine::Ref<engine::Node>& node, bool active) {
  if (node) node->SetActive(active);
}

void SendAdShowRate(AdAction action) {
  if (auto statistics = Statisticser::Instance()) {
    statistics->SendAdShowRate("", action, StatisticsAdShowRate::ObjectProValue::reward,
                               StatisticsAdShowRate::ScenesProValue::activity_key);
  }
}

}  // namespace

ENGINE_COMPONENT(FlipTaskBtn);
ENGINE_COMPONENT(FlipTaskListComp);

// Returns null both when no id is set and when the lookup finds nothing. Use the pointer at once
// rather than storing it, since the record can move when its list grows.
FlipCardActivityData* FlipTaskListComp::ActivityData() const {
  return activityId ? NetDataHelper::GetDataWithID_FlipCard(*activityId) : nullptr;
}

// ---- Task button

void FlipTaskBtn::Bind(engine::Fields& fields) {
  // These parts are optional, which is why each setter below checks its reference before using it.
  ScaleButton::Bind(fields);
  fields.Optional("normalBg", normalBg).Optional("grayBg", grayBg).Optional("btnTxt", btnTxt);
  fields.Optional("redTip", redTip);
}

// Switches both backgrounds together so that exactly one of them is visible. It changes looks
// only: a grey button still gets its clicks, and the click handlers decide by task state.
void FlipTaskBtn::SetGray(bool gray) {
  Activate(grayBg, gray);
  Activate(normalBg, !gray);
}

void FlipTaskBtn::SetBtnTxt(const std::string& text) {
  if (btnTxt) btnTxt->SetText(text);
}

// Hides the label's node and leaves its text as it was, so the ad button can put its icon there
// instead.
void FlipTaskBtn::SetTxtShown(bool shown) {
  if (btnTxt) btnTxt->GetNode().SetActive(shown);
}

void FlipTaskBtn::SetRedTip(bool show) { Activate(redTip, show); }

// ---- Task list

void FlipTaskListComp::Bind(engine::Fields& fields) {
  fields("remainFlipCount", remainFlipCount)("btn_login", btn_login)("btn_watchAd", btn_watchAd);
  fields("btn_complete1", btn_complete1)("btn_complete2", btn_complete2)("btn_complete3", btn_complete3);
  fields("btn_filp5", btn_filp5)("adIcon", adIcon)("normalObj", normalObj)("vipObj", vipObj);
}

void FlipTaskListComp::OnInit() {
  // Each subscription here needs its matching removal in Unsubscribe.
  AdManager::AddVideoStateChangedListener(this, &FlipTaskListComp::OnVideoStateChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Add(this, &FlipTaskListComp::OnAfterVipLevelChanged);
  GameResponse::Data::onFlipCardTaskStatusChanged.Add(this, &FlipTaskListComp::OnTaskStatusChanged);
  GameResponse::Data::onFlipCardTokenChanged.Add(this, &FlipTaskListComp::OnTokenChanged);
  m_subscribed = true;
  // Starting values for the two cached flags; afterwards the video and VIP events keep them
  // current, and RefreshAdButton reads only the cache.
  m_isCanWatchVideo = AdManager::CanWatchVideoAD();
  m_isVip = DataHelper::IsVip();
  // WatchAd is left out because its click goes to OnAdClick. The type is captured by value, as the
  // loop variable ends with each pass.
  for (Type type : {Type::Login, Type::FinishOnePic, Type::FinishTwoPic, Type::FinishThreePic, Type::Flip5Time}) {
    if (FlipTaskBtn* button = ButtonOf(type)) button->on_click.Add(this, [this, type] { OnTaskClick(type); });
  }
  if (btn_watchAd) btn_watchAd->on_click.Add(this, &FlipTaskListComp::OnAdClick);
}

// The flag makes a second call, or a call before OnInit, do nothing.
void FlipTaskListComp::Unsubscribe() {
  if (!m_subscribed) return;
  m_subscribed = false;
  AdManager::RemoveVideoStateChangedListener(this, &FlipTaskListComp::OnVideoStateChanged);
  GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &FlipTaskListComp::OnAfterVipLevelChanged);
  GameResponse::Data::onFlipCardTaskStatusChanged.Remove(this, &FlipTaskListComp::OnTaskStatusChanged);
  GameResponse::Data::onFlipCardTokenChanged.Remove(this, &FlipTaskListComp::OnTokenChanged);
}

void FlipTaskListComp::OnRelease() {
  // With the id cleared, ActivityData gives null and the handlers leave early.
  activityId.reset();
  Unsubscribe();
  BaseUIComponent::OnRelease();
}

// Null data clears the list's activity: the count becomes 0, while the buttons keep their last
// look because RefreshTaskUI returns without a record.
void FlipTaskListComp::SetTaskData(FlipCardActivityData* data) {
  activityId = data ? std::optional<int>(data->id) : std::nullopt;
  RefreshTokenUI();
  RefreshTaskUI();
}

FlipTaskBtn* FlipTaskListComp::ButtonOf(Type type) const {
  switch (type) {
    case Type::Login:
      return btn_login.Get();
    case Type::WatchAd:
      return btn_watchAd.Get();
    case Type::FinishOnePic:
      return btn_complete1.Get();
    case Type::FinishTwoPic:
      return btn_complete2.Get();
    case Type::FinishThreePic:
      return btn_complete3.Get();
    case Type::Flip5Time:
      return btn_filp5.Get();
  }
  // Reached only for a value outside the enum's cases; callers must also expect null from a button
  // that isn't bound.
  return nullptr;
}

void FlipTaskListComp::RefreshTaskUI() {
  if (!ActivityData()) return;
  for (Type type : {Type::Login, Type::FinishOnePic, Type::FinishTwoPic, Type::FinishThreePic, Type::Flip5Time}) {
    RefreshButton(type);
  }
  RefreshAdButton();
}

// The caller must have checked that the activity exists, since the record is used here without a
// null check.
void FlipTaskListComp::RefreshButton(Type type) {
  FlipTaskBtn* button = ButtonOf(type);
  if (!button) return;
  const FlipCardTask* task = ActivityData()->FindTask(type);
  // A task the activity doesn't contain hides its button instead of showing it grey.
  button->GetNode().SetActive(task != nullptr);
  if (!task) return;
  switch (task->taskState) {
    case State::NotFinish: {
      button->SetGray(true);
      button->SetRedTip(false);
      // Login has no progress to count, so it shows the collect text in grey.
      if (type == Type::Login) {
        button->SetBtnTxt(kCollect);
        break;
      }
      const int target = TargetOf(type);
      // Flips are counted per activity by NetDataHelper; the three picture tasks share one
      // finished count and differ only in target.
      const int progress = type == Type::Flip5Time ? NetDataHelper::GetTaskFlipPicCount_FlipCard(ActivityData()->id)
                                                   : ActivityData()->finishedPicCount;
      // Progress is capped at the target: with 4 finished pictures, the two-picture task reads
      // "2/2", not "4/2".
      button->SetBtnTxt(std::to_string(std::min(progress, target)) + "/" + std::to_string(target));
      break;
    }
    case State::FinishedWithoutClaim:
      button->SetGray(false);
      button->SetBtnTxt(kCollect);
      button->SetRedTip(true);
      break;
    case State::HaveClaim:
      button->SetGray(true);
      button->SetBtnTxt(kCollected);
      button->SetRedTip(false);
      break;
  }
}

void FlipTaskListComp::RefreshAdButton() {
  FlipTaskBtn* button = btn_watchAd.Get();
  if (!button || !ActivityData()) return;
  const FlipCardTask* task = ActivityData()->FindTask(Type::WatchAd);
  button->GetNode().SetActive(task != nullptr);
  if (!task) return;
  // The normal and VIP looks exclude each other and follow the cached flag in every task state.
  Activate(normalObj, !m_isVip);
  Activate(vipObj, m_isVip);
  switch (task->taskState) {
    case State::NotFinish:
      button->SetRedTip(false);
      // A VIP gets the active button even when no video is ready, because OnAdClick finishes the
      // task for them without an ad.
      if (m_isCanWatchVideo || m_isVip) {
        button->SetGray(false);
        button->SetTxtShown(false);
        Activate(adIcon, true);
      } else {
        button->SetGray(true);
        button->SetTxtShown(true);
        button->SetBtnTxt(kLoading);
        // Icon and text share the button, so each branch shows one and hides the other.
        Activate(adIcon, false);
      }
      break;
    case State::FinishedWithoutClaim:
      button->SetGray(false);
      button->SetTxtShown(true);
      button->SetBtnTxt(kCollect);
      button->SetRedTip(true);
      Activate(adIcon, false);
      break;
    case State::HaveClaim:
      button->SetGray(true);
      button->SetTxtShown(true);
      button->SetBtnTxt(kCollected);
      button->SetRedTip(false);
      Activate(adIcon, false);
      break;
  }
}

void FlipTaskListComp::OnTaskClick(Type type) {
  if (isLock() || !ActivityData()) return;
  const FlipCardTask* task = ActivityData()->FindTask(type);
  if (!task) return;
  // Reported for every click on an existing task, claimable or not, and before the claim so that
  // the status is the one the player saw.
  StatisticsHelper_New::Send_Flip_Activity_Funnel_Task(NameOf(type), StatusOf(task->taskState),
                                                       ActivityData()->tokenCount);
  if (task->taskState == State::FinishedWithoutClaim) ClamTask(ActivityData()->id, type);
}

void FlipTaskListComp::OnAdClick() {
  if (isLock() || !ActivityData()) return;
  const FlipCardTask* task = ActivityData()->FindTask(Type::WatchAd);
  if (!task) return;
  // State and id are copied before anything is changed, so the branches below don't depend on the
  // record after the calls that alter it.
  const State state = task->taskState;
  const bool loadingAd = !m_isVip && m_isCanWatchVideo;
  const TaskStatus status = state == State::NotFinish && loadingAd ? TaskStatus::loading_ad : StatusOf(state);
  StatisticsHelper_New::Send_Flip_Activity_Funnel_Task(TaskName::watch_ad, status, ActivityData()->tokenCount);
  const int id = ActivityData()->id;
  if (state == State::NotFinish) {
    // For a VIP this click only finishes the task; claiming is the separate branch below and takes
    // another click.
    if (m_isVip) {
      NetDataHelper::SetTaskFinish_FlipCard(id, static_cast<int>(Type::WatchAd));
      Panel_CommonTipView::CheckToShowView(DataHelper::GetLocalizationText(kPremium));
    } else if (m_isCanWatchVideo) {
      DoWatchAd(id);
    }
  } else if (state == State::FinishedWithoutClaim) {
    ClamTask(id, Type::WatchAd);
  }
}

void FlipTaskListComp::DoWatchAd(int activityId) {
  SendAdShowRate(AdAction::try_to_show);
  // Asked afresh, as the cached flag may be out of date by now. If it fails, the attempt has been
  // reported but no show is.
  if (!AdManager::CanWatchVideoAD()) return;
  SendAdShowRate(AdAction::show);
  // The callback holds only the id and not this list, so an ad that ends after the list is gone
  // can still finish the task.
  AdManager::WatchVideoAD(false, [activityId](bool success) {
    if (!success) return;
    NetDataHelper::SetTaskFinish_FlipCard(activityId, static_cast<int>(Type::WatchAd));
    SendAdShowRate(AdAction::show_success);
  });
}

void FlipTaskListComp::ClamTask(int activityId, Type type) {
  NetDataHelper::SetTaskHaveClaim_FlipCard(activityId, static_cast<int>(type));
}

// The flag is stored even without an activity, so the next SetTaskData paints the ad button
// correctly.
void FlipTaskListComp::OnVideoStateChanged(bool canWatch) {
  m_isCanWatchVideo = canWatch;
  if (ActivityData()) RefreshAdButton();
}

void FlipTaskListComp::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>&) {
  m_isVip = DataHelper::IsVip();
  if (ActivityData()) RefreshAdButton();
}

// Events for other activities are ignored; a match redraws all buttons, not just the changed one.
void FlipTaskListComp::OnTaskStatusChanged(const std::shared_ptr<FlipCardTaskStatusChangedArgs>& args) {
  if (ActivityData() && args && args->activityId == ActivityData()->id) RefreshTaskUI();
}

// ---- Token count

void FlipTaskListComp::WriteCount(int count) {
  if (remainFlipCount) remainFlipCount->SetText(std::to_string(count));
}

// Ends the running sequence before its handle is dropped, so an old count can't go on writing over
// a newer number.
void FlipTaskListComp::StopTokenCountAni() {
  if (tokenCountAni_Seq) tokenCountAni_Seq.Complete(false);
  tokenCountAni_Seq = {};
}

// Writes the count at once, without animation, and shows 0 when there is no activity.
void FlipTaskListComp::RefreshTokenUI() {
  StopTokenCountAni();
  WriteCount(ActivityData() ? ActivityData()->tokenCount : 0);
}

float FlipTaskListComp::CountSeconds(int from, int to) {
  // Grows from 0.2 to 0.5 seconds and is capped at a difference of 1000: a rise of 500 takes 0.35
  // seconds, a rise of 5000 takes 0.5.
  return 0.2f + 0.3f * static_cast<float>(std::min(std::abs(to - from), 1000)) / 1000.f;
}

void FlipTaskListComp::OnTokenChanged(const std::shared_ptr<FlipCardTokenChangedArgs>& args) {
  if (!ActivityData() || !args || args->activitiyId != ActivityData()->id) return;
  StopTokenCountAni();
  const int from = args->oldCouunt;
  const int to = args->newCouunt;
  // Only a rise is animated; a spent token or an unchanged count is written directly.
  if (to <= from || !remainFlipCount) {
    WriteCount(to);
    return;
  }
  // The label must show the old count first, because counting starts only after the 0.3 second
  // enlargement.
  WriteCount(from);
  engine::Ref<engine::Node> label(&remainFlipCount->GetNode());
  engine::Ref<FlipTaskListComp> self(this);
  tokenCountAni_Seq = engine::Sequence::Create(engine::Ref<engine::Object>(this));
  tokenCountAni_Seq.Append(engine::Tween::Scale(label, kCountScale, 0.3f))
      .Append(engine::Tween::Float(engine::Ref<engine::Object>(this), static_cast<float>(from), static_cast<float>(to),
                                   CountSeconds(from, to),
                                   [self](float value) {
                                     // The list is checked on each step since it may be gone while
                                     // the tween runs. Rounding down keeps a number from showing
                                     // early: going from 3 to 5, a value of 4.7 still reads 4.
                                     if (FlipTaskListComp* list = self.Get()) {
                                       list->WriteCount(static_cast<int>(std::floor(value)));
                                     }
                                   }))
      .AppendInterval(0.2f)
      .Append(engine::Tween::Scale(label, 1.0f, 0.3f))
      .OnComplete([self] {
        // Clears the handle of the finished sequence, leaving StopTokenCountAni nothing to
        // complete.
        if (FlipTaskListComp* list = self.Get()) list->tokenCountAni_Seq = {};
      });
}

}  // namespace Tessary::UI
