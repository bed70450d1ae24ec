/*
 * Declares three independent popups that share the PopupWindow life cycle and hold no state in
 * common. They differ in how they may be left: the first ignores the back key, the second treats
 * it as its close button, and the third closes on it directly. Only the guide keeps something
 * beyond its own life, a stored flag that its static methods read and write without a window.
 */
#pragma once

#include "engine/core/object.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Label;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class UISkeletonPlayer;

/// Invites the player to the app's page on the social network.
class Panel_FacebookTip final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_Facebook/Panel_FacebookTip");

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  /// The tip closes by its own buttons alone.
  void OnAndroidBackDown() override {}
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  void OnGoClick();

  engine::Ref<engine::Node> panel;
  engine::Ref<Game::UI::ScaleButton> btn_go;
  engine::Ref<Game::UI::ScaleButton> btn_close;
};

/// Explains the setting that hides finished pictures, and offers to open it.
class Panel_HidePictureGuide final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_HidePictureGuide/Panel_HidePictureGuide");

  // The name under which the flag is stored. Changing it would make players who have seen the
  // guide count as new.
  static constexpr const char* HasShownHideColoredGuideKey = "HasShownHideColoredGuide";

  static bool HasShownHideColoredGuide();
  static void SetShownHideColoredGuide();
  // Hides without the lock check and without the report that the buttons make.
  void HideView() { Hide(); }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnAfterShow(const Game::UI::UIWindowContextData& showData) override;
  void OnBeforeHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  // Goes through the close button's handler, so the back key obeys the lock and is reported as a
  // close.
  void OnAndroidBackDown() override { OnCloseClick(); }
  engine::Ref<engine::Node> PopupPanel() const override { return panel; }

 private:
  void OnCloseClick();
  void OnNotNowClick();
  void OnHideNowClick();

  // Its height is adjusted to the text in OnInit.
  engine::Ref<engine::Node> panel;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
  engine::Ref<Game::UI::ScaleButton> hideNowBtn;
  engine::Ref<Game::UI::ScaleButton> notNowBtn;
  engine::Ref<engine::Label> content;
  // May be empty; it is checked before each use.
  engine::Ref<UISkeletonPlayer> skeletonPlayer;
};

/// A plain notice of what is new in this version.
class Panel_NewVersionFunctionDesView final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Panel_NewVersionFunctionDesView/Panel_NewVersionFunctionDesView");

  void CloseWindow() { Hide(); }

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnAndroidBackDown() override { CloseWindow(); }
  // Here content is the popup's node, whereas in the guide the field of that name is the text
  // label.
  engine::Ref<engine::Node> PopupPanel() const override { return content; }

 private:
  engine::Ref<engine::Node> content;
  engine::Ref<Game::UI::ScaleButton> btn;
  engine::Ref<Game::UI::ScaleButton> closeBtn;
};

}  // namespace Tessary::UI
