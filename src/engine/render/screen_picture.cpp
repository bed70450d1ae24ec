/*
 * Copies pixels between the window's buffer and a kept renderbuffer, and narrows the scissor while
 * a frame is drawn in part. `Prepare` must succeed before `Keep` or `Restore` has anything to work
 * with. The clip and the screen-bound flag are shared static state, which `ApplyScissor` combines
 * with the scissor asked for.
 */
#include "engine/render/screen_picture.h"

#include <algorithm>

#include "engine/render/gpu.h"

namespace engine::detail {
namespace {

struct ScreenState {
  std::optional<IntRect> clip;
  bool bound = false;
};

ScreenState& Screen() {
  static ScreenState state;
  return state;
}

/// Copies a rectangle between framebuffers as it is, pixel for pixel, and leaves the window's buffer bound.
void Copy(GLuint from, GLuint to, const IntRect& rect) {
  glBindFramebuffer(GL_READ_FRAMEBUFFER, from);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, to);
  // A blit obeys the scissor, so one left on would cut the copy short.
  glDisable(GL_SCISSOR_TEST);
  glBlitFramebuffer(rect.x, rect.y, rect.right(), rect.top(), rect.x, rect.y, rect.right(), rect.top(),
                    GL_COLOR_BUFFER_BIT, GL_NEAREST);
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

}  // namespace

ScreenPicture::~ScreenPicture() { Release(); }

bool ScreenPicture::Prepare(glm::ivec2 size) {
  if (!Gpu::Ready() || size.x <= 0 || size.y <= 0) return false;
  if (framebuffer_ != 0 && generation_ == Gpu::Generation() && size_ == size) return true;
  Release();
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glGenRenderbuffers(1, &color_);
  glBindRenderbuffer(GL_RENDERBUFFER, color_);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, size.x, size.y);
  glGenFramebuffers(1, &framebuffer_);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color_);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // Set before the check below, because `Release` deletes only objects of the current generation.
  generation_ = Gpu::Generation();
  size_ = size;
  if (!complete) {
    Release();
    return false;
  }
  return true;
}

void ScreenPicture::Keep(const IntRect& part) {
  // Before a successful `Prepare` the size is 0 x 0, so nothing is copied.
  const IntRect clipped = Intersect(part, {0, 0, size_.x, size_.y});
  if (!clipped.empty()) Copy(0, framebuffer_, clipped);
}

void ScreenPicture::Restore() const { Copy(framebuffer_, 0, {0, 0, size_.x, size_.y}); }

void ScreenPicture::Release() {
  if (framebuffer_ != 0 && generation_ == Gpu::Generation() && Gpu::Ready()) {
    glDeleteFramebuffers(1, &framebuffer_);
    glDeleteRenderbuffers(1, &color_);
  }
  framebuffer_ = color_ = 0;
  size_ = {0, 0};
  holds_ = false;
}

ScreenClipScope::ScreenClipScope(std::optional<IntRect> clip) { Screen().clip = clip; }

// Removes the clip instead of bringing back an earlier one, so these scopes must not be nested.
ScreenClipScope::~ScreenClipScope() { Screen().clip.reset(); }

void SetScreenBound(bool bound) { Screen().bound = bound; }

void ApplyScissor(const std::optional<IntRect>& scissor) {
  const ScreenState& screen = Screen();
  std::optional<IntRect> applied = scissor;
  // A scissor of 50 x 50 at (0, 0) and a clip of 20 x 20 at (40, 40) leave 10 x 10 at (40, 40).
  // With no scissor the clip alone applies.
  if (screen.clip && screen.bound) applied = scissor ? Intersect(*scissor, *screen.clip) : *screen.clip;
  if (!applied) {
    glDisable(GL_SCISSOR_TEST);
    return;
  }
  glEnable(GL_SCISSOR_TEST);
  // GL refuses negative sizes; a size of 0 lets nothing through, as an empty overlap should.
  glScissor(applied->x, applied->y, std::max(applied->width, 0), std::max(applied->height, 0));
}

}  // namespace engine::detail
