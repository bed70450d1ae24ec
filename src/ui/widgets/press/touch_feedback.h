#pragma once

#include <glm/vec2.hpp>

#include "common/events/ui_enums.h"
#include "engine/scene/component.h"
#include "engine/ui/events/pointer_handlers.h"
#include "framework/singleton/engine_singleton.h"
#include "ui/widgets/core/handler.h"

namespace engine {
class Node;
}

namespace Tessary::UI {

class MenuItemTween;

/// A home tab button's press feedback and its double tap: a release raises the double-tap event when the tab was
/// already current before the button's previous release and that release was less than half a second earlier.
class DoubleClick : public engine::Component,
                    public engine::IPointerDownHandler,
                    public engine::IPointerUpHandler,
                    public engine::IPointerExitHandler {
 public:
  static constexpr double kDoubleTapSeconds = 0.5;

  void OnPointerDown(engine::PointerEventData& event) override;
  void OnPointerUp(engine::PointerEventData& event) override;
  void OnPointerExit(engine::PointerEventData& event) override;
  void Start() override;
  void Update() override;
  void Bind(engine::Fields& fields) override;

  BottomMainMenuType menuType = BottomMainMenuType::Gallery;

 private:
  void ResetFeedback();
  void OnFeedbackDone() { isAmplifyPlaying = false; }

  double lastClickTime = -1e9;
  int clickCount = 0;
  BottomMainMenuType lastMenuType = BottomMainMenuType::Gallery;
  bool m_pointerUp = false;
  float m_timer = 0;
  glm::vec3 orginalLocalScale{1, 1, 1};
  engine::Ref<MenuItemTween> itemTween;
  bool isAmplifyPlaying = false;
};

/// Tells whether each new touch lands inside its rectangle or outside it, once a frame, for the first touch that
/// began in that frame.
class UIPointDownChecker : public engine::Component {
 public:
  void Update() override;

  Handler<void(bool)> onPointDownHandle;

 private:
  glm::vec2 m_screenPos{0, 0};
};

/// Calls its action when a pointer goes down on its object.
class QVPointDownListener : public engine::Component, public engine::IPointerDownHandler {
 public:
  void OnPointerDown(engine::PointerEventData& event) override;

  Handler<void()> m_actionPointDown;
};

/// Turns one finger anywhere on the screen into click and drag reports in the UI canvas's units.
class PlayerTouchListener final : public Game::EngineSingleton<PlayerTouchListener> {
 public:
  /// Drags shorter than this, in canvas units, are clicks.
  static constexpr float kDragStartDistance = 0.01f;

  void ClearListener();
  void Update() override;

  Handler<void(glm::vec2, glm::vec2)> m_onDragBegin;
  Handler<void(glm::vec2, glm::vec2, glm::vec2)> m_onDraging;
  Handler<void(glm::vec2, glm::vec2)> m_onDragEnd;
  Handler<void(glm::vec2)> m_onClick;

 private:
  friend class Game::EngineSingleton<PlayerTouchListener>;
  void OnInit() override;

  glm::vec2 m_recordV2{0, 0};
  glm::vec2 m_startV2{0, 0};
  bool m_haveTouch = false;
  bool m_beginDrag = false;
  glm::vec2 m_canvasV2{0, 0};
};

}  // namespace Tessary::UI
