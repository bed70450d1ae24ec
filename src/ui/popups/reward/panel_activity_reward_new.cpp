/*
 * Runs the popup that a deep link opens, from the loading spinner to the claimed reward. Each
 * showing takes an event id, asks the server for that event and waits; a failure comes back
 * through the request's callback, while a loaded config arrives through a global event that picks
 * the page and fills it. Button taps then lead to the gallery, a picture, a feature theme or the
 * claim. The config kept in m_data serves the page and the taps alike, and PanelSwitch keeps at
 * most one page visible.
 */
#include "ui/popups/reward/panel_activity_reward_new.h"

#include <algorithm>
#include <cctype>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_data.h"
#include "common/events/game_response_net_load.h"
#include "common/events/payloads/data_args.h"
#include "common/events/payloads/net_load_args.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "data/loading/load_types.h"
#include "data/records/prop_types.h"
#include "engine/core/log.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "facades/content/net_data_helper.h"
#include "facades/content/net_data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "net/api/net_config_data_load_helper.h"
#include "net/content/facebook_event_data_proxy.h"
#include "net/net_callback.h"
#include "net/records/temp_config_records.h"
#include "ui/home/feature/panel_feature_theme_detail_view_new.h"
#include "ui/home/gallery/new_gallery_window.h"
#include "ui/home/shell/game_main_window.h"
#include "ui/popups/reward/activity_reward_parts.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"
#include "ui/widgets/carousel/special_obj_pool.h"
#include "ui/widgets/feedback/panel_props_info_for_ani_view.h"
#include "ui/widgets/feedback/panel_top_mask_window.h"

namespace Tessary::UI {
namespace {

using Type = Panel_ActivityReward_New::ActivityRewardType;

// The close button stands aside while the reward page loads, to clear its spinner.
constexpr float kCloseBtnAsideX = 40;
constexpr int kBonusClassId = 999;
constexpr float kFlySpacing = 0.1f;

// The lambda takes unsigned char because std::tolower is undefined for negative values, which a
// plain char can hold for bytes above 127.
std::string Lower(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
  return text;
}

// Hint is the fallback: Unknown, or a value that matches no case, leaves the switch and shows as a
// hint with the reward's own count.
DeepLinkRewardEnum KindOf(RedeemingRewardType type) {
  switch (type) {
    case RedeemingRewardType::VIP:
      return DeepLinkRewardEnum::Vip;
    case RedeemingRewardType::Bucket:
      return DeepLinkRewardEnum::Bucket;
    case RedeemingRewardType::VideoToken:
      return DeepLinkRewardEnum::Token;
    case RedeemingRewardType::Hint:
    case RedeemingRewardType::Unknown:
      break;
  }
  return DeepLinkRewardEnum::Hint;
}

// The controller tests for itself whether the reward can be gathered and whether its window is
// already queued, so the callers here ask without checking first.
void CheckVipDailyReward() { CheckToShowPopWindowCtrl::Instance()->CheckToShowDailyHintsGetWindow(); }

}  // namespace

ENGINE_COMPONENT(Panel_ActivityReward_New);

// Matching ignores case, so "Picture" and "PICTURE" both give picture, while "error" or a name
// with a trailing space gives UnknowType.
Type Panel_ActivityReward_New::ParseType(const std::string& eventTypeStr) {
  if (eventTypeStr.empty()) return Type::bonus;
  // Only the four event kinds are server types: the failure pages are the window's own, never a server's answer.
  const std::string name = Lower(eventTypeStr);
  if (name == "bonus") return Type::bonus;
  if (name == "picture") return Type::picture;
  if (name == "feature") return Type::feature;
  if (name == "reward") return Type::reward;
  return Type::UnknowType;
}

// The subscriptions last as long as the window exists, not just while it is visible, so both
// handlers test ActiveInHierarchy before acting. OnDestroyWindow must remove whatever is added
// here.
void Panel_ActivityReward_New::OnInit() {
  GameResponse::NetLoad::onAfterFinishLoadFacebookPicConfig.Add(
      this, &Panel_ActivityReward_New::OnFinishLoadFacebookPicConfig);
  GameResponse::Data::onMultiPropCountChanged.Add(this, &Panel_ActivityReward_New::OnMultiPropCountChanged);
  // This node is the template that BuildRewardPage hands to the pool; it is hidden so that it does
  // not appear as a reward itself.
  if (m_rewardItemPrefab) m_rewardItemPrefab->SetActive(false);
}

void Panel_ActivityReward_New::OnDestroyWindow() {
  GameResponse::NetLoad::onAfterFinishLoadFacebookPicConfig.RemoveAll(this);
  GameResponse::Data::onMultiPropCountChanged.RemoveAll(this);
}

// Brings the window back to a blank state: every page hidden, the ordinary background on, and the
// spinners and close button as the flags say. OnBeforeShow uses it for the loading state and
// PanelSwitch to clear the previous page.
void Panel_ActivityReward_New::CloseAllWithoutLoading(bool openNormalLoading, bool openRewardLoading,
                                                      bool openCloseBtn) {
  if (m_loadingObjNormal) m_loadingObjNormal->SetActive(openNormalLoading);
  if (m_loadingObjReward) m_loadingObjReward->SetActive(openRewardLoading);
  if (m_closeBtn) {
    const glm::vec2 position = m_closeBtn->AnchoredPosition();
    // Only x moves: 40 while the reward spinner shows, 0 otherwise. The y set in the layout is
    // kept.
    m_closeBtn->SetAnchoredPosition({openRewardLoading ? kCloseBtnAsideX : 0, position.y});
    m_closeBtn->SetActive(openCloseBtn);
  }
  for (const engine::Ref<engine::Node>& page :
       {m_bonusObj, m_singlePicObj, m_featureObj, m_errorObj, m_unknowObj, m_protocolErrorObj, m_rewardObj}) {
    if (page) page->SetActive(false);
  }
  if (m_normalBg) m_normalBg->SetEnabled(true);
}

// Records the type, blanks the window, then turns on the one matching page. The reset has to come
// first, because it hides all pages and would also undo the background and close button settings
// made at the end.
void Panel_ActivityReward_New::PanelSwitch(ActivityRewardType type) {
  m_currentActivityRewardType = type;
  CloseAllWithoutLoading(false, false, false);
  engine::Ref<engine::Node> page;
  switch (type) {
    case Type::bonus:
      page = m_bonusObj;
      break;
    case Type::picture:
      page = m_singlePicObj;
      break;
    case Type::feature:
      page = m_featureObj;
      break;
    case Type::Error:
      page = m_errorObj;
      break;
    case Type::protocolError:
      page = m_protocolErrorObj;
      break;
    case Type::reward:
      page = m_rewardObj;
      break;
    case Type::UnknowType:
      page = m_unknowObj;
      break;
  }
  if (page) page->SetActive(true);
  const bool reward = type == Type::reward;
  // The reward page has neither the close button nor the ordinary background; its way out is the
  // claim button. The other pages, failures included, get both.
  if (m_closeBtn) m_closeBtn->SetActive(!reward);
  if (m_normalBg) m_normalBg->SetEnabled(!reward);
}

// An answer that could not be read as JSON data gets the protocol page; other failures, Failed
// among them, share the general error page.
void Panel_ActivityReward_New::ShowFailure(NetLoadResponseType result) {
  PanelSwitch(result == NetLoadResponseType::JsonDataError ? Type::protocolError : Type::Error);
}

// Starts a showing: it resets the state, validates the event id and sends the request. A missing,
// empty or already recorded id ends on the error page without asking the server.
void Panel_ActivityReward_New::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  CloseAllWithoutLoading(true, false, true);
  m_isClaiming = false;
  // For example, a request sent while this is 1 that fails after the window was shown again finds
  // 2 and is dropped.
  ++m_showCount;
  const std::string* eventId = showData.Find<std::string>(kEventIdKey);
  if (!eventId) {
    engine::LogError("Check your open params Panel_activityReward_New");
    PanelSwitch(Type::Error);
    return;
  }
  m_eventId = *eventId;
  const std::string* eventType = showData.Find<std::string>(kEventTypeKey);
  m_eventType = eventType ? *eventType : std::string();
  // The scheduler tested the id before queuing this window, but the event can be recorded while
  // the entry waits, so it is tested again here.
  if (m_eventId.empty() || NetDataHelper::IsExistEventId(m_eventId)) {
    engine::LogInfo("重复领取eventid = {} 的奖励", m_eventId);
    PanelSwitch(Type::Error);
    return;
  }
  engine::Ref<Panel_ActivityReward_New> self(this);
  // The callback deals with failures alone. On success it does nothing, because
  // OnFinishLoadFacebookPicConfig receives the config and switches the page.
  NetConfigDataLoadHelper::LoadFacebookEventConfig(
      m_eventId, NetConfigDataLoadHelper::OnFinish::Unowned([self, showing = m_showCount](NetLoadResponseType result) {
        if (self && self->m_showCount == showing && result != NetLoadResponseType::Success) self->ShowFailure(result);
      }));
  // The type that came with the link only chooses the spinner shown during the wait; the page
  // itself follows the type in the server's config.
  if (DataHelper::IsRewardCollectEvenType(m_eventType)) CloseAllWithoutLoading(false, true, true);
}

// Takes the config that every listener receives, so a hidden window must ignore it. It keeps the
// config in m_data for the later taps, then switches the page and fills its cover or rewards.
void Panel_ActivityReward_New::OnFinishLoadFacebookPicConfig(
    const std::shared_ptr<FinishLoadFacebookPicConfigArgs>& args) {
  if (!GetNode().ActiveInHierarchy() || !args || !args->config) return;
  m_data = args->config;
  Type type = ParseType(m_data->eventTypeStr);
  // A reward event without its rewards could only be left by the back key.
  if (type == Type::reward && !HasRewardList()) type = Type::protocolError;
  PanelSwitch(type);
  switch (type) {
    case Type::bonus:
      if (m_coverOfBonus) m_coverOfBonus->RefreshData(m_data->showPicId);
      break;
    case Type::feature:
      if (m_coverOfFeature) m_coverOfFeature->RefreshData(m_data->showPicId);
      break;
    case Type::picture:
      // The cover is drawn from showPicId, but a tap opens the first entry of picList; with an
      // empty list the cover stays unset and OnSinglePicClick does nothing.
      if (m_data->picList && !m_data->picList->empty() && m_coverOfSinglePic) {
        m_coverOfSinglePic->RefreshData(m_data->showPicId);
      }
      break;
    case Type::reward:
      BuildRewardPage();
      break;
    case Type::UnknowType:
    case Type::Error:
    case Type::protocolError:
      engine::LogWarning("Unknow event type");
      break;
  }
}

// Guards each dereference of rewardInfo: the handler tests it before building the reward page, and
// OnClaimClick before reading the list.
bool Panel_ActivityReward_New::HasRewardList() const {
  return m_data && m_data->rewardInfo && !m_data->rewardInfo->rewardList.empty();
}

// Fills the reward page from m_data, which must already have passed HasRewardList. The try_claim
// statistic goes out as the page is built, before the player taps anything.
void Panel_ActivityReward_New::BuildRewardPage() {
  StatisticsHelper_New::Send_DeepLinkReward(m_eventId, StatisticsHelper_New::Action_DeepLinkReward::try_claim);
  if (m_rewardLoadingObj) m_rewardLoadingObj->SetActive(true);
  if (m_rewardImage) {
    engine::Ref<engine::Node> loading = m_rewardLoadingObj;
    // Set before RefreshData so that a picture finishing within that call still hides the spinner.
    // A failed load leaves the spinner turning. The lambda holds the spinner node and not the
    // window.
    m_rewardImage->onFinishPicLoadHandler = [loading](bool loaded) {
      if (loaded && loading) loading->SetActive(false);
    };
    m_rewardImage->RefreshData(m_data->showPicId);
  }
  const TempData_RewardInfoConfig& info = *m_data->rewardInfo;
  if (m_rewardTileText) m_rewardTileText->SetText(DataHelper::GetLocalizationText(info.rewardTitleKey));
  if (m_rewardDescribeText) m_rewardDescribeText->SetText(DataHelper::GetLocalizationText(info.rewardDesKey));
  SpecialObjPool& pool = *SpecialObjPool::Instance();
  // Items of the previous build go back to the pool before new ones are taken, so they can be
  // reused and old rewards do not stay beside the new ones.
  for (const engine::Ref<DeepLinkRewardItem>& item : m_rewardContentList) {
    if (item) pool.PushBack(engine::Ref<ISpecialObjPoolItem>(item.Get()));
  }
  m_rewardContentList.clear();
  for (const TempData_RewardInfo& reward : info.rewardList) {
    engine::Ref<ISpecialObjPoolItem> taken = pool.GetItem(m_spawnRecttrans, m_rewardItemPrefab);
    engine::Ref<DeepLinkRewardItem> item = engine::Cast<DeepLinkRewardItem>(taken);
    // An item that is not a DeepLinkRewardItem is skipped, so the list can end up shorter than the
    // server's.
    if (!item) continue;
    m_rewardContentList.push_back(item);
    item->SetData(KindOf(reward.rewardType), reward.rewardCount);
  }
}

// Finds the tapped button by comparing nodes. The null test must stay first: a null button would
// equal any button field that was left unbound and could close the window.
void Panel_ActivityReward_New::OnClickButton(engine::Ref<engine::Node> button) {
  if (!button) return;
  if (button == m_closeBtn || button == m_errorBtn || button == m_unknowBtn || button == m_protocolErrorBtn) {
    Hide(true);
  } else if (button == m_bonusBtn) {
    OnBonusClick();
  } else if (button == m_singlePicBtn) {
    OnSinglePicClick();
  } else if (button == m_featureBtn) {
    OnFeatureClick();
  } else if (button == m_rewardClaimBtn) {
    OnClaimClick();
  }
}

// The window closes even when home is not shown; the gallery is then left alone. Home switches to
// its gallery panel before the class is selected there.
void Panel_ActivityReward_New::OnBonusClick() {
  Hide(true);
  engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance();
  GameMainWindow* home = GameMainWindow::instance.Get();
  if (!home || !windows->IsWindowShown<GameMainWindow>()) return;
  home->ChangeSelectPanel(GameMainPanelType::Gallery, {}, false, true);
  if (NewGalleryWindow* gallery = NewGalleryWindow::m_instance.Get()) gallery->ChangeToTargetClass(kBonusClassId, true);
}

// The tests come before Hide, so a tap with no picture to open leaves the page standing.
void Panel_ActivityReward_New::OnSinglePicClick() {
  if (!m_data || !m_data->picList || m_data->picList->empty() || !m_coverOfSinglePic) return;
  Hide(true);
  auto args = std::make_shared<PictureItemClickArgs>();
  args->picName = m_data->picList->front().picName;
  args->viewType = PicViewType::DeepLink;
  args->picTypeInUI = PicTypeInUI::bonus;
  UIBridge::onPictureItemClick(args);
}

void Panel_ActivityReward_New::OnFeatureClick() {
  if (!m_data || m_data->objectId.empty()) return;
  Hide(true);
  UIController_Feature::Instance()->ActivityRewardToFeature(m_data->objectId);
}

// Claims the listed rewards in one of two ways: a public reward is gathered at once and the window
// closes, while a private one waits for the server under an input mask.
void Panel_ActivityReward_New::OnClaimClick() {
  if (!HasRewardList() || m_isClaiming) return;
  const TempData_RewardInfoConfig& info = *m_data->rewardInfo;
  // Decides who asks for the VIP daily reward. {VIP, VIP} gives true and this claim asks itself;
  // {VIP, Hint} gives false and OnMultiPropCountChanged asks after its animation. The list is not
  // empty here, so all_of cannot be true for want of entries.
  m_onlyVip = std::all_of(info.rewardList.begin(), info.rewardList.end(), [](const TempData_RewardInfo& reward) {
    return reward.rewardType == RedeemingRewardType::VIP;
  });
  engine::Ref<NetDataManager> content = NetDataManager::InstanceNotAutoCreate();
  FD::FacebookEventDataProxy* events = content ? content->facebookEventDataProxy() : nullptr;
  if (info.isPrivate == 0) {
    // Gathering precedes Hide because OnMultiPropCountChanged ignores changes once the window is
    // inactive.
    if (events) events->GatherRedeemingReward(m_eventId, &info);
    if (m_onlyVip) CheckVipDailyReward();
    Hide(true);
    return;
  }
  m_isClaiming = true;
  Panel_TopMaskWindow::OpenTopMask(true);
  engine::Ref<Panel_ActivityReward_New> self(this);
  // Shared rather than a plain bool, because the callback and the local lambda are separate copies
  // and must see the same flag.
  auto answered = std::make_shared<bool>(false);
  auto answer = [self, answered](NetLoadResponseType result) {
    if (*answered) return;
    *answered = true;
    // The mask closes whatever became of the window.
    Panel_TopMaskWindow::CloseTopMask();
    if (!self) return;
    self->m_isClaiming = false;
    if (result != NetLoadResponseType::Success) {
      self->ShowFailure(result);
      return;
    }
    // The event store granted the reward when the server confirmed it.
    if (self->m_onlyVip) CheckVipDailyReward();
    self->Hide(true);
  };
  // The store may answer before this call returns; the flag then keeps the check below from
  // answering a second time.
  const bool sent = events && events->SendRedeemingRewardConfirmMsg(m_eventId, m_data->rewardInfo,
                                                                    NetConfigDataLoadHelper::OnFinish::Unowned(answer));
  // A refusal that brings no answer (no event store, an empty or recorded id) must not leave the mask up.
  if (!sent && !*answered) answer(NetLoadResponseType::Failed);
}

// Plays the icons flying to their counters after a deep-link claim, then asks for the VIP daily
// reward. Prop changes with another reason are left to other listeners.
void Panel_ActivityReward_New::OnMultiPropCountChanged(const std::shared_ptr<MultiPropCountChangedArgs>& args) {
  if (!GetNode().ActiveInHierarchy() || !args || args->list.empty()) return;
  if (args->reason != PropChangedReason::DeepLinkReward) return;
  auto data = std::make_shared<MultPropChangeAniData>();
  data->delayTiem = 0;
  data->spaceTime = kFlySpacing;
  data->showProps = {PropAniViewType::bucket, PropAniViewType::hint, PropAniViewType::video};
  // The outer loop fixes the order of the icons whatever the order of the changes: Hint 3 to 5
  // followed by Bucket 1 to 2 plays bucket first, then hint. Unchanged counts add no icon.
  for (const auto& [prop, kind] :
       {std::pair{PropType::Bucket, PropAniViewType::bucket}, std::pair{PropType::Hint, PropAniViewType::hint},
        std::pair{PropType::VideoToken, PropAniViewType::video}}) {
    for (const PropCountChangedInfo& change : args->list) {
      if (change.type != prop || change.count_old == change.count_new) continue;
      data->aniProps.push_back(std::make_shared<PropChangeAniData>(kind, change.count_old, change.count_new));
    }
  }
  engine::Ref<Panel_PropsInfoForAniView> overlay = Panel_PropsInfoForAniView::ShowView();
  // Without an overlay or an icon there is no animation whose end could trigger the check, so it
  // runs at once.
  if (!overlay || data->aniProps.empty()) {
    CheckVipDailyReward();
    return;
  }
  overlay->PlayMultPropOneIconAddMoveAni(data, [] { CheckVipDailyReward(); });
}

// Ties the layout's named references to members. Running state such as m_data, m_eventId and
// m_rewardContentList is not bound; it is filled as the window is shown and loaded.
void Panel_ActivityReward_New::Bind(engine::Fields& fields) {
  fields("m_bgRect", m_bgRect)("m_closeBtn", m_closeBtn)("m_bonusBtn", m_bonusBtn)("m_singlePicBtn", m_singlePicBtn)(
      "m_featureBtn", m_featureBtn)("m_errorBtn", m_errorBtn)("m_unknowBtn", m_unknowBtn)(
      "m_protocolErrorBtn", m_protocolErrorBtn)("m_coverOfBonus", m_coverOfBonus)(
      "m_coverOfSinglePic", m_coverOfSinglePic)("m_coverOfFeature", m_coverOfFeature)("m_normalBg", m_normalBg)(
      "m_loadingObjNormal", m_loadingObjNormal)("m_loadingObjReward", m_loadingObjReward)("m_bonusObj", m_bonusObj)(
      "m_singlePicObj", m_singlePicObj)("m_featureObj", m_featureObj)("m_errorObj", m_errorObj)(
      "m_unknowObj", m_unknowObj)("m_protocolErrorObj", m_protocolErrorObj)("m_rewardObj", m_rewardObj)(
      "m_rewardTileText", m_rewardTileText)("m_rewardDescribeText", m_rewardDescribeText)(
      "m_rewardLoadingObj", m_rewardLoadingObj)("m_rewardItemPrefab", m_rewardItemPrefab)(
      "m_spawnRecttrans", m_spawnRecttrans)("m_rewardImage", m_rewardImage)("m_rewardClaimBtn", m_rewardClaimBtn);
}

}  // namespace Tessary::UI
