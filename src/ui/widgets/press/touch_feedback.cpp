/*
 * Turns pointer events and polled input into tab feedback, double taps, press reports and drag or
 * click callbacks. DoubleClick drives the MenuItemTween on its own node and compares its tab with
 * the current one, which all tabs share through UIResponse. UIPointDownChecker and
 * PlayerTouchListener read the input state each frame instead of waiting for events on their node.
 * PlayerTouchListener keeps a gesture's start and latest position between frames and reports them
 * in the root canvas's local space where it can.
 */
#include "ui/widgets/press/touch_feedback.h"

#include <glm/geometric.hpp>

#include "common/events/payloads/ui_response_args.h"
#include "common/events/ui_response.h"
#include "engine/core/input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/rect_utility.h"
#include "framework/windows/ui_manager.h"
#include "ui/widgets/press/menu_item_tween.h"

namespace Tessary::UI {

ENGINE_COMPONENT(DoubleClick);
ENGINE_COMPONENT(UIPointDownChecker);
ENGINE_COMPONENT(QVPointDownListener);
ENGINE_COMPONENT(PlayerTouchListener);

// ---- DoubleClick --------------------------------------------------------------------------------------------------

void DoubleClick::Start() {
  orginalLocalScale = GetNode().LocalScale();
  // Without that component there is no press feedback, but taps are still counted.
  itemTween = GetNode().GetComponent<MenuItemTween>();
}

void DoubleClick::OnPointerDown(engine::PointerEventData&) {
  orginalLocalScale = GetNode().LocalScale();
  m_timer = 0;
  m_pointerUp = true;
}

void DoubleClick::Update() {
  // The second flag makes the feedback start once per press, not on each frame of it.
  if (!m_pointerUp || isAmplifyPlaying) return;
  m_timer += engine::Time::DeltaTime();
  if (MenuItemTween* tween = itemTween.Get()) {
    isAmplifyPlaying = true;
    // The callback may run after this object is gone, so it holds a reference it can test, not a
    // bare this.
    const engine::Ref<DoubleClick> self(this);
    tween->ClickFeedBackTween([self] {
      if (self) self->OnFeedbackDone();
    });
  }
}

void DoubleClick::ResetFeedback() {
  isAmplifyPlaying = false;
  // Passing nullptr also discards the press callback if it is still waiting, which is why the flag
  // is cleared here and not left to that callback.
  if (MenuItemTween* tween = itemTween.Get()) tween->ResetFeedBackTween(nullptr);
}

void DoubleClick::OnPointerExit(engine::PointerEventData&) {
  if (!m_pointerUp) return;
  m_pointerUp = false;
  ResetFeedback();
}

void DoubleClick::OnPointerUp(engine::PointerEventData&) {
  m_pointerUp = false;
  ResetFeedback();
  const double now = engine::Time::RealtimeSinceStartup();
  // Two things must hold for a count of 2: the tab was already current before the previous tap,
  // and that tap was recent. If tab B is tapped quickly three times while A is current and
  // remembered, the counts are 0, 1 and 2.
  clickCount = lastMenuType == menuType ? 1 : 0;
  if (now - lastClickTime < kDoubleTapSeconds) ++clickCount;
  if (clickCount == 2) {
    clickCount = 1;
    engine::LogInfo("双击------------");
    if (UIResponse::onBottomMenuDoubleClick.HasHandlers()) {
      auto args = std::make_shared<BottomMenuDoubleClickArgs>();
      args->menuType = menuType;
      UIResponse::onBottomMenuDoubleClick(args);
    }
  }
  lastClickTime = now;
  // Must come before the next line, because it keeps the tab that was current before this tap.
  lastMenuType = UIResponse::bottomMainMenuType;
  UIResponse::bottomMainMenuType = menuType;
}

void DoubleClick::Bind(engine::Fields& fields) { fields("menu_type", menuType); }

// ---- Detectors ----------------------------------------------------------------------------------------------------

void UIPointDownChecker::Update() {
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (touch.phase != engine::TouchPhase::Began) continue;
    m_screenPos = touch.position;
    // Presses outside the node are reported too, with false. Only the first touch that began in
    // this frame is looked at.
    if (onPointDownHandle) onPointDownHandle(engine::RectContainsScreenPoint(GetNode(), m_screenPos));
    return;
  }
}

void QVPointDownListener::OnPointerDown(engine::PointerEventData&) { m_actionPointDown(); }

// ---- PlayerTouchListener ------------------------------------------------------------------------------------------

void PlayerTouchListener::OnInit() {
  if (auto manager = Game::UI::UIManager::InstanceNotAutoCreate()) m_canvasV2 = manager->GetCanvasActiveSize();
}

void PlayerTouchListener::ClearListener() {
  m_onDragBegin.Clear();
  m_onDraging.Clear();
  m_onDragEnd.Clear();
  m_onClick.Clear();
}

void PlayerTouchListener::Update() {
  bool pointed = false;
  glm::vec2 screen(0);
  // The mouse button goes first; otherwise exactly one finger counts, so a second finger ends the
  // gesture like a release.
  if (engine::Input::MouseButtonHeld(engine::MouseButton::Left)) {
    pointed = true;
    screen = engine::Input::MousePosition();
  } else if (engine::Input::TouchCount() == 1) {
    pointed = true;
    screen = engine::Input::GetTouch(0).position;
  }
  if (!pointed) {
    if (!m_haveTouch) return;
    // A release brings no position of its own, so the handlers get the last recorded one. The
    // flags are reset before they run.
    m_haveTouch = false;
    if (m_beginDrag) {
      m_beginDrag = false;
      m_onDragEnd(m_recordV2, m_recordV2 - m_startV2);
    } else {
      m_onClick(m_recordV2);
    }
    return;
  }
  auto manager = Game::UI::UIManager::InstanceNotAutoCreate();
  engine::Ref<engine::Canvas> canvas = manager ? manager->RootCanvas() : engine::Ref<engine::Canvas>();
  glm::vec2 position = screen;
  if (canvas) {
    // Without a canvas, or when the conversion fails, the raw screen position is used.
    if (auto local = engine::ScreenPointToLocalPoint(canvas->GetNode(), screen)) position = *local;
  }
  if (!m_haveTouch) {
    m_haveTouch = true;
    m_startV2 = position;
    m_recordV2 = position;
  }
  if (m_beginDrag) {
    // Passes the step since the last frame, the position and the whole way. Starting at x 100,
    // with 130 last and 138 now, the step is 8 and the whole way 38.
    m_onDraging(position - m_recordV2, position, position - m_startV2);
  } else if (glm::distance(position, m_startV2) >= kDragStartDistance) {
    // Stays set until release, so a drag that returns to its start does not become a click. This
    // frame reports only the beginning; steps follow from the next one.
    m_beginDrag = true;
    m_onDragBegin(position - m_startV2, position);
  }
  // Updated last, since the step above needs the previous frame's position.
  m_recordV2 = position;
}

}  // namespace Tessary::UI
