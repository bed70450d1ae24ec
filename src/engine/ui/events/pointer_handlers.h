#pragma once

namespace engine {

struct PointerEventData;

// The interfaces through which components take pointer events. The event system sends each event to the nearest
// object, at or above the one under the pointer, that has an active component implementing it.

class IPointerEnterHandler {
 public:
  virtual ~IPointerEnterHandler() = default;
  virtual void OnPointerEnter(PointerEventData& event) = 0;
};

class IPointerExitHandler {
 public:
  virtual ~IPointerExitHandler() = default;
  virtual void OnPointerExit(PointerEventData& event) = 0;
};

class IPointerDownHandler {
 public:
  virtual ~IPointerDownHandler() = default;
  virtual void OnPointerDown(PointerEventData& event) = 0;
};

/// Sent to the object that took the press, wherever the pointer is now.
class IPointerUpHandler {
 public:
  virtual ~IPointerUpHandler() = default;
  virtual void OnPointerUp(PointerEventData& event) = 0;
};

/// Sent after the release when the pointer went up over the object that took the press and no other object took
/// the drag.
class IPointerClickHandler {
 public:
  virtual ~IPointerClickHandler() = default;
  virtual void OnPointerClick(PointerEventData& event) = 0;
};

/// Sent at the press to the object that would take a drag, before any drag begins.
class IInitializePotentialDragHandler {
 public:
  virtual ~IInitializePotentialDragHandler() = default;
  virtual void OnInitializePotentialDrag(PointerEventData& event) = 0;
};

class IBeginDragHandler {
 public:
  virtual ~IBeginDragHandler() = default;
  virtual void OnBeginDrag(PointerEventData& event) = 0;
};

/// The object that takes drags: a press goes on to the nearest one as its drag once it moves past the threshold.
class IDragHandler {
 public:
  virtual ~IDragHandler() = default;
  virtual void OnDrag(PointerEventData& event) = 0;
};

class IEndDragHandler {
 public:
  virtual ~IEndDragHandler() = default;
  virtual void OnEndDrag(PointerEventData& event) = 0;
};

/// The wheel over the object.
class IScrollHandler {
 public:
  virtual ~IScrollHandler() = default;
  virtual void OnScroll(PointerEventData& event) = 0;
};

/// A press held still for `EventSystem::kLongPressSeconds`, once per press.
class ILongPressHandler {
 public:
  virtual ~ILongPressHandler() = default;
  virtual void OnLongPress(PointerEventData& event) = 0;
};

/// A component whose pointer handlers take part only while it says so, as a label takes presses only while its
/// text has links: otherwise the events go on up to whatever handles them above it.
class IPointerHandlerSwitch {
 public:
  virtual ~IPointerHandlerSwitch() = default;
  virtual bool TakesPointerEvents() = 0;
};

/// The object becomes, or stops being, the event system's selected object (a text field that takes the keyboard).
class ISelectHandler {
 public:
  virtual ~ISelectHandler() = default;
  virtual void OnSelect(PointerEventData& event) = 0;
};

class IDeselectHandler {
 public:
  virtual ~IDeselectHandler() = default;
  virtual void OnDeselect(PointerEventData& event) = 0;
};

}  // namespace engine
