/*
 * Holds a texture's pixels in memory, on the GPU or both, and moves them between the two. Changes
 * gather in one pending rectangle and a few dirty flags; Upload settles them, at once when a GPU
 * is ready or else when GpuName or SharedPlace is next asked for. A small texture may lie in a
 * slot of a shared page instead of having a GL texture of its own, and leaves it when it stops
 * fitting or when its own GL name is needed. GL names and slots carry the context generation they
 * were made under, so after a lost context what is still in memory goes up again.
 */
#include "engine/render/texture.h"

#include <chrono>
#include <tuple>
#include <utility>

#include "engine/core/log.h"
#include "engine/io/asset_loaders.h"
#include "engine/render/gl_state.h"
#include "engine/render/gpu.h"
#include "engine/render/shared_pages.h"

namespace engine {
namespace {

// Images of the assets folder and of bundles, as textures: bilinear, clamped, without mip levels. Their pixels leave
// memory once they are on the GPU, as what ships with the game is drawn, not edited; `ReadPixels` still reads them.
Result<std::unique_ptr<Object>> MakeTexture(AssetFile& file) {
  if (!file.image) return Error{file.file + ": not an image"};
  auto texture = std::make_unique<Texture>(1, 1, file.image->format, TextureOptions{});
  // The 1 x 1 start is a placeholder: SetImage takes on the picture's size and format.
  texture->SetImage(std::move(*file.image));
  texture->MakeNoLongerReadable();
  return std::unique_ptr<Object>(std::move(texture));
}

[[maybe_unused]] const bool kTextures =
    AssetLoaders::Register<Texture>({"png", "jpg", "jpeg"}, MakeTexture, {.wants_image = true});

struct GlFormat {
  GLint internal;
  GLenum format;
  GLenum type;
};

GlFormat GlFormatOf(PixelFormat format, const TextureOptions& options) {
  switch (format) {
    case PixelFormat::RGB24:
      return {GL_RGB8, GL_RGB, GL_UNSIGNED_BYTE};
    case PixelFormat::RGBA4444:
      // With packed bytes the two bytes of a texel arrive as separate channels: the first, in red,
      // holds the blue and alpha nibbles, the second, in green, holds red and green. The shader
      // has to take them apart.
      if (options.packed_bytes) return {GL_RG8, GL_RG, GL_UNSIGNED_BYTE};
      // GL reads the 16-bit word in the machine's order with red in the top nibble: our little-endian layout.
      return {GL_RGBA4, GL_RGBA, GL_UNSIGNED_SHORT_4_4_4_4};
    case PixelFormat::Alpha8:
      return {GL_R8, GL_RED, GL_UNSIGNED_BYTE};
    case PixelFormat::RGBA32:
      break;
  }
  return {GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE};
}

IntRect Whole(int width, int height) { return {0, 0, width, height}; }

/// RGBA4444 spread to RGBA32, for encoders and read-backs.
Image Expand4444(const Image& image) {
  Image wide = Image::Blank(image.width, image.height, PixelFormat::RGBA32);
  const size_t count = static_cast<size_t>(image.width) * image.height;
  for (size_t i = 0; i < count; ++i) {
    const uint16_t word = static_cast<uint16_t>(image.pixels[2 * i] | image.pixels[2 * i + 1] << 8);
    // Multiplying by 17 maps 0..15 exactly onto 0..255. Bytes 0x8F, 0xF0 make the word 0xF08F,
    // whose nibbles F, 0, 8, F become 255, 0, 136, 255.
    for (int c = 0; c < 4; ++c) wide.pixels[4 * i + c] = static_cast<uint8_t>(((word >> (12 - 4 * c)) & 0xF) * 17);
  }
  return wide;
}

}  // namespace

Texture::Texture(int width, int height, PixelFormat format, TextureOptions options)
    : width_(std::max(width, 1)), height_(std::max(height, 1)), format_(format), options_(options) {
  image_ = Image::Blank(width_, height_, format_);
}

// Makes no image in memory, so Apply refuses this texture and its content has to be drawn or
// copied in on the GPU.
Texture::Texture(int width, int height, TextureOptions options, GpuOnlyTag)
    : width_(std::max(width, 1)),
      height_(std::max(height, 1)),
      format_(PixelFormat::RGBA32),
      options_(options),
      readable_(false),
      gpu_only_(true) {}

Texture::~Texture() { ReleaseGpu(); }

Ref<Texture> Texture::Create(int width, int height, PixelFormat format, TextureOptions options) {
  return New<Texture>(width, height, format, options);
}

Ref<Texture> Texture::CreateGpuOnly(int width, int height, TextureOptions options) {
  return New<Texture>(width, height, options, GpuOnlyTag{});
}

Ref<Texture> Texture::FromImage(Image image, TextureOptions options) {
  Ref<Texture> texture = New<Texture>(1, 1, image.format, options);
  texture->SetImage(std::move(image));
  return texture;
}

Result<Ref<Texture>> Texture::Decode(std::span<const uint8_t> bytes, const std::string& what, TextureOptions options,
                                     bool readable) {
  Result<Image> image = DecodeImage(bytes, what);
  if (!image) return image.error();
  Ref<Texture> texture = FromImage(std::move(*image), options);
  if (!readable) texture->MakeNoLongerReadable();
  return texture;
}

void Texture::MakeSharedPageAhead(bool screen_still) { detail::SharedPages::MakeAhead(screen_still); }

// Touches no GL state: the dirty flag makes the next GpuName or SharedPlace call Upload. A texture
// on a shared page leaves it there if the new filter is not bilinear, since the page has one
// sampling for all its slots.
void Texture::SetFilter(FilterMode filter) {
  options_.filter = filter;
  sampling_dirty_ = true;
  ++content_version_;
}

void Texture::SetWrap(WrapMode wrap) {
  options_.wrap = wrap;
  sampling_dirty_ = true;
  ++content_version_;
}

Status Texture::LoadImage(std::span<const uint8_t> bytes, const std::string& what, bool readable) {
  Result<Image> image = DecodeImage(bytes, what);
  if (!image) return image.error();
  // Decoding came first, so a bad picture leaves the texture as it was. Both flags change before
  // SetImage, because Apply refuses a texture marked GPU-only.
  gpu_only_ = false;
  readable_ = true;
  SetImage(std::move(*image));
  if (!readable) MakeNoLongerReadable();
  return {};
}

void Texture::SetImage(Image image) {
  if (image.empty() || image.pixels.size() < static_cast<size_t>(image.stride()) * image.height) {
    LogError("texture '{}': an image of {} x {} without its pixels", Name(), image.width, image.height);
    return;
  }
  const bool reshaped = image.width != width_ || image.height != height_ || image.format != format_;
  width_ = image.width;
  height_ = image.height;
  format_ = image.format;
  image_ = std::move(image);
  readable_ = true;
  // Storage and slot were made for the old shape, so they go before Apply can upload into them. An
  // image of the same shape keeps them and just overwrites the texels.
  if (reshaped) ReleaseGpu();
  Apply();
}

// The old content is not carried over: the texture becomes a blank image of the new size.
void Texture::Resize(int width, int height, std::optional<PixelFormat> format) {
  if (!readable_) {
    LogError("texture '{}': cannot resize an unreadable texture", Name());
    return;
  }
  SetImage(Image::Blank(std::max(width, 1), std::max(height, 1), format.value_or(format_)));
}

// Only records the change; Upload sends it and clears it. A rectangle wholly outside the texture
// changes nothing, not even the version.
void Texture::Invalidate(const IntRect& rect) {
  const IntRect clipped = Intersect(rect, Whole(width_, height_));
  if (clipped.empty()) return;
  pending_ = pending_ ? Union(*pending_, clipped) : clipped;
  ++content_version_;
}

void Texture::Apply() { Apply(Whole(width_, height_)); }

void Texture::Apply(const IntRect& changed) { Apply(std::span<const IntRect>(&changed, 1)); }

void Texture::Apply(std::span<const IntRect> changed) {
  if (!readable_ || gpu_only_) {
    LogError("texture '{}': nothing to upload, its pixels are not in memory", Name());
    return;
  }
  // Until there is a GPU the rectangles wait as the one that holds them; then each goes by itself.
  for (const IntRect& rect : changed) {
    // Sending each rectangle before the next is added keeps them from merging. Two of 10 x 10 in
    // opposite corners of a 1000 x 1000 texture cost 200 texels this way, but a million as one
    // enclosing rectangle.
    Invalidate(rect);
    if (Gpu::Ready()) Upload();
  }
}

void Texture::MakeNoLongerReadable() {
  if (!readable_ || gpu_only_) return;
  if (Gpu::Ready()) {
    // Pending texels must go up before the image is dropped, as there is no other copy to send
    // later.
    Upload();
    image_ = Image{};
    readable_ = false;
  } else {
    drop_after_upload_ = true;  // Kept until a GPU can take it.
  }
}

// Makes sure there is GL storage under the current context. When it exists already this returns
// without binding it, so callers bind the texture themselves.
bool Texture::CreateGpuTexture() {
  if (gl_name_ != 0 && gl_generation_ == Gpu::Generation()) return true;
  // A name from an earlier context died with it, so it is forgotten rather than deleted.
  gl_name_ = 0;
  if (!Gpu::Ready()) return false;
  GLuint name = 0;
  glGenTextures(1, &name);
  glBindTexture(GL_TEXTURE_2D, name);
  const GlFormat gl = GlFormatOf(format_, options_);
  glTexImage2D(GL_TEXTURE_2D, 0, gl.internal, width_, height_, 0, gl.format, gl.type, nullptr);
  if (format_ == PixelFormat::Alpha8) {
    // Shaders read one channel as alpha, over white so that vertex colours tint it.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
  }
  gl_name_ = name;
  gl_generation_ = Gpu::Generation();
  sampling_dirty_ = true;
  // New storage has no content yet, so the whole image is due, whatever was pending before.
  if (readable_ && !gpu_only_) pending_ = Whole(width_, height_);
  return true;
}

// Sets the parameters of whatever is bound to GL_TEXTURE_2D, so the texture must be bound first.
void Texture::ApplySampling() const {
  const bool mips = options_.mipmaps;
  // Mipmap filters are chosen only when there are mip levels: with one on a texture that lacks
  // them, GL treats the texture as incomplete. Magnification has no mipmap variants.
  GLint min = GL_LINEAR, mag = GL_LINEAR;
  switch (options_.filter) {
    case FilterMode::Point:
      min = mips ? GL_NEAREST_MIPMAP_NEAREST : GL_NEAREST;
      mag = GL_NEAREST;
      break;
    case FilterMode::Bilinear:
      min = mips ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR;
      break;
    case FilterMode::Trilinear:
      min = mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
      break;
  }
  const GLint wrap = options_.wrap == WrapMode::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

// Brings the GPU copy up to date: first settles whether the texture lies on a page or alone, then
// sends the pending rectangle, the sampling and any postponed drop of the pixels.
void Texture::Upload() {
  if (slot_ && (!FitsSharedPage() || !slot_->page)) MoveOffPage();
  // Only a texture without a GL name of its own looks for a slot, so one that already has storage
  // stays there. When no slot is free it gets its own storage below.
  if (!slot_ && gl_name_ == 0 && FitsSharedPage() && Gpu::Ready()) {
    if (const std::optional<detail::SharedPages::Taken> taken = detail::SharedPages::Take()) {
      // The generation starts at 0 so that UploadToPage finds it differs from the current
      // context's and sends the whole image, not just the pending part.
      slot_ = Slot{taken->page, taken->index, taken->x, taken->y, 0};
    }
  }
  if (slot_) return UploadToPage();
  if (!CreateGpuTexture()) return;
  glBindTexture(GL_TEXTURE_2D, gl_name_);
  if (pending_ && readable_ && !image_.empty()) {
    const IntRect rect = *pending_;
    const GlFormat gl = GlFormatOf(format_, options_);
    // GL would otherwise expect rows padded to 4 bytes: an RGB24 row of 5 texels takes 15 bytes,
    // and GL would step 16.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // The pointer stays at the start of the image while row length and skips pick out the
    // rectangle. At width 100, a rectangle at (20, 5) starts reading at texel 5 * 100 + 20 = 520.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, rect.x);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, rect.y);
    glTexSubImage2D(GL_TEXTURE_2D, 0, rect.x, rect.y, rect.width, rect.height, gl.format, gl.type,
                    image_.pixels.data());
    // These settings belong to the context, not the texture, and would skew the next upload that
    // expects zeros.
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    if (options_.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    RenderStats& stats = detail::MutableStats();
    ++stats.texture_uploads;
    stats.uploaded_bytes += static_cast<int64_t>(rect.width) * rect.height * BytesPerPixel(format_);
    detail::CheckGl("texture upload");
  }
  // Cleared even if there were no pixels to send, or GpuName would call Upload again each time.
  pending_.reset();
  if (sampling_dirty_) {
    ApplySampling();
    sampling_dirty_ = false;
  }
  if (drop_after_upload_) {
    drop_after_upload_ = false;
    image_ = Image{};
    readable_ = false;
  }
}

// Gives a GL name that stands for this texture alone, which a place on a shared page cannot offer.
// Asking therefore takes a shareable texture off its page, and alone_ then keeps FitsSharedPage
// from putting it back. Returns 0 while no GPU is ready.
uint32_t Texture::GpuName() {
  if (!Gpu::Ready()) return 0;
  if (options_.shared && !alone_) {
    alone_ = true;
    MoveOffPage();
  }
  // After a copy off a page, sampling_dirty_ is still set by CreateGpuTexture, so this also gives
  // the new texture its filter and wrap.
  if (gl_name_ == 0 || gl_generation_ != Gpu::Generation() || pending_ || sampling_dirty_ || drop_after_upload_) {
    Upload();
  }
  return gl_name_;
}

// Gives the scale and offset that take the texture's own coordinates to its place on the page.
// With a page side of 4 * 514 = 2056, slot 5 starts at (515, 515); a 256 x 128 texture there gets
// scale (0.1245, 0.0623) and offset (0.2505, 0.2505). Without a place the result is empty and the
// caller uses GpuName.
std::optional<Texture::PagePlace> Texture::SharedPlace() {
  if (!options_.shared || alone_ || !Gpu::Ready()) return std::nullopt;
  if (!slot_ || pending_ || sampling_dirty_ || drop_after_upload_ || slot_->gl_generation != Gpu::Generation()) {
    Upload();
  }
  Texture* page = slot_ ? slot_->page.Get() : nullptr;
  if (!page) return std::nullopt;
  const glm::vec2 side(static_cast<float>(page->width_), static_cast<float>(page->height_));
  return PagePlace{page, glm::vec2(width_, height_) / side, glm::vec2(slot_->x, slot_->y) / side};
}

// Textures on a page share its format and sampling, so only those that want exactly these qualify.
// Repeat wrapping, for one, would run into the neighbouring slots.
bool Texture::FitsSharedPage() const {
  return options_.shared && !alone_ && !gpu_only_ && format_ == PixelFormat::RGBA32 && !options_.mipmaps &&
         !options_.packed_bytes && options_.filter == FilterMode::Bilinear && options_.wrap == WrapMode::Clamp &&
         width_ <= kSharedSide && height_ <= kSharedSide;
}

// Needs a slot whose page still exists, which Upload checks before calling.
void Texture::UploadToPage() {
  Texture& page = *slot_->page;
  const GLuint name = page.GpuName();
  // The pending rectangle stays, so a later call tries again.
  if (name == 0) return;
  // A page made again under a new context is blank: what is in memory goes up again, the rest is lost.
  if (slot_->gl_generation != Gpu::Generation()) {
    slot_->gl_generation = Gpu::Generation();
    if (readable_ && !gpu_only_) pending_ = Whole(width_, height_);
  }
  glBindTexture(GL_TEXTURE_2D, name);
  if (pending_ && readable_ && !image_.empty()) {
    const IntRect rect = *pending_;
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_UNPACK_ROW_LENGTH, width_);
    // Texels from (`from_x`, `from_y`) of the image to (`to_x`, `to_y`) of the texture's place, which may lie on
    // its border.
    const auto put = [&](int to_x, int to_y, int from_x, int from_y, int w, int h) {
      glPixelStorei(GL_UNPACK_SKIP_PIXELS, from_x);
      glPixelStorei(GL_UNPACK_SKIP_ROWS, from_y);
      glTexSubImage2D(GL_TEXTURE_2D, 0, slot_->x + to_x, slot_->y + to_y, w, h, GL_RGBA, GL_UNSIGNED_BYTE,
                      image_.pixels.data());
    };
    // A rectangle inside the texture takes just this one copy. One that covers the whole texture
    // takes nine: the body, two side columns, and a row with two corners both below and above.
    put(rect.x, rect.y, rect.x, rect.y, rect.width, rect.height);
    // The border repeats the edges that the rectangle reaches, corners included.
    const bool at_left = rect.x == 0, at_right = rect.x + rect.width == width_;
    // The border column takes its texels from the edge column: on a texture 100 wide, column 99 is
    // repeated at 100, and column 0 at -1. Left stale, it would bleed old colours into the edge
    // under bilinear sampling.
    if (at_left) put(-1, rect.y, 0, rect.y, 1, rect.height);
    if (at_right) put(width_, rect.y, width_ - 1, rect.y, 1, rect.height);
    for (const auto& [reached, to_y, from_y] :
         {std::tuple{rect.y == 0, -1, 0}, std::tuple{rect.y + rect.height == height_, height_, height_ - 1}}) {
      if (!reached) continue;
      put(rect.x, to_y, rect.x, from_y, rect.width, 1);
      if (at_left) put(-1, to_y, 0, from_y, 1, 1);
      if (at_right) put(width_, to_y, width_ - 1, from_y, 1, 1);
    }
    glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
    glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
    glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
    // The page's texels changed as well, so its version moves along with the texture's own.
    ++page.content_version_;
    RenderStats& stats = detail::MutableStats();
    ++stats.texture_uploads;
    // Counts the rectangle alone, without the border texels.
    stats.uploaded_bytes += static_cast<int64_t>(rect.width) * rect.height * BytesPerPixel(format_);
    detail::CheckGl("shared texture upload");
  }
  pending_.reset();
  sampling_dirty_ = false;  // The page samples as every texture on it does.
  if (drop_after_upload_) {
    drop_after_upload_ = false;
    image_ = Image{};
    readable_ = false;
  }
}

// Gives up the slot, first copying the content into a texture of its own when the GPU has the only
// copy. If that copy cannot be made, the content is lost.
void Texture::MoveOffPage() {
  if (!slot_) return;
  const Slot slot = *slot_;
  slot_.reset();
  Texture* page = slot.page.Get();
  // Both generations must match: the page may have been made again under a new context while this
  // slot is still unwritten there.
  const bool on_gpu = page && page->gl_name_ != 0 && page->gl_generation_ == Gpu::Generation() &&
                      slot.gl_generation == Gpu::Generation() && Gpu::Ready();
  // What is in memory goes up again by itself; what is only on the GPU is copied across.
  if (on_gpu && !(readable_ && !gpu_only_) && CreateGpuTexture()) {
    GLint previous = 0;
    glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
    glBindFramebuffer(GL_FRAMEBUFFER, detail::ScratchFramebuffer());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, page->gl_name_, 0);
    glBindTexture(GL_TEXTURE_2D, gl_name_);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, slot.x, slot.y, width_, height_);
    // Detached because a texture still attached to an unbound framebuffer keeps its storage after
    // glDeleteTextures, and the page may be destroyed just below.
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
    detail::CheckGl("texture off its shared page");
  }
  // Comes after the copy, since giving back the last used slot can destroy the page that the copy
  // reads from.
  detail::SharedPages::Give(slot.page, slot.index);
}

void Texture::ReleaseGpu() {
  if (slot_) {
    detail::SharedPages::Give(slot_->page, slot_->index);
    slot_.reset();
  }
  // A name from a lost context is not deleted, as the same number may by now belong to another
  // texture in the new one.
  if (gl_name_ != 0 && gl_generation_ == Gpu::Generation() && Gpu::Ready()) {
    const GLuint name = gl_name_;
    glDeleteTextures(1, &name);
  }
  gl_name_ = 0;
}

// Returns the image in memory in its own format if there is one; otherwise reads the GPU copy back
// as RGBA32, or as Alpha8 for an Alpha8 texture.
Result<Image> Texture::ReadPixels() const {
  if (readable_ && !gpu_only_) return image_;
  // On a shared page, the texture's place there.
  const Texture* page = slot_ ? slot_->page.Get() : nullptr;
  const Texture& holder = page ? *page : *this;
  const int x = page ? slot_->x : 0, y = page ? slot_->y : 0;
  if (!Gpu::Ready() || holder.gl_name_ == 0 || holder.gl_generation_ != Gpu::Generation() ||
      (page && slot_->gl_generation != Gpu::Generation())) {
    return Error{"texture '" + Name() + "': its pixels are neither in memory nor on a GPU"};
  }
  GLint previous = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, detail::ScratchFramebuffer());
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, holder.gl_name_, 0);
  Image rgba = Image::Blank(width_, height_, PixelFormat::RGBA32);
  const bool complete = glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
  if (complete) {
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(x, y, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rgba.pixels.data());
  }
  // The framebuffer is put back before either outcome is returned, so a failed read leaves the
  // caller's binding intact.
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  if (!complete || detail::CheckGl("texture read-back")) {
    return Error{"texture '" + Name() + "': the GPU would not read it back"};
  }
  if (format_ != PixelFormat::Alpha8) return rgba;
  Image alpha = Image::Blank(width_, height_, PixelFormat::Alpha8);
  // The single channel is stored in red, and the swizzle set in CreateGpuTexture affects sampling
  // in shaders, not reads from a framebuffer. So texel i has its alpha at byte 4 * i.
  for (size_t i = 0; i < alpha.pixels.size(); ++i) alpha.pixels[i] = rgba.pixels[4 * i];
  return alpha;
}

Result<std::vector<uint8_t>> Texture::EncodeToPng(PngCompression compression) const {
  Result<Image> pixels = ReadPixels();
  if (!pixels) return pixels.error();
  // ReadPixels returns RGBA4444 only from memory, and it is widened before encoding; other formats
  // go to the encoder as they are.
  return EncodePng(pixels->format == PixelFormat::RGBA4444 ? Expand4444(*pixels) : *pixels, compression);
}

Result<std::vector<uint8_t>> Texture::EncodeToJpg(int quality) const {
  Result<Image> pixels = ReadPixels();
  if (!pixels) return pixels.error();
  return EncodeJpeg(pixels->format == PixelFormat::RGBA4444 ? Expand4444(*pixels) : *pixels, quality);
}

}  // namespace engine
