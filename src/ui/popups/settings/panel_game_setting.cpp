/*
 * Runs the settings page and the two row components it drives. One-time set-up gives the rows
 * their handlers; a tap flips a switch row, and for a stored setting the handler then saves the
 * value through UIConfigHelper, announces it on UIBridge and reports it to statistics. Showing the
 * page reads the stored values back into the rows, decides which rows are visible and lays out the
 * list, in that order. Events such as a login or logout repeat the visibility and layout steps
 * while the page is open. A quick leftward swipe on the list or on the background mask also closes
 * it.
 */
#include "ui/popups/settings/panel_game_setting.h"

#include <algorithm>
#include <cmath>

#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/global/global_data.h"
#include "common/sound/game_sound_help.h"
#include "common/util/game_util.h"
#include "device/notifications/notification_sys_setting_status_manager.h"
#include "engine/core/device.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/graphics/label.h"
#include "engine/ui/graphics/ui_image.h"
#include "engine/ui/layout/horizontal_or_vertical_layout_group.h"
#include "engine/ui/layout/layout_rebuilder.h"
#include "facades/player/data_helper.h"
#include "framework/ui/pointer_listeners.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "net/config/server_config_helper.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/navigation/game_helper.h"
#include "ui/navigation/ui_logic_controller.h"
#include "ui/paint/panel_paint_high_light_select.h"
#include "ui/paint/ui_config_helper.h"
#include "ui/popups/account/account_info_component.h"
#include "ui/popups/account/panel_account_login_choice.h"
#include "ui/popups/account/panel_account_logout_tip.h"
#include "ui/popups/blocked/panel_blocked_picture.h"
#include "ui/popups/prompts/panel_clear_cache_tip_view.h"
#include "ui/popups/prompts/panel_privacy_policy_tip_view.h"
#include "ui/popups/tips/tip_windows.h"
#include "ui/popups/tutorial/tutorial_guides.h"
#include "ui/widgets/drag/my_scroll_rect.h"
#include "ui/widgets/settings/high_light_example_comp.h"
#include "ui/widgets/settings/setting_widgets.h"

namespace Tessary::UI {
namespace {

using Action = StatisticsHelper_New::Action_SettingView;
using SettingObject = StatisticsHelper_New::Object_SettingView;
using SettingType = SettingValueChangedArgs::SettingType;

// On a notched phone the title bar grows by the notch, and the list gives up as much.
constexpr float kNotchOffset = 88;
// The tip bubble points at a spot this far below the tip button.
constexpr float kTipDropY = 40;
// Length of one colour change in the blink of the hide-colored row.
constexpr float kBlinkSeconds = 0.4f;
constexpr int kBlinkLoops = 3;
// The row scale grows with the canvas past the phone's width, damped so that tablet rows do not reach the edges.
constexpr float kHorizontalScaleDamp = 0.9f;
constexpr const char* kSwitchSound = "s_sound_switch";

// Accepts null, so the result of NodeOf can be passed straight in even when the field is not
// bound.
void ShowBtn(engine::Node* node) {
  if (node && !node->ActiveSelf()) node->SetActive(true);
}
void HideBtn(engine::Node* node) {
  if (node && node->ActiveSelf()) node->SetActive(false);
}
// Gives a plain pointer for immediate use, or null for an empty reference. Callers here do not
// keep it.
template <typename T>
engine::Node* NodeOf(const engine::Ref<T>& ref) {
  return ref ? &ref->GetNode() : nullptr;
}

}  // namespace

ENGINE_COMPONENT(PaintSettingItem);
ENGINE_COMPONENT(HighLightSetItem);
ENGINE_COMPONENT(Panel_GameSetting);

// ---- PaintSettingItem ---------------------------------------------------------------------------------------------

void PaintSettingItem::Bind(engine::Fields& fields) {
  fields("btn", btn)("itemSwitch", itemSwitch).Optional("title", title);
}

void PaintSettingItem::Awake() {
  if (btn) btn->on_click.Add(this, &PaintSettingItem::__OnBtnClick);
}

// Gives an empty reference when no button is bound, so callers have to test the result.
engine::Ref<engine::Node> PaintSettingItem::ButtonNode() const {
  return btn ? engine::Ref<engine::Node>(&btn->GetNode()) : engine::Ref<engine::Node>();
}

// Changes the state and the drawn switch without calling btnHandler, so a value set through here
// is not treated as a tap and not saved again.
void PaintSettingItem::__SetStatus(bool status) {
  m_status = status;
  if (itemSwitch) itemSwitch->SetStatus(status);
}

// The row flips before the handler runs, so the handler receives the new value: a tap on a row
// that is off passes true.
void PaintSettingItem::__OnBtnClick() {
  __SetStatus(!m_status);
  if (btnHandler) btnHandler(m_status);
}

// ---- HighLightSetItem ---------------------------------------------------------------------------------------------

void HighLightSetItem::Bind(engine::Fields& fields) {
  fields("btn", btn)("highLightExampleComp", highLightExampleComp);
}

void HighLightSetItem::OnInit() {
  if (btn) btn->on_click.Add(this, &HighLightSetItem::OnBtnClick);
  UIBridge::onPaintHighlightTextureIndexSelect.Add(this, &HighLightSetItem::OnPaintHighlightTextureIndexSelect);
  // Draws the current choice at once, because the event subscribed to above reports only later
  // selections.
  RefreshSprite();
}

// The event is static and can outlive this row, so the subscription has to go before the row does;
// otherwise a later selection would call into a destroyed object.
void HighLightSetItem::OnDestroy() { UIBridge::onPaintHighlightTextureIndexSelect.RemoveAll(this); }

void HighLightSetItem::RefreshSprite() {
  if (!highLightExampleComp) return;
  // The stored value is a data index, while the example component takes a position in the UI's
  // order. The two must not be mixed, hence the conversion.
  highLightExampleComp->SetHighLightIndex(
      HighLightExampleComp::HighLight_DataIndex_TO_UIIndex(GlobalData::paintHighlightTextureIndex.Get()));
}

void HighLightSetItem::OnBtnClick() {
  if (btnHandler) btnHandler();
}

// Ignores the arguments and reads the index from GlobalData again, so whoever raises the event has
// to store the new index there first.
void HighLightSetItem::OnPaintHighlightTextureIndexSelect(
    const std::shared_ptr<PaintHighlightTextureIndexSelectArgs>&) {
  RefreshSprite();
}

// ---- Panel_GameSetting: statics -----------------------------------------------------------------------------------

void Panel_GameSetting::ShowView(const std::string& fromView, GameSettingViewType viewType) {
  // OnBeforeShow looks these entries up by key and type. A renamed key or another value type here
  // would not fail to compile, but the page would fall back to its defaults.
  Game::UI::UIWindowContextData data;
  data.Add("fromView", fromView);
  data.Add("viewType", viewType);
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    windows->ShowWindow<Panel_GameSetting>(std::move(data));
  }
}

// Never narrows the list: a canvas ratio of 1.5 gives 1.35, while 1.05 gives 0.945 and is raised
// to 1. Widening therefore starts at a ratio of about 1.11.
float Panel_GameSetting::GetScaleX_Horizontal() {
  return std::max(GameUtil::GetCanvasRatio().x * kHorizontalScaleDamp, 1.f);
}

// Static, so it can be given to the account component as a plain function that holds no reference
// to the page.
void Panel_GameSetting::OnAccountInfoLoginClick() {
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    windows->ShowWindow<Panel_AccountLoginChoice>();
  }
  StatisticsHelper_New::Send_SettingView_Event(Action::click_sync);
}

// Sizes a group to its active children and returns that height. With children of 100 and 120,
// spacing 10 and padding 20 at top and bottom, the loop sums 240, the last spacing is taken off to
// give 230, and the padding makes 270. A missing group returns 0.
float Panel_GameSetting::GetAndSetSwitchRootHeigth(engine::Ref<engine::Node> group) {
  engine::Node* root = group.Get();
  if (!root) return 0;
  auto* layout = root->GetComponent<engine::HorizontalOrVerticalLayoutGroup>().Get();
  const float spacing = layout ? layout->Spacing() : 0;
  float height = 0;
  for (size_t i = 0; i < root->ChildCount(); ++i) {
    const engine::Node& child = root->ChildAt(i);
    if (child.ActiveSelf()) height += child.Size().y + spacing;
  }
  // With no active child the height stays 0 and the padding is left out too, so an empty group
  // collapses completely.
  if (height > 0) {
    height -= spacing;
    if (layout) height += static_cast<float>(layout->GetPadding().top + layout->GetPadding().bottom);
  }
  root->SetSizeWithCurrentAnchors(engine::Axis::Vertical, height);
  return height;
}

// ---- Panel_GameSetting: set-up ------------------------------------------------------------------------------------

void Panel_GameSetting::Bind(engine::Fields& fields) {
  fields("contentPanel", contentPanel)("closeBtn", closeBtn)("title", title)("scrollView", scrollView)(
      "appVersionText", appVersionText)("switchRoots", switchRoots)("item_notifactionSwitch", item_notifactionSwitch)(
      "item_AutoSwitch", item_AutoSwitch)("item_HideColored", item_HideColored)("item_HideNumber", item_HideNumber)(
      "item_Vibrate", item_Vibrate)("item_Sound", item_Sound)("item_FillAnimation", item_FillAnimation)(
      "item_HighLightFlash", item_HighLightFlash)("highLightSetItem", highLightSetItem)("contactUs", contactUs)(
      "clearCache", clearCache)("privacyPolicy", privacyPolicy)("termsService", termsService)("umpConsent", umpConsent)(
      "faqBtn", faqBtn)("blockedPicBtn", blockedPicBtn)("accountInfoComponent", accountInfoComponent)(
      "m_logoutBtn", m_logoutBtn)("tipBtn", tipBtn)("tipComp", tipComp);
}

void Panel_GameSetting::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

void Panel_GameSetting::OnInit() { _init(); }

void Panel_GameSetting::_init() {
  // The steps below must not run twice: the notch and width adjustments work from the current
  // position and size and would add up, and each button would get a second listener.
  if (m_initDone) return;
  m_initDone = true;
  SetVersion();
  SetAdjustIphoneX();
  SetBgSize_Wight();
  closeBtn->on_click.Add(this, &Panel_GameSetting::OnClickCloseBtn);
  // Nothing in this page shows the row again, though it is still wired and refreshed like the
  // others.
  HideBtn(NodeOf(item_HideNumber));

  // The handlers are stored in other objects, so they hold this reference and test it before
  // calling the page, which may be gone by then.
  const engine::Ref<Panel_GameSetting> self(this);
  // Adapts a page method to a row's handler. A row that is not bound is skipped, so a layout may
  // leave switch rows out.
  const auto wire = [self](const engine::Ref<PaintSettingItem>& item, void (Panel_GameSetting::*handler)(bool)) {
    if (!item) return;
    item->btnHandler = [self, handler](bool status) {
      if (Panel_GameSetting* page = self.Get()) (page->*handler)(status);
    };
  };
  wire(item_notifactionSwitch, &Panel_GameSetting::__OnItemNotifactionSwitchClick);
  wire(item_AutoSwitch, &Panel_GameSetting::__OnItemAutoSwitchClick);
  wire(item_HideColored, &Panel_GameSetting::__OnItemHideColoredClick);
  wire(item_HideNumber, &Panel_GameSetting::__OnItemHideNumberClick);
  wire(item_Vibrate, &Panel_GameSetting::__OnItemVibrateClick);
  wire(item_Sound, &Panel_GameSetting::__OnItemSoundClick);
  wire(item_FillAnimation, &Panel_GameSetting::__OnItemFillAnimatioClick);
  wire(item_HighLightFlash, &Panel_GameSetting::__OnItemHighlightFlashClick);

  if (highLightSetItem) {
    highLightSetItem->Init();
    highLightSetItem->btnHandler = [self] {
      if (self) self->OnHighLightTxtureClick();
    };
  }
  if (accountInfoComponent) {
    accountInfoComponent->Init();
    accountInfoComponent->btnHandle = &Panel_GameSetting::OnAccountInfoLoginClick;
  }

  // Unlike the rows above, these buttons are used without a null test, as is closeBtn, so the
  // layout has to bind each one.
  contactUs->on_click.Add(this, &Panel_GameSetting::ClickContactUs);
  clearCache->on_click.Add(this, &Panel_GameSetting::ClickClearCache);
  privacyPolicy->on_click.Add(this, &Panel_GameSetting::ClickPrivacyPolicy);
  termsService->on_click.Add(this, &Panel_GameSetting::ClickTermsService);
  umpConsent->on_click.Add(this, &Panel_GameSetting::ClickUmpConsent);
  faqBtn->on_click.Add(this, &Panel_GameSetting::ClickFaq);
  blockedPicBtn->on_click.Add(this, &Panel_GameSetting::ClickBlockedPicture);
  m_logoutBtn->on_click.Add(this, &Panel_GameSetting::OnClickAccountLogout);
  tipBtn->on_click.Add(this, &Panel_GameSetting::OnTipBtnClick);

  InitBtnActive();
  if (tipComp) tipComp->Init();
  InitSubscriptions();
}

void Panel_GameSetting::SetVersion() {
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  if (appVersionText && sdk) appVersionText->SetText(sdk->GetAppVersion());
}

// Moves the bar down by the notch and takes the same amount off the list, so a list 1600 high
// becomes 1512. Phones without a notch keep the layout as authored.
void Panel_GameSetting::SetAdjustIphoneX() {
  if (!GameUtil::IsIPhoneX()) return;
  // The tip button shares the title's bar, so it moves with it.
  for (engine::Node* node : {NodeOf(title), NodeOf(closeBtn), NodeOf(tipBtn)}) {
    if (node) node->SetAnchoredPosition(node->AnchoredPosition() - glm::vec2(0, kNotchOffset));
  }
  if (engine::Node* list = scrollView.Get()) {
    list->SetSizeWithCurrentAnchors(engine::Axis::Vertical, list->Size().y - kNotchOffset);
  }
}

void Panel_GameSetting::SetBgSize_Wight() {
  if (engine::Node* list = scrollView.Get()) {
    // Multiplies the current width, so a list 1000 wide at a scale of 1.35 becomes 1350. A second
    // call would widen it again.
    list->SetSizeWithCurrentAnchors(engine::Axis::Horizontal, list->Size().x * GetScaleX_Horizontal());
  }
}

// Hides rows for the whole life of the window. UpdateBtnActive does not touch these two, so they
// stay hidden; a row whose visibility can change belongs there instead.
void Panel_GameSetting::InitBtnActive() {
  if (GameUtil::IsIPad()) HideBtn(NodeOf(item_Vibrate));
  HideBtn(NodeOf(faqBtn));
}

// The subscriptions last from set-up until the window is destroyed, not just while it is shown, so
// the handlers go through UpdateBtnActiveWhenShown, which ignores events that arrive while the
// page is hidden.
void Panel_GameSetting::InitSubscriptions() {
  UIBridge::onCallAllPanelRefresh.Add(this, [this](const std::shared_ptr<CallAllPanelRefreshArgs>& args) {
    // Other refresh types are ignored, because the visible rows are recalculated only for this
    // one.
    if (args && args->m_refreshType == CallAllPanelRefreshType::AllExchangeCoinsAndStars) {
      UpdateBtnActiveWhenShown();
    }
  });
  UIBridge::onFinishedQuestionnaire.Add(this, [this](const auto& args) {
    if (args) UpdateBtnActiveWhenShown();
  });
  GameResponse::Data::onNotificationSysSettingStatusChanged.Add(this, [this](const auto& args) {
    if (args) UpdateBtnActiveWhenShown();
  });
  GameResponse::Data::onPlayerLogin.Add(this, [this](const auto& args) {
    if (args) UpdateBtnActiveWhenShown();
  });
  // This event and the next refresh the rows whatever their arguments hold, while the ones above
  // skip a null argument.
  UIBridge::onAccountExit.Add(this, [this](const auto&) { UpdateBtnActiveWhenShown(); });
  GameResponse::Data::onAfterRefreshADAppData.Add(this, [this](const auto&) { UpdateBtnActiveWhenShown(); });
}

// Must mirror InitSubscriptions: the handlers capture this page in static events, so an event
// added there and forgotten here would call into a destroyed window.
void Panel_GameSetting::OnDestroyWindow() {
  UIBridge::onCallAllPanelRefresh.RemoveAll(this);
  UIBridge::onFinishedQuestionnaire.RemoveAll(this);
  GameResponse::Data::onNotificationSysSettingStatusChanged.RemoveAll(this);
  GameResponse::Data::onPlayerLogin.RemoveAll(this);
  UIBridge::onAccountExit.RemoveAll(this);
  GameResponse::Data::onAfterRefreshADAppData.RemoveAll(this);
}

void Panel_GameSetting::OnInitEnd() {
  // The drag events come from the scroll component on the list's node. Without that component the
  // list is not watched for swipes, and the mask still is.
  auto* list = scrollView ? scrollView->GetComponent<MyScrollRect>().Get() : nullptr;
  if (!list) return;
  list->onBeginDrag.Add(this, [this](engine::PointerEventData&) { __OnScrollRectBeginDrag(); });
  list->onEndDrag.Add(this, [this](engine::PointerEventData& pointer) { __OnScrollRectEndDrag(pointer); });
}

// ---- Panel_GameSetting: show and hide -----------------------------------------------------------------------------

void Panel_GameSetting::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  const std::string* from = showData.Find<std::string>("fromView");
  // A missing origin is tolerated and logged as a warning, and a missing view type counts as
  // normal, so the page still opens when it is shown without context data.
  m_fromView = from ? *from : std::string();
  if (m_fromView.empty()) engine::LogWarning("Panel_GameSetting: opened without the view it came from");
  const GameSettingViewType* type = showData.Find<GameSettingViewType>("viewType");
  viewType = type ? *type : GameSettingViewType::normal;

  if (accountInfoComponent) accountInfoComponent->Show(true);
  StatisticsHelper_New::Send_SettingView_Event(Action::show);
  // Values come first, then visibility, then layout. The layout has to be last because it measures
  // the rows that visibility has just switched on or off.
  RefreshSwitches();
  UpdateBtnActive();
  RelayoutRows();
  if (tipComp) tipComp->HideTip();

  if (engine::Ref<engine::Graphic> mask = BgMask()) {
    if (engine::Ref<Game::UI::UIEventListener> listener = Game::UI::UIEventListener::Get(&mask->GetNode())) {
      const engine::Ref<Panel_GameSetting> self(this);
      // These handlers are assigned rather than added, so showing the page again replaces the
      // previous pair and one swipe is still judged once.
      listener->onBeginDrag = [self](engine::Ref<engine::Node>, engine::PointerEventData&) {
        if (self) self->__OnBgMaskBeginDrag();
      };
      listener->onEndDrag = [self](engine::Ref<engine::Node>, engine::PointerEventData& pointer) {
        if (self) self->__OnBgMaskEndDrag(pointer);
      };
    }
  }
}

void Panel_GameSetting::RefreshSwitches() {
  // There is no stored value behind this row; it acts as a button drawn as a switch and rests in
  // the off position.
  if (item_notifactionSwitch) item_notifactionSwitch->SetStatus(false);
  if (item_AutoSwitch) item_AutoSwitch->SetStatus(UIConfigHelper::GetAutoSwitchStatus());
  if (item_HideColored) item_HideColored->SetStatus(UIConfigHelper::GetHideColoredSwitch());
  if (item_HideNumber) item_HideNumber->SetStatus(UIConfigHelper::GetIsHideFinishedColorBlockSwitch());
  if (item_Vibrate) item_Vibrate->SetStatus(UIConfigHelper::GetShakeSwitch());
  if (item_Sound) item_Sound->SetStatus(UIConfigHelper::GetSoundSwitch());
  if (item_FillAnimation) item_FillAnimation->SetStatus(UIConfigHelper::GetFillAnimationSwitch());
  if (item_HighLightFlash) item_HighLightFlash->SetStatus(UIConfigHelper::GetHighlightFlashSwitch());
}

void Panel_GameSetting::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(contentPanel, BgMask(), std::move(onComplete));
}

void Panel_GameSetting::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(contentPanel, BgMask(), std::move(onComplete));
}

// The guides wait until the page is shown, and at most one runs per show: the blink of the
// hide-colored row is considered only when the account guide step was already recorded.
void Panel_GameSetting::OnAfterShow(const Game::UI::UIWindowContextData&) {
  if (!CheckToShowAccountGuide()) CheckPlayHideColoredGuideAni();
}

void Panel_GameSetting::OnBeforeHide(const Game::UI::UIWindowContextData&) {
  if (tipComp) tipComp->HideTip();
  // Sent from the hide step and not from the close button's handler, so a close by swipe is
  // reported as well.
  StatisticsHelper_New::Send_SettingView_Event(Action::click_close);
}

void Panel_GameSetting::OnAfterHide(const Game::UI::UIWindowContextData&) {
  if (accountInfoComponent) accountInfoComponent->Hide(true);
}

// Ignoring an event while hidden loses nothing, because OnBeforeShow runs the same two steps the
// next time the page opens.
void Panel_GameSetting::UpdateBtnActiveWhenShown() {
  if (!IsShown() || IsLock()) return;
  UpdateBtnActive();
  RelayoutRows();
}

void Panel_GameSetting::RelayoutRows() {
  // Rows come and go with the platform and the player's state: the cards fit their rows first, then the list
  // stacks the cards, so that no gap is left for a hidden row.
  for (const engine::Ref<engine::Node>& group : switchRoots) {
    if (group) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*group);
  }
  if (scrollView) engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*scrollView);
}

// Decides the rows that depend on the player or the platform. It sets visibility only and leaves
// the layout stale, so callers follow it with RelayoutRows.
void Panel_GameSetting::UpdateBtnActive() {
  engine::Ref<NotificationSysSettingStatusManager> notifications = NotificationSysSettingStatusManager::Instance();
  if (notifications && notifications->CanShowNotificationUI()) {
    ShowBtn(NodeOf(item_notifactionSwitch));
    // Puts the switch back to off whenever the row is offered, in line with RefreshSwitches.
    if (item_notifactionSwitch) item_notifactionSwitch->SetStatus(false);
  } else {
    HideBtn(NodeOf(item_notifactionSwitch));
  }
  const bool ios = engine::Device::Platform() == engine::RuntimePlatform::IPhonePlayer;
  // Logout needs both conditions: a logged-in player on another platform does not see the button,
  // nor does a guest on iOS.
  if (engine::Node* logout = NodeOf(m_logoutBtn)) logout->SetActive(ios && DataHelper::IsPlayerLogined());
  engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance();
  if (engine::Node* ump = NodeOf(umpConsent)) {
    // The consent row needs the server's setting, a present SDK manager and a user under GDPR. If
    // the manager does not exist, the test stops before calling it and the row is hidden.
    ump->SetActive(ServerConfigHelper::GetSettingUmpStatus() && sdk && sdk->IsGDPRUser());
  }
}

// ---- Panel_GameSetting: guides ------------------------------------------------------------------------------------

bool Panel_GameSetting::CheckToShowAccountGuide() {
  // Read before the step can be added below, so the return value still tells whether the step was
  // new when the page opened.
  const bool recorded = DataHelper::CheckGuideStep(kAccountGuideRecordKey);
  if (recorded || DataHelper::IsPlayerLogined()) {
    // A player who is already logged in does not need to be shown the login button. Recording the
    // step also keeps the guide from turning up after a later logout.
    DataHelper::AddGuideStep(kAccountGuideRecordKey);
  } else {
    if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
      windows->ShowWindow<Guide_AccountBtn>();
    }
  }
  return !recorded;
}

void Panel_GameSetting::CheckPlayHideColoredGuideAni() {
  // Ends an earlier blink before anything else, even if this show will not start one, so that two
  // tweens never colour the same image.
  if (hideColoredAni) {
    hideColoredAni->Kill(true);
    hideColoredAni.reset();
  }
  // The blink belongs to pages opened with the hideColoredGuide view type; a page opened as normal
  // stops here.
  if (viewType != GameSettingViewType::hideColoredGuide || !item_HideColored) return;
  engine::Ref<engine::UIImage> image = item_HideColored->GetNode().GetComponent<engine::UIImage>();
  if (!image) return;
  image->SetColor(color1);
  hideColoredAni = engine::Tween::ColorTo(image, color2, kBlinkSeconds)
                       .SetLoops(kBlinkLoops, engine::LoopType::Yoyo)
                       .OnComplete([image] {
                         if (image) image->SetColor(engine::Color::kWhite);
                       });
}

// Does nothing when no blink has been started. Dropping the handle makes HideColoredAniRunning
// answer false from then on.
void Panel_GameSetting::StopHideColoredAni() {
  if (!hideColoredAni) return;
  hideColoredAni->Kill();
  hideColoredAni.reset();
}

// The handle is kept after a blink ends by itself, so its presence alone does not mean that the
// blink is running; IsActive has to confirm it.
bool Panel_GameSetting::HideColoredAniRunning() const { return hideColoredAni && hideColoredAni->IsActive(); }

// ---- Panel_GameSetting: switches ----------------------------------------------------------------------------------

void Panel_GameSetting::__SendSettingMsg(int type, bool status) {
  if (!UIBridge::onSettingValueChanged.HasHandlers()) return;
  auto args = std::make_shared<SettingValueChangedArgs>();
  args->settingType = static_cast<SettingType>(type);
  args->switchStatus = status;
  UIBridge::onSettingValueChanged(args);
}

// The object is an Object_SettingView value, not the SettingType given to __SendSettingMsg. Both
// arrive as int, so the compiler will not catch a swap. Switching sound off sends turn_off with
// the sound object.
void Panel_GameSetting::__SendStatistics(int object, bool status) {
  StatisticsHelper_New::Send_SettingView_Event(status ? Action::turn_on : Action::turn_off,
                                               static_cast<SettingObject>(object));
}

void Panel_GameSetting::__OnItemNotifactionSwitchClick(bool) {
  // The row stores nothing: whatever the player does in the prompt, it turns off again once the prompt is gone.
  engine::Ref<PaintSettingItem> row = item_notifactionSwitch;
  // The callback holds the row alone and tests it, so it still works out correctly if the row is
  // destroyed while the prompt is open.
  Panel_NotificationSettingTip::ShowView(Panel_NotificationSettingTip::Source::settings, [row] {
    if (row) row->SetStatus(false);
  });
  StatisticsHelper_New::Send_SettingView_Event(Action::click_notification);
}

void Panel_GameSetting::__OnItemAutoSwitchClick(bool status) {
  // The switch handlers store the value before announcing it, so a listener that reads
  // UIConfigHelper instead of the arguments already finds the new value.
  UIConfigHelper::SetAutoSwitchStatus(status);
  __SendSettingMsg(static_cast<int>(SettingType::switchColor), status);
  __SendStatistics(static_cast<int>(SettingObject::auto_switch), status);
}

void Panel_GameSetting::__OnItemHideColoredClick(bool status) {
  UIConfigHelper::SetHideColoredSwitch(status);
  __SendSettingMsg(static_cast<int>(SettingType::hideColored), status);
  __SendStatistics(static_cast<int>(SettingObject::hide_colored), status);
}

// The same setting has two names here: listeners get it as hideFinishedColorBlock, while
// statistics count it as hide_number.
void Panel_GameSetting::__OnItemHideNumberClick(bool status) {
  UIConfigHelper::SetIsHideFinishedColorBlockSwitch(status);
  __SendSettingMsg(static_cast<int>(SettingType::hideFinishedColorBlock), status);
  __SendStatistics(static_cast<int>(SettingObject::hide_number), status);
}

void Panel_GameSetting::__OnItemVibrateClick(bool status) {
  UIConfigHelper::SetShakeSwitch(status);
  __SendSettingMsg(static_cast<int>(SettingType::shake), status);
  __SendStatistics(static_cast<int>(SettingObject::vibration), status);
}

void Panel_GameSetting::__OnItemSoundClick(bool status) {
  // Has to be stored before the sound is played at the end. With the order reversed, switching on
  // would be silent and switching off would be heard.
  UIConfigHelper::SetSoundSwitch(status);
  __SendSettingMsg(static_cast<int>(SettingType::sound), status);
  __SendStatistics(static_cast<int>(SettingObject::sound), status);
  // Heard only when sound was just switched on: the helper plays nothing while it is off.
  GameSoundHelp::PlaySound2D(kSwitchSound);
}

void Panel_GameSetting::__OnItemFillAnimatioClick(bool status) {
  UIConfigHelper::SetFillAnimationSwitch(status);
  __SendSettingMsg(static_cast<int>(SettingType::fillAnimation), status);
  __SendStatistics(static_cast<int>(SettingObject::fill_animation), status);
}

void Panel_GameSetting::__OnItemHighlightFlashClick(bool status) {
  UIConfigHelper::SetHighlightFlashSwitch(status);
  __SendSettingMsg(static_cast<int>(SettingType::highlightFlash), status);
  __SendStatistics(static_cast<int>(SettingObject::highlightFlash), status);
}

// ---- Panel_GameSetting: buttons -----------------------------------------------------------------------------------

void Panel_GameSetting::ClickContactUs() {
  GameHelper::GotoEmail_ContactUs();
  StatisticsHelper_New::Send_SettingView_Event(Action::click_contact_us);
}

void Panel_GameSetting::ClickClearCache() {
  Panel_ClearCacheTipView::ShowView();
  StatisticsHelper_New::Send_SettingView_Event(Action::click_clear);
}

void Panel_GameSetting::ClickPrivacyPolicy() {
  Panel_PrivacyPolicyTipView::OpenUrl_PrivacyPolicy();
  StatisticsHelper_New::Send_SettingView_Event(Action::click_privacy);
}

void Panel_GameSetting::ClickTermsService() {
  Panel_PrivacyPolicyTipView::OpenUrl_TermsService();
  StatisticsHelper_New::Send_SettingView_Event(Action::click_terms);
}

void Panel_GameSetting::ClickUmpConsent() {
  // Reported before the lookup, so the tap is counted even if the logic controller does not exist
  // and no form opens.
  StatisticsHelper_New::Send_SettingView_Event(Action::click_ump);
  if (engine::Ref<UILogicController> logic = UILogicController::Instance()) logic->OpenUmpConsentView();
}

void Panel_GameSetting::ClickFaq() {
  Panel_PrivacyPolicyTipView::OpenUrl_FAQ(Panel_PrivacyPolicyTipView::FAQ_Location_Type::none);
}

void Panel_GameSetting::ClickBlockedPicture() { Panel_BlockedPicture::ShowView(); }

void Panel_GameSetting::OnClickAccountLogout() {
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    windows->ShowWindow<Panel_AccountLogoutTip>();
  }
}

void Panel_GameSetting::OnHighLightTxtureClick() {
  StatisticsHelper_New::Send_SettingView_Event(Action::click_highlight);
  Panel_PaintHighLightSelect::ShowView();
}

void Panel_GameSetting::OnTipBtnClick() {
  engine::Node* button = NodeOf(tipBtn);
  engine::Ref<engine::Node> parent = button ? button->Parent() : engine::Ref<engine::Node>();
  if (!button || !parent || !tipComp) return;
  // The offset is applied in the parent's space and then converted to world space, so the drop
  // scales with the canvas. A button at local (300, -50) gives the point (300, -90) before
  // conversion.
  const glm::vec3 local = button->LocalPosition() - glm::vec3(0, kTipDropY, 0);
  tipComp->ShowTip(parent->TransformPoint(local));
}

// ---- Panel_GameSetting: swipe to close ----------------------------------------------------------------------------

bool Panel_GameSetting::__CheckIsDragHide(double duration, const engine::PointerEventData& pointer) {
  if (duration > limitDragTime) return false;
  const glm::vec2 moved = pointer.position - pointer.press_position;
  if (!(moved.x < -limitDragDistance)) return false;
  if (!(std::abs(moved.x) > std::abs(moved.y))) return false;
  Hide();
  return true;
}

// The mask and the list keep separate start times, so a drag beginning on one does not shorten the
// measured time of a drag on the other.
void Panel_GameSetting::__OnBgMaskBeginDrag() { m_dragTime_bgMask = engine::Time::GameTime(); }

void Panel_GameSetting::__OnBgMaskEndDrag(engine::PointerEventData& pointer) {
  __CheckIsDragHide(engine::Time::GameTime() - m_dragTime_bgMask, pointer);
}

void Panel_GameSetting::__OnScrollRectBeginDrag() { m_dragTime_scrollRect = engine::Time::GameTime(); }

void Panel_GameSetting::__OnScrollRectEndDrag(engine::PointerEventData& pointer) {
  // Uses the same clock as the begin handler; the difference is only meaningful if both read
  // GameTime.
  __CheckIsDragHide(engine::Time::GameTime() - m_dragTime_scrollRect, pointer);
}

}  // namespace Tessary::UI
