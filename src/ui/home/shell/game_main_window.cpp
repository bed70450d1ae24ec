/*
 * Runs the home screen: a bottom bar of tabs, one panel per tab, and the slide between them.
 * OnInit derives the tab types from the bar's order, then builds the menu items and the panel list
 * from them, and the switching code reads both lists with one shared index. Taps and page requests
 * go through ChangePage to ChangeSelectPanel, which calls the panels' before hooks, moves the
 * nodes, and leaves the after hooks to the end of the slide. The window's own show and hide hooks
 * are passed on to the selected panel, and red points are recomputed after each switch.
 */
#include "ui/home/shell/game_main_window.h"
#include "commerce/analytics/statisticser.h"
#include "ui/popups/tips/tip_windows.h"

#include <algorithm>

#include "commerce/analytics/send_point_repeat_check.h"
#include "commerce/analytics/statistics_helper_new.h"
#include "common/events/game_response_common.h"
#include "common/events/game_response_data.h"
#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_bridge.h"
#include "common/events/ui_response.h"
#include "common/global/global_data.h"
#include "common/sound/game_sound_help.h"
#include "common/util/game_util.h"
#include "engine/anim/tween.h"
#include "engine/core/input.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/widgets/button.h"
#include "facades/content/net_data_helper.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "platform/sdk/sdk_manager.h"
#include "ui/home/events/feature_and_event_red_point_check_ctrl.h"
#include "ui/home/shell/game_main_panel_type_transfomer.h"
#include "ui/home/shell/game_main_window_menu_item.h"
#include "ui/home/shell/i_game_main_panel.h"
#include "ui/home/tips/top_tip_window.h"
#include "ui/popups/scheduler/check_to_show_pop_window_ctrl.h"

namespace Tessary::UI {

ENGINE_COMPONENT(GameMainWindow);

// Set in OnInit and cleared in OnDestroyWindow, so readers must expect it to be empty outside that
// span.
engine::Ref<GameMainWindow> GameMainWindow::instance;
// Shared by all code that asks whether a slide is running. It goes up before the start event is
// sent, a little earlier than the window's own isPlayingPanelTween, which is the flag that refuses
// a second switch.
bool GameMainWindow::isTweeningPanel = false;

namespace {

/// The bar's tabs in order, in the menu's numbering.
constexpr BottomMainMenuType kBottomMenuOrder[] = {BottomMainMenuType::Gallery, BottomMainMenuType::Feature,
                                                   BottomMainMenuType::Daily, BottomMainMenuType::Mine};
/// How far the screen moves down under a fully open top tip.
constexpr float kTopTipFollow = 100;
/// The achievement tip sits this far above the bottom bar.
constexpr float kAchievementTipLift = 32;

// Panels are found by the interface they implement, not by a concrete component type, so the
// components are tried one by one and the first match wins. A node that is gone or carries no
// panel gives null.
IGameMainPanel* PanelOf(const engine::Ref<engine::Node>& node) {
  engine::Node* found = node.Get();
  if (!found) return nullptr;
  for (size_t i = 0; i < found->ComponentCount(); ++i) {
    if (auto* panel = dynamic_cast<IGameMainPanel*>(&found->ComponentAt(i))) return panel;
  }
  return nullptr;
}

}  // namespace

void GameMainWindow::Bind(engine::Fields& fields) {
  fields("bottomMenuRt", bottomMenuRt)("menuItemTemplate", menuItemTemplate)("allPanels", allPanels)
      .Optional("achievementGuideTip", achievementGuideTip)
      .Optional("fullScreenBtn", fullScreenBtn);
}

void GameMainWindow::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Normal;
}

// Out-of-range indices give null, so callers can pass a last or current index without checking it
// first, but must test the result.
IGameMainPanel* GameMainWindow::PanelAt(int index) const {
  if (index < 0 || index >= static_cast<int>(sortedPanels.size())) return nullptr;
  return PanelOf(sortedPanels[index]);
}

engine::Ref<engine::Node> GameMainWindow::PanelNodeAt(int index) const {
  if (index < 0 || index >= static_cast<int>(sortedPanels.size())) return {};
  return sortedPanels[index];
}

// Nodes without a panel stay in the result as null, which keeps its positions equal to those of
// sortedPanels; loops over it have to skip them.
std::vector<IGameMainPanel*> GameMainWindow::SortedPanels() const {
  std::vector<IGameMainPanel*> panels;
  for (const auto& node : sortedPanels) panels.push_back(PanelOf(node));
  return panels;
}

// Initialisation.

void GameMainWindow::OnInit() {
  instance = engine::Ref<GameMainWindow>(this);
  // AdaptLayout, CreateMenuItems and TweenPanel all work from this width, so it has to be read
  // before the first two run below.
  canvasSize = GameUtil::GetUICanvasSize();
  m_rect = NodeRef();
  // The lists of the tabs count a picture as seen only above the bottom menu.
  StatisticsImageShowChecker_New::SetReferenceRect(StatisticsImageShowChecker_New::ReferenceRect::HomeBottomMenu,
                                                   bottomMenuRt);
  AdaptLayout();
  // The types must be in place before the next two calls: CreateMenuItems makes one item per
  // entry, and SortPanels puts the panels in the same order.
  panelTypes.clear();
  for (BottomMainMenuType type : kBottomMenuOrder) {
    panelTypes.push_back(GameMainPanelTypeTransfomer::GetTransformedType(type));
  }
  CreateMenuItems();
  SortPanels();
  for (IGameMainPanel* panel : SortedPanels()) {
    if (panel) panel->PanelInit();
  }
  // Goes through allPanels rather than sortedPanels so that a panel without a tab is hidden too.
  // It comes after PanelInit; the selected panel is switched on again in OnBeforeShow.
  for (const auto& node : allPanels) {
    if (engine::Node* found = node.Get()) found->SetActive(false);
  }
  // Held from here until OnDestroyWindow, unlike the handlers of OnShow, so a cleared cache is
  // heard even while the window is hidden.
  UIBridge::onClearCache.Add(this, [this](const auto&) { OnClearCache(); });
  CheckToShowPopWindowCtrl::Instance()->CheckPopViewWhenGameMainInit();
}

void GameMainWindow::AdaptLayout() {
  // The notch band is added to the bar's present height, so a second run would add it twice; the
  // flag allows one run only.
  if (m_haveAdapt || !bottomMenuRt) return;
  m_haveAdapt = true;
  engine::Node& bar = *bottomMenuRt;
  if (GameUtil::IsIPad()) {
    bar.SetLocalScale({scaleValue, scaleValue, 1});
    bar.SetSizeWithCurrentAnchors(engine::Axis::Horizontal, (1 - scaleValue) * canvasSize.x / scaleValue);
  }
  if (GameUtil::IsIPhoneX()) {
    bar.SetSizeWithCurrentAnchors(engine::Axis::Vertical, bar.Size().y + kNotchBandHeight);
  }
  // Has to follow the notch step, because the tip is placed from the bar's final height.
  if (engine::Node* tip = achievementGuideTip.Get()) {
    tip->SetAnchoredPosition({tip->AnchoredPosition().x, bar.Size().y + kAchievementTipLift});
  }
}

void GameMainWindow::CreateMenuItems() {
  if (!menuItemTemplate || !bottomMenuRt) return;
  // The template is only a source for copies and stays hidden, which is why each copy is switched
  // on after cloning.
  menuItemTemplate->SetActive(false);
  // The canvas width is shared out evenly: four tabs on a canvas 1080 wide get 270 each.
  const float clickWidth = canvasSize.x / static_cast<float>(panelTypes.size());
  for (size_t i = 0; i < panelTypes.size(); ++i) {
    engine::Ref<engine::Node> copy = menuItemTemplate->Clone(menuItemTemplate->Parent());
    if (!copy) continue;
    copy->SetActive(true);
    engine::Ref<GameMainWindowMenuItem> item = copy->GetComponent<GameMainWindowMenuItem>();
    if (!item) continue;
    item->Init();
    item->SetItem(static_cast<int>(i), panelTypes[i], clickWidth);
    if (static_cast<int>(i) == curSelectingIndex) {
      item->SetSelectState();
    } else {
      item->SetUnselectState();
    }
    // The action keeps a Ref and asks it again at each tap, so a tap that comes after the window
    // is gone switches nothing.
    engine::Ref<GameMainWindow> self(this);
    item->SetClickAction([self](GameMainPanelType type) {
      if (GameMainWindow* window = self.Get()) window->ChangePage(type);
      // Sent even when the switch is refused.
      StatisticsHelper_New::Send_ActTab(type);
    });
    menuItems.push_back(item);
  }
}

// Orders the panels by tab, whatever their order in allPanels. If two panels report the same type,
// the first one is taken and the other is ignored.
void GameMainWindow::SortPanels() {
  sortedPanels.clear();
  for (GameMainPanelType type : panelTypes) {
    for (const auto& node : allPanels) {
      IGameMainPanel* panel = PanelOf(node);
      if (panel && panel->GetGameMainPanelType() == type) {
        sortedPanels.push_back(node);
        break;
      }
    }
  }
}

// A second pass over the panels, made when PanelInit has run for the whole list, so it relies on
// OnInit having filled sortedPanels.
void GameMainWindow::OnInitEnd() {
  for (IGameMainPanel* panel : SortedPanels()) {
    if (panel) panel->OnPanelInitEnd();
  }
  // A tap on the full-screen button closes the tip; the button is shown and hidden together with
  // it.
  if (engine::Button* button = fullScreenBtn.Get()) {
    button->on_click.Add(this, &GameMainWindow::HideAchievementGuideTip);
  }
  HideAchievementGuideTip();
}

// Tab switches.

bool GameMainWindow::ChangeSelectPanel(GameMainPanelType panelType, std::function<void()> onTweenFinish,
                                       bool ignoreTween, bool playAnimation) {
  // The position in panelTypes is the tab index the other overload expects. A type without a tab
  // is refused with false.
  auto found = std::find(panelTypes.begin(), panelTypes.end(), panelType);
  if (found == panelTypes.end()) return false;
  return ChangeSelectPanel(static_cast<int>(found - panelTypes.begin()), std::move(onTweenFinish), ignoreTween,
                           playAnimation);
}

// Returns true only if a switch took place or began. A refused call changes no index and never
// runs onTweenFinish, which is handed on only by the animated branch.
bool GameMainWindow::ChangeSelectPanel(int clickIndex, std::function<void()> onTweenFinish, bool ignoreTween,
                                       bool playAnimation) {
  if (clickIndex < 0 || clickIndex >= static_cast<int>(menuItems.size()) ||
      clickIndex >= static_cast<int>(sortedPanels.size())) {
    return false;
  }
  if (playAnimation) {
    // One slide at a time: a switch asked for during a slide is dropped, not queued, unless the
    // caller sets ignoreTween.
    if (isPlayingPanelTween && !ignoreTween) return false;
    // Choosing the tab that is already open scrolls nothing sideways; its panel gets SetToTop, and
    // the caller gets false.
    if (clickIndex == curSelectingIndex) {
      if (IGameMainPanel* panel = PanelAt(clickIndex)) panel->SetToTop();
      return false;
    }
    lastSelecedIndex = curSelectingIndex;
    curSelectingIndex = clickIndex;
    // Raised before the start event and the before hooks, so that code they run already sees a
    // slide in progress.
    isTweeningPanel = true;
    IGameMainPanel* oldPanel = PanelAt(lastSelecedIndex);
    IGameMainPanel* newPanel = PanelAt(curSelectingIndex);
    // The arguments are built only if someone listens. A missing panel is reported as Gallery.
    if (UIBridge::onChangePanelStart.HasHandlers()) {
      auto args = std::make_shared<ChangePanelStartArgs>();
      args->lastMenuType = oldPanel ? oldPanel->GetGameMainPanelType() : GameMainPanelType::Gallery;
      args->curMenuType = newPanel ? newPanel->GetGameMainPanelType() : GameMainPanelType::Gallery;
      args->lastShowingIndex = lastSelecedIndex;
      args->curShowingIndex = curSelectingIndex;
      UIBridge::onChangePanelStart(args);
    }
    // The before hooks run while both nodes are still in their old places. The matching after
    // hooks come from TweenPanel when the slide has ended.
    if (oldPanel) oldPanel->OnBeforeHide();
    if (newPanel) newPanel->OnBeforeShow();
    TweenPanel(lastSelecedIndex, curSelectingIndex, std::move(onTweenFinish));
  } else {
    // The instant branch runs all four hooks within this call, sends neither the start nor the end
    // event, and leaves both slide flags alone.
    lastSelecedIndex = curSelectingIndex;
    curSelectingIndex = clickIndex;
    IGameMainPanel* oldPanel = PanelAt(lastSelecedIndex);
    IGameMainPanel* newPanel = PanelAt(curSelectingIndex);
    if (oldPanel) oldPanel->OnBeforeHide();
    if (newPanel) newPanel->OnBeforeShow();
    // The old node goes off before the new one goes on. This branch also accepts the current
    // index, and with the reverse order that panel would end up hidden.
    if (engine::Node* node = PanelNodeAt(lastSelecedIndex).Get()) node->SetActive(false);
    if (engine::Node* node = PanelNodeAt(curSelectingIndex).Get()) {
      node->SetActive(true);
      node->SetLocalPosition({0, 0, 0});
    }
    if (oldPanel) oldPanel->OnAfterHide();
    if (newPanel) newPanel->OnAfterShow();
  }
  SelectMenuItem(lastSelecedIndex, curSelectingIndex, playAnimation);
  if (TopTipWindow* tip = TopTipWindow::m_instance.Get()) tip->HideTipImmediately();
  if (IGameMainPanel* panel = PanelAt(curSelectingIndex))
    StatisticsHelper_New::Send_Tab_Show(panel->GetGameMainPanelType());
  // Must come after curSelectingIndex has changed, since the Gallery, Mine and Feature checks all
  // compare with the selected tab.
  CheckRedPointShowHide();
  if (curSelectingIndex < static_cast<int>(menuItems.size()) && UIResponse::onClickBottomMenue.HasHandlers()) {
    auto args = std::make_shared<ClickBottomMenueArgs>();
    // Listeners get the bottom menu's numbering, so the item's panel type is mapped back first.
    // The event follows every completed call, not just a tap.
    const BottomMainMenuType bottom =
        GameMainPanelTypeTransfomer::GetTransformedType(menuItems[curSelectingIndex]->MenuType());
    args->munueIndex = static_cast<int>(bottom);
    args->bottomMainMenue = bottom;
    UIResponse::onClickBottomMenue(args);
  }
  return true;
}

void GameMainWindow::TweenPanel(int last, int cur, std::function<void()> onTweenFinish) {
  engine::Ref<engine::Node> oldNode = PanelNodeAt(last);
  engine::Ref<engine::Node> newNode = PanelNodeAt(cur);
  const float width = canvasSize.x;
  if (newNode) newNode->SetActive(true);
  // The direction follows the bar. Going from tab 0 to tab 2 on a width of 1080, the new panel
  // starts at 1080 and the old one leaves to -1080; going back, both signs turn. Tabs in between
  // are not shown.
  const float newStart = last < cur ? width : -width;
  const float oldTarget = last < cur ? -width : width;
  if (newNode) newNode->SetLocalPosition({newStart, 0, 0});
  engine::Sequence sequence = engine::Sequence::Create(NodeRef());
  if (oldNode) {
    engine::Tween move = engine::Tween::LocalMoveX(oldNode, oldTarget, kSlideSeconds);
    move.OnComplete([oldNode] {
      if (engine::Node* node = oldNode.Get()) node->SetActive(false);
    });
    // Both moves are inserted at time 0, so the panels travel side by side instead of one after
    // the other.
    sequence.Insert(0, move);
  }
  if (newNode) sequence.Insert(0, engine::Tween::LocalMoveX(newNode, 0, kSlideSeconds));
  isPlayingPanelTween = true;
  engine::Ref<GameMainWindow> self(this);
  // Captures indices rather than panel pointers and looks the panels up again at the end, as the
  // slide outlives this call. If the window is gone by then, nothing more happens and
  // onTweenFinish is not called.
  sequence.OnComplete([self, last, cur, onTweenFinish = std::move(onTweenFinish)] {
    GameMainWindow* window = self.Get();
    if (!window) return;
    // Both flags fall before the event, the hooks and the callback, so any of these may start the
    // next switch without being refused.
    window->isPlayingPanelTween = false;
    isTweeningPanel = false;
    IGameMainPanel* oldPanel = window->PanelAt(last);
    IGameMainPanel* newPanel = window->PanelAt(cur);
    if (UIBridge::onChangePanelEnd.HasHandlers()) {
      auto args = std::make_shared<ChangePanelEndArgs>();
      args->lastMenuType = oldPanel ? oldPanel->GetGameMainPanelType() : GameMainPanelType::Gallery;
      args->curMenuType = newPanel ? newPanel->GetGameMainPanelType() : GameMainPanelType::Gallery;
      args->lastShowingIndex = last;
      args->curShowingIndex = cur;
      UIBridge::onChangePanelEnd(args);
    }
    if (oldPanel) oldPanel->OnAfterHide();
    if (newPanel) newPanel->OnAfterShow();
    // Runs last, when the end event has been sent and both panels have had their after hooks.
    if (onTweenFinish) onTweenFinish();
  });
  if (cur >= 0 && cur < static_cast<int>(menuItems.size())) menuItems[cur]->HideRedPoint();
}

void GameMainWindow::SelectMenuItem(int last, int cur, bool animate) {
  // An animated switch passes 0 to the items' tweens and an instant one passes 1.
  const float start = animate ? 0.f : 1.f;
  // An instant switch to the current tab has equal indices; without the last test the same item
  // would get both the unselect and the select tween.
  if (last >= 0 && last < static_cast<int>(menuItems.size()) && last != cur) {
    menuItems[last]->PlayUnSelectTween(start);
  }
  if (cur >= 0 && cur < static_cast<int>(menuItems.size())) menuItems[cur]->PlaySelectTween(start);
}

// The home event counts each tab's first tap in a run.
void GameMainWindow::SendFirstTabClick(GameMainPanelType type) {
  using Action = StatisticsHelper_New::Action_MainView;
  // The set of counted tabs belongs to the singleton, and this window never empties it, so
  // building the window anew does not by itself count a tab again.
  if (!SendPoint_RepeatCheck::AddIfAbsent(SendPoint_RepeatCheck::Instance()->gameMainPanel_SendedClickPanelType,
                                          type)) {
    return;
  }
  switch (type) {
    case GameMainPanelType::Gallery:
      return StatisticsHelper_New::Send_MainView_Event(Action::click_gallery);
    case GameMainPanelType::Feature:
      return StatisticsHelper_New::Send_MainView_Event(Action::click_feature);
    case GameMainPanelType::Daily:
      return StatisticsHelper_New::Send_MainView_Event(Action::click_daily);
    case GameMainPanelType::Mine:
      return StatisticsHelper_New::Send_MainView_Event(Action::click_mypainting);
  }
}

void GameMainWindow::ChangePage(GameMainPanelType type) {
  // With more than one finger down the call ends before the sound, the switch and the count.
  if (engine::Input::TouchCount() > 1) return;
  GameSoundHelp::PlaySound2D("s_menu");
  ChangeSelectPanel(static_cast<int>(type), nullptr, false, true);
  SendFirstTabClick(type);
}

// The answer comes from the menu item, not the panel, and falls back to Gallery while there are no
// items or the index is out of range.
GameMainPanelType GameMainWindow::GetCurSelectingPanelType() const {
  if (curSelectingIndex < 0 || curSelectingIndex >= static_cast<int>(menuItems.size()) ||
      !menuItems[curSelectingIndex]) {
    return GameMainPanelType::Gallery;
  }
  return menuItems[curSelectingIndex]->MenuType();
}

// The bar may be scaled on a tablet by AdaptLayout, so its size alone is not its visible height.
// GetGalleryLoadingSize subtracts this value from the screen.
float GameMainWindow::GetBottomMenuHeight() const {
  if (!bottomMenuRt) return 0;
  return bottomMenuRt->Size().y * bottomMenuRt->LocalScale().y;
}

// Red points.

void GameMainWindow::SetRedPoint(GameMainPanelType panelType, bool needShowRedPoint) {
  for (const auto& item : menuItems) {
    if (!item || item->MenuType() != panelType) continue;
    // New users get no red points at all: for them a request to show one hides it instead.
    if (!needShowRedPoint || GlobalData::isNewUser) {
      item->HideRedPoint();
    } else {
      item->ShowRedPoint();
    }
    return;
  }
}

void GameMainWindow::CheckRedPointShowHide() {
  CheckGalleryRedPoint();
  CheckMineRedPoint();
  CheckFeaturedRedPointShowHide();
}

// One daily reward ready to collect is enough, but the point stays off while the Gallery tab is
// open.
void GameMainWindow::CheckGalleryRedPoint() {
  SetRedPoint(GameMainPanelType::Gallery, DataHelper::CanGatherDailyTaskRewardCount() >= 1 &&
                                              GetCurSelectingPanelType() != GameMainPanelType::Gallery);
}

void GameMainWindow::CheckMineRedPoint() {
  bool show = DataHelper::IsHaveAchievementRewardCanGather() && GetCurSelectingPanelType() != GameMainPanelType::Mine;
  if (!show) {
    // Newly unlocked avatar frames wait, whichever tab is selected.
    const std::vector<std::string>* avatars = NetDataHelper::GetNewUnlockAvatar();
    show = avatars && !avatars->empty();
  }
  SetRedPoint(GameMainPanelType::Mine, show);
}

void GameMainWindow::CheckFeaturedRedPointShowHide() {
  // The open Feature tab needs no lookup; otherwise either status, feature or event, is enough to
  // light the point.
  if (GetCurSelectingPanelType() == GameMainPanelType::Feature) {
    SetRedPoint(GameMainPanelType::Feature, false);
    return;
  }
  auto* points = FeatureAndEventRedPointCheckCtrl::Instance();
  SetRedPoint(GameMainPanelType::Feature,
              points->GetRedPointStatus(RedPointType::feature) || points->GetRedPointStatus(RedPointType::event_));
}

void GameMainWindow::OnDailyTaskFinishCountChanged() {
  // Changes are skipped while the window is not visible. Nothing is lost by that, since
  // OnAfterShow recomputes all the points.
  if (GetNode().ActiveInHierarchy()) CheckGalleryRedPoint();
}

void GameMainWindow::OnAchievementChanged() {
  if (GetNode().ActiveInHierarchy()) CheckMineRedPoint();
}

void GameMainWindow::OnFeatureAndEventRedPointChanged(
    const std::shared_ptr<FeatureAndEventRedPointStatusChangedArgs>&) {
  if (GetNode().ActiveInHierarchy()) CheckFeaturedRedPointShowHide();
}

// A request takes the same path as a tap, so it plays the sound, is ignored during multi-touch and
// counts as the tab's first tap. Only the tab report sent by the click action is left out.
void GameMainWindow::OnRequestPageChange(const std::shared_ptr<RequestPageChangeArgs>& args) {
  if (args) ChangePage(args->type);
}

// The achievement tip.

void GameMainWindow::ShowAchievementGuideTip() {
  engine::Node* tip = achievementGuideTip.Get();
  if (!tip) return;
  tip->SetActive(true);
  if (fullScreenBtn) fullScreenBtn->GetNode().SetActive(true);
  // The last item is Mine, as the bar's order ends with it. Only the tip's x is moved; its height
  // was settled in AdaptLayout.
  if (!menuItems.empty() && menuItems.back()) {
    const glm::vec3 target = menuItems.back()->GetNode().WorldPosition();
    tip->SetWorldX(target.x);
  }
}

void GameMainWindow::HideAchievementGuideTip() {
  if (engine::Node* tip = achievementGuideTip.Get()) tip->SetActive(false);
  if (fullScreenBtn) fullScreenBtn->GetNode().SetActive(false);
}

// Without a Mine item the result is the origin, which a caller cannot tell from a real position.
glm::vec3 GameMainWindow::GetMyPaintMenuItemWorldPosition() const {
  for (const auto& item : menuItems) {
    if (item && item->MenuType() == GameMainPanelType::Mine) return item->GetNode().WorldPosition();
  }
  return {0, 0, 0};
}

// Showing and hiding.

void GameMainWindow::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  Game::UI::BaseWindow::OnBeforeShow(showData);
  // OnInit left every panel switched off, so the selected one has to be switched on and centred
  // here before its own hook runs.
  if (engine::Node* node = PanelNodeAt(curSelectingIndex).Get()) {
    node->SetActive(true);
    node->SetLocalPosition({0, 0, 0});
    if (IGameMainPanel* panel = PanelAt(curSelectingIndex)) {
      StatisticsHelper_New::Send_Tab_Show(panel->GetGameMainPanelType());
      panel->OnBeforeShow();
    }
  }
  CheckToShowPopWindowCtrl::Instance()->CheckPopViewWhenGameMainBeforeShow();
}

void GameMainWindow::OnShow(const Game::UI::UIWindowContextData& showData) {
  Game::UI::BaseWindow::OnShow(showData);
  // Each handler added here is removed in OnHide; a new one must be entered in both places, or it
  // would pile up with every show.
  GameResponse::Data::onDailyTaskFinishCountChanged.Add(this, [this](const auto&) { OnDailyTaskFinishCountChanged(); });
  GameResponse::Common::onGatherAchievementReward.Add(this, [this](const auto&) { OnAchievementChanged(); });
  GameResponse::Common::onAchievementRewardStatusChanged.Add(this, [this](const auto&) { OnAchievementChanged(); });
  GameResponse::Data::onAvatarFrameUnlock.Add(this, [this](const auto&) { OnAchievementChanged(); });
  UIBridge::onFeatureAndEventRedPointStatusChanged.Add(this, &GameMainWindow::OnFeatureAndEventRedPointChanged);
  UIBridge::onRequestPageChange.Add(this, &GameMainWindow::OnRequestPageChange);
}

void GameMainWindow::OnAfterShow(const Game::UI::UIWindowContextData& showData) {
  Game::UI::BaseWindow::OnAfterShow(showData);
  if (IGameMainPanel* panel = PanelAt(curSelectingIndex)) panel->OnAfterShow();
  CheckRedPointShowHide();
  ResetMenuItemsState();
  CheckToShowPopWindowCtrl::Instance()->SetMainActive(true);
  auto& windows = *Game::UI::UIManager::Instance();
  if (engine::Ref<TopTipWindow> tip = windows.ShowWindow<TopTipWindow>()) {
    // The tip window may still hold the action of an earlier show. Removing it first leaves one
    // callback that moves the screen.
    tip->RemoveAction();
    engine::Ref<GameMainWindow> self(this);
    tip->AddAction(this, [self](float amount) {
      if (GameMainWindow* window = self.Get()) window->OnTopTipChange(amount);
    });
  }
  if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->SetScreenAutoLock(true);
}

void GameMainWindow::ResetMenuItemsState() {
  // An index outside the items falls back to the first tab, so that the loop below always marks
  // one position as selected.
  if (curSelectingIndex < 0 || curSelectingIndex >= static_cast<int>(menuItems.size())) curSelectingIndex = 0;
  for (size_t i = 0; i < menuItems.size(); ++i) {
    GameMainWindowMenuItem* item = menuItems[i].Get();
    if (!item || !item->GetNode().ActiveInHierarchy()) continue;
    if (static_cast<int>(i) == curSelectingIndex) {
      item->SetSelectState();
    } else {
      item->SetUnselectState();
    }
  }
}

void GameMainWindow::OnBeforeHide(const Game::UI::UIWindowContextData& hideData) {
  Game::UI::BaseWindow::OnBeforeHide(hideData);
  if (IGameMainPanel* panel = PanelAt(curSelectingIndex)) panel->OnBeforeHide();
  // Closes the tip window that OnAfterShow opened.
  Game::UI::UIManager::Instance()->HideWindow<TopTipWindow>(false);
}

void GameMainWindow::OnHide(const Game::UI::UIWindowContextData& hideData) {
  Game::UI::BaseWindow::OnHide(hideData);
  GameResponse::Data::onDailyTaskFinishCountChanged.RemoveAll(this);
  GameResponse::Common::onGatherAchievementReward.RemoveAll(this);
  GameResponse::Common::onAchievementRewardStatusChanged.RemoveAll(this);
  GameResponse::Data::onAvatarFrameUnlock.RemoveAll(this);
  UIBridge::onFeatureAndEventRedPointStatusChanged.RemoveAll(this);
  UIBridge::onRequestPageChange.RemoveAll(this);
}

void GameMainWindow::OnAfterHide(const Game::UI::UIWindowContextData& hideData) {
  Game::UI::BaseWindow::OnAfterHide(hideData);
  if (IGameMainPanel* panel = PanelAt(curSelectingIndex)) panel->OnAfterHide();
  // Counterpart of the call in OnAfterShow: the pop-up scheduler is told that home is no longer
  // active.
  CheckToShowPopWindowCtrl::Instance()->SetMainActive(false);
}

void GameMainWindow::OnDestroyWindow() {
  for (IGameMainPanel* panel : SortedPanels()) {
    if (panel) panel->OnPanelDestory();
  }
  UIBridge::onClearCache.RemoveAll(this);
  // Cleared only if it still points here, so a newer window that has already registered itself
  // keeps its entry.
  if (instance.Get() == this) instance = {};
  // The end callback of a slide stops early once the window is gone, so a flag left up by a
  // broken-off slide has to be lowered here.
  isTweeningPanel = false;
  Game::UI::BaseWindow::OnDestroyWindow();
}

// Hidden panels are passed over. During a slide both nodes are active, so both panels are
// refreshed.
void GameMainWindow::OnClearCache() {
  for (const auto& node : sortedPanels) {
    engine::Node* found = node.Get();
    IGameMainPanel* panel = PanelOf(node);
    if (found && panel && found->ActiveInHierarchy()) panel->RefreshOnClearCache();
  }
}

void GameMainWindow::OnAndroidBackDown() { Game::UI::UIManager::Instance()->ShowWindow<Panel_QuitGameTip>(); }

void GameMainWindow::OnTopTipChange(float amount) {
  engine::Node& node = GetNode();
  node.SetOffsetMin({0, 0});
  // Only the top edge moves: an amount of 0.5 lowers it by 50 and an amount of 1 by 100, while the
  // bottom edge stays at 0, so the screen shrinks under the tip.
  node.SetOffsetMax({0, -kTopTipFollow * amount});
}

}  // namespace Tessary::UI
