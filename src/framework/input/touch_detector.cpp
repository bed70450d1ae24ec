#include "framework/input/touch_detector.h"

#include "engine/scene/fields.h"
#include "engine/scene/node.h"
#include "engine/ui/events/event_system.h"

namespace CFrameWork {

ENGINE_COMPONENT(TouchDetector);

namespace {

float SquaredDistance(glm::vec2 a, glm::vec2 b) {
  const glm::vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

TouchInfo::TouchInfo(glm::vec2 current, glm::vec2 previous, bool first, glm::vec2 first_point)
    : currentPoint(current),
      previousPoint(previous),
      isFirstPoint(first),
      firstPoint(first_point),
      isMoved(!first && SquaredDistance(current, previous) > 0.001f) {}

void TouchDetector::CreateMain() {
  if (_main) return;
  engine::Ref<engine::Node> node = engine::Node::Create("[TouchDetector]");
  _main = node->AddComponent<TouchDetector>();
  engine::Scenes::KeepAcrossLoads(*node);
}

void TouchDetector::Bind(engine::Fields& fields) { fields("ignored_on_ui", ignoredOnUI); }

bool TouchDetector::IsScreenPointInUI(int fingerId) { return engine::EventSystem::IsPointerOverUI(fingerId); }

bool TouchDetector::IsScreenPointInTouchRange(int fingerId) const {
  return !(ignoredOnUI && IsScreenPointInUI(fingerId));
}

void TouchDetector::EndTouch() {
  if (!m_HasTouched || m_IsInCallingEnd) return;
  if (onTouchEnd) {
    m_IsInCallingEnd = true;
    onTouchEnd(TouchInfo(m_CurrentPos, m_PreviousPos, m_IsFirstPos, m_FirstPos));
    m_IsInCallingEnd = false;
  }
  m_HasTouched = false;
  m_CurrentPos = {0, 0};
}

void TouchDetector::ForceEndTouch() { EndTouch(); }

void TouchDetector::UpdateTouch() {
  if (m_HasTouched) {
    const engine::Touch* found = engine::Input::FindTouch(m_currentTouch.finger_id);
    if (!found || found->phase == engine::TouchPhase::Ended) {
      EndTouch();
    } else {
      m_currentTouch = *found;
      m_IsFirstPos = false;
      m_PreviousPos = m_CurrentPos;
      m_CurrentPos = found->position;
      return;
    }
  }
  for (const engine::Touch& touch : engine::Input::Touches()) {
    if (!IsTouchBegan(touch) || !IsScreenPointInTouchRange(touch.finger_id)) continue;
    m_currentTouch = touch;
    m_HasTouched = true;
    m_IsFirstPos = true;
    m_FirstPos = m_PreviousPos = m_CurrentPos = touch.position;
    return;
  }
}

void TouchDetector::Update() {
  UpdateTouch();
  if (!m_HasTouched || (!onTouchBegin && !onTouchStay)) return;
  const TouchInfo info(m_CurrentPos, m_PreviousPos, m_IsFirstPos, m_FirstPos);
  if (m_IsFirstPos) {
    if (onTouchBegin) onTouchBegin(info);
  } else if (onTouchStay) {
    onTouchStay(info);
  }
}

bool TouchDetector::GetTouchInfo(TouchInfo& info) const {
  if (!m_HasTouched) {
    info = TouchInfo();
    return false;
  }
  info = TouchInfo(m_CurrentPos, m_PreviousPos, m_IsFirstPos, m_FirstPos);
  return true;
}

void TouchDetector::SetBeginData(glm::vec2 point) { m_FirstPos = m_PreviousPos = m_CurrentPos = point; }

void TouchDetector::SetMoveData(glm::vec2 point) {
  m_PreviousPos = m_CurrentPos;
  m_CurrentPos = point;
}

void TouchDetector::OnDisable() {
  m_HasTouched = false;
  m_CurrentPos = {0, 0};
}

void TouchDetector::OnDestroy() {
  onTouchBegin = nullptr;
  onTouchStay = nullptr;
  onTouchEnd = nullptr;
}

}  // namespace CFrameWork
