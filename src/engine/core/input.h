#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include <glm/vec2.hpp>

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended };

/// One finger on the screen in the current frame. Positions are screen points: pixels of the logical `Screen`,
/// from the bottom-left corner, y up.
struct Touch {
  int finger_id = 0;
  TouchPhase phase = TouchPhase::Began;
  glm::vec2 position{0, 0};
  /// How far it moved since the previous frame.
  glm::vec2 delta{0, 0};
  /// Ended because the window lost the focus, not because the finger lifted: nothing should count it as a tap.
  bool canceled = false;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

/// The keys that the game reads by name. Every other key arrives as `Other`, which still counts for `AnyKeyDown`.
enum class Key { Escape, Backspace, Delete, Return, Tab, Left, Right, Up, Down, Home, End, A, D, Other };

/// The polled input of the current frame: touches, the mouse, keys and typed text.
///
/// The mouse is touch 0 while its left button is held, so that code that reads only touches works with it; real
/// touches and the wheel's pinch stand-in get the lowest free ids from 1. A touch that ended stays listed, in phase
/// `Ended`, for the frame in which it ended.
///
/// Whatever delivers raw input (the desktop window, the headless driver, tests) calls the `Feed` functions between
/// frames, with window-independent values; `NewFrame` turns what was fed into the frame's state. Within one frame a
/// finger, a button or a key changes at most once, so a press and a release fed together come one frame apart and a
/// quick tap is never lost.
class Input {
 public:
  // The frame's touches, the mouse's included.
  static int TouchCount();
  static const Touch& GetTouch(int index);
  static std::span<const Touch> Touches();
  /// The touch with this finger id, or null.
  static const Touch* FindTouch(int finger_id);
  /// Whether any finger (a held left mouse button included) is on the screen, whatever lies under it.
  static bool AnyFingerDown();
  /// Whether a touch began in this frame.
  static bool AnyTouchBegan();

  // The primary pointer: the mouse's left button, or the first finger that touched an empty screen.
  static bool PrimaryDown();
  static bool PrimaryHeld();
  static bool PrimaryUp();
  /// The primary touch's position; without one, the mouse's.
  static glm::vec2 PrimaryPosition();
  /// The primary touch's finger id, or -1 when there is none.
  static int PrimaryFingerId();

  // The mouse.
  static bool MousePresent();
  /// Clamped to the screen.
  static glm::vec2 MousePosition();
  static bool MouseButtonDown(MouseButton button);
  static bool MouseButtonHeld(MouseButton button);
  static bool MouseButtonUp(MouseButton button);
  /// Wheel steps of this frame: y > 0 away from the player, x > 0 to the right.
  static glm::vec2 WheelDelta();

  // Keys.
  static bool KeyDown(Key key);
  static bool KeyHeld(Key key);
  static bool KeyUp(Key key);
  /// Any key or mouse button went down in this frame.
  static bool AnyKeyDown();
  /// The device's back key (Escape on the desktop) went down in this frame.
  static bool BackKeyDown();
  /// The text typed in this frame, UTF-8.
  static const std::string& InputString();

  // Feeding raw input. Points are screen points (see `WindowToScreen`); ids of real fingers are whatever the device
  // gives.
  static void FeedMouseMove(glm::vec2 point);
  static void FeedMouseButton(MouseButton button, bool down, glm::vec2 point);
  static void FeedWheel(glm::vec2 point, glm::vec2 steps);
  static void FeedTouchDown(int64_t device_finger, glm::vec2 point);
  static void FeedTouchMove(int64_t device_finger, glm::vec2 point);
  static void FeedTouchUp(int64_t device_finger, glm::vec2 point);
  static void FeedKey(Key key, bool down);
  static void FeedText(std::string_view utf8);
  /// Losing the focus releases every button, finger and key, as canceled.
  static void FeedFocus(bool focused);
  /// Two fingers around `center` that spread (factor > 1) or close over `frames` frames: the desktop's stand-in for
  /// a pinch. A pinch asked for while one runs carries on from where that one is.
  static void FeedPinch(glm::vec2 center, float factor, int frames = kPinchFrames);

  /// Turns what was fed since the last frame into this frame's state. The frame's input phase calls it.
  static void NewFrame();
  /// Forgets all state and everything fed, for tests.
  static void Reset();

  /// A point of a window (pixels from its top-left corner) that shows the screen letterboxed: scaled to fit and
  /// centred. Points in the bars come out beyond the screen's edges.
  static glm::vec2 WindowToScreen(glm::vec2 window_point, glm::vec2 window_size);

  static constexpr int kPinchFrames = 6;
  static constexpr float kPinchStartSpan = 200;  // Screen points between the two stand-in fingers at the start.
};

}  // namespace engine
