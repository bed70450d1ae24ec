#pragma once

#include <functional>

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Node;
}

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

/// The account deletion page: what the player loses, and the button that deletes the cloud account and the
/// pictures on this device after a confirmation. It cannot be closed while the deletion runs.
class Panel_AccountLogoutTip final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Account/Panel_AccountLogoutTip");

  void HideView() { Hide(); }
  bool IsDeleting() const { return logoutIng; }
  /// Asks the account store to delete the account; a second request while one runs does nothing.
  void DoLogout();

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAndroidBackDown() override { OnCloseBtnClick(); }

 private:
  void OnCloseBtnClick();
  void OnLogoutBtnClick();
  void OnLogoutFinish(bool success);
  static void ShowLogoutResultTip(bool success);

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Node> topPanel;
  engine::Ref<engine::Node> desPanel;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<Game::UI::ScaleButton> logoutBtn;
  engine::Ref<engine::Node> loadingPanel;
  bool logoutIng = false;
};

/// The last question before the account is deleted; OK runs the action it was given.
class Panel_LogoutConfirmTip final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Account/Panel_LogoutConfirmTip");

  static void ShowView(std::function<void()> delHandle);

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickBgMask() override { Cancel(); }
  void OnAndroidBackDown() override { Cancel(); }

 private:
  void Cancel();
  void OnOkClick();

  engine::Ref<engine::Node> content;
  engine::Ref<Game::UI::ScaleButton> btn2_ok;
  engine::Ref<Game::UI::ScaleButton> btn2_no;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  std::function<void()> delBtnHandle;
};

}  // namespace Tessary::UI
