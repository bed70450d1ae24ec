#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/event.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

class Node;

/// Turns the polled touches, the mouse and the wheel into pointer events for the UI, once a frame after
/// `Input::NewFrame`. Every touch is a pointer with its finger id (the mouse is 0, and without a button it still
/// hovers). A press goes to the nearest down handler at or above the front graphic under it; movement past the drag
/// threshold hands the press to the nearest drag handler, which cancels the click of a different pressed object; a
/// release sends up to the pressed object and a click when it went up over it. The wheel scrolls the nearest scroll
/// handler under the mouse; over no UI at all it pinches, through `Input::FeedPinch`, whatever lies behind.
class EventSystem {
 public:
  /// Runs the frame's pointers. The frame's input phase calls it.
  static void Process();

  /// Every UI graphic under the point, front first.
  static std::vector<RaycastResult> RaycastAll(glm::vec2 screen_point);

  /// Whether the pointer with this id (a finger id; the mouse is 0) is over a graphic that catches touches.
  static bool IsPointerOverUI(int pointer_id);
  /// The same for the primary pointer, or the hovering mouse when nothing is pressed.
  static bool IsPointerOverUI();
  /// The pointer's event record as the last frame left it, or null.
  static const PointerEventData* Pointer(int pointer_id);

  /// The object that takes the keyboard, such as a text field, or empty. Setting it sends deselect and select.
  static Ref<Node> Selected();
  static void SetSelected(Ref<Node> node);

  /// Screen points that a press must move before it becomes a drag.
  static float DragThreshold();
  static void SetDragThreshold(float points);

  /// Forgets every pointer and the selection, for tests.
  static void Reset();

  /// Raised for every press, after its down event, with everything under it, front first.
  static inline Event<const PointerEventData&, const std::vector<RaycastResult>&> on_press;

  static constexpr double kLongPressSeconds = 0.4;
  static constexpr float kDefaultDragThreshold = 10;
  static constexpr float kWheelPointsPerStep = 120;  // One wheel step scrolls this many screen points.
  static constexpr float kWheelPinchPerStep = 1.1f;  // One wheel step over the picture pinches by this factor.
};

}  // namespace engine
