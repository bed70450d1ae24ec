#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/object.h"
#include "engine/core/result.h"
#include "engine/io/image.h"
#include "engine/render/rect_int.h"

namespace engine {

namespace detail {
class SharedPages;
}  // namespace detail

enum class FilterMode : uint8_t {
  Point,
  Bilinear,   ///< Linear within a level, and the nearest mip level when there are mipmaps.
  Trilinear,  ///< Linear within and between mip levels.
};

enum class WrapMode : uint8_t { Clamp, Repeat };

struct TextureOptions {
  bool mipmaps = false;
  FilterMode filter = FilterMode::Bilinear;
  WrapMode wrap = WrapMode::Clamp;
  /// RGBA4444 only: the GPU keeps each texel's two bytes as they are, the first in red (blue and alpha nibbles) and
  /// the second in green (red and green nibbles), and the shader takes the channels apart. An upload is then a plain
  /// copy, where the software renderer converts 4-bit texels one by one, about seventy times slower.
  bool packed_bytes = false;
  /// The texture may lie on a page of the GPU that it shares with other small textures, so that a screen of them
  /// (a list's thumbnails) draws without a change of texture between them. Only RGBA32 textures of at most
  /// `kSharedSide` texels a side, bilinear, clamped and without mip levels go there; others stay alone.
  bool shared = false;
};

/// An image on the GPU, with its pixels also in memory while it is readable. Code (or a worker thread) writes
/// `Pixels()` directly and then uploads with `Apply`, which sends only the rectangle it is given. Until a GPU is
/// there, uploads wait and happen at first use. Rows count from the bottom, as texture coordinates do.
///
/// Formats: RGBA32, RGB24, RGBA4444 (a 16-bit little-endian word, red in the top nibble) and Alpha8, which shaders
/// read as white with that alpha. Any width is fine: rows are packed, with no padding.
///
/// A texture is an asset: made with `Create`, `FromImage` or `Decode`, it lives until `Destroy`. Handles to it read
/// as empty after that, so a cache may give it back while images still point at it.
class Texture final : public Object {
 public:
  /// The largest side of a texture that may lie on a shared page.
  static constexpr int kSharedSide = 512;

  /// Where a texture on a shared page lies there: a texture coordinate `uv` of its own is `offset + uv * scale` of
  /// the page's.
  struct PagePlace {
    Texture* page;
    glm::vec2 scale;
    glm::vec2 offset;
  };

  static Ref<Texture> Create(int width, int height, PixelFormat format = PixelFormat::RGBA32,
                             TextureOptions options = {});
  static Ref<Texture> FromImage(Image image, TextureOptions options = {});
  /// Decodes PNG or JPEG, told apart by content, into a new texture of the image's size.
  static Result<Ref<Texture>> Decode(std::span<const uint8_t> bytes, const std::string& what,
                                     TextureOptions options = {}, bool readable = true);

  /// Makes the next shared page before a texture needs it, while the pages hold textures and there is room for one:
  /// the driver makes a page's storage in one go, which takes the software renderer a frame's time. The frame loop
  /// calls this in a frame where every millisecond does not show, so that a flung list finds it made. With
  /// `screen_still`, when the frame showed nothing new, the first pages are made too, before the first list needs them.
  static void MakeSharedPageAhead(bool screen_still = false);

  /// Use `Create`; public only for `New`.
  Texture(int width, int height, PixelFormat format, TextureOptions options);
  struct GpuOnlyTag {};
  /// Use `CreateGpuOnly`; public only for `New`.
  Texture(int width, int height, TextureOptions options, GpuOnlyTag);
  ~Texture() override;

  int Width() const { return width_; }
  int Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  const TextureOptions& Options() const { return options_; }
  void SetFilter(FilterMode filter);
  void SetWrap(WrapMode wrap);

  /// Decodes PNG or JPEG by content into this texture, which takes the image's size and RGBA32. On failure it keeps
  /// what it had.
  Status LoadImage(std::span<const uint8_t> bytes, const std::string& what, bool readable = true);
  /// Replaces the pixels and size with `image`'s, and uploads all of it.
  void SetImage(Image image);
  /// Makes the texture this size and format, with blank pixels. Readable textures only.
  void Resize(int width, int height, std::optional<PixelFormat> format = {});

  /// Whether the pixels are still in memory. A texture that was made unreadable draws but cannot be written.
  bool Readable() const { return readable_; }
  /// The pixels in memory, writable directly. Empty once the texture is unreadable.
  Image& Pixels() { return image_; }
  const Image& Pixels() const { return image_; }

  /// Uploads all pixels.
  void Apply();
  /// Uploads only the given rectangle of the pixels, clipped to the texture.
  void Apply(const IntRect& changed);
  /// Uploads only these rectangles, each clipped to the texture.
  void Apply(std::span<const IntRect> changed);
  /// Drops the pixels in memory, after uploading what is waiting. The GPU copy stays and still draws.
  void MakeNoLongerReadable();

  /// A copy of the pixels: from memory while readable, else read back from the GPU (Alpha8 stays Alpha8; other
  /// formats come back as RGBA32).
  Result<Image> ReadPixels() const;
  Result<std::vector<uint8_t>> EncodeToPng(PngCompression compression = PngCompression::Smallest) const;
  /// `quality` from 1 to 100.
  Result<std::vector<uint8_t>> EncodeToJpg(int quality) const;

  /// The GL texture name, made and brought up to date first. Only the renderer calls this. A texture on a shared
  /// page moves to a GL texture of its own first, for good: whoever binds it alone reads all of it from 0 to 1.
  uint32_t GpuName();
  /// Its place on a shared page, brought up to date first; none for a texture that is not on one. The UI's renderer
  /// draws such textures from their page, within their own coordinates from 0 to 1.
  std::optional<PagePlace> SharedPlace();
  /// The rectangle still waiting for upload, if any.
  const std::optional<IntRect>& PendingUpload() const { return pending_; }
  /// Counts the changes to what the texture shows: its pixels, its sampling, and for a render target's colour each
  /// time something draws into it.
  uint64_t ContentVersion() const { return content_version_; }

 private:
  friend class RenderTarget;
  friend class detail::SharedPages;

  /// An RGBA32 texture that only the GPU writes, as a render target's colour or a shared page: it never holds its
  /// pixels in memory, so making it costs only the driver's own storage.
  static Ref<Texture> CreateGpuOnly(int width, int height, TextureOptions options);

  void Invalidate(const IntRect& rect);
  void Upload();
  void ApplySampling() const;
  bool CreateGpuTexture();
  void ReleaseGpu();
  /// Whether the texture may lie on a shared page as its options and size stand now.
  bool FitsSharedPage() const;
  void UploadToPage();
  /// Takes the texture off its page into a GL texture of its own, keeping what it shows.
  void MoveOffPage();

  int width_ = 0;
  int height_ = 0;
  PixelFormat format_ = PixelFormat::RGBA32;
  TextureOptions options_;
  Image image_;
  bool readable_ = true;
  bool drop_after_upload_ = false;
  bool gpu_only_ = false;  // Drawn into by the GPU, as a render target's colour; never uploaded.
  std::optional<IntRect> pending_;
  uint32_t gl_name_ = 0;
  uint64_t gl_generation_ = 0;
  bool sampling_dirty_ = true;
  uint64_t content_version_ = 0;
  /// Its slot on a shared page, while it lies on one.
  struct Slot {
    Ref<Texture> page;
    int index = 0;
    int x = 0;  ///< The texture's first texel on the page; a one-texel border of copied edges lies around it.
    int y = 0;
    uint64_t gl_generation = 0;
  };
  std::optional<Slot> slot_;
  bool alone_ = false;  // Bound by itself once: it never goes on a page.
};

}  // namespace engine
