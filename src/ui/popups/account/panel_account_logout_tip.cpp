/*
 * Runs the account deletion: the page asks through a confirm window, shows a loading panel while
 * DataHelper works, then announces the outcome and reports it in a message box. The confirm window
 * receives the page's DoLogout as an action in its context data and runs it on OK. logoutIng is
 * true from the start of the deletion to its result and blocks both closing and a second start.
 */
#include "ui/popups/account/panel_account_logout_tip.h"

#include "common/events/payloads/ui_bridge_args.h"
#include "common/events/ui_bridge.h"
#include "common/util/game_util.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "facades/player/data_helper.h"
#include "framework/ui/scale_button.h"
#include "framework/ui/ui_tween_helper.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/feedback/message_box.h"

namespace Tessary::UI {
namespace {

constexpr float kNotchOffset = 88;
constexpr const char* kDelHandleKey = "delHandle";

// Shared by both windows, so a change here affects the page and its confirm window alike.
void SetPopupProperty(Game::UI::UIWindowProperty& property) {
  property.windowType = Game::UI::UIWindowType::Popup;
  property.bgMaskMode = Game::UI::UIWindowBgMaskMode::Black;
}

}  // namespace

ENGINE_COMPONENT(Panel_AccountLogoutTip);
ENGINE_COMPONENT(Panel_LogoutConfirmTip);

// ---- Panel_AccountLogoutTip ---------------------------------------------------------------------------------------

void Panel_AccountLogoutTip::Bind(engine::Fields& fields) {
  fields("content", content)("topPanel", topPanel)("desPanel", desPanel)("closeBtn", closeBtn)("logoutBtn", logoutBtn)(
      "loadingPanel", loadingPanel);
}

void Panel_AccountLogoutTip::OnInitProperty(Game::UI::UIWindowProperty& property) { SetPopupProperty(property); }

void Panel_AccountLogoutTip::OnInitEnd() {
  // What the top panel gains the description loses, so their total stays the same: 200 and 1000
  // become 288 and 912. The change builds on the current sizes and must run only once per window.
  if (GameUtil::IsIPhoneX()) {
    topPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, topPanel->Size().y + kNotchOffset);
    desPanel->SetSizeWithCurrentAnchors(engine::Axis::Vertical, desPanel->Size().y - kNotchOffset);
  }
  closeBtn->on_click.Add(this, &Panel_AccountLogoutTip::OnCloseBtnClick);
  logoutBtn->on_click.Add(this, &Panel_AccountLogoutTip::OnLogoutBtnClick);
}

// OnLogoutFinish hides the page with the loading panel still on, so the next show has to switch it
// off.
void Panel_AccountLogoutTip::OnBeforeShow(const Game::UI::UIWindowContextData&) { loadingPanel->SetActive(false); }

void Panel_AccountLogoutTip::OnCloseBtnClick() {
  // The page cannot be closed by this button during a deletion; OnLogoutFinish hides it when the
  // result is in.
  if (IsLock() || logoutIng) return;
  Hide();
}

void Panel_AccountLogoutTip::OnLogoutBtnClick() {
  // The cooldown is tested first, so a click by a signed-out player goes through it too.
  if (!DataHelper::CheckAndSetClickGolalCD() || !DataHelper::IsPlayerLogined()) return;
  const engine::Ref<Panel_AccountLogoutTip> self(this);
  // Nothing is deleted yet: DoLogout runs only on the confirm window's OK, and only if this page
  // still exists.
  Panel_LogoutConfirmTip::ShowView([self] {
    if (self) self->DoLogout();
  });
}

void Panel_AccountLogoutTip::DoLogout() {
  // A second confirmation during a running deletion must not send another request.
  if (logoutIng) return;
  loadingPanel->SetActive(true);
  logoutIng = true;
  const engine::Ref<Panel_AccountLogoutTip> self(this);
  DataHelper::DeleteLoginedAccount([self](bool success) {
    if (self) {
      self->OnLogoutFinish(success);
    } else {
      // The page went with its scene; the other screens still hear the outcome.
      auto args = std::make_shared<AccountLogoutFinishArgs>();
      args->success = success;
      UIBridge::onAccountLogoutFinish(args);
      if (success) UIBridge::onAccountExit(std::make_shared<AccountExitArgs>());
    }
  });
}

// The finish event goes out for either outcome, the exit event only on success; the latter sends
// AccountInfoComponent back to its signed-out look. logoutIng is cleared first, so listeners and
// the hide that follows meet a page that is no longer busy.
void Panel_AccountLogoutTip::OnLogoutFinish(bool success) {
  logoutIng = false;
  auto args = std::make_shared<AccountLogoutFinishArgs>();
  args->success = success;
  UIBridge::onAccountLogoutFinish(args);
  if (success) UIBridge::onAccountExit(std::make_shared<AccountExitArgs>());
  Hide();
  ShowLogoutResultTip(success);
}

// The result appears in a message box because the page itself is being hidden. It has a single
// button, and a click on the background closes it as well.
void Panel_AccountLogoutTip::ShowLogoutResultTip(bool success) {
  auto content = std::make_shared<MessageBoxContent>();
  content->okBtnOnly = true;
  content->showCloseBtn = false;
  content->autoCloseWhenClickBg = true;
  content->title = DataHelper::GetLocalizationText(success ? "Account Deleted" : "Delete Failed");
  content->content =
      DataHelper::GetLocalizationText(success ? "Your account has been deleted. You're welcome back any time."
                                              : "Poor network connection, please try again later.");
  MessageBox::Show(std::move(content), true);
}

void Panel_AccountLogoutTip::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenRightToCenter(content, BgMask(), std::move(onComplete));
}

void Panel_AccountLogoutTip::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::ScreenCenterToRight(content, BgMask(), std::move(onComplete));
}

// ---- Panel_LogoutConfirmTip ---------------------------------------------------------------------------------------

void Panel_LogoutConfirmTip::ShowView(std::function<void()> delHandle) {
  // The action travels in the context data because the window may not exist yet when this is
  // called; OnBeforeShow takes it out under the same key.
  Game::UI::UIWindowContextData data;
  data.AddAction(kDelHandleKey, std::move(delHandle));
  if (engine::Ref<Game::UI::UIManager> windows = Game::UI::UIManager::Instance()) {
    windows->ShowWindow<Panel_LogoutConfirmTip>(std::move(data));
  }
}

void Panel_LogoutConfirmTip::Bind(engine::Fields& fields) {
  fields("content", content)("btn2_ok", btn2_ok)("btn2_no", btn2_no)("closeBtn", closeBtn);
}

void Panel_LogoutConfirmTip::OnInitProperty(Game::UI::UIWindowProperty& property) { SetPopupProperty(property); }

void Panel_LogoutConfirmTip::OnInit() {
  closeBtn->on_click.Add(this, &Panel_LogoutConfirmTip::Cancel);
  btn2_no->on_click.Add(this, &Panel_LogoutConfirmTip::Cancel);
  btn2_ok->on_click.Add(this, &Panel_LogoutConfirmTip::OnOkClick);
}

void Panel_LogoutConfirmTip::OnBeforeShow(const Game::UI::UIWindowContextData& showData) {
  if (showData.ContainsActionKey(kDelHandleKey)) delBtnHandle = showData.GetAction(kDelHandleKey);
}

void Panel_LogoutConfirmTip::Cancel() {
  if (!IsLock()) Hide();
}

void Panel_LogoutConfirmTip::OnOkClick() {
  if (IsLock()) return;
  // Copied before Hide because OnAfterHide clears the member; read after the hide, it could
  // already be empty. The window starts to close first, and the deletion begins after that.
  std::function<void()> handle = delBtnHandle;
  Hide();
  if (handle) handle();
}

// Drops the action, and with it whatever it captured, so a later show without one cannot run an
// old deletion.
void Panel_LogoutConfirmTip::OnAfterHide(const Game::UI::UIWindowContextData&) { delBtnHandle = nullptr; }

void Panel_LogoutConfirmTip::EnterAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  // The mask's alpha comes from a default-constructed property, which matches this window as long
  // as SetPopupProperty leaves that value alone.
  Game::UI::UITweenHelper::PopupOpen(content, BgMask(), Game::UI::UIWindowProperty().bgMaskAlpha,
                                     std::move(onComplete));
}

void Panel_LogoutConfirmTip::ExitAnimation(const Game::UI::UIWindowContextData&, Game::UI::Action onComplete) {
  Game::UI::UITweenHelper::PopupClose(content, BgMask(), std::move(onComplete));
}

}  // namespace Tessary::UI
