#pragma once

#include "engine/ui/widgets/scroll_rect.h"

namespace Tessary::UI {

class DragDirectionEvent;

/// A scroll rectangle whose drags go either to itself, as usual, or to an arbiter that picks which of two nested
/// lists a drag moves.
class CustomDragScollRect : public engine::ScrollRect {
 public:
  void SetDDE(engine::Ref<DragDirectionEvent> arbiter) { m_myDragDirectionEvent = arbiter; }
  void SetNormal() { m_isNormalScrollRect = true; }

  void OnBeginDrag(engine::PointerEventData& event) override;
  void OnDrag(engine::PointerEventData& event) override;
  void OnEndDrag(engine::PointerEventData& event) override;
  /// What the arbiter calls on the list it chose.
  void OnBeginDrag_Custom(engine::PointerEventData& event) { engine::ScrollRect::OnBeginDrag(event); }
  void OnDrag_Custom(engine::PointerEventData& event) { engine::ScrollRect::OnDrag(event); }
  void OnEndDrag_Custom(engine::PointerEventData& event) { engine::ScrollRect::OnEndDrag(event); }

  void Bind(engine::Fields& fields) override;

 private:
  bool m_isNormalScrollRect = false;
  engine::Ref<DragDirectionEvent> m_myDragDirectionEvent;
};

/// Given a horizontal and a vertical list, one inside the other, sends each drag to the one whose direction its
/// first movement follows: along the current list's axis to it, across it to the target list.
class DragDirectionEvent : public engine::Component {
 public:
  /// The drag's direction at its start; only its axis counts.
  enum class Direction { Left = 0, Up = 1, Right = 2, Down = 3 };

  /// Becomes the router of both lists.
  void Init();
  void OnReceiveBeginDrag(engine::PointerEventData& event);
  void OnReceiveDrag(engine::PointerEventData& event);
  void OnReceiveEndDrag(engine::PointerEventData& event);

  void Awake() override;
  void Bind(engine::Fields& fields) override;

  engine::Ref<CustomDragScollRect> m_currentScrollRect;
  engine::Ref<CustomDragScollRect> m_targetScrollRect;

 private:
  CustomDragScollRect* Chosen() const;

  bool m_ishorizontalScrollRect = false;
  glm::vec2 m_beginPos{0, 0};
  Direction m_currentDirection = Direction::Left;
};

}  // namespace Tessary::UI
