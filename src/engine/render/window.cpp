/*
 * Opens the single SDL window with its OpenGL ES 3 context, turns SDL's event queue into window
 * events, fits the engine's screen into the drawable pixels and paces frames. `Open` does the
 * steps that can fail before it constructs the object, and undoes them by hand if one does. The
 * constructor and destructor keep `current_window`, which limits the process to one window at a
 * time. Sizes flow from the drawable through `ScreenViewport` to `Screen`, at opening and again on
 * each size change.
 */
#include "engine/render/window.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <thread>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/screen.h"
#include "engine/render/gles.h"
#include "engine/render/gpu.h"

namespace engine {
namespace {

// Not owned: whoever holds the result of `Open` owns the window. It has no lock, so opening,
// closing and reading it belong on one thread.
Window* current_window = nullptr;

constexpr const char* kNoDisplay = "no display: set DISPLAY or WAYLAND_DISPLAY, or run headless";

/// Whether the environment names a display, or a video driver chosen by hand. Without one, SDL's probing only
/// reaches libraries that print complaints of their own.
bool DisplayNamed() {
  for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"}) {
    const char* value = std::getenv(variable);
    // A variable that is set but empty counts as absent.
    if (value && *value) return true;
  }
  return false;
}

}  // namespace

namespace detail {
void KeepDriverLoaded();  // driver_leaks.cpp
}  // namespace detail

namespace {

/// Fills both buffers with the background, so that the window is never black while the first frame is made, and
/// whichever buffer that frame's swap leaves behind is no different.
void ShowBackground(SDL_Window* window, Color color) {
  glClearColor(color.r, color.g, color.b, color.a);
  glClear(GL_COLOR_BUFFER_BIT);
  SDL_GL_SwapWindow(window);
  glClear(GL_COLOR_BUFFER_BIT);
}

// Copies SDL's message before shutting video down, since later SDL calls may replace it.
Status Failure(std::string what) {
  std::string reason = SDL_GetError();
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  return Error{what + (reason.empty() ? "" : ": " + reason)};
}

}  // namespace

Result<std::unique_ptr<Window>> Window::Open(const WindowOptions& options) {
  if (current_window) return Error{"a window is already open"};
  if (!options.headless && !DisplayNamed()) return Error{kNoDisplay};
  // SDL picks its driver while video starts, so the hint has to come first.
  if (options.headless) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return Failure("no display (SDL video did not start)").error();
  // Without a display SDL falls back to drivers that show nothing; a window nobody can see is no window.
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  if (!options.headless && (driver == "offscreen" || driver == "dummy")) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Error{kNoDisplay};
  }

  // SDL reads these when it creates the window and the context, so they have to be set before
  // both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

  // With high DPI allowed, the drawable may have more pixels than the window has units, so the two
  // sizes are not interchangeable.
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (options.headless) flags |= SDL_WINDOW_HIDDEN;
  SDL_Rect usable{};
  // A headless window stands on no desktop: its display is only as large as SDL's offscreen driver makes it up.
  const bool has_room = !options.headless && SDL_GetDisplayUsableBounds(0, &usable) == 0;
  // Zero room means unknown, and `SizeFor` then applies no limit.
  const glm::ivec2 room = has_room ? glm::ivec2(usable.w, usable.h) : glm::ivec2(0);
  const glm::ivec2 size = SizeFor(options, room);
  SDL_Window* window =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags);
  if (!window) return Failure("no window").error();
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    SDL_DestroyWindow(window);
    return Failure("no OpenGL ES 3.0 context").error();
  }
  // A context older than 3.0 does not know this query and leaves `major` at 0, which fails the
  // check as well.
  int major = 0;
  glGetIntegerv(GL_MAJOR_VERSION, &major);
  if (major < 3) {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Error{"no OpenGL ES 3.0 context: the driver gave version " + std::to_string(major)};
  }
  // Vsync where the display has it; `Present` paces the frames where it has not.
  if (!options.headless && options.frame_rate > 0) SDL_GL_SetSwapInterval(1);
  ShowBackground(window, options.background);

  detail::KeepDriverLoaded();
  // From here the destructor frees the window and context.
  auto opened = std::unique_ptr<Window>(new Window(options, window, context));
  Gpu::ContextStarted();
  opened->UpdateScreenSize();
  LogInfo("window: {} x {} on {} ({}, {})", size.x, size.y, driver,
          reinterpret_cast<const char*>(glGetString(GL_VERSION)), Gpu::DeviceName());
  return opened;
}

// Scales the shape to the wanted height, then down to fit the room; `size.x` counts only when no
// shape is given. A 9 by 16 shape with height 800 has scale 50 and gives 450 x 800. In a room of
// 1000 x 600 the height limits the scale to 600 * 0.9 / 16 = 33.75, giving 304 x 540.
glm::ivec2 Window::SizeFor(const WindowOptions& options, glm::ivec2 room) {
  if (options.shape.x <= 0 || options.shape.y <= 0 || options.size.y <= 0) return options.size;
  // The desktop's own bars and the window's frame need some of the room.
  constexpr float kRoomShare = 0.9f;
  float scale = options.size.y / options.shape.y;
  if (room.x > 0 && room.y > 0) {
    scale = std::min({scale, room.x * kRoomShare / options.shape.x, room.y * kRoomShare / options.shape.y});
  }
  return {std::max(1, static_cast<int>(std::lround(options.shape.x * scale))),
          std::max(1, static_cast<int>(std::lround(options.shape.y * scale)))};
}

Window::Window(const WindowOptions& options, SDL_Window* window, void* context)
    : options_(options), window_(window), context_(context), next_frame_(std::chrono::steady_clock::now()) {
  current_window = this;
}

Window::~Window() {
  // Told first, while the GL context still exists.
  Gpu::ContextEnded();
  SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
  SDL_DestroyWindow(window_);
  // SDL's video stays up, and with it the GL driver: unloading a driver on every window is slow and helps nobody.
  if (current_window == this) current_window = nullptr;
}

Window* Window::Current() { return current_window; }

// Drains the queue. A quit event is not passed to `other`, but window events are, even when
// translated here. Closing the last window makes SDL send both a close and a quit, so
// `CloseRequested` can appear twice.
std::vector<WindowEvent> Window::PollEvents(const std::function<void(const SDL_Event&)>& other) {
  std::vector<WindowEvent> events;
  SDL_Event event;
  while (SDL_PollEvent(&event)) {
    if (event.type == SDL_QUIT) {
      events.push_back(WindowEvent::CloseRequested);
      continue;
    }
    if (event.type == SDL_WINDOWEVENT && event.window.windowID == SDL_GetWindowID(window_)) {
      // Set for every event of this window, including those the switch ignores, such as exposure.
      shown_lost_ = true;
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE:
          events.push_back(WindowEvent::CloseRequested);
          break;
        case SDL_WINDOWEVENT_MINIMIZED:
          events.push_back(WindowEvent::Minimized);
          break;
        case SDL_WINDOWEVENT_RESTORED:
          events.push_back(WindowEvent::Restored);
          break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          // Done before returning, so that a caller handling `Resized` already finds the new size
          // in `Screen`.
          UpdateScreenSize();
          events.push_back(WindowEvent::Resized);
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          events.push_back(WindowEvent::FocusLost);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          events.push_back(WindowEvent::FocusGained);
          break;
        default:
          break;
      }
    }
    if (other) other(event);
  }
  return events;
}

bool Window::Minimized() const { return (SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED) != 0; }

glm::ivec2 Window::DrawableSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(window_, &width, &height);
  return {width, height};
}

// The largest centred rectangle with the screen's shape. A 900 x 1600 screen in a 1000 x 800
// drawable has scale 0.5, so it takes 450 x 800 at (275, 0). With an empty size on either side it
// falls back to the whole drawable.
IntRect Window::ScreenViewport() const {
  const glm::ivec2 drawable = DrawableSize();
  const glm::vec2 screen = Screen::Size();
  if (drawable.x <= 0 || drawable.y <= 0 || screen.x <= 0 || screen.y <= 0) return {0, 0, drawable.x, drawable.y};
  const float scale = std::min(drawable.x / screen.x, drawable.y / screen.y);
  const int width = std::clamp(static_cast<int>(std::lround(screen.x * scale)), 1, drawable.x);
  const int height = std::clamp(static_cast<int>(std::lround(screen.y * scale)), 1, drawable.y);
  return {(drawable.x - width) / 2, (drawable.y - height) / 2, width, height};
}

// Window points count from the top, the result from the bottom. With the sizes above and a 500 x
// 400 window, (250, 100) becomes pixel (500, 600), then (225, 600) within the viewport, then (450,
// 1200) on the screen. Points on the bars are not clamped and land outside the screen.
glm::vec2 Window::WindowToScreen(glm::vec2 window_point) const {
  int window_width = 0, window_height = 0;
  SDL_GetWindowSize(window_, &window_width, &window_height);
  const glm::ivec2 drawable = DrawableSize();
  if (window_width <= 0 || window_height <= 0) return {0, 0};
  const glm::vec2 pixels{window_point.x * drawable.x / window_width,
                         drawable.y - window_point.y * drawable.y / window_height};
  const IntRect viewport = ScreenViewport();
  return (pixels - glm::vec2(viewport.x, viewport.y)) / glm::vec2(viewport.width, viewport.height) * Screen::Size();
}

void Window::UpdateScreenSize() const {
  // The viewport's size, not the drawable's, so the bars do not count as screen.
  const IntRect viewport = ScreenViewport();
  Screen::SetDrawableSize({viewport.width, viewport.height});
}

void Window::SetFrameRate(int frames_per_second) {
  if (options_.headless) return;
  options_.frame_rate = std::max(0, frames_per_second);
  // Restarts the count, so that the new rate does not wait for a deadline set under the old one.
  next_frame_ = std::chrono::steady_clock::now();
}

void Window::SetVSync(bool on) {
  if (!options_.headless) SDL_GL_SetSwapInterval(on ? 1 : 0);
}

// Reading clears the flag, so several events between two calls are reported once.
bool Window::TakeShownLost() { return std::exchange(shown_lost_, false); }

void Window::Present() {
  SDL_GL_SwapWindow(window_);
  Pace();
}

void Window::Pace() {
  if (options_.frame_rate <= 0) return;
  using Clock = std::chrono::steady_clock;
  const auto frame =
      std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / options_.frame_rate));
  // The deadline advances from the previous one, not from now, so small delays do not add up. At
  // 50 frames a second, a frame 5 ms late skips the sleep and leaves the next one 15 ms.
  next_frame_ += frame;
  const auto now = Clock::now();
  if (next_frame_ > now) {
    std::this_thread::sleep_until(next_frame_);
  } else if (now - next_frame_ > frame) {
    next_frame_ = now;  // Far behind, as after a stall: start counting again rather than rush to catch up.
  }
}

}  // namespace engine
