/*
 * Turns SDL events into calls on `Input`, with pointer positions converted from window to screen
 * coordinates. `PollEventsIntoInput` has the window pass its events to `FeedInputEvent`, where the
 * event's type picks the call, and types without a case are dropped. Mouse events that SDL makes
 * up from touches are skipped, so that a finger does not arrive twice.
 */
#include "engine/render/input_events.h"

#include <SDL.h>

#include "engine/core/input.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Works on keycodes, which follow the keyboard layout rather than the key's place. Android's back
// button counts as Escape, and keys without a case share `Other`, so they cannot be told apart.
Key KeyOf(SDL_Keycode code) {
  switch (code) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
      return Key::Escape;
    case SDLK_BACKSPACE:
      return Key::Backspace;
    case SDLK_DELETE:
      return Key::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return Key::Return;
    case SDLK_TAB:
      return Key::Tab;
    case SDLK_LEFT:
      return Key::Left;
    case SDLK_RIGHT:
      return Key::Right;
    case SDLK_UP:
      return Key::Up;
    case SDLK_DOWN:
      return Key::Down;
    case SDLK_HOME:
      return Key::Home;
    case SDLK_END:
      return Key::End;
    case SDLK_a:
      return Key::A;
    case SDLK_d:
      return Key::D;
    default:
      return Key::Other;
  }
}

MouseButton ButtonOf(uint8_t button) {
  switch (button) {
    case SDL_BUTTON_RIGHT:
      return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
      return MouseButton::Middle;
    // Side buttons and the like land here too and act as the left button.
    default:
      return MouseButton::Left;
  }
}

glm::vec2 FingerPoint(const SDL_TouchFingerEvent& finger, const Window& window) {
  int width = 0, height = 0;
  SDL_GetWindowSize(window.Native(), &width, &height);
  return window.WindowToScreen({finger.x * static_cast<float>(width), finger.y * static_cast<float>(height)});
}

}  // namespace

void FeedInputEvent(const SDL_Event& event, const Window& window) {
  switch (event.type) {
    case SDL_MOUSEMOTION:
      if (event.motion.which == SDL_TOUCH_MOUSEID) return;
      Input::FeedMouseMove(
          window.WindowToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)}));
      return;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.which == SDL_TOUCH_MOUSEID) return;
      Input::FeedMouseButton(
          ButtonOf(event.button.button), event.type == SDL_MOUSEBUTTONDOWN,
          window.WindowToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)}));
      return;
    case SDL_MOUSEWHEEL: {
      if (event.wheel.which == SDL_TOUCH_MOUSEID) return;
      // The pointer's place is taken from the mouse state, as only the scroll amounts are read
      // from the event.
      int x = 0, y = 0;
      SDL_GetMouseState(&x, &y);
      // With a flipped direction SDL reports the amounts with opposite signs, so they are turned
      // back: 1.5 becomes -1.5.
      const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.f : 1.f;
      Input::FeedWheel(window.WindowToScreen({static_cast<float>(x), static_cast<float>(y)}),
                       {flip * event.wheel.preciseX, flip * event.wheel.preciseY});
      return;
    }
    case SDL_FINGERDOWN:
      // The finger's id goes along with down, move and up, so that several touches at once can be
      // followed separately.
      Input::FeedTouchDown(static_cast<int64_t>(event.tfinger.fingerId), FingerPoint(event.tfinger, window));
      return;
    case SDL_FINGERMOTION:
      Input::FeedTouchMove(static_cast<int64_t>(event.tfinger.fingerId), FingerPoint(event.tfinger, window));
      return;
    case SDL_FINGERUP:
      Input::FeedTouchUp(static_cast<int64_t>(event.tfinger.fingerId), FingerPoint(event.tfinger, window));
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // Repeats of a held key are dropped, so holding it feeds one press and one release. Typed
      // text still repeats, as it comes through `SDL_TEXTINPUT`.
      if (event.key.repeat) return;
      Input::FeedKey(KeyOf(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      return;
    case SDL_TEXTINPUT:
      Input::FeedText(event.text.text);
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) Input::FeedFocus(false);
      if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) Input::FeedFocus(true);
      return;
    default:
      return;
  }
}

// The handler holds `window` by reference, so it must not be kept beyond this call.
std::vector<WindowEvent> PollEventsIntoInput(Window& window) {
  return window.PollEvents([&window](const SDL_Event& event) { FeedInputEvent(event, window); });
}

}  // namespace engine
