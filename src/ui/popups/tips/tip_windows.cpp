/*
 * Runs four small popups: a quit prompt with a countdown, an update notice sized to its text, a
 * prompt to turn on notifications, and a picture tip shown once per picture name. Each compares
 * the pressed node with its bound buttons to choose an action. The last two carry a caller's
 * callback in the context data, take it out in OnBeforeShow and run it once the window has hidden.
 */
#include "ui/popups/tips/tip_windows.h"

#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "device/notifications/notification_sys_setting_status_manager.h"
#include "device/notifications/push_manager.h"
#include "engine/core/routine.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/graphics/label.h"
#include "facades/player/data_helper.h"
#include "framework/windows/ui_manager.h"
#include "platform/sdk/sdk_enums.h"
#include "platform/sdk/sdk_manager.h"

namespace Tessary::UI {

ENGINE_COMPONENT(Panel_QuitGameTip);
ENGINE_COMPONENT(Panel_VersionUpdate);
ENGINE_COMPONENT(Panel_NotificationSettingTip);
ENGINE_COMPONENT(Panel_BlackPictureTipView);

// --- quit ---

std::string Panel_QuitGameTip::FormatRemaining(YTime::DateTime now, YTime::DateTime nextDate) {
  // The pattern writes no sign, so a countdown that has run past its date reads as the time since.
  const YTime::TimeSpan left = nextDate - now;
  return YTime::TimeSpan(std::abs(left.Ticks())).Format("hh\\:mm\\:ss");
}

void Panel_QuitGameTip::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  nextDate = DataHelper::GetDate().AddDays(1);
  // Fills in the text now, because the countdown's first tick comes a second after it starts.
  RefreshTime();
}

// Returns false once the date is reached, leaving the text alone, and that result ends the
// CountDown loop. With one second left it still writes the text and returns true.
bool Panel_QuitGameTip::RefreshTime() {
  const YTime::DateTime now = DataHelper::GetTime();
  if ((nextDate - now).TotalSeconds() <= 0) return false;
  if (lb_time) lb_time->SetText(FormatRemaining(now, nextDate));
  return true;
}

void Panel_QuitGameTip::OnAfterShow(const Game::UI::UIWindowContextData&) {
  // Stops an earlier countdown first, so that showing the window again cannot leave two running.
  m_countDown.Stop();
  m_countDown = engine::Routines::Start(CountDown(), engine::Ref<engine::Object>(this));
}

engine::Routine Panel_QuitGameTip::CountDown() {
  // At the day's change the text keeps its last value.
  do {
    co_await engine::Seconds(1);
  } while (RefreshTime());
}

void Panel_QuitGameTip::OnBeforeHide(const Game::UI::UIWindowContextData&) { m_countDown.Stop(); }

void Panel_QuitGameTip::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == btn_ok) {
    // The hide is requested before the event goes out, so quit handlers run with this window
    // already closing.
    Hide(false);
    UIResponse::onApplicationQuitBtnClick(std::make_shared<ApplicationQuiteBtnClickArgs>());
  } else if (button == btn_no || button == btn_close) {
    Hide(true);
  }
}

void Panel_QuitGameTip::Bind(engine::Fields& fields) {
  fields("panel", panel)("btn_ok", btn_ok)("btn_no", btn_no)("btn_close", btn_close)("lb_time", lb_time);
}

// --- version update ---

void Panel_VersionUpdate::OnInit() {
  // The layout's own height is noted once, before any show changes it. Growing from the current
  // height instead would add to the result of the last show.
  if (content) m_contentHeight = content->Size().y;
}

void Panel_VersionUpdate::OnBeforeShow(const Game::UI::UIWindowContextData&) {
  if (!content || !newVersionContent) return;
  // The panel changes by the difference between the text's height and its box: a text of 260 in a
  // box of 200 turns a 600 panel into 660. A shorter text gives a negative difference and shrinks
  // it.
  const float grow = newVersionContent->PreferredHeight() - newVersionContent->GetNode().Size().y;
  content->SetSizeWithCurrentAnchors(engine::Axis::Vertical, m_contentHeight + grow);
}

void Panel_VersionUpdate::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == confirmBtn) {
    if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) sdk->TurnToRate();
    Hide(true);
  } else if (button == closeBtn) {
    Hide(true);
  }
}

void Panel_VersionUpdate::Bind(engine::Fields& fields) {
  fields("confirmBtn", confirmBtn)("closeBtn", closeBtn)("newVersionContent", newVersionContent)("content", content);
}

// --- notifications ---

engine::Ref<Panel_NotificationSettingTip> Panel_NotificationSettingTip::ShowView(Source source,
                                                                                 std::function<void()> onHide) {
  Game::UI::UIWindowContextData data;
  data.Add("data", source);
  // The action is added only when there is one, and OnAfterHide likewise tests it before calling.
  if (onHide) data.AddAction(kHideAction, std::move(onHide));
  return Game::UI::UIManager::Instance()->ShowWindow<Panel_NotificationSettingTip>(std::move(data));
}

void Panel_NotificationSettingTip::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  const Source* source = showData.Find<Source>("data");
  // A show without a source is reported as auto_, so the statistics calls have a value to send.
  m_source = source ? *source : Source::auto_;
  onHideHandle = showData.GetAction(kHideAction);
}

void Panel_NotificationSettingTip::OnAfterShow(const Game::UI::UIWindowContextData&) {
  StatisticsHelper_New::Send_Dlg_Notification_Guide(StatisticsHelper_New::Action_Dlg_Notification_Guide::show,
                                                    m_source);
}

void Panel_NotificationSettingTip::OnCancel() {
  StatisticsHelper_New::Send_Dlg_Notification_Guide(StatisticsHelper_New::Action_Dlg_Notification_Guide::cancel,
                                                    m_source);
  Hide(true);
}

void Panel_NotificationSettingTip::OnSetNow() {
  StatisticsHelper_New::Send_Dlg_Notification_Guide(
      StatisticsHelper_New::Action_Dlg_Notification_Guide::click_go_to_settings, m_source);
  NotificationSysSettingStatusManager* status = NotificationSysSettingStatusManager::Instance();
  // Acts only while notifications are off. The permission request is preferred when the push
  // manager says one is due; otherwise the player is sent to the system settings. The window
  // closes in every case.
  if (status && !status->AllowNotification()) {
    PushManager* push = PushManager::Instance();
    if (push && push->ShouldRequestPushPermission()) {
      push->RequestPushPermissionAndRegisterPush();
    } else if (engine::Ref<SDK::SDKManager> sdk = SDK::SDKManager::Instance()) {
      sdk->GoToSystemSetting(SDK::GoToSystemSettingType::Notification);
    }
  }
  Hide(true);
}

void Panel_NotificationSettingTip::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == closeBtn) {
    OnCancel();
  } else if (button == setNowBtn) {
    OnSetNow();
  }
}

void Panel_NotificationSettingTip::OnAndroidBackDown() {
  // Back counts as a cancel, statistics included, but is ignored while the window is locked.
  if (!IsLock()) OnCancel();
}

void Panel_NotificationSettingTip::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // The member is emptied before the call because the callback may show this window again.
  // Clearing it afterwards could wipe the callback of that new show.
  std::function<void()> run = std::move(onHideHandle);
  onHideHandle = nullptr;
  if (run) run();
}

void Panel_NotificationSettingTip::Bind(engine::Fields& fields) {
  fields("content", content)("closeBtn", closeBtn)("setNowBtn", setNowBtn);
}

// --- black picture ---

std::set<std::string, std::less<>>& Panel_BlackPictureTipView::hadTipPics() {
  // Shared by all windows of this type and kept in memory only, so a picture's tip can appear
  // again after the game restarts.
  static std::set<std::string, std::less<>> names;
  return names;
}

// True means that the window was opened and onClose will follow its hide. On false the callback is
// never run, so the caller has to carry on by itself.
bool Panel_BlackPictureTipView::TryShowView(const std::string& picName, std::function<void()> onClose) {
  if (picName.empty() || hadTipPics().contains(picName)) return false;
  Game::UI::UIWindowContextData data;
  if (onClose) data.AddAction(kCloseAction, std::move(onClose));
  if (!Game::UI::UIManager::Instance()->ShowWindow<Panel_BlackPictureTipView>(std::move(data))) return false;
  // Recorded only after the window has opened, so a failed attempt does not use up the picture's
  // one tip.
  hadTipPics().insert(picName);
  return true;
}

void Panel_BlackPictureTipView::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  onCloseHandle = showData.GetAction(kCloseAction);
}

void Panel_BlackPictureTipView::OnClickButton(engine::Ref<engine::Node> button) {
  if (button == okBtn || button == closeBtn) Hide(true);
}

void Panel_BlackPictureTipView::OnAfterHide(const Game::UI::UIWindowContextData&) {
  // Emptied before the call for the same reason as in the notification tip: the callback may open
  // this window anew.
  std::function<void()> run = std::move(onCloseHandle);
  onCloseHandle = nullptr;
  if (run) run();
}

void Panel_BlackPictureTipView::Bind(engine::Fields& fields) {
  fields("content", content)("closeBtn", closeBtn)("okBtn", okBtn);
}

}  // namespace Tessary::UI
