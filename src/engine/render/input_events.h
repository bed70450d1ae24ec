#pragma once

#include <vector>

#include "engine/render/window.h"

union SDL_Event;

namespace engine {

/// Hands one of the window's input events to `Input`: the mouse (as one finger), real touches, the wheel, keys,
/// typed text and the focus. Mouse events that the system makes up from touches are dropped, so that one finger
/// never counts twice.
void FeedInputEvent(const SDL_Event& event, const Window& window);

/// The window's own events since the last call, with every input event handed to `Input` on the way.
std::vector<WindowEvent> PollEventsIntoInput(Window& window);

}  // namespace engine
