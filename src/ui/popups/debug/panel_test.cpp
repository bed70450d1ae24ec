/*
 * Runs an overlay of developer shortcuts that is driven by paint events and by window closings.
 * OnInit hides the controls and subscribes, and OnDestroyWindow takes back the same subscriptions.
 * The paint events show or hide the two paint shortcuts, and the closing of the settings page
 * hides the rest. Button presses all arrive in OnClickButton, which finds the matching control and
 * changes global counters, props, purchases or the debug flag.
 */
#include "ui/popups/debug/panel_test.h"

#include "common/events/game_response_paint.h"
#include "common/global/global_data.h"
#include "common/time/time_manager.h"
#include "data/purchases/purchase_data_proxy.h"
#include "data/records/prop_types.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/data_manager/data_manager.h"
#include "facades/player/data_helper.h"
#include "framework/time/time_zone.h"
#include "framework/windows/ui_manager.h"
#include "ui/navigation/game_helper.h"
#include "ui/popups/debug/panel_language_test.h"
#include "ui/popups/settings/panel_game_setting.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_Test);

void Panel_Test::Bind(engine::Fields& fields) {
  fields("btn_Switch", btn_Switch)("text_hide_debug", text_hide_debug)("btn_PaintAll", btn_PaintAll)(
      "btn_PaintSelectedGroup", btn_PaintSelectedGroup)("btn_Language", btn_Language)("btn_ResetPay", btn_ResetPay)(
      "root_activeDay", root_activeDay)("btn_AddActiveDay_1", btn_AddActiveDay_1)(
      "btn_AddActiveDay_10", btn_AddActiveDay_10)("root_activeDate", root_activeDate)("btn_AddDate_1", btn_AddDate_1)(
      "btn_AddDate_3", btn_AddDate_3)("btn_MinusDate_1", btn_MinusDate_1)("text_CurDate", text_CurDate)(
      "lb_activeDay", lb_activeDay)("btn_AddCoinCount", btn_AddCoinCount)("btn_ClearAccountData", btn_ClearAccountData)(
      "lb_ClearDataResult", lb_ClearDataResult)("btn_AddLevel", btn_AddLevel)("btn_AddExp", btn_AddExp)("btnList",
                                                                                                        btnList);
}

void Panel_Test::OnInitProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Top;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::None;
  property.allowBecomeTopWindow = false;
}

void Panel_Test::OnInit() {
  // True hides the paint shortcuts as well; they come back once a painting has finished loading
  // and the debug flag is off.
  HideControls(true);
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    windows->onWindowHideImmediate.Add(this, &Panel_Test::OnWindowHide);
  }
  GameResponse::Paint::onPaintInitFinish.Add(this, &Panel_Test::OnPaintInitFinish);
  // Finishing and leaving a painting both hide the shortcuts. These handlers use this, so each
  // event subscribed here needs its RemoveAll in OnDestroyWindow, or it could call into a
  // destroyed panel.
  GameResponse::Paint::onFinishAllPaint.Add(this, [this](const auto&) { SetPaintShortcuts(false); });
  GameResponse::Paint::onExitPaint.Add(this, [this](const auto&) { SetPaintShortcuts(false); });
  RefreshFlagText();
}

void Panel_Test::OnDestroyWindow() {
  // The manager may be missing at teardown, in which case there is nothing to unsubscribe from.
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::InstanceNotAutoCreate()) {
    windows->onWindowHideImmediate.RemoveAll(this);
  }
  GameResponse::Paint::onPaintInitFinish.RemoveAll(this);
  GameResponse::Paint::onFinishAllPaint.RemoveAll(this);
  GameResponse::Paint::onExitPaint.RemoveAll(this);
}

// Switches off the single controls and all of btnList, skipping unbound entries. With false the
// paint shortcuts keep their state, so closing the settings page during a painting does not take
// them away.
void Panel_Test::HideControls(bool withPaintShortcuts) {
  for (const engine::Ref<engine::Node>& node : {btn_Switch, btn_Language, btn_ResetPay, root_activeDay, root_activeDate,
                                                btn_AddCoinCount, btn_ClearAccountData, btn_AddLevel, btn_AddExp}) {
    if (node) node->SetActive(false);
  }
  for (const engine::Ref<engine::Node>& node : btnList) {
    if (node) node->SetActive(false);
  }
  if (withPaintShortcuts) SetPaintShortcuts(false);
}

void Panel_Test::SetPaintShortcuts(bool active) {
  if (btn_PaintAll) btn_PaintAll->SetActive(active);
  if (btn_PaintSelectedGroup) btn_PaintSelectedGroup->SetActive(active);
}

bool Panel_Test::PaintShortcutsShown() const {
  // Both shortcuts must be bound and active; a missing one makes the answer false.
  return btn_PaintAll && btn_PaintAll->ActiveSelf() && btn_PaintSelectedGroup && btn_PaintSelectedGroup->ActiveSelf();
}

// Looks at the same nodes that HideControls(true) switches off, so a control added to one list
// belongs in the other too. It reads each node's own active flag, and one active node is enough.
bool Panel_Test::AnyControlShown() const {
  for (const engine::Ref<engine::Node>& node :
       {btn_Switch, btn_PaintAll, btn_PaintSelectedGroup, btn_Language, btn_ResetPay, root_activeDay, root_activeDate,
        btn_AddCoinCount, btn_ClearAccountData, btn_AddLevel, btn_AddExp}) {
    if (node && node->ActiveSelf()) return true;
  }
  for (const engine::Ref<engine::Node>& node : btnList) {
    if (node && node->ActiveSelf()) return true;
  }
  return false;
}

void Panel_Test::OnWindowHide(Game::UI::BaseWindow& window) {
  // The cast to a pointer gives null for other kinds of window, so only the settings page triggers
  // the hiding.
  if (dynamic_cast<Panel_GameSetting*>(&window)) HideControls(false);
}

void Panel_Test::OnPaintInitFinish(const std::shared_ptr<PaintInitFinishArgs>&) {
  // The flag is read at this moment only. Toggling it with btn_Switch changes its label, but
  // shortcuts already on screen stay until a paint event hides them.
  if (!GlobalData::HideDebugFlag.Get()) SetPaintShortcuts(true);
}

void Panel_Test::RefreshFlagText() {
  if (text_hide_debug) text_hide_debug->SetText(GlobalData::HideDebugFlag.Get() ? kFlagOnText : kFlagOffText);
}

void Panel_Test::ShowCurDate() {
  if (!text_CurDate) return;
  engine::Ref<Game::TimeManager> time = Game::TimeManager::Instance();
  // The text comes from the time manager's clock converted to local time, not from activeDateCount
  // itself.
  if (time) text_CurDate->SetText(YTime::ToLocalTime(time->GetTime()).ToString());
}

void Panel_Test::OnClickButton(engine::Ref<engine::Node> button) {
  // An unbound control never matches. Without the first test, an empty button reference would
  // equal the first unbound control and run its action.
  const auto is = [&button](const engine::Ref<engine::Node>& control) { return control && control == button; };
  if (is(btn_PaintAll)) {
    GameHelper::AutoPaintAll();
  } else if (is(btn_Switch)) {
    GlobalData::HideDebugFlag.Set(!GlobalData::HideDebugFlag.Get());
    // The label does not follow the flag by itself, so it is refreshed after each change.
    RefreshFlagText();
  } else if (is(btn_PaintSelectedGroup)) {
    GameHelper::AutoPaintCurrentSelectedGroup();
  } else if (is(btn_Language)) {
    if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
      windows->ShowWindow<Panel_LanguageTest>();
    }
  } else if (is(btn_ResetPay)) {
    if (engine::Ref<FD::DataManager> data = FD::DataManager::InstanceNotAutoCreate()) {
      data->purchaseDataProxy()->ResetPurchaseData();
    }
  } else if (is(btn_AddActiveDay_1) || is(btn_AddActiveDay_10)) {
    // One branch serves both buttons: from a count of 5, the first gives 6 and the other 15. The
    // label then shows the value read back from the global data.
    GlobalData::activeDayCount.Set(GlobalData::activeDayCount.Get() + (is(btn_AddActiveDay_1) ? 1 : 10));
    if (lb_activeDay) lb_activeDay->SetText(std::to_string(GlobalData::activeDayCount.Get()));
  } else if (is(btn_AddDate_1) || is(btn_AddDate_3) || is(btn_MinusDate_1)) {
    // The step is 1, 3 or -1 days. From a count of 2, btn_AddDate_3 gives 5 and btn_MinusDate_1
    // gives 1.
    const int days = is(btn_AddDate_1) ? 1 : is(btn_AddDate_3) ? 3 : -1;
    GlobalData::activeDateCount.Set(GlobalData::activeDateCount.Get() + days);
    ShowCurDate();
  } else if (is(btn_AddCoinCount)) {
    DataHelper::AddCoinCount(kCoinGrant, PropChangedReason::Editor);
  } else if (!btnList.empty() && is(btnList[0])) {
    DataHelper::AddHintCount(kPropGrant, PropChangedReason::Editor);
  } else if (btnList.size() > 1 && is(btnList[1])) {
    DataHelper::AddBucketCount(kPropGrant, PropChangedReason::Editor);
  }
}

}  // namespace Tessary::UI
