#pragma once

#include <functional>

#include <glm/vec2.hpp>

#include "engine/core/input.h"
#include "engine/core/object.h"
#include "engine/scene/component.h"

namespace CFrameWork {

/// One moment of a tracked touch, in screen points.
struct TouchInfo {
  glm::vec2 currentPoint{0, 0};
  glm::vec2 previousPoint{0, 0};
  bool isFirstPoint = false;
  glm::vec2 firstPoint{0, 0};
  /// Not the first point, and moved since the previous one.
  bool isMoved = false;

  TouchInfo() = default;
  TouchInfo(glm::vec2 current, glm::vec2 previous, bool first, glm::vec2 first_point);
};

/// Follows one finger at a time and reports its begin, every frame it stays, and its end. A touch that begins over
/// the UI is ignored when `ignoredOnUI` is set; a second finger is never followed.
class TouchDetector : public engine::Component {
 public:
  using TouchDelegate = std::function<void(const TouchInfo&)>;

  TouchDelegate onTouchBegin;
  TouchDelegate onTouchStay;
  TouchDelegate onTouchEnd;

  /// The shared detector, or empty before `CreateMain`.
  static engine::Ref<TouchDetector> main() { return _main; }
  /// Makes the shared detector on a persistent node "[TouchDetector]" when there is none.
  static void CreateMain();

  /// Ends the tracked touch as if the finger had lifted.
  void ForceEndTouch();
  /// The tracked touch now; false and an empty record when none is tracked.
  bool GetTouchInfo(TouchInfo& info) const;
  void SetBeginData(glm::vec2 point);
  void SetMoveData(glm::vec2 point);
  void ResetData() { m_CurrentPos = {0, 0}; }
  static bool IsTouchBegan(const engine::Touch& touch) { return touch.phase == engine::TouchPhase::Began; }
  static bool IsTouchAvailable(const engine::Touch& touch) { return touch.phase != engine::TouchPhase::Ended; }
  static bool IsScreenPointInUI(int fingerId);
  /// False only when touches over the UI are ignored and this finger is over it.
  bool IsScreenPointInTouchRange(int fingerId) const;

  bool ignoredOnUI = true;

  void Bind(engine::Fields& fields) override;
  void Update() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void UpdateTouch();
  void EndTouch();

  static inline engine::Ref<TouchDetector> _main;

  bool m_HasTouched = false;
  engine::Touch m_currentTouch;
  bool m_IsFirstPos = true;
  glm::vec2 m_FirstPos{0, 0};
  glm::vec2 m_PreviousPos{0, 0};
  glm::vec2 m_CurrentPos{0, 0};
  bool m_IsInCallingEnd = false;
};

}  // namespace CFrameWork
