#pragma once

#include <functional>
#include <string>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "common/events/ui_enums.h"
#include "framework/ui/base_ui_component.h"
#include "framework/windows/base_window.h"
#include "framework/windows/ui_res_path.h"
#include "framework/windows/window_animation.h"

namespace engine {
class CanvasGroup;
class Node;
}  // namespace engine

namespace Game::UI {
class ScaleButton;
}

namespace Tessary::UI {

class ClickLikeRoot;
class UIPointDownChecker;

/// What the two button layouts of the detail pages share: the small buttons that pop, the big ones that slide, and
/// the page's handlers. A layout owns no logic beyond which of its buttons show.
class DetailBtnBaseComp : public Game::UI::BaseUIComponent {
 public:
  using Action = std::function<void()>;
  using PositionAction = std::function<void(glm::vec3)>;
  /// After a tap, save and share wait this long before they answer again.
  static constexpr float kSaveShareInterval = 1;
  /// How far the buttons in the top corner move down on a notched phone, as the page's top bar grows.
  static constexpr float kNotchOffset = 88;

  virtual void SetData(const std::string& picName, bool isfinish, PicViewType picViewType);
  engine::Ref<engine::Node> SmallBtnPanel() const { return rect_SmallBtnPanel; }
  engine::Ref<engine::Node> BigBtnPanel() const { return rect_BigBtnPanel; }
  engine::Ref<engine::CanvasGroup> BigBtnPanelGroup() const { return canvasGroup_BigBtnPanel; }
  glm::vec2 OriginPosBigBtnPanel() const { return m_originPos_bigBtnPanel; }

  Action OnLikeAction;
  Action OnDeleteAction;
  Action OnRestartAction;
  Action OnEnterAction;
  Action OnCloseAction;
  PositionAction OnShareAction;
  PositionAction OnSaveAction;

  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void Wire(const engine::Ref<Game::UI::ScaleButton>& button, void (DetailBtnBaseComp::*handler)());
  void WireSaveShare(const engine::Ref<Game::UI::ScaleButton>& save, const engine::Ref<Game::UI::ScaleButton>& share);
  void WireLike(const engine::Ref<ClickLikeRoot>& like);
  /// Moves a button of the page's top corner out of a notch.
  static void LeaveNotch(const engine::Ref<Game::UI::ScaleButton>& button);
  void ClickLike() { Run(OnLikeAction); }
  void ClickDelete() { Run(OnDeleteAction); }
  void ClickRestart() { Run(OnRestartAction); }
  void ClickEnter() { Run(OnEnterAction); }
  void ClickClose() { Run(OnCloseAction); }
  void ClickSave();
  void ClickShare();
  static void Run(const Action& action) {
    if (action) action();
  }

  engine::Ref<engine::Node> rect_SmallBtnPanel;
  engine::Ref<engine::Node> rect_BigBtnPanel;
  engine::Ref<engine::CanvasGroup> canvasGroup_BigBtnPanel;
  glm::vec2 m_originPos_bigBtnPanel{0, 0};
  std::string m_picName;
  bool m_isFinish = false;
  PicViewType m_picViewType = PicViewType::Gallery;

 private:
  engine::Ref<Game::UI::ScaleButton> m_saveButton;
  engine::Ref<Game::UI::ScaleButton> m_shareButton;
};

/// The older layout: every action is its own button.
class DetailBtnOldComp final : public DetailBtnBaseComp {
 public:
  void SetData(const std::string& picName, bool isfinish, PicViewType picViewType) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnAfterShow() override;
  void OnAfterHide() override;

 private:
  engine::Ref<ClickLikeRoot> likeRoot;
  engine::Ref<Game::UI::ScaleButton> btn_delete;
  engine::Ref<Game::UI::ScaleButton> btn_restart;
  engine::Ref<Game::UI::ScaleButton> btn_save;
  engine::Ref<Game::UI::ScaleButton> btn_enter;
  engine::Ref<Game::UI::ScaleButton> btn_share;
  engine::Ref<Game::UI::ScaleButton> btn_close;
};

/// The newer layout: the main actions as buttons, restart and delete behind a "more" button.
class DetailBtnNewComp final : public DetailBtnBaseComp {
 public:
  void SetData(const std::string& picName, bool isfinish, PicViewType picViewType) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInit() override;
  void OnAfterShow() override;
  void OnAfterHide() override;

 private:
  void ClickMore();

  engine::Ref<Game::UI::ScaleButton> btn_save;
  engine::Ref<Game::UI::ScaleButton> btn_share;
  engine::Ref<ClickLikeRoot> likeRoot;
  engine::Ref<Game::UI::ScaleButton> btn_enter;
  engine::Ref<Game::UI::ScaleButton> btn_close;
  engine::Ref<Game::UI::ScaleButton> btn_top_close;
  engine::Ref<Game::UI::ScaleButton> btn_more;
};

/// The small pop-up beside the "more" button with restart and, from my works, delete.
class Panel_MoreBtnTipView final : public Game::UI::BaseWindow, public Game::UI::IWindowAnimation {
 public:
  UI_RES_PATH("UI/Prefabs/Paint/Detail/Panel_MoreBtnTipView");

  static constexpr const char* kWorldPosKey = "worldPos";
  static constexpr const char* kReplayKey = "replay";
  static constexpr const char* kDeleteKey = "delete";

  static void ShowView(glm::vec3 worldPos, Game::UI::Action replayAction, Game::UI::Action deleteAction);

  void EnterAnimation(const Game::UI::UIWindowContextData& showData, Game::UI::Action onComplete) override;
  void ExitAnimation(const Game::UI::UIWindowContextData& hideData, Game::UI::Action onComplete) override;
  void Bind(engine::Fields& fields) override;

 protected:
  void OnInitProperty(Game::UI::UIWindowProperty& property) override;
  void OnInitEnd() override;
  void OnBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void OnAndroidBackDown() override { CloseTip(); }
  void OnClickBgMask() override { CloseTip(); }

 private:
  void OnReplay();
  void OnDelete();
  void OnPointDown(bool inside);
  void CloseTip();

  engine::Ref<engine::Node> panel;
  engine::Ref<Game::UI::ScaleButton> btn_replay;
  engine::Ref<Game::UI::ScaleButton> btn_delete;
  engine::Ref<UIPointDownChecker> pointDownChecker;
  Game::UI::Action btnReplayHandler;
  Game::UI::Action btnDeleteHandler;
};

}  // namespace Tessary::UI
