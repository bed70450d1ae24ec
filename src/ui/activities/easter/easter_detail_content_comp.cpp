/*
 * Runs the Easter page from the activity record kept in NetDataHelper, with a card panel and a
 * gift panel as its two views. ShowWithData notes that there is a record, WindowBeforShow hands it
 * to both panels, and a card tap returns through clickHandle to OnLevelItemClick, which picks the
 * action by level status. Actions write the new status to the store, and the level-changed handler
 * or the unlock sequence redraws the cards. An unlock ends with a check for a gift that is due.
 * The first-visit hint is a separate component that the page places over a card.
 */
#include "ui/activities/easter/easter_detail_content_comp.h"

#include "activities/easter/easter_activity_data.h"
#include "commerce/ads/ad_manager.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "commerce/analytics/statisticser.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_iap.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/iap_args.h"
#include "common/util/game_util.h"
#include "data/records/prop_types.h"
#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/layout/layout_element.h"
#include "engine/ui/layout/vertical_layout_group.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/activities/easter/easter_gift_panel_comp.h"
#include "ui/activities/easter/easter_level_panel_comp.h"
#include "ui/activities/easter/easter_popups.h"
#include "ui/activities/easter/easter_ui_logic.h"
#include "ui/widgets/anim/ui_skeleton_player.h"
#include "ui/widgets/feedback/panel_common_tip_view.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"
#include "ui/widgets/feedback/prop_change_ani_data.h"
#include "ui/widgets/feedback/reward_window_common.h"

namespace Tessary::UI {
namespace {

using Funnel = StatisticsHelper_New::Action_Easetregg;
using Level = EasterActivityLevelStatus;
using AdRate = Statistics::StatisticsAdShowRate;

// These sentences are also the keys passed to GetLocalizationText, so rewording one changes the
// lookup as well as the text.
constexpr const char* kPremiumTip = "Get Premium to unlock all easter elements in advance.";
constexpr const char* kLoadingAdTip = "Loading ad...";

void SendFunnel(Funnel action, const std::string& object = {}, const std::string& status = {}) {
  StatisticsHelper_New::Send_Act_Easteregg_Activity_Funnel(action, object, "", status, DataHelper::IsVip(), -1);
}

// The event is dropped when there is no Statisticser instance. A rewarded ad sends try_to_show,
// show and show_success in that order; an ad that cannot be played stops after the first.
void SendAdRate(AdRate::ActionProValue action) {
  if (auto statistics = Statisticser::Instance()) {
    statistics->SendAdShowRate("", action, AdRate::ObjectProValue::reward, AdRate::ScenesProValue::activity_pic);
  }
}

// Names the state of a card as it was tapped, for the analytics event. Premium plays no part: a
// premium player tapping a locked card that an ad could open is still logged as "locked_ad",
// though no ad will play. The empty string is left for a status outside the four cases.
const char* ClickStatus(const FD::EasterActivityLevelData& level) {
  switch (level.status) {
    case Level::unlocked:
    case Level::finished:
      return "unlock";
    case Level::canUnlock:
      return "lock_shaking";
    case Level::locked:
      return level.CanUnlockByAd() ? "locked_ad" : "locked";
  }
  return "";
}

}  // namespace

ENGINE_COMPONENT(EasterGuideCtrl);
ENGINE_COMPONENT(EasterDetailContentComp);

// ---- First-visit hint

void EasterGuideCtrl::Bind(engine::Fields& fields) {
  fields("tipRoot", tipRoot)("skeletonRoot", skeletonRoot)
      .Optional("skeletonPlayer", skeletonPlayer)
      .Optional("tip_canvasGroup", tip_canvasGroup);
}

void EasterGuideCtrl::OnInit() {
  // A group bound from the layout is kept. Otherwise one is found or added on tipRoot, because
  // SetAlpha fades the tip through it and would skip the tip without one.
  if (!tipRoot || tip_canvasGroup) return;
  tip_canvasGroup = tipRoot->GetComponent<engine::CanvasGroup>();
  if (!tip_canvasGroup) tip_canvasGroup = tipRoot->AddComponent<engine::CanvasGroup>();
}

void EasterGuideCtrl::SetAlpha(float alpha) {
  if (skeletonPlayer) skeletonPlayer->SetAlpha(alpha);
  if (tip_canvasGroup) tip_canvasGroup->SetAlpha(alpha);
}

void EasterGuideCtrl::ShowGuide(const engine::Node& target) {
  // The target is converted into this node's space, and both parts are placed from that one point.
  // For a local position of (120, -340) the tip becomes 340 high, the sign being dropped, and the
  // hand goes to (120, -340). SetLocalPosition works in the space of the hand's parent, so that
  // parent has to share this node's space for the hand to land on the target.
  const glm::vec3 local = GetNode().InverseTransformPoint(target.WorldPosition());
  if (tipRoot) tipRoot->SetSizeWithCurrentAnchors(engine::Axis::Vertical, std::abs(local.y));
  if (skeletonRoot) skeletonRoot->SetLocalPosition(local);
  // When the hint is already up, a further call just moves it and does not replay the entrance.
  if (!isShown()) Show(true);
}

void EasterGuideCtrl::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  if (skeletonPlayer) skeletonPlayer->Play(0, true, true);
}

void EasterGuideCtrl::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  if (skeletonPlayer) skeletonPlayer->Stop();
}

void EasterGuideCtrl::EnterAnimation(Game::UI::Action onFinish) {
  // Set before the tween starts, so that the hint is not drawn opaque ahead of its fade.
  SetAlpha(0);
  engine::Ref<EasterGuideCtrl> self(this);
  engine::Tween::Float(self, 0, 1, kEnterSeconds,
                       [self](float alpha) {
                         if (self) self->SetAlpha(alpha);
                       })
      .SetEase(engine::Ease::InQuad)
      .OnComplete(std::move(onFinish));
}

void EasterGuideCtrl::ExitAnimation(Game::UI::Action onFinish) {
  engine::Ref<EasterGuideCtrl> self(this);
  engine::Tween::Float(self, 1, 0, kExitSeconds, [self](float alpha) {
    if (self) self->SetAlpha(alpha);
  }).OnComplete(std::move(onFinish));
}

void EasterGuideCtrl::Update() {
  // Input is polled rather than received as a click on this node, so a press anywhere on the
  // screen dismisses the hint, and so does a key.
  if (!isShown() || isLock()) return;
  if (engine::Input::AnyTouchBegan() || engine::Input::PrimaryDown() || engine::Input::AnyKeyDown()) Hide(true);
}

// ---- The page

void EasterDetailContentComp::Bind(engine::Fields& fields) {
  fields("topPanel", topPanel)("closeBtn", closeBtn)("infoBtn", infoBtn)("listContent", listContent)(
      "giftPanelComp", giftPanelComp)("levelPanelComp", levelPanelComp)("btn_UnlockAll", btn_UnlockAll)("guideCtrl",
                                                                                                        guideCtrl);
}

void EasterDetailContentComp::OnInit() {
  BaseUIComponent::OnInit();
  Adapt();
  if (guideCtrl) guideCtrl->Init();
  if (closeBtn) closeBtn->on_click.Add(this, &EasterDetailContentComp::OnCloseBtnClick);
  if (infoBtn) infoBtn->on_click.Add(this, &EasterDetailContentComp::OnInfoBtnClick);
  if (giftPanelComp) giftPanelComp->Init();
  if (levelPanelComp) {
    levelPanelComp->Init();
    // The handler is stored in the panel, so it holds a Ref and looks the page up again on each
    // tap instead of trusting a raw this.
    engine::Ref<EasterDetailContentComp> self(this);
    levelPanelComp->clickHandle = [self](EasterLevelItemComp* item) {
      if (EasterDetailContentComp* page = self.Get()) page->OnLevelItemClick(item);
    };
  }
  if (btn_UnlockAll) btn_UnlockAll->on_click.Add(this, &EasterDetailContentComp::OnUnlockAllBtnClick);
}

// Must run once per page, as it does from OnInit: the notch allowance is added to the current size
// and padding. A top panel 200 high becomes 288, and a second run would make it 376. The list gets
// the same extra at its top so that its content still starts below the taller panel.
void EasterDetailContentComp::Adapt() {
  if (GameUtil::IsIPhoneX()) {
    if (topPanel) topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotchExtra);
    if (listContent) {
      if (auto layout = listContent->GetComponent<engine::VerticalLayoutGroup>()) {
        engine::Padding padding = layout->GetPadding();
        padding.top += static_cast<int>(kNotchExtra);
        layout->SetPadding(padding);
      }
    }
  }
  if (listContent) {
    if (auto element = listContent->GetComponent<engine::LayoutElement>()) {
      // With the canvas height as its minimum, a short list still fills the screen.
      element->SetMinHeight(GameUtil::GetUICanvasSize().y);
    }
  }
}

// The record is fetched from the store on each call and no pointer is kept, so a replaced record
// is picked up at once. Callers have to test for null each time, since hiding the page clears
// hasActivity.
FD::EasterActivityData* EasterDetailContentComp::ActivityData() const {
  return hasActivity ? NetDataHelper::GeEasterActivityData() : nullptr;
}

// Tests the record and copies one flag from it, without storing the pointer. WindowBeforShow has
// to come after this call, because it reads the record through ActivityData, which gives null
// until hasActivity is set. The guide flag is copied now, so later changes to the record do not
// alter what CheckToShowGuide does for this visit.
void EasterDetailContentComp::ShowWithData(FD::EasterActivityData* data) {
  hasActivity = data != nullptr;
  m_NeedGuideAni = data && data->needShowRedTip;
  Show(false);
}

void EasterDetailContentComp::WindowBeforShow() {
  if (giftPanelComp) giftPanelComp->SetData(ActivityData());
  if (levelPanelComp) levelPanelComp->SetData(ActivityData());
  RefreshUnlockAllBtnState();
}

void EasterDetailContentComp::RefreshUnlockAllBtnState() {
  if (btn_UnlockAll) btn_UnlockAll->GetNode().SetActive(ActivityData() && ActivityData()->GetLockedLevelCount() > 0);
}

void EasterDetailContentComp::Subscribe(bool on) {
  // Makes repeated calls harmless: a hide followed by a release removes the handlers once, and a
  // second show does not add them twice.
  if (on == m_subscribed) return;
  m_subscribed = on;
  if (on) {
    GameResponse::Data::onEasterActivityLevelChanged.Add(this, &EasterDetailContentComp::OnEasterActivityLevelChanged);
    GameResponse::Iap::onAfterVipLevelChanged.Add(this, &EasterDetailContentComp::OnAfterVipLevelChanged);
  } else {
    GameResponse::Data::onEasterActivityLevelChanged.Remove(this,
                                                            &EasterDetailContentComp::OnEasterActivityLevelChanged);
    GameResponse::Iap::onAfterVipLevelChanged.Remove(this, &EasterDetailContentComp::OnAfterVipLevelChanged);
  }
}

void EasterDetailContentComp::OnBeforeShow() {
  BaseUIComponent::OnBeforeShow();
  Subscribe(true);
}

void EasterDetailContentComp::OnAfterHide() {
  BaseUIComponent::OnAfterHide();
  Subscribe(false);
  if (levelPanelComp) levelPanelComp->Recycle();
  if (giftPanelComp) giftPanelComp->Recycle();
  if (guideCtrl && guideCtrl->isShown()) guideCtrl->Hide(false);
  // From here ActivityData gives null, which makes late arrivals such as the end of an unlock
  // sequence return early in CheckToGetGiftReward instead of opening a reward window over another
  // screen.
  hasActivity = false;
}

void EasterDetailContentComp::OnRelease() {
  // Repeats the cleanup of OnAfterHide, so a page released while still showing leaves no handlers
  // on the global events.
  Subscribe(false);
  if (levelPanelComp) levelPanelComp->Recycle();
  if (giftPanelComp) giftPanelComp->Recycle();
  BaseUIComponent::OnRelease();
}

void EasterDetailContentComp::Update() {
  last_tick_time += engine::Time::DeltaTime();
  if (last_tick_time < kTickSeconds) return;
  // The overshoot is dropped, so ticks are at least one second apart: with frames of 0.4 s the
  // tick comes on the third, after 1.2 s.
  last_tick_time = 0;
  if (giftPanelComp) giftPanelComp->RefreshTimeText();
  if (levelPanelComp) levelPanelComp->TickSecond();
}

void EasterDetailContentComp::OnCloseBtnClick() {
  if (!isLock() && closeBtnHandle) closeBtnHandle();
}

void EasterDetailContentComp::OnInfoBtnClick() {
  if (isLock()) return;
  SendFunnel(Funnel::clk_guide);
  if (auto manager = Game::UI::UIManager::Instance()) manager->ShowWindow<Panel_EasterActivityInfo>();
}

void EasterDetailContentComp::OnEasterActivityLevelChanged(
    const std::shared_ptr<EasterActivityLevelChangedArgs>& args) {
  if (!args || !GetNode().ActiveInHierarchy() || !ActivityData()) return;
  // A change to unlocked gets no redraw here. TryToUnlockLevel makes that change and refreshes the
  // cards from its sequence after the card's animation; a redraw now would show the result too
  // early.
  if (args->new_Status == Level::finished) {
    if (levelPanelComp) levelPanelComp->Refresh();
  } else if (args->new_Status == Level::canUnlock) {
    if (levelPanelComp) levelPanelComp->Refresh();
    // Leaving the locked state can bring the locked count to zero, at which point the unlock-all
    // button has to go.
    RefreshUnlockAllBtnState();
  }
}

void EasterDetailContentComp::OnAfterVipLevelChanged(const std::shared_ptr<VipLevelChangedArgs>& args) {
  // Changes of premium level for reasons other than a purchase leave the levels as they are. The
  // IsVip test below also rules out a change that does not end in premium.
  if (!args || args->reason != VipLevelChangedArgs::ChangeReason::Purchase) return;
  if (!GetNode().ActiveInHierarchy() || !ActivityData() || !DataHelper::IsVip()) return;
  NetDataHelper::SetAllLevelStatusToCanUnlock();
}

void EasterDetailContentComp::OnUnlockAllBtnClick() {
  if (!ActivityData()) return;
  // Sent before the count is tested, so a tap with nothing left to unlock is still recorded.
  SendFunnel(Funnel::clk_unlock_all);
  if (ActivityData()->GetLockedLevelCount() == 0) return;
  if (DataHelper::IsVip()) {
    NetDataHelper::SetAllLevelStatusToCanUnlock();
  } else {
    // Nothing is unlocked on this path. If the player buys premium while the page is open,
    // OnAfterVipLevelChanged does the unlocking.
    EasterUIlogic::Instance()->Show_Easter_Subscribe_Dicount_Monthly();
  }
}

void EasterDetailContentComp::CheckToShowGuide() {
  if (!m_NeedGuideAni) return;
  // Cleared before the card is looked up, so the hint gets one attempt per ShowWithData, even when
  // there is no card to point at.
  m_NeedGuideAni = false;
  SendFunnel(Funnel::show_newuser_guide);
  EasterLevelItemComp* first = levelPanelComp ? levelPanelComp->Card(1) : nullptr;
  if (guideCtrl && first && first->Button()) guideCtrl->ShowGuide(first->Button()->GetNode());
}

void EasterDetailContentComp::OnLevelItemClick(EasterLevelItemComp* item) {
  if (isLock() || !ActivityData() || !item || !item->Level()) return;
  FD::EasterActivityLevelData& level = *item->Level();
  // Sent before the switch, because the branches below can change the status and the event has to
  // report the one the player tapped, for example "pic_id:3" with "locked_ad".
  SendFunnel(Funnel::clk_pic, "pic_id:" + std::to_string(level.id), ClickStatus(level));
  switch (level.status) {
    case Level::unlocked:
    case Level::finished:
      EasterUIlogic::Instance()->EnterEasterGame(level.id);
      break;
    case Level::canUnlock:
      TryToUnlockLevel(&level, item);
      break;
    case Level::locked:
      // Opening a locked card takes two taps: this one brings it to canUnlock, by premium or by an
      // ad, and the next goes to TryToUnlockLevel. Premium is tested first, so those players skip
      // the ad.
      if (DataHelper::IsVip()) {
        NetDataHelper::SetEasterAcitityLevelStatus(level.id, Level::canUnlock);
      } else if (level.CanUnlockByAd()) {
        DoWatchAd(level.id);
      } else {
        Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText(kPremiumTip), kTipSeconds);
      }
      break;
  }
}

void EasterDetailContentComp::TryToUnlockLevel(FD::EasterActivityLevelData* level, EasterLevelItemComp* item) {
  if (!level || !ActivityData() || !item || level->status != Level::canUnlock) return;
  // The unlock is stored before anything is animated, so leaving the page midway does not lose it.
  // A refused write returns while the mask is still closed.
  if (!NetDataHelper::SetEasterAcitityLevelStatus(level->id, Level::unlocked)) return;
  // Opened after the last early return. From here the sequence's completion is what closes it, so
  // a return added below would leave the mask up.
  Panel_TopMaskWindow::OpenTopMask(false);
  // Read after the status was written, so that the bar's target takes the new level into account.
  const int count = ActivityData()->GetUnlockLevelCount();
  engine::Ref<EasterDetailContentComp> self(this);
  engine::Sequence sequence = engine::Sequence::Create(self);
  // The steps run one after another: card animation, card redraw, bar animation, bar redraw, a
  // pause of 0.3 s, then the gift check. Each redraw waits for its animation so that it does not
  // overwrite it midway.
  sequence.Append(item->PlayUnlockAnim());
  sequence.AppendCallback([self] {
    if (self && self->levelPanelComp) self->levelPanelComp->Refresh();
  });
  if (giftPanelComp) sequence.Append(giftPanelComp->PlayProgressAnim(count));
  sequence.AppendCallback([self] {
    if (self && self->giftPanelComp) self->giftPanelComp->Refresh();
  });
  sequence.AppendInterval(kAfterBarSeconds);
  // The mask closes however the sequence ends, so the screens never stay blocked.
  sequence.OnComplete([self] {
    Panel_TopMaskWindow::CloseTopMask();
    if (self) self->CheckToGetGiftReward();
  });
}

void EasterDetailContentComp::DoWatchAd(int levelId) {
  SendAdRate(AdRate::ActionProValue::try_to_show);
  if (!AdManager::CanWatchVideoAD()) {
    Panel_CommonTipView::ShowView(DataHelper::GetLocalizationText(kLoadingAdTip), kTipSeconds);
    return;
  }
  SendAdRate(AdRate::ActionProValue::show);
  // The callback takes the level's id and neither the page nor the record, since both may be gone
  // when the ad ends. The reward is stored even if the page has closed; an open page redraws
  // through the level-changed event. An ad without a reward changes nothing.
  AdManager::WatchVideoAD(false, [levelId](bool rewarded) {
    if (!rewarded) return;
    NetDataHelper::SetEasterAcitityLevelStatus(levelId, Level::canUnlock);
    SendAdRate(AdRate::ActionProValue::show_success);
  });
}

void EasterDetailContentComp::CheckToGetGiftReward() {
  if (!ActivityData()) return;
  // One gift is offered per call. It is not marked as received until the window's action runs.
  FD::EasterActivityGiftInfo* gift = ActivityData()->GetCanReceiveGiftInfo();
  if (!gift) return;
  const auto [hints, tokens] = gift->GetGiftReward();
  auto view = std::make_shared<RewardWindow_Common_ViewData>(RewardWindow_Common_Type::EasterActivity);
  view->hint = hints;
  view->token = tokens;
  engine::Ref<EasterDetailContentComp> self(this);
  // The id is copied because the window's action runs later, when the gift pointer may no longer
  // be valid.
  const int giftId = gift->id;
  // Closing the window in any way grants the gift.
  view->onClickAction = [self, giftId, hints, tokens](bool) {
    SendFunnel(Funnel::clk_reward_claim);
    // The status write decides the grant: if it is refused, no props are added. The grant itself
    // does not need the page, so a closed page skips just the refresh of the bar.
    if (!NetDataHelper::SetEasterAcitityGiftStatus(giftId, EasterActivityGiftStatus::Received)) return;
    if (self && self->giftPanelComp) self->giftPanelComp->Refresh();
    ClaimGiftProps(hints, tokens);
  };
  RewardWindow_Common::ShowView(view);
  SendFunnel(Funnel::show_reward_claimed);
}

void EasterDetailContentComp::ClaimGiftProps(int hints, int tokens) {
  auto request = std::make_shared<MultPropChangeAniData>();
  request->delayTiem = 0;
  request->spaceTime = kGiftSpacing;
  if (hints > 0) {
    // Read before the hints are added, because the animation needs both ends: with 5 hints and a
    // gift of 2 it counts from 5 to 7. The tokens below follow the same order.
    const int old = DataHelper::GetHintCount();
    request->showProps.push_back(PropAniViewType::hint);
    request->aniProps.push_back(std::make_shared<PropChangeAniData>(PropAniViewType::hint, old, old + hints));
    DataHelper::AddHintCount(hints, PropChangedReason::EasterActivity);
  }
  if (tokens > 0) {
    const int old = DataHelper::GetVideoTokenCount();
    request->showProps.push_back(PropAniViewType::video);
    request->aniProps.push_back(std::make_shared<PropChangeAniData>(PropAniViewType::video, old, old + tokens));
    DataHelper::AddVideoTokenCount(tokens, PropChangedReason::EasterActivity);
  }
  if (request->aniProps.empty()) return;
  // The counts are already stored by now, so a missing overlay costs the animation and not the
  // gift.
  if (auto overlay = Panel_PropsInfoForAniView::ShowView()) overlay->PlayMultPropOneIconAddMoveAni(request, {});
}

}  // namespace Tessary::UI
