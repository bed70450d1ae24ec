#pragma once

#include <functional>
#include <string>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "framework/windows/window_listener.h"

namespace engine {
class Button;
class CanvasGroup;
class Label;
class Node;
}  // namespace engine

namespace Tessary::UI {

/// The on and off looks of a settings row.
class SettingItemSwitch : public engine::Component {
 public:
  void SetStatus(bool status);
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> enablePanel;
  engine::Ref<engine::Node> disablePanel;
};

/// The settings page's tip bubble: it points at what it explains, keeps itself on screen, and hides itself three
/// seconds after it was last shown, or when the player taps anywhere.
class SettingTipComp : public engine::Component {
 public:
  static constexpr float kStaySeconds = 3;

  void Init();
  void ShowTip(glm::vec3 pos);
  void HideTip();
  void StartAutoHide();
  void StopAutoHide();
  bool IsShown() const;

  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Button> BgBtn;
  engine::Ref<engine::Node> tipPos;
  engine::Ref<engine::Label> tip;
  engine::Ref<engine::Node> frame;

 private:
  engine::Routine HideLater();

  engine::RoutineHandle hideCoroutine;
};

/// A window listener of the help screens: a tool tip's text and picture, and a count that changes with a sign
/// that rises or sinks and fades.
class HelpTool : public Game::UI::WindowListener {
 public:
  void SetTipText(const std::string& text);
  void SetTipTextActive(bool active);
  void SetTipImageActive(bool active);
  void PlayEffect(int oldValue, int newValue, std::function<void()> onFinish);

  void OnWindowInit() override;
  void OnWindowBeforeShow(const Game::UI::UIWindowContextData& showData) override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> icon;
  engine::Ref<engine::Node> btn;
  engine::Ref<engine::Label> tipText;
  engine::Ref<engine::Node> tipImage;
  engine::Ref<engine::Node> aniTextGo;
  engine::Ref<engine::Label> signText;
  engine::Ref<engine::Label> numText;

 private:
  engine::Ref<engine::CanvasGroup> _aniTextGo_canvasGroup;
  std::function<void()> m_effectFinish;
};

/// The base of stacks whose total height layouts ask for.
class QVLayoutVertical : public engine::Component {
 public:
  virtual float GetTotalVertical() { return 0; }
};

/// A vertical stack of rectangles and nested stacks with a gap between them and padding around.
class QVLayout : public QVLayoutVertical {
 public:
  struct QVPadding {
    float up = 0;
    float down = 0;
    float left = 0;
    float right = 0;
  };

  float GetTotalVertical() override;
  void Bind(engine::Fields& fields) override;

  bool m_isVertical = true;
  std::vector<engine::Ref<engine::Node>> m_rectList;
  std::vector<engine::Ref<QVLayoutVertical>> m_iRectList;
  float m_verticalSpace = 0;
  QVPadding m_padding;
};

/// A text's height in a stack: its preferred height. No layout places it yet: it waits for a self-sizing stack that
/// holds a text.
class QVLayoutVertical_Text : public QVLayoutVertical {
 public:
  float GetTotalVertical() override;

 private:
  bool m_haveInit = false;
  engine::Ref<engine::Label> m_text;
};

/// Keeps its object on another's position, after every frame's updates. No layout places it yet: it waits for a dialog
/// that keeps one object on another's place.
class dialogPos : public engine::Component {
 public:
  void LateUpdate() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<engine::Node> dialogPosRootGo;
};

/// Scales its rectangle by the canvas's width over the design width, at creation.
class QVAutoAdapte : public engine::Component {
 public:
  void Awake() override;
};

/// One number set in a layout.
class QVParamsSaver : public engine::Component {
 public:
  void Bind(engine::Fields& fields) override;

  float m_param0 = 0;
};

}  // namespace Tessary::UI
