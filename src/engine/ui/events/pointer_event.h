#pragma once

#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/object.h"

namespace engine {

class Node;
class Graphic;

/// One UI graphic under a screen point.
struct RaycastResult {
  Ref<Node> node;
  Ref<Graphic> graphic;
  int sorting_order = 0;
  /// Draw order among the graphics that the hit test visited: larger is drawn later, in front.
  int depth = 0;
  glm::vec3 world_position{0, 0, 0};
  glm::vec2 screen_position{0, 0};

  /// Whether it names a live object.
  bool IsValid() const;
};

/// What the event system knows of one pointer, handed to every pointer handler. Handlers may change it, and may
/// send it on to other objects. Positions are screen points: pixels from the bottom-left corner, y up.
struct PointerEventData {
  /// The finger id; the mouse is 0.
  int pointer_id = 0;
  glm::vec2 position{0, 0};
  /// Movement since the previous frame.
  glm::vec2 delta{0, 0};
  glm::vec2 press_position{0, 0};
  /// The wheel's movement in screen points: y > 0 asks to see more of what lies above.
  glm::vec2 scroll_delta{0, 0};
  /// Real seconds since start-up when the press began.
  double press_time = 0;

  /// A release over the pressed object will click it. A drag that another object takes clears it.
  bool eligible_for_click = false;
  bool dragging = false;
  /// A drag begins only past the event system's threshold. Widgets that follow the finger at once clear it.
  bool use_drag_threshold = true;

  /// The front object under the pointer.
  Ref<Node> pointer_enter;
  /// The object that took the press (a down or click handler), and the front object that was pressed.
  Ref<Node> pointer_press;
  Ref<Node> raw_pointer_press;
  /// The object that takes this press's drag.
  Ref<Node> pointer_drag;
  /// The objects that the pointer is over and have been told so.
  std::vector<Ref<Node>> hovered;

  RaycastResult current_raycast;
  RaycastResult press_raycast;

  bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
};

}  // namespace engine
