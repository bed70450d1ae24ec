#pragma once

#include <memory>
#include <optional>

#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/io/image.h"
#include "engine/render/rect_int.h"

namespace engine {

/// Draws each frame, in the frame's draw phase: every enabled camera by depth, into its target or the screen, then
/// the overlay canvases over the screen, then shows the result in the window. A frame that would show what the
/// window shows already is not drawn: the last one stays. A copy of each frame is kept, and one that differs from
/// the last only in part, as a pulsing badge, is drawn only there over the last put back. The frame loop knows
/// nothing of it beyond the system it adds.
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

  /// How the window's frames were drawn: whole, or only where they differ from the one shown before; and, while
  /// checking, how many of the latter came out otherwise than the whole frame.
  struct FrameCounts {
    int whole = 0;
    int partial = 0;
    int mismatched = 0;
  };
  const FrameCounts& Counts() const { return counts_; }
  /// Draws every frame that is drawn in part once more whole, and compares their pixels, logging an error for each
  /// that differs. For tests: it more than doubles the cost of those frames.
  void SetCheckingParts(bool checking) { checking_ = checking; }

  /// Use `Install`; public only for `New`.
  RenderSystem();
  ~RenderSystem() override;

 private:
  struct Kept;

  void RunFrame();
  /// Draws a frame into the window's buffer, only within `clip` when there is one, and answers its digest.
  uint64_t DrawInto(const std::optional<IntRect>& clip);
  void CheckPart(const IntRect& clip);

  bool drawing_ = true;
  /// The digest of what the screen shows, and whether the next frame is first rehearsed: after one that came out as
  /// its forerunner, or differed from it only in part.
  uint64_t shown_digest_ = 0;
  bool rehearse_ = false;
  /// Whether the screen stands still: the last frame drawn showed what its forerunner had, and none drew since.
  bool still_ = false;
  bool checking_ = false;
  FrameCounts counts_;
  std::unique_ptr<Kept> kept_;
};

}  // namespace engine
