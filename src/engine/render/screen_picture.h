#pragma once

// A copy of what the window shows, for frames drawn in part. Internal to engine/render.

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/render/gles.h"
#include "engine/render/rect_int.h"

namespace engine::detail {

/// A colour buffer of the drawable's size that keeps what the last frame left in the window's buffer, so that the
/// next one can put it back and redraw only the part that changed. Frames are always drawn into the window's own
/// buffer, so that they blend exactly as a whole frame would there.
class ScreenPicture {
 public:
  ScreenPicture() = default;
  ~ScreenPicture();
  ScreenPicture(const ScreenPicture&) = delete;
  ScreenPicture& operator=(const ScreenPicture&) = delete;

  /// Makes it the drawable's size under the current context. False when the GPU cannot draw into it; a picture
  /// made afresh holds nothing yet.
  bool Prepare(glm::ivec2 size);
  /// Whether it holds the last frame shown, that the next can be drawn over in part.
  bool Holds() const { return holds_; }
  void SetHolds(bool holds) { holds_ = holds; }
  /// Copies this part of the window's buffer in.
  void Keep(const IntRect& part);
  /// Copies it all back into the window's buffer.
  void Restore() const;
  /// Lets the GPU side go; the next `Prepare` makes it again.
  void Release();

 private:
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  glm::ivec2 size_{0, 0};
  uint64_t generation_ = 0;
  bool holds_ = false;
};

/// While it lives, drawing into the window's buffer lands only within `clip`, when there is one.
class ScreenClipScope {
 public:
  explicit ScreenClipScope(std::optional<IntRect> clip);
  ~ScreenClipScope();
  ScreenClipScope(const ScreenClipScope&) = delete;
  ScreenClipScope& operator=(const ScreenClipScope&) = delete;
};

/// Tells whether the window's buffer is what is bound now, so that only drawing there is clipped.
void SetScreenBound(bool bound);
/// Enables the scissor at `scissor`, or disables it for none, within the clip of a frame drawn in part while the
/// window's buffer is bound.
void ApplyScissor(const std::optional<IntRect>& scissor);

}  // namespace engine::detail
