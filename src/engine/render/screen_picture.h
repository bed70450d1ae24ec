#pragma once

// The picture of the screen that the window's frames are drawn into. Internal to engine/render.

#include <cstdint>
#include <optional>

#include <glm/vec2.hpp>

#include "engine/core/result.h"
#include "engine/io/image.h"
#include "engine/render/gles.h"
#include "engine/render/rect_int.h"

namespace engine::detail {

/// A colour buffer of the drawable's size that keeps what the last frame drew, so that the next one can redraw
/// only the part that changed and show the whole. While it stands in for the screen, drawing to the screen goes
/// into it.
class ScreenPicture {
 public:
  ScreenPicture() = default;
  ~ScreenPicture();
  ScreenPicture(const ScreenPicture&) = delete;
  ScreenPicture& operator=(const ScreenPicture&) = delete;

  /// Makes it the drawable's size under the current context. False when the GPU cannot draw into it; a picture
  /// made afresh holds nothing yet.
  bool Prepare(glm::ivec2 size);
  /// Whether it holds a whole frame, that the next can be drawn over in part.
  bool Holds() const { return holds_; }
  void SetHolds(bool holds) { holds_ = holds; }
  /// Copies it all into the window's own buffer, to be shown.
  void Show() const;
  Result<Image> Read() const;
  /// Lets the GPU side go; the next `Prepare` makes it again.
  void Release();

  GLuint Framebuffer() const { return framebuffer_; }

 private:
  GLuint framebuffer_ = 0;
  GLuint color_ = 0;
  glm::ivec2 size_{0, 0};
  uint64_t generation_ = 0;
  bool holds_ = false;
};

/// While it lives, drawing to the screen goes into `picture`, and only within `clip` when there is one.
class ScreenPictureScope {
 public:
  ScreenPictureScope(const ScreenPicture& picture, std::optional<IntRect> clip);
  ~ScreenPictureScope();
  ScreenPictureScope(const ScreenPictureScope&) = delete;
  ScreenPictureScope& operator=(const ScreenPictureScope&) = delete;
};

/// The framebuffer that drawing to the screen binds: the window's own, or the picture that stands in for it.
GLuint ScreenFramebuffer();
/// Tells whether the screen is what is bound now, so that only drawing there is clipped.
void SetScreenBound(bool bound);
/// Enables the scissor at `scissor`, or disables it for none, within the clip of a frame drawn in part while the
/// screen is bound.
void ApplyScissor(const std::optional<IntRect>& scissor);

}  // namespace engine::detail
