/*
 * Declares the expiry notice, a popup whose panel height follows its title and message. The height
 * is recomputed before each show and can also be recomputed on request.
 */
#pragma once

#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// Tells a player whose Premium has ended that it expired, and offers to subscribe again.
class Panel_SubscriptExpiredTipView final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_SubscriptExpiredTipView/Panel_SubscriptExpiredTipView");
  void OnOkClick();
  void OnCloseClick();
  // Gives outside callers the adjustment that OnBeforeShow makes, for use when a text changes
  // while the notice is up.
  void BeforeShow() { SetTxtAndAdjustContentHeigth(); }
  // Returns 0 for an empty text without measuring it, so the panel gives up that label's whole box
  // height.
  static float GetTextCurrentHeight(engine::Label& text);

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInit() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;
  // The back key counts as declining, so it does not open the store.
  void OnAndroidBackDown() override { OnCloseClick(); }

 private:
  void SetTxtAndAdjustContentHeigth();

  engine::Ref<engine::Node> content;
  engine::Ref<engine::Label> text_content;
  engine::Ref<engine::Label> text_title;
  engine::Ref<engine::Node> bgn2_root;
  engine::Ref<engine::Node> btn2_ok;
  engine::Ref<engine::Node> btn2_no;
  engine::Ref<engine::Node> btn_close;
  float orgin_content_height = 0;
};

}  // namespace Tessary::UI
