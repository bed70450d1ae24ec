/*
 * Shows or hides the entrance to the running flip-card activity and keeps its red dot and its tip
 * up to date. CheckToShowOrHideUI picks the running activity, stores its id and starts a countdown
 * to its end; the other checks build on that id or ask for the running activity themselves. The
 * entrance's content is loaded as it shows and released as it hides, so CheckRedTip has something
 * to mark only in between. Events on activity state, tokens, tasks, claims and time lead back into
 * these same few checks.
 */
#include "ui/activities/flip_card/flip_entrance_comp.h"

#include <algorithm>

#include "activities/flip_card/flip_card_activity_data.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/common_args.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "device/packages/ya_game_loader.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/raw_image.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/popups/pop_window_manager.h"
#include "framework/routines/coroutine_controller.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/flip_card/panel_actvity_flip_detail_view.h"
#include "ui/popups/tips/panel_activity_flip_tip_view.h"
#include "ui/widgets/text/localization_agent.h"

namespace Tessary::UI {
namespace {

using Funnel = StatisticsHelper_New::Action_Flip_Activity_Funnel;

constexpr const char* kContentAsset = "FlipEntranceContent";

// A missing manager or a window that was not made counts as not shown.
bool BoardShown() {
  auto manager = Game::UI::UIManager::Instance();
  if (!manager) return false;
  auto board = manager->GetWindow<Panel_ActvityFlipDetailView>();
  return board && board->IsShown();
}

}  // namespace

ENGINE_COMPONENT(FlipEntranceContent);
ENGINE_COMPONENT(FlipEntranceComp);

FlipCardActivityData* FlipEntranceComp::ActivityData() const {
  return activityId ? NetDataHelper::GetDataWithID_FlipCard(*activityId) : nullptr;
}

// ---- Entrance

void FlipEntranceComp::Bind(engine::Fields& fields) { fields("btn", btn)("contentRoot", contentRoot); }

// CheckToShowOrHideUI must come before CheckRedTip, which finds its activity through the id set
// there. The checks run once here because the activity may already be running, with no event to
// announce it.
void FlipEntranceComp::OnInit() {
  if (btn) btn->on_click.Add(this, &FlipEntranceComp::OnClick);
  GameResponse::Data::onFlipCardActivityStateChanged.Add(this, &FlipEntranceComp::OnActivityStateChanged);
  GameResponse::Data::onFlipCardTokenChanged.Add(this, &FlipEntranceComp::OnTokenChanged);
  GameResponse::Data::onFlipCardTaskStatusChanged.Add(this, &FlipEntranceComp::OnTaskStatusChanged);
  GameResponse::Data::onFlipCardShowMainTagChanged.Add(this, &FlipEntranceComp::OnShowMainTagChanged);
  GameResponse::Common::onAfterUpdateNetTime.Add(this, &FlipEntranceComp::OnAfterUpdateNetTime);
  GameResponse::Common::onAfterEnterTomorrow.Add(this, &FlipEntranceComp::OnAfterEnterTomorrow);
  UIBridge::onUserClaimedReward_FlipCard.Add(this, &FlipEntranceComp::OnUserClaimedReward);
  m_subscribed = true;
  CheckToShowOrHideUI();
  CheckRedTip();
  CheckToShowActivityTip();
}

// The timer and the content are let go before the flag is tested, so they are cleaned up even when
// no handlers were added. Each handler added in OnInit needs its counterpart here.
void FlipEntranceComp::OnDestroy() {
  StopTimer();
  ReleaseContent();
  if (!m_subscribed) return;
  m_subscribed = false;
  GameResponse::Data::onFlipCardActivityStateChanged.Remove(this, &FlipEntranceComp::OnActivityStateChanged);
  GameResponse::Data::onFlipCardTokenChanged.Remove(this, &FlipEntranceComp::OnTokenChanged);
  GameResponse::Data::onFlipCardTaskStatusChanged.Remove(this, &FlipEntranceComp::OnTaskStatusChanged);
  GameResponse::Data::onFlipCardShowMainTagChanged.Remove(this, &FlipEntranceComp::OnShowMainTagChanged);
  GameResponse::Common::onAfterUpdateNetTime.Remove(this, &FlipEntranceComp::OnAfterUpdateNetTime);
  GameResponse::Common::onAfterEnterTomorrow.Remove(this, &FlipEntranceComp::OnAfterEnterTomorrow);
  UIBridge::onUserClaimedReward_FlipCard.Remove(this, &FlipEntranceComp::OnUserClaimedReward);
}

// Stopping the old timer first means repeated calls leave at most one countdown. The id is stored
// before Show, because OnBeforeShow already reads it for the red dot.
void FlipEntranceComp::CheckToShowOrHideUI() {
  StopTimer();
  const FlipCardActivityData* running = NetDataHelper::GetData_FlipCard();
  activityId = running ? std::optional<int>(running->id) : std::nullopt;
  if (!running) {
    if (isShown()) Hide(true);
    return;
  }
  if (!isShown()) Show(true);
  if (running->EndDt > DataHelper::GetTime()) {
    // On the shared runner: the gallery that holds the entrance may be inactive, as under a painting. Past the end
    // the activity check ends the activity; until then the entrance stays without a timer.
    m_timer = Game::CoroutineController::DoCoroutine(
        CountDownToEnd(engine::Ref<FlipEntranceComp>(this), running->EndDt, kTickSeconds));
  }
}

void FlipEntranceComp::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  if (!contentComp && contentRoot) {
    // The load yields the node and a function that gives the asset back. The function is kept in
    // yAsset until ReleaseContent calls it, and the content is loaded again on the next show.
    auto loaded = YAGameLoader::Instance()->LoadYAssetSync<engine::Node>(GameYAPackage::FlipCard, kContentAsset, true);
    if (loaded && *loaded) {
      engine::Ref<engine::Node> node = loaded->Object;
      yAsset = loaded->Release;
      // Places the content exactly on contentRoot: scale 1, no rotation (glm's quaternion takes w
      // first, so 1, 0, 0, 0 is the identity) and no offset from its anchor.
      node->SetParent(contentRoot, false);
      node->SetLocalScale(glm::vec3(1));
      node->SetLocalRotation(glm::quat(1, 0, 0, 0));
      node->SetAnchoredPosition({0, 0});
      contentComp = node->GetComponent<FlipEntranceContent>();
      if (contentComp) contentComp->Init();
    }
  }
  // The flag limits the report to the first show; the entrance may hide and show many times after
  // that.
  if (!hasSendShow) {
    hasSendShow = true;
    StatisticsHelper_New::Send_Flip_Activity_Funnel(Funnel::show_activity_icon_entrance, "", "", -1);
  }
  // Freshly loaded content knows nothing of the red dot, so it is set on each show and not just on
  // a change.
  CheckRedTip();
}

void FlipEntranceComp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  ReleaseContent();
}

// The node goes before its asset is released, since it was made from it. Both members are cleared,
// so a call from OnDestroy after one from OnAfterHide does nothing.
void FlipEntranceComp::ReleaseContent() {
  if (contentComp) engine::Destroy(&contentComp->GetNode());
  contentComp = {};
  if (yAsset) yAsset();
  yAsset = {};
}

void FlipEntranceComp::StopTimer() {
  // At the app's end the shared runner may already be gone.
  if (Game::CoroutineController::InstanceNotAutoCreate()) m_timer.Stop();
}

// The order of the tests decides. A board never opened gets the dot whatever else holds, a claimed
// reward ends it, and a finished but unclaimed task brings it back regardless of tokens.
bool FlipEntranceComp::CanShowRedTip(const FlipCardActivityData* activity) {
  if (!activity) return false;
  if (!activity->haveShowMainWindow) return true;
  if (activity->haveClaimRewardPic) return false;
  if (std::any_of(activity->taskArray.begin(), activity->taskArray.end(),
                  [](const FlipCardTask& task) { return task.taskState == FlipCardTaskState::FinishedWithoutClaim; })) {
    return true;
  }
  // While a card lies face down, the dot means it can be turned: with 2 cards down, 0 tokens give
  // no dot and 1 token gives one. Once all are turned, it means that all pictures are coloured and
  // the reward can be claimed. An empty board gets none.
  const auto& cards = activity->containPicNameArray;
  const bool anyDown = std::any_of(cards.begin(), cards.end(), [](const auto& card) { return !card.haveFlip; });
  if (anyDown) return activity->tokenCount >= 1;
  return !cards.empty() && std::all_of(cards.begin(), cards.end(),
                                       [](const auto& card) { return DataHelper::IsPictureHasFinished(card.picName); });
}

void FlipEntranceComp::CheckRedTip() {
  if (contentComp) contentComp->SetRedTip(CanShowRedTip(ActivityData()));
}

// Asked twice for each tip: before it is queued and again by the queue's condition, since the
// board may have been opened or the activity ended while the tip waited.
bool FlipEntranceComp::TipMayShow() {
  return NetDataHelper::GetData_FlipCard() && !BoardShown() && NetDataHelper::CheckNeedShowGuide_FlipCard();
}

// Several events lead here, so a tip that is already queued or on screen must stop a second one.
// The queue and the shown window are separate places and both are looked at.
void FlipEntranceComp::CheckToShowActivityTip() {
  auto popups = Game::UI::PopWindowManager::Instance();
  if (!popups || popups->IsExistWindow<Panel_ActivityFlipTipView>(Game::UI::PopWindowScene::Main)) return;
  auto manager = Game::UI::UIManager::Instance();
  if (manager) {
    auto tip = manager->GetWindow<Panel_ActivityFlipTipView>();
    if (tip && tip->IsShown()) return;
  }
  if (!TipMayShow()) return;
  Game::UI::UIWindowContextData data("flip_tip");
  // By id: the tip may wait in the queue while the list that holds the record grows.
  data.Add(Panel_ActivityFlipTipView::kDataKey, NetDataHelper::GetData_FlipCard()->id);
  popups->AddWindow<Panel_ActivityFlipTipView>(Game::UI::PopWindowScene::Main, std::move(data),
                                               [] { return TipMayShow(); });
}

void FlipEntranceComp::OnClick() {
  StatisticsHelper_New::Send_Flip_Activity_Funnel(Funnel::clk_activity_icon_entrance, "", "", -1);
  Panel_ActvityFlipDetailView::ShowView(ActivityData(), true);
}

// The state change may bring another activity, so the id is renewed first; the red dot and the tip
// then speak of the new one.
void FlipEntranceComp::OnActivityStateChanged(const std::shared_ptr<FlipCardActivityStateChangedArgs>&) {
  CheckToShowOrHideUI();
  CheckRedTip();
  CheckToShowActivityTip();
}

// Changes to other activities are ignored, as in the task and claim handlers below, since the dot
// speaks only for the activity shown.
void FlipEntranceComp::OnTokenChanged(const std::shared_ptr<FlipCardTokenChangedArgs>& args) {
  if (ActivityData() && args && args->activitiyId == ActivityData()->id) CheckRedTip();
}

void FlipEntranceComp::OnTaskStatusChanged(const std::shared_ptr<FlipCardTaskStatusChangedArgs>& args) {
  if (ActivityData() && args && args->activityId == ActivityData()->id) CheckRedTip();
}

void FlipEntranceComp::OnShowMainTagChanged() { CheckRedTip(); }

void FlipEntranceComp::OnUserClaimedReward(const std::shared_ptr<UserClaimedReward_FlipCardArgs>& args) {
  if (ActivityData() && args && args->activityId == ActivityData()->id) CheckRedTip();
}

// A corrected clock can change how long the activity still runs, so the countdown is started
// afresh from the new time.
void FlipEntranceComp::OnAfterUpdateNetTime(const std::shared_ptr<UpdateNetTimeArgs>&) { CheckToShowOrHideUI(); }

void FlipEntranceComp::OnAfterEnterTomorrow(const std::shared_ptr<EnterTomorrowArgs>&) { CheckToShowActivityTip(); }

}  // namespace Tessary::UI
