#pragma once

#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/io/image.h"

namespace engine {

/// Draws each frame, in the frame's draw phase: every enabled camera by depth, into its target or the screen, then
/// the overlay canvases over the screen, then shows the result in the window. A frame that would show what the
/// window shows already is not drawn: the last one stays. The frame loop knows nothing of it beyond the system it
/// adds.
class RenderSystem final : public Object {
 public:
  /// Adds the drawing to the frame. Drawing stops when the returned object is destroyed.
  static Ref<RenderSystem> Install();

  /// Whether frames draw by themselves. The driver turns this off and calls `DrawFrame` when it needs pixels.
  bool Drawing() const { return drawing_; }
  void SetDrawing(bool drawing) { drawing_ = drawing; }

  /// Draws everything once into the screen and every camera's target, without showing it.
  static void DrawFrame();
  /// Draws a frame and reads the screen back before it is shown, in real pixels, row 0 at the bottom.
  static Result<Image> Capture(PixelFormat format = PixelFormat::RGBA32);

 private:
  void RunFrame();

  bool drawing_ = true;
  /// The digest of what the screen shows, and whether the last frame drawn showed what its forerunner had.
  uint64_t shown_digest_ = 0;
  bool still_ = false;
};

}  // namespace engine
