#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/color.h"
#include "engine/core/result.h"
#include "engine/render/rect_int.h"

union SDL_Event;
struct SDL_Window;

namespace engine {

struct WindowOptions {
  std::string title = "Veyrin";
  /// In window units; a high-density screen gives the drawable more pixels than this.
  glm::ivec2 size{648, 1152};
  /// The logical screen's shape, which the window takes when it is set: as tall as `size`, or less where the
  /// desktop has no room for that, as a phone or a tablet would stand on the desk.
  glm::vec2 shape{0, 0};
  /// Draws through SDL's offscreen driver: no display is needed and the pixels are still there to read.
  bool headless = false;
  /// `Present` keeps frames from coming faster than this; 0 lets them come as fast as they are made.
  int frame_rate = 60;
  /// What the window shows from the moment it opens until the first frame is drawn: the paper that the cameras
  /// clear to, so that a slow start never shows a black window.
  Color background = Color::Hex(0xFBF8F4);
};

enum class WindowEvent { CloseRequested, Minimized, Restored, Resized, FocusLost, FocusGained };

/// The game's window and its OpenGL ES 3.0 context. There is at most one; while it is open, `Gpu::Ready` holds.
/// The logical screen (`Screen::Size`) is letterboxed into the drawable at its full resolution, so the picture stays
/// sharp on a high-density screen and keeps its shape in a resized window.
class Window {
 public:
  /// Opens the window, or says in one line why it cannot: no display, or no OpenGL ES 3.0.
  static Result<std::unique_ptr<Window>> Open(const WindowOptions& options = {});
  /// The open window, or null.
  static Window* Current();
  /// The window size for `options`: `size` when no shape is set, else the shape at `size`'s height, scaled down
  /// to fit `room` (the desktop's usable area, empty when unknown) with a margin around it.
  static glm::ivec2 SizeFor(const WindowOptions& options, glm::ivec2 room);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Handles the window's own events and hands every other one, such as input, to `other`. SIGINT and SIGTERM
  /// arrive as `CloseRequested`.
  std::vector<WindowEvent> PollEvents(const std::function<void(const SDL_Event&)>& other = {});

  bool Headless() const { return options_.headless; }
  bool Minimized() const;
  /// The drawable's size in real pixels.
  glm::ivec2 DrawableSize() const;
  /// Where the logical screen lies in the drawable, in real pixels from the bottom-left corner.
  IntRect ScreenViewport() const;
  /// From window units with the origin at the top-left, as SDL reports pointers, to screen points.
  glm::vec2 WindowToScreen(glm::vec2 window_point) const;

  /// The frames per second that `Present` keeps to (0: as fast as they come), and whether the swap waits for the
  /// screen's refresh. A headless window keeps neither: its frames are stepped by whoever runs it.
  void SetFrameRate(int frames_per_second);
  void SetVSync(bool on);

  /// Shows what was drawn, then waits out the rest of the frame when a frame rate is set.
  void Present();
  /// Waits out the rest of the frame without showing anything, as while minimised or when nothing changed.
  void Pace();
  /// Whether what was last shown may be gone from the screen (the window was exposed, resized, restored), so the
  /// next frame must be drawn even when nothing in it changed. Asking clears it.
  bool TakeShownLost();

  SDL_Window* Native() const { return window_; }

 private:
  Window(const WindowOptions& options, SDL_Window* window, void* context);
  void UpdateScreenSize() const;

  WindowOptions options_;
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  std::chrono::steady_clock::time_point next_frame_;
  bool shown_lost_ = true;
};

}  // namespace engine
