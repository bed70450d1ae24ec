#pragma once

#include "framework/windows/base_window.h"
#include "framework/windows/popup_window.h"
#include "framework/windows/ui_res_path.h"

namespace engine {
class Node;
}

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

/// Tells the player that a picture could not be loaded; OK, the back key or a tap beside it closes it.
class Panel_loadFaild final : public Game::UI::PopupWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Loading/Panel_loadFaild");
  Panel_loadFaild() : PopupWindow(Game::UI::UIWindowType::Popup2) {}

  void Bind(engine::Fields& fields) override;

 protected:
  void OnClickButton(engine::Ref<engine::Node> button) override;
  void OnClickBgMask() override { Hide(); }
  engine::Ref<engine::Node> PopupPanel() const override { return bg; }

 private:
  engine::Ref<engine::Node> bg;
  engine::Ref<Game::UI::ScaleButton> OkBtn;
};

/// A modal wait over the screen while a picture or video is made ready to share or save: an optional spinner and
/// notice, a close button after a delay, and an optional close by itself.
class Panel_LoadingMask final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Loading/Panel_LoadingMask");

  static void ShowView(bool showLoading, bool showTxt, float closeBtnInterval, float closeViewInterval);
  static void HideView();

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;
  void OnClickButton(engine::Ref<engine::Node> button) override;

 private:
  void Apply(bool showLoading, bool showTxt, float closeBtnInterval, float closeViewInterval);
  engine::Routine ShowCloseButtonLater(float seconds);
  engine::Routine CloseLater(float seconds);

  engine::Ref<engine::Node> panel;
  engine::Ref<engine::Node> rect_card;
  engine::Ref<engine::Node> rect_loading;
  engine::Ref<engine::Node> rect_notice;
  // Where the close button sits: in the card's corner, or alone when there is no card.
  engine::Ref<engine::Node> rect_closeCorner;
  engine::Ref<engine::Node> rect_closeAlone;
  engine::Ref<engine::Node> btn_close;
  engine::RoutineHandle m_closeBtnRoutine;
  engine::RoutineHandle m_closeViewRoutine;
};

/// A top-most cover that closes by itself after a while, running its action just before.
class Panel_BackToGameLoading final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Loading/Panel_BackToGameLoading");

  static constexpr const char* kCloseViewIntervalKey = "closeViewInterval";
  static constexpr const char* kActionOnCloseKey = "actionOnClose";
  static constexpr float kDefaultInterval = 0.5f;

  static void ShowView(Game::UI::Action actionOnClose, float closeViewInterval);

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  // The routine needs the window active, so it starts once the window shows.
  void OnShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAfterHide(const Game::UI::UIWindowContextData& hideData) override;

 private:
  engine::Routine CloseLater(float seconds);

  Game::UI::Action actionOnClose;
  engine::RoutineHandle m_closeRoutine;
};

/// A plain pop-up whose content is its layout.
class Panel_InitView final : public Game::UI::BaseWindow {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Loading/Panel_InitView");

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
};

}  // namespace Tessary::UI
