/*
 * Queues raw mouse, touch, key, text, focus and pinch events and turns them, once a frame, into a
 * state that the query functions read. The `Feed` functions only append to the queue. `NewFrame`
 * clears last frame's changes, hands events in order to a `FrameBuilder` until one must wait,
 * steps the simulated pinch and picks the primary touch. A waiting event holds back those behind
 * it, so order is kept across frames. Everything lives in one `State` without a lock, so these
 * calls must not overlap on different threads.
 */
#include "engine/core/input.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <deque>
#include <optional>
#include <unordered_map>
#include <vector>

#include <glm/common.hpp>

#include "engine/core/screen.h"

namespace engine {
namespace {

constexpr int kMouseFinger = 0;
constexpr size_t kButtonCount = 3;
// `Other` has to stay the last key: a key declared after it would index past the end of the array.
constexpr size_t kKeyCount = static_cast<size_t>(Key::Other) + 1;

struct RawEvent {
  enum class Kind { MouseMove, MouseButton, Wheel, TouchDown, TouchMove, TouchUp, Key, Text, Focus, Pinch };
  Kind kind;
  glm::vec2 point{0, 0};
  glm::vec2 steps{0, 0};
  int64_t device_finger = 0;
  MouseButton button = MouseButton::Left;
  Key key = Key::Other;
  bool down = false;
  std::string text;
  float factor = 1;
  int frames = 1;
};

// Something that may change once a frame: a finger, a mouse button or a key.
struct Switch {
  bool held = false;
  bool down = false;
  bool up = false;
  bool Changed() const { return down || up; }
  void NewFrame() { down = up = false; }
};

// A two-finger gesture played over frames. At `step` 0 the fingers go down, from 1 to `frames`
// they move, and beyond that they lift. With 6 frames it takes 8 in all: one down, six moving, one
// up.
struct Pinch {
  int fingers[2] = {-1, -1};
  glm::vec2 center{0, 0};
  float span_from = Input::kPinchStartSpan;
  float span_to = Input::kPinchStartSpan;
  float span = Input::kPinchStartSpan;
  int frames = 1;
  int step = 0;  // 0: the fingers go down in the next frame.
};

struct State {
  std::vector<Touch> touches;
  std::deque<RawEvent> queue;
  std::unordered_map<int64_t, int> device_fingers;
  std::array<Switch, kButtonCount> buttons;
  std::array<Switch, kKeyCount> keys;
  bool mouse_present = false;
  glm::vec2 mouse{0, 0};
  glm::vec2 wheel{0, 0};
  std::string text;
  int primary = -1;
  std::optional<Pinch> pinch;
};

State& S() {
  static State state;
  return state;
}

glm::vec2 ClampToScreen(glm::vec2 point) { return glm::clamp(point, glm::vec2(0), Screen::Size()); }

Touch* Find(int finger_id) {
  for (Touch& touch : S().touches) {
    if (touch.finger_id == finger_id) return &touch;
  }
  return nullptr;
}

// A touch that began or ended in this frame takes no other change until the next one.
bool TouchSettled(int finger_id) {
  const Touch* touch = Find(finger_id);
  return !touch || (touch->phase != TouchPhase::Began && touch->phase != TouchPhase::Ended);
}

// A touch that ended in this frame is still listed, so its id stays taken until the next one. With
// ids 1 and 3 listed, the answer is 2.
int FreeFingerId() {
  for (int id = kMouseFinger + 1;; ++id) {
    if (!Find(id)) return id;
  }
}

bool IsPinchFinger(int finger_id) {
  const auto& pinch = S().pinch;
  return pinch && (pinch->fingers[0] == finger_id || pinch->fingers[1] == finger_id);
}

void BeginTouch(int finger_id, glm::vec2 point) { S().touches.push_back(Touch{finger_id, TouchPhase::Began, point}); }

// `frame_start` is where an older touch stood when the frame began, so several moves add up: from
// x 10 to 15 and then to 20 gives a delta of 10, and going back to 10 gives 0 and `Stationary`. A
// touch in phase `Began` keeps that phase, so a move never hides its start.
void MoveTouch(Touch& touch, glm::vec2 point, glm::vec2 frame_start) {
  if (touch.phase == TouchPhase::Ended) return;
  touch.position = point;
  touch.delta = point - frame_start;
  if (touch.phase != TouchPhase::Began)
    touch.phase = touch.delta == glm::vec2(0) ? TouchPhase::Stationary : TouchPhase::Moved;
}

void EndTouch(Touch& touch, bool canceled) {
  touch.phase = TouchPhase::Ended;
  touch.canceled = canceled;
}

class FrameBuilder {
 public:
  // Must run after the ended touches are erased and before the first event: a freed id can be
  // reused in this frame and would otherwise inherit the old finger's start.
  FrameBuilder() {
    for (const Touch& touch : S().touches) starts_[touch.finger_id] = touch.position;
  }

  // Applies one event, or answers false when it must wait for the next frame.
  bool Apply(const RawEvent& event) {
    State& s = S();
    switch (event.kind) {
      case RawEvent::Kind::MouseMove:
        MoveMouse(event.point);
        return true;
      case RawEvent::Kind::MouseButton:
        return PressButton(event.button, event.down, event.point);
      case RawEvent::Kind::Wheel:
        MoveMouse(event.point);
        s.wheel += event.steps;
        return true;
      case RawEvent::Kind::TouchDown:
        return TouchDown(event.device_finger, ClampToScreen(event.point));
      case RawEvent::Kind::TouchMove:
        if (auto it = s.device_fingers.find(event.device_finger); it != s.device_fingers.end()) {
          if (Touch* touch = Find(it->second)) MoveTouch(*touch, ClampToScreen(event.point), Start(it->second));
        }
        return true;
      case RawEvent::Kind::TouchUp:
        return TouchUp(event.device_finger, ClampToScreen(event.point));
      case RawEvent::Kind::Key:
        return PressKey(event.key, event.down);
      case RawEvent::Kind::Text:
        s.text += event.text;
        return true;
      case RawEvent::Kind::Focus:
        return event.down || LoseFocus();
      case RawEvent::Kind::Pinch:
        return StartPinch(event.point, event.factor, event.frames);
    }
    return true;
  }

  void StepPinch() {
    State& s = S();
    if (!s.pinch) return;
    Pinch& pinch = *s.pinch;
    if (pinch.step == 0) {
      for (int& finger : pinch.fingers) {
        // Each finger begins before the next id is asked for; otherwise both would get the same
        // free id. Their positions come from `PlacePinch` just below.
        finger = FreeFingerId();
        BeginTouch(finger, {});
      }
      PlacePinch(pinch);
      pinch.step = 1;
      return;
    }
    if (pinch.step <= pinch.frames) {
      const float t = static_cast<float>(pinch.step) / static_cast<float>(pinch.frames);
      // Geometric, so each frame scales the span by the same ratio: from 200 to 400 in 6 frames,
      // step 3 gives 200 * 2^0.5, about 283, and step 6 gives 400.
      pinch.span = pinch.span_from * std::pow(pinch.span_to / pinch.span_from, t);
      PlacePinch(pinch);
      ++pinch.step;
      return;
    }
    for (int finger : pinch.fingers) {
      if (Touch* touch = Find(finger); touch && touch->phase != TouchPhase::Began) EndTouch(*touch, false);
    }
    s.pinch.reset();
  }

 private:
  // A touch begun in this frame has no stored start, so its current position serves. The finger
  // must be listed, as the fallback reads it unchecked.
  glm::vec2 Start(int finger_id) {
    auto it = starts_.find(finger_id);
    return it != starts_.end() ? it->second : Find(finger_id)->position;
  }

  void PlacePinch(const Pinch& pinch) {
    const glm::vec2 half(pinch.span / 2, 0);
    const glm::vec2 points[2] = {pinch.center - half, pinch.center + half};
    for (int i = 0; i < 2; ++i) {
      if (Touch* touch = Find(pinch.fingers[i])) {
        if (touch->phase == TouchPhase::Began) {
          touch->position = points[i];
        } else {
          MoveTouch(*touch, points[i], Start(pinch.fingers[i]));
        }
      }
    }
  }

  void MoveMouse(glm::vec2 point) {
    State& s = S();
    s.mouse_present = true;
    s.mouse = ClampToScreen(point);
    if (Touch* touch = Find(kMouseFinger)) MoveTouch(*touch, s.mouse, Start(kMouseFinger));
  }

  bool PressButton(MouseButton button, bool down, glm::vec2 point) {
    State& s = S();
    Switch& state = s.buttons[static_cast<size_t>(button)];
    // A repeated press, or the release of a button that is not held, for instance because a focus
    // loss released it: only the position counts.
    if (state.held == down) {
      MoveMouse(point);
      return true;
    }
    const bool left = button == MouseButton::Left;
    // Nothing has been changed yet, so the same event can be applied again next frame. A press and
    // a release fed together thus show as down in one frame and up in the next.
    if (state.Changed() || (left && !TouchSettled(kMouseFinger))) return false;
    MoveMouse(point);
    state.held = down;
    (down ? state.down : state.up) = true;
    if (left) {
      if (down) {
        BeginTouch(kMouseFinger, s.mouse);
      } else if (Touch* touch = Find(kMouseFinger)) {
        EndTouch(*touch, false);
      }
    }
    return true;
  }

  bool TouchDown(int64_t device_finger, glm::vec2 point) {
    State& s = S();
    if (auto it = s.device_fingers.find(device_finger); it != s.device_fingers.end()) {
      // Its previous touch still shows its end (wait), or this is a second down without an up (ignored).
      if (const Touch* touch = Find(it->second)) return touch->phase != TouchPhase::Ended;
      s.device_fingers.erase(it);
    }
    const int finger = FreeFingerId();
    s.device_fingers[device_finger] = finger;
    BeginTouch(finger, point);
    return true;
  }

  // An up for an unknown or already ended finger is used up without effect. A touch that began in
  // this frame makes it wait, so a quick tap shows `Began` in one frame and `Ended` in the next.
  bool TouchUp(int64_t device_finger, glm::vec2 point) {
    State& s = S();
    auto it = s.device_fingers.find(device_finger);
    if (it == s.device_fingers.end()) return true;
    Touch* touch = Find(it->second);
    if (!touch || touch->phase == TouchPhase::Ended) return true;
    if (touch->phase == TouchPhase::Began) return false;
    // The last move comes before the end because `MoveTouch` ignores an ended touch.
    MoveTouch(*touch, point, Start(it->second));
    EndTouch(*touch, false);
    return true;
  }

  bool PressKey(Key key, bool down) {
    Switch& state = S().keys[static_cast<size_t>(key)];
    // `Other` is exempt since it is never left held: each of its events, repeats included, counts
    // as a fresh change.
    if (state.held == down && key != Key::Other) return true;  // A repeat.
    if (state.Changed()) return false;
    state.held = down;
    (down ? state.down : state.up) = true;
    if (key == Key::Other) state.held = false;  // Many keys share it; none of them is held for long.
    return true;
  }

  // The first three loops only look for something pressed or begun in this frame, and wait if they
  // find it; the rest release everything. Checking before changing keeps the release whole, in a
  // single frame.
  bool LoseFocus() {
    State& s = S();
    for (const Switch& state : s.buttons) {
      if (state.held && state.Changed()) return false;
    }
    for (const Switch& state : s.keys) {
      if (state.held && state.Changed()) return false;
    }
    for (const Touch& touch : s.touches) {
      if (touch.phase == TouchPhase::Began) return false;
    }
    for (Switch& state : s.buttons) {
      if (state.held) state = Switch{false, false, true};
    }
    for (Switch& state : s.keys) {
      if (state.held) state = Switch{false, false, true};
    }
    for (Touch& touch : s.touches) {
      // A touch that had already lifted in this frame keeps its normal end and is not marked as
      // canceled.
      if (touch.phase != TouchPhase::Ended) EndTouch(touch, true);
    }
    s.pinch.reset();
    return true;
  }

  // A factor that is zero, negative or NaN counts as 1, and there is at least one frame, so
  // `StepPinch` never divides by zero frames.
  bool StartPinch(glm::vec2 center, float factor, int frames) {
    State& s = S();
    factor = factor > 0 ? factor : 1;
    frames = std::max(frames, 1);
    if (s.pinch && s.pinch->step > 0 && s.pinch->step <= s.pinch->frames) {
      Pinch& pinch = *s.pinch;
      pinch.center = center;
      // Carries on from the present span while the new factor multiplies the old target: a spread
      // from 200 to 400 caught at 283 and asked for 2 again now runs from 283 to 800.
      pinch.span_from = pinch.span;
      pinch.span_to *= factor;
      pinch.frames = frames;
      pinch.step = 1;
      return true;
    }
    if (s.pinch) return false;  // Its fingers go up in this frame: the next pinch starts afresh after them.
    Pinch pinch;
    pinch.center = center;
    pinch.span_to = Input::kPinchStartSpan * factor;
    pinch.frames = frames;
    s.pinch = pinch;
    return true;
  }

  std::unordered_map<int, glm::vec2> starts_;
};

void QueueTouch(RawEvent::Kind kind, int64_t device_finger, glm::vec2 point) {
  RawEvent event{kind, point};
  event.device_finger = device_finger;
  S().queue.push_back(event);
}

}  // namespace

int Input::TouchCount() { return static_cast<int>(S().touches.size()); }
const Touch& Input::GetTouch(int index) { return S().touches.at(static_cast<size_t>(index)); }
// The view holds until the next `NewFrame` or `Reset`, which change the vector.
std::span<const Touch> Input::Touches() { return S().touches; }
const Touch* Input::FindTouch(int finger_id) { return Find(finger_id); }

bool Input::AnyFingerDown() {
  return std::any_of(S().touches.begin(), S().touches.end(),
                     [](const Touch& touch) { return touch.phase != TouchPhase::Ended; });
}

bool Input::AnyTouchBegan() {
  return std::any_of(S().touches.begin(), S().touches.end(),
                     [](const Touch& touch) { return touch.phase == TouchPhase::Began; });
}

bool Input::PrimaryDown() {
  const Touch* touch = Find(S().primary);
  return touch && touch->phase == TouchPhase::Began;
}

bool Input::PrimaryHeld() {
  const Touch* touch = Find(S().primary);
  return touch && touch->phase != TouchPhase::Ended;
}

bool Input::PrimaryUp() {
  const Touch* touch = Find(S().primary);
  return touch && touch->phase == TouchPhase::Ended;
}

glm::vec2 Input::PrimaryPosition() {
  const Touch* touch = Find(S().primary);
  return touch ? touch->position : S().mouse;
}

int Input::PrimaryFingerId() { return Find(S().primary) ? S().primary : -1; }

bool Input::MousePresent() { return S().mouse_present; }
glm::vec2 Input::MousePosition() { return S().mouse; }
bool Input::MouseButtonDown(MouseButton button) { return S().buttons[static_cast<size_t>(button)].down; }
bool Input::MouseButtonHeld(MouseButton button) { return S().buttons[static_cast<size_t>(button)].held; }
bool Input::MouseButtonUp(MouseButton button) { return S().buttons[static_cast<size_t>(button)].up; }
glm::vec2 Input::WheelDelta() { return S().wheel; }

bool Input::KeyDown(Key key) { return S().keys[static_cast<size_t>(key)].down; }
bool Input::KeyHeld(Key key) { return S().keys[static_cast<size_t>(key)].held; }
bool Input::KeyUp(Key key) { return S().keys[static_cast<size_t>(key)].up; }

bool Input::AnyKeyDown() {
  const auto down = [](const Switch& state) { return state.down; };
  return std::any_of(S().keys.begin(), S().keys.end(), down) ||
         std::any_of(S().buttons.begin(), S().buttons.end(), down);
}

bool Input::BackKeyDown() { return KeyDown(Key::Escape); }
const std::string& Input::InputString() { return S().text; }

void Input::FeedMouseMove(glm::vec2 point) { S().queue.push_back({RawEvent::Kind::MouseMove, point}); }

void Input::FeedMouseButton(MouseButton button, bool down, glm::vec2 point) {
  RawEvent event{RawEvent::Kind::MouseButton, point};
  event.button = button;
  event.down = down;
  S().queue.push_back(event);
}

void Input::FeedWheel(glm::vec2 point, glm::vec2 steps) {
  RawEvent event{RawEvent::Kind::Wheel, point};
  event.steps = steps;
  S().queue.push_back(event);
}

void Input::FeedTouchDown(int64_t device_finger, glm::vec2 point) {
  QueueTouch(RawEvent::Kind::TouchDown, device_finger, point);
}

void Input::FeedTouchMove(int64_t device_finger, glm::vec2 point) {
  QueueTouch(RawEvent::Kind::TouchMove, device_finger, point);
}

void Input::FeedTouchUp(int64_t device_finger, glm::vec2 point) {
  QueueTouch(RawEvent::Kind::TouchUp, device_finger, point);
}

void Input::FeedKey(Key key, bool down) {
  RawEvent event{RawEvent::Kind::Key};
  event.key = key;
  event.down = down;
  S().queue.push_back(event);
}

void Input::FeedText(std::string_view utf8) {
  RawEvent event{RawEvent::Kind::Text};
  event.text = utf8;
  S().queue.push_back(event);
}

void Input::FeedFocus(bool focused) {
  RawEvent event{RawEvent::Kind::Focus};
  event.down = focused;
  S().queue.push_back(event);
}

void Input::FeedPinch(glm::vec2 center, float factor, int frames) {
  RawEvent event{RawEvent::Kind::Pinch, center};
  event.factor = factor;
  event.frames = frames;
  S().queue.push_back(event);
}

// The order matters: ended touches go first, then the device mappings and the primary that pointed
// at them, since both are checked with `Find`. The primary thus survives the frame of its end,
// where `PrimaryUp` reads it.
void Input::NewFrame() {
  State& s = S();
  // What ended last frame goes; the rest stands still until an event moves it.
  std::erase_if(s.touches, [](const Touch& touch) { return touch.phase == TouchPhase::Ended; });
  std::erase_if(s.device_fingers, [](const auto& entry) { return !Find(entry.second); });
  if (!Find(s.primary)) s.primary = -1;
  for (Touch& touch : s.touches) {
    touch.phase = TouchPhase::Stationary;
    touch.delta = {0, 0};
  }
  for (Switch& state : s.buttons) state.NewFrame();
  for (Switch& state : s.keys) state.NewFrame();
  s.wheel = {0, 0};
  s.text.clear();

  FrameBuilder frame;
  while (!s.queue.empty() && frame.Apply(s.queue.front())) s.queue.pop_front();
  frame.StepPinch();

  // Only a touch that begins in this frame can become primary, so a second finger already resting
  // on the screen does not take over when the first lifts. Pinch fingers are left out, so a
  // simulated pinch never acts as the pointer.
  if (s.primary < 0) {
    for (const Touch& touch : s.touches) {
      if (touch.phase == TouchPhase::Began && !IsPinchFinger(touch.finger_id)) {
        s.primary = touch.finger_id;
        break;
      }
    }
  }
}

void Input::Reset() { S() = State{}; }

// Scales by the tighter side and flips y. With a 1000 by 500 screen in a 1000 by 1000 window, the
// scale is 1 and the bars are 250 high, so window point (0, 250) becomes (0, 500), the screen's
// top-left corner.
glm::vec2 Input::WindowToScreen(glm::vec2 window_point, glm::vec2 window_size) {
  const glm::vec2 screen = Screen::Size();
  // A window without area would make the scale zero or negative and the division below
  // meaningless.
  if (window_size.x <= 0 || window_size.y <= 0) return {0, 0};
  const float scale = std::min(window_size.x / screen.x, window_size.y / screen.y);
  const glm::vec2 offset = (window_size - screen * scale) * 0.5f;
  const glm::vec2 point = (window_point - offset) / scale;
  return {point.x, screen.y - point.y};
}

}  // namespace engine
