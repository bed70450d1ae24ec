#pragma once

#include <cstdint>

#include "engine/core/color.h"
#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/io/image.h"
#include "engine/render/rect_int.h"
#include "engine/render/texture.h"

namespace engine {

struct RenderTargetOptions {
  /// A depth and stencil buffer beside the colour.
  bool depth = true;
  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;

  bool operator==(const RenderTargetOptions&) const = default;
};

/// An RGBA32 image that the GPU draws into. It keeps what was drawn across frames until it is cleared or drawn over,
/// and its colour is an ordinary `Texture` that materials and raw images can show while it changes.
///
/// Drawing goes into the active target: `SetActive`, or the screen when none is. `ActiveTargetScope` saves the
/// active one and puts it back. Lasting targets come from `Create` and live until destroyed; short-lived ones come
/// from a pool with `GetTemporary` and go back with `ReleaseTemporary`.
class RenderTarget final : public Object {
 public:
  static Ref<RenderTarget> Create(int width, int height, RenderTargetOptions options = {});
  /// A target of this size and options from the pool, content undefined. Give it back with `ReleaseTemporary`.
  static Ref<RenderTarget> GetTemporary(int width, int height, RenderTargetOptions options = {});
  static void ReleaseTemporary(const Ref<RenderTarget>& target);
  /// Destroys pooled targets that were not taken for `frames` frames. The renderer calls it once a frame.
  static void TrimPool(int frames = kPoolKeepFrames);
  static constexpr int kPoolKeepFrames = 30;

  /// The target that drawing goes to; empty for the screen.
  static Ref<RenderTarget> Active();
  static void SetActive(const Ref<RenderTarget>& target);

  /// Use `Create`; public only for `New`.
  RenderTarget(int width, int height, RenderTargetOptions options);
  ~RenderTarget() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  const RenderTargetOptions& Options() const { return options_; }
  /// The colour, to sample or show. It goes with the target.
  Ref<Texture> ColorTexture() const { return color_; }

  /// Fills the whole target, depth and stencil too.
  void Clear(Color color);
  /// Reads a rectangle back at once, as RGBA32 or RGB24, row 0 at the bottom.
  Result<Image> ReadPixels(const IntRect& rect, PixelFormat format = PixelFormat::RGBA32);
  Result<Image> ReadPixels(PixelFormat format = PixelFormat::RGBA32) {
    return ReadPixels({0, 0, width_, height_}, format);
  }

  /// Binds the framebuffer and its full viewport, making the GPU side first. Answers false without a GPU.
  bool Bind();

 private:
  bool CreateGpu();
  void ReleaseGpu();

  int width_;
  int height_;
  RenderTargetOptions options_;
  Ref<Texture> color_;
  uint32_t framebuffer_ = 0;
  uint32_t depth_stencil_ = 0;
  uint64_t gl_generation_ = 0;
};

/// Keeps the active target as it was when made, and puts it back when it goes.
class ActiveTargetScope {
 public:
  ActiveTargetScope() : saved_(RenderTarget::Active()) {}
  explicit ActiveTargetScope(const Ref<RenderTarget>& target) : ActiveTargetScope() { RenderTarget::SetActive(target); }
  ~ActiveTargetScope() { RenderTarget::SetActive(saved_); }
  ActiveTargetScope(const ActiveTargetScope&) = delete;
  ActiveTargetScope& operator=(const ActiveTargetScope&) = delete;

 private:
  Ref<RenderTarget> saved_;
};

/// Reads pixels of whatever is bound for drawing now, the screen or a target. Internal to the renderer.
namespace detail {
Result<Image> ReadBound(const IntRect& rect, PixelFormat format, const std::string& what);
}  // namespace detail

}  // namespace engine
