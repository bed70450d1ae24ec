/*
 * Lets the GPU draw into textures: each target pairs a colour texture with a framebuffer made on
 * first use, and a pool lends targets out for short work. One static state holds the active target
 * and the pool. `SetActive` records the choice, reports it to the frame digest and then binds the
 * target or the window's buffer; during a rehearsal it stops before binding. GPU names carry the
 * generation they were made in, so a target makes its framebuffer again once the generation has
 * moved on.
 */
#include "engine/render/render_target.h"

#include <algorithm>
#include <span>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/frame_digest.h"
#include "engine/render/gl_state.h"
#include "engine/render/gpu.h"
#include "engine/render/screen_picture.h"
#include "engine/render/window.h"

namespace engine {
namespace {

// Lent targets stay listed too, so that a returned one can be matched to its entry.
// `released_frame` counts only while `taken` is false.
struct PoolEntry {
  Ref<RenderTarget> target;
  bool taken = false;
  uint64_t released_frame = 0;
};

struct TargetState {
  Ref<RenderTarget> active;
  std::vector<PoolEntry> pool;
};

TargetState& State() {
  static TargetState state;
  return state;
}

IntRect ScreenViewport() {
  const Window* window = Window::Current();
  return window ? window->ScreenViewport() : IntRect{};
}

// The screen-bound flag must follow the binding, since `ApplyScissor` narrows drawing to the
// frame's clip only while it is set. Without a window the viewport is empty.
void BindScreen() {
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  detail::SetScreenBound(true);
  const IntRect viewport = ScreenViewport();
  glViewport(viewport.x, viewport.y, viewport.width, viewport.height);
}

}  // namespace

RenderTarget::RenderTarget(int width, int height, RenderTargetOptions options)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), options_(options) {
  color_ = Texture::CreateGpuOnly(width_, height_,
                                  TextureOptions{.mipmaps = false, .filter = options.filter, .wrap = options.wrap});
}

RenderTarget::~RenderTarget() {
  ReleaseGpu();
  if (State().active == Ref<RenderTarget>(this)) SetActive({});
  DestroyImmediate(color_);
}

Ref<RenderTarget> RenderTarget::Create(int width, int height, RenderTargetOptions options) {
  return New<RenderTarget>(width, height, options);
}

Ref<RenderTarget> RenderTarget::GetTemporary(int width, int height, RenderTargetOptions options) {
  auto& pool = State().pool;
  // Entries whose target was destroyed elsewhere go first, because the loop below dereferences
  // each one.
  std::erase_if(pool, [](const PoolEntry& entry) { return !entry.target; });
  for (PoolEntry& entry : pool) {
    RenderTarget& target = *entry.target;
    // Size and all options must match: a free 256 x 256 target without depth does not serve a
    // request for one with depth.
    if (!entry.taken && target.width_ == width && target.height_ == height && target.options_ == options) {
      entry.taken = true;
      return entry.target;
    }
  }
  Ref<RenderTarget> made = Create(width, height, options);
  made->SetName("temporary");
  pool.push_back({made, true, 0});
  return made;
}

void RenderTarget::ReleaseTemporary(const Ref<RenderTarget>& target) {
  for (PoolEntry& entry : State().pool) {
    if (entry.target == target) {
      entry.taken = false;
      entry.released_frame = Time::FrameCount();
      return;
    }
  }
  if (target) LogWarning("render target '{}' went back to the pool it never came from", target->Name());
}

void RenderTarget::TrimPool(int frames) {
  auto& pool = State().pool;
  const uint64_t now = Time::FrameCount();
  std::erase_if(pool, [&](const PoolEntry& entry) {
    if (!entry.target) return true;
    // A lent target stays whatever its age. With 30 frames, one released in frame 100 survives
    // frame 129 (29 < 30) and goes in frame 130.
    if (entry.taken || now - entry.released_frame < static_cast<uint64_t>(frames)) return false;
    DestroyImmediate(entry.target);
    return true;
  });
}

Ref<RenderTarget> RenderTarget::Active() { return State().active; }

void RenderTarget::SetActive(const Ref<RenderTarget>& target) {
  State().active = target;
  if (!Gpu::Ready()) return;
  // The digest hears of the switch before a rehearsal leaves, so a rehearsed frame records the
  // same switches as a drawn one. Id 0 stands for the screen.
  detail::FrameDigest::BindTarget(target ? target->InstanceId() : 0,
                                  target ? IntRect{0, 0, target->width_, target->height_} : ScreenViewport());
  if (detail::FrameDigest::Rehearsing()) return;
  if (RenderTarget* bound = target.Get(); bound && bound->Bind()) return;
  BindScreen();
}

// Answers true at once while the framebuffer belongs to the current generation; names of an older
// one are forgotten, not deleted. Making a new one leaves it bound, so a caller that needs the
// earlier binding saves it first.
bool RenderTarget::CreateGpu() {
  if (framebuffer_ != 0 && gl_generation_ == Gpu::Generation()) return true;
  framebuffer_ = depth_stencil_ = 0;
  if (!Gpu::Ready()) return false;
  const GLuint color = color_->GpuName();  // An empty texture of the target's size.
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color, 0);
  if (options_.depth) {
    GLuint depth = 0;
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    depth_stencil_ = depth;
  }
  // Stored before the completeness check, so that `ReleaseGpu` can delete both objects when it
  // fails.
  framebuffer_ = framebuffer;
  gl_generation_ = Gpu::Generation();
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
    LogError("render target '{}' ({} x {}): the GPU cannot draw into it", Name(), width_, height_);
    ReleaseGpu();
    return false;
  }
  // A new target starts clear, as players would expect of a fresh image.
  glDisable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
  return true;
}

void RenderTarget::ReleaseGpu() {
  // In another generation the same numbers may name other objects, so they are deleted only in the
  // one that made them.
  if (framebuffer_ != 0 && gl_generation_ == Gpu::Generation() && Gpu::Ready()) {
    const GLuint framebuffer = framebuffer_, depth = depth_stencil_;
    glDeleteFramebuffers(1, &framebuffer);
    if (depth) glDeleteRenderbuffers(1, &depth);
  }
  framebuffer_ = depth_stencil_ = 0;
}

bool RenderTarget::Bind() {
  if (!CreateGpu()) return false;
  // What a frame's cameras draw here is in that frame's digest; anything else that draws here changes what the
  // colour shows.
  if (!detail::FrameDigest::Active()) ++color_->content_version_;
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  detail::SetScreenBound(false);
  glViewport(0, 0, width_, height_);
  return true;
}

void RenderTarget::Clear(Color color) {
  // Activating the target also binds it; the scope puts the former one back on every way out.
  ActiveTargetScope scope(Ref<RenderTarget>(this));
  if (!Gpu::Ready()) return;
  detail::FrameDigest::Clear({0, 0, width_, height_}, color, true);
  if (detail::FrameDigest::Rehearsing()) return;
  glDisable(GL_SCISSOR_TEST);
  glClearColor(color.r, color.g, color.b, color.a);
  glClearDepthf(1);
  glClearStencil(0);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

Result<Image> RenderTarget::ReadPixels(const IntRect& rect, PixelFormat format) {
  const std::string what = "render target '" + Name() + "'";
  const IntRect clipped = Intersect(rect, {0, 0, width_, height_});
  // A rectangle partly outside is refused, not trimmed: on a 100 x 50 target, x 90 with width 20
  // clips to width 10 and so differs from what was asked.
  if (clipped.empty() || clipped != rect) {
    return Error{what + ": the rectangle lies outside its " + std::to_string(width_) + " x " + std::to_string(height_) +
                 " pixels"};
  }
  if (!Gpu::Ready()) return Error{what + ": no GPU to read from"};
  GLint previous = 0;
  // Binds past `SetActive`, so a read-back changes neither the active target nor the digest; the
  // old binding is put back by hand on each path from here.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  if (!CreateGpu()) {
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    return Error{what + ": the GPU cannot draw into it"};
  }
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer_);
  Result<Image> image = detail::ReadBound(rect, format, what);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  return image;
}

namespace detail {

Result<Image> ReadBound(const IntRect& rect, PixelFormat format, const std::string& what) {
  if (format != PixelFormat::RGBA32 && format != PixelFormat::RGB24) {
    return Error{what + ": read-back gives RGBA32 or RGB24 only"};
  }
  Image rgba = Image::Blank(rect.width, rect.height, PixelFormat::RGBA32);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(rect.x, rect.y, rect.width, rect.height, GL_RGBA, GL_UNSIGNED_BYTE, rgba.pixels.data());
  if (CheckGl("read-back")) return Error{what + ": the GPU would not read it back"};
  if (format == PixelFormat::RGBA32) return rgba;
  Image rgb = Image::Blank(rect.width, rect.height, PixelFormat::RGB24);
  const size_t count = static_cast<size_t>(rect.width) * rect.height;
  // Drops the alpha: pixel 2 moves from bytes 8 to 10 of the RGBA data to bytes 6 to 8.
  for (size_t i = 0; i < count; ++i) {
    for (int c = 0; c < 3; ++c) rgb.pixels[3 * i + c] = rgba.pixels[4 * i + c];
  }
  return rgb;
}

}  // namespace detail
}  // namespace engine
