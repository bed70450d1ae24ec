/*
 * Keeps one record per pointer between frames and turns changes in it into handler calls. Process
 * runs the touches first, then the hovering mouse, then the wheel, and at last drops the records
 * that nothing used in this frame. For a touch, Locate refreshes position and hit, after which
 * Press, Drag, LongPress and Release move the record through its states. The records, the
 * selection and the drag threshold live in one static State. Handlers get the record itself and
 * may change it, so the order of writes and sends matters throughout.
 */
#include "engine/ui/events/event_system.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <glm/geometric.hpp>

#include "engine/core/input.h"
#include "engine/core/time.h"
#include "engine/scene/node.h"
#include "engine/scene/tree_version.h"
#include "engine/ui/events/event_dispatch.h"
#include "engine/ui/events/pointer_handlers.h"
#include "engine/ui/events/ui_raycaster.h"

namespace engine {

namespace detail {
void LogPointerHandlerFailure(const Component& component, const std::exception* failure) {
  LogException("{} on '{}' failed in a pointer event: {}", component.ClassName(), component.GetNode().Path(),
               failure ? failure->what() : "unknown exception");
}
}  // namespace detail

namespace {

constexpr int kMousePointer = 0;

struct PointerState {
  PointerEventData data;
  Ref<Node> long_press_target;
  // True unless a press found a long-press handler, so LongPress has nothing to time otherwise.
  bool long_press_done = true;
  bool seen = false;        // Had a touch or a hovering mouse in this frame.
  // Zero means not located yet; Process tests for it before reusing a hit.
  uint64_t located_at = 0;  // The tree version that `data.current_raycast` was found in.
};

struct State {
  std::map<int, PointerState> pointers;
  Ref<Node> selected;
  float drag_threshold = EventSystem::kDefaultDragThreshold;
};

State& S() {
  static State state;
  return state;
}

void Select(Ref<Node> node, PointerEventData& data) {
  State& s = S();
  if (node == s.selected) return;
  const Ref<Node> old = s.selected;
  // Stored before either event goes out, so a handler that asks for the selection already sees the
  // new one.
  s.selected = node;
  SendPointerEvent(old, data, &IDeselectHandler::OnDeselect);
  SendPointerEvent(node, data, &ISelectHandler::OnSelect);
}

// Tells what the pointer left that it is gone and what it came over that it is there, up to the nearest ancestor
// that both share, which sees no change.
void HandleEnterExit(PointerEventData& data, const Ref<Node>& target) {
  if (!target || !data.pointer_enter) {
    // Moved into a local first, since exit handlers receive `data` and could change its list
    // during the loop.
    const std::vector<Ref<Node>> hovered = std::move(data.hovered);
    data.hovered.clear();
    for (const Ref<Node>& node : hovered) SendPointerEvent(node, data, &IPointerExitHandler::OnPointerExit);
    data.pointer_enter.Reset();
    if (!target) return;
  } else if (data.pointer_enter == target) {
    return;
  }
  Node* old = data.pointer_enter.Get();
  Node* fresh = target.Get();
  Node* common = nullptr;
  // Moving from A/B to A/C finds A as the common ancestor: B is told of the exit, C of the enter,
  // and A hears nothing. With no old node there is no common one, and the whole chain up to the
  // root is entered.
  for (Node* at = old; at && !common; at = at->ParentPtr()) {
    if (fresh->IsChildOf(*at)) common = at;
  }
  // Both lists are complete before the first event, because a handler may move or destroy nodes
  // and so change the parent links walked here.
  std::vector<Ref<Node>> exits, enters;
  for (Node* at = old; at && at != common; at = at->ParentPtr()) exits.emplace_back(at);
  for (Node* at = fresh; at && at != common; at = at->ParentPtr()) enters.emplace_back(at);
  data.pointer_enter = target;
  for (const Ref<Node>& node : exits) {
    SendPointerEvent(node, data, &IPointerExitHandler::OnPointerExit);
    std::erase(data.hovered, node);
  }
  for (const Ref<Node>& node : enters) {
    SendPointerEvent(node, data, &IPointerEnterHandler::OnPointerEnter);
    data.hovered.push_back(node);
  }
}

bool PastThreshold(const PointerEventData& data) {
  const float threshold = S().drag_threshold;
  const glm::vec2 moved = data.position - data.press_position;
  // Compares squares to spare the root: a move of (6, 8) gives 100, which just reaches a threshold
  // of 10.
  return glm::dot(moved, moved) >= threshold * threshold;
}

void Press(PointerState& pointer, const Ref<Node>& current, const std::vector<RaycastResult>& hits) {
  PointerEventData& data = pointer.data;
  data.eligible_for_click = true;
  data.delta = {0, 0};
  data.dragging = false;
  data.use_drag_threshold = true;
  data.press_position = data.position;
  data.press_time = Time::RealtimeSinceStartup();
  data.press_raycast = data.current_raycast;

  // A press on anything but the selected object, or what it lies in, takes the selection away.
  if (FindPointerHandler<ISelectHandler>(current) != S().selected) Select({}, data);
  HandleEnterExit(data, current);

  Ref<Node> pressed = SendPointerEventUpwards(current, data, &IPointerDownHandler::OnPointerDown);
  // Without a down handler the nearest click handler takes the press, so that Release has an
  // object to compare with the one under the pointer.
  if (!pressed) pressed = FindPointerHandler<IPointerClickHandler>(current);
  data.pointer_press = pressed;
  data.raw_pointer_press = current;
  data.pointer_drag = FindPointerHandler<IDragHandler>(current);
  if (data.pointer_drag) {
    // Sent after `use_drag_threshold` was set back to true and before Drag first reads it, so a
    // handler can clear the flag here for this press.
    SendPointerEvent(data.pointer_drag, data, &IInitializePotentialDragHandler::OnInitializePotentialDrag);
  }
  pointer.long_press_target = FindPointerHandler<ILongPressHandler>(current);
  pointer.long_press_done = !pointer.long_press_target;
  EventSystem::on_press.Raise(data, hits);
}

void Drag(PointerEventData& data) {
  if (!data.IsPointerMoving() || !data.pointer_drag) return;
  if (!data.dragging && (!data.use_drag_threshold || PastThreshold(data))) {
    SendPointerEvent(data.pointer_drag, data, &IBeginDragHandler::OnBeginDrag);
    // Set after the begin event, so OnBeginDrag still sees `dragging` as false.
    data.dragging = true;
  }
  if (!data.dragging) return;
  // True again on later frames of such a drag, but by then `pointer_press` is empty and sending to
  // an empty target does nothing.
  if (data.pointer_press != data.pointer_drag) {
    // Another object took the drag: the pressed one lets go and will not be clicked.
    SendPointerEvent(data.pointer_press, data, &IPointerUpHandler::OnPointerUp);
    data.eligible_for_click = false;
    data.pointer_press.Reset();
    data.raw_pointer_press.Reset();
  }
  SendPointerEvent(data.pointer_drag, data, &IDragHandler::OnDrag);
}

void LongPress(PointerState& pointer) {
  PointerEventData& data = pointer.data;
  if (pointer.long_press_done) return;
  // Movement past the threshold ends the wait for good, even if the finger comes back; so does a
  // drag.
  if (data.dragging || PastThreshold(data)) {
    pointer.long_press_done = true;
  } else if (Time::RealtimeSinceStartup() - data.press_time >= EventSystem::kLongPressSeconds) {
    // Marked before the send, so one press gives at most one long press. The click on release
    // stays possible unless the handler clears `eligible_for_click`.
    pointer.long_press_done = true;
    SendPointerEvent(pointer.long_press_target, data, &ILongPressHandler::OnLongPress);
  }
}

void Release(PointerState& pointer, const Ref<Node>& current, const Touch& touch) {
  PointerEventData& data = pointer.data;
  // The last movement is delivered before the up event; it may still start a drag that clears the
  // click.
  Drag(data);
  SendPointerEvent(data.pointer_press, data, &IPointerUpHandler::OnPointerUp);
  // A click needs the pressed object to be the nearest click handler under the release point too.
  // A canceled touch gets its up event but no click.
  if (data.pointer_press && data.eligible_for_click && !touch.canceled &&
      data.pointer_press == FindPointerHandler<IPointerClickHandler>(current)) {
    SendPointerEvent(data.pointer_press, data, &IPointerClickHandler::OnPointerClick);
  }
  if (data.pointer_drag && data.dragging) SendPointerEvent(data.pointer_drag, data, &IEndDragHandler::OnEndDrag);
  data.eligible_for_click = false;
  data.dragging = false;
  data.pointer_press.Reset();
  data.raw_pointer_press.Reset();
  data.pointer_drag.Reset();
  pointer.long_press_done = true;
  // A finger leaves everything as it lifts; the mouse stays where it is.
  HandleEnterExit(data, touch.finger_id == kMousePointer && Input::MousePresent() ? current : Ref<Node>());
}

// Moves the pointer's record to `position` and finds what lies under it.
std::vector<RaycastResult> Locate(PointerState& pointer, int id, glm::vec2 position, bool fresh) {
  PointerEventData& data = pointer.data;
  pointer.seen = true;
  data.pointer_id = id;
  // A new press has no movement; otherwise a record left by the hovering mouse would give it a
  // jump.
  data.delta = fresh ? glm::vec2(0) : position - data.position;
  data.position = position;
  // Read before the hit test, so a tree change during the test makes the hit count as outdated.
  pointer.located_at = TreeVersion();
  std::vector<RaycastResult> hits = RaycastUI(position);
  data.current_raycast = hits.empty() ? RaycastResult{} : hits.front();
  return hits;
}

void ProcessTouch(const Touch& touch) {
  const bool fresh = touch.phase == TouchPhase::Began;
  PointerState& pointer = S().pointers[touch.finger_id];
  const std::vector<RaycastResult> hits = Locate(pointer, touch.finger_id, touch.position, fresh);
  const Ref<Node> current = pointer.data.current_raycast.node;
  if (fresh) {
    Press(pointer, current, hits);
  } else if (touch.phase == TouchPhase::Ended) {
    Release(pointer, current, touch);
    // Release has sent the last drag and the exits, so the steps below must not run again.
    return;
  }
  HandleEnterExit(pointer.data, current);
  Drag(pointer.data);
  LongPress(pointer);
}

void ProcessWheel() {
  const glm::vec2 steps = Input::WheelDelta();
  if (steps == glm::vec2(0)) return;
  PointerState& pointer = S().pointers[kMousePointer];
  PointerEventData& data = pointer.data;
  // Locating also marks the record as seen, which keeps it through the clean-up at the end of
  // Process.
  if (!pointer.seen) Locate(pointer, kMousePointer, Input::MousePosition(), false);
  const Ref<Node> current = data.current_raycast.node;
  data.scroll_delta = steps * EventSystem::kWheelPointsPerStep;
  const Ref<Node> handler = SendPointerEventUpwards(current, data, &IScrollHandler::OnScroll);
  // The wheel's movement is valid only during the scroll event; clearing it keeps it out of later
  // events.
  data.scroll_delta = {0, 0};
  // UI without a scroll handler still swallows the wheel. Over no UI, two steps up pinch by 1.1^2
  // = 1.21 and one step down by about 0.91.
  if (!handler && !current && steps.y != 0) {
    Input::FeedPinch(Input::MousePosition(), std::pow(EventSystem::kWheelPinchPerStep, steps.y));
  }
}

}  // namespace

void EventSystem::Process() {
  State& s = S();
  for (auto& entry : s.pointers) entry.second.seen = false;
  // A copy, so the loop does not depend on what handlers do to the input's own list.
  const std::vector<Touch> touches(Input::Touches().begin(), Input::Touches().end());
  for (const Touch& touch : touches) ProcessTouch(touch);
  if (Input::MousePresent() && !Input::FindTouch(kMousePointer)) {
    PointerState& pointer = s.pointers[kMousePointer];
    // A hovering mouse finds what is under it again only when it moved or the tree did (a scroll moves the tree
    // under a still mouse); otherwise what it found stands.
    const glm::vec2 position = Input::MousePosition();
    if (pointer.located_at != 0 && pointer.located_at == TreeVersion() && position == pointer.data.position &&
        pointer.data.pointer_id == kMousePointer) {
      pointer.seen = true;
      pointer.data.delta = {0, 0};
    } else {
      Locate(pointer, kMousePointer, position, false);
    }
    HandleEnterExit(pointer.data, pointer.data.current_raycast.node);
  }
  ProcessWheel();
  // A finger's record stays for the frame in which it lifted, then goes.
  std::erase_if(s.pointers, [](const auto& entry) { return !entry.second.seen; });
}

std::vector<RaycastResult> EventSystem::RaycastAll(glm::vec2 screen_point) { return RaycastUI(screen_point); }

bool EventSystem::IsPointerOverUI(int pointer_id) {
  const PointerEventData* data = Pointer(pointer_id);
  // Answers from the hit that the record holds, without a new hit test; an unknown pointer is over
  // nothing.
  return data && data->current_raycast.IsValid();
}

bool EventSystem::IsPointerOverUI() {
  const int primary = Input::PrimaryFingerId();
  return IsPointerOverUI(primary >= 0 ? primary : kMousePointer);
}

const PointerEventData* EventSystem::Pointer(int pointer_id) {
  auto it = S().pointers.find(pointer_id);
  return it != S().pointers.end() ? &it->second.data : nullptr;
}

Ref<Node> EventSystem::Selected() { return S().selected; }

void EventSystem::SetSelected(Ref<Node> node) {
  PointerEventData data;
  // No pointer caused this change, so handlers get an id that differs from the mouse's 0.
  data.pointer_id = -1;
  Select(node, data);
}

float EventSystem::DragThreshold() { return S().drag_threshold; }
// PastThreshold squares the value, so without the clamp -10 would act like 10.
void EventSystem::SetDragThreshold(float points) { S().drag_threshold = std::max(points, 0.f); }

void EventSystem::Reset() {
  // Also puts the drag threshold back to its default, and the next line drops the subscribers of
  // `on_press`.
  S() = State{};
  on_press.Clear();
}

}  // namespace engine
