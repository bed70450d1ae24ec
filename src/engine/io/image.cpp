#include "engine/io/image.h"

#include <spng.h>
#include <turbojpeg.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <memory>

#include <fmt/format.h>

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr std::array<uint8_t, 3> kJpegSignature = {0xFF, 0xD8, 0xFF};
// No chunk of a picture comes near this; a larger one is a hostile file asking for memory.
constexpr size_t kMostPngChunkBytes = 64u << 20;
// zlib's quickest level; the next ones gain a few percent of bytes for more time.
constexpr int kFastPngLevel = 1;

bool StartsWith(std::span<const uint8_t> bytes, std::span<const uint8_t> prefix) {
  return bytes.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), bytes.begin());
}

bool TooLarge(int64_t width, int64_t height) { return width * height > kMostImagePixels; }

struct SpngFree {
  void operator()(spng_ctx* context) const { spng_ctx_free(context); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngFree>;

struct TurboFree {
  void operator()(void* handle) const { tjDestroy(handle); }
};
using TurboHandle = std::unique_ptr<void, TurboFree>;

/// A decoder handed the bytes, once their header is read, refusing what no picture needs. It leaves the compressed
/// stream's own checksum unchecked, a pass over every inflated byte: the chunks' CRCs, each checked as an error,
/// already find a damaged byte in the compressed data, provided the decode reads on to IEND (`ReadToTheEnd`).
Result<SpngContext> OpenPng(std::span<const uint8_t> bytes, const std::string& what, spng_ihdr& header) {
  SpngContext context(spng_ctx_new(SPNG_CTX_IGNORE_ADLER32));
  if (!context) return Error{fmt::format("{}: out of memory", what)};
  spng_set_crc_action(context.get(), SPNG_CRC_ERROR, SPNG_CRC_ERROR);
  spng_set_chunk_limits(context.get(), kMostPngChunkBytes, kMostPngChunkBytes);
  spng_set_png_buffer(context.get(), bytes.data(), bytes.size());
  if (int error = spng_get_ihdr(context.get(), &header)) {
    return Error{fmt::format("{}: bad PNG header ({})", what, spng_strerror(error))};
  }
  if (TooLarge(header.width, header.height)) {
    return Error{fmt::format("{}: {} x {} pixels is too large", what, header.width, header.height)};
  }
  return context;
}

/// After the last row, reads the chunks left up to IEND, each one's CRC checked; any bytes after IEND stay unread.
/// The decoder stops where the compressed stream does, short of its last chunk's CRC: without this, damage in that
/// chunk would pass unseen. `SPNG_EOI` where all is well, as the rows' decode ends.
int ReadToTheEnd(spng_ctx* context) {
  const int error = spng_decode_chunks(context);
  return error == 0 ? SPNG_EOI : error;
}

Result<Image> DecodePng(std::span<const uint8_t> bytes, const std::string& what) {
  spng_ihdr header{};
  Result<SpngContext> opened = OpenPng(bytes, what, header);
  if (!opened) return opened.error();
  spng_ctx* context = opened->get();
  Image image = Image::Blank(static_cast<int>(header.width), static_cast<int>(header.height), PixelFormat::RGBA32);
  // The file's first row is our top one, the last in memory: each row is decoded straight into its place.
  int error = spng_decode_image(context, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
  const size_t stride = static_cast<size_t>(image.stride());
  while (error == 0) {
    spng_row_info row{};
    error = spng_get_row_info(context, &row);
    if (error != 0) break;
    // An interlaced file visits each row once a pass; the decoder writes only that pass's pixels into it.
    error = spng_decode_row(context, image.Row(image.height - 1 - static_cast<int>(row.row_num)), stride);
  }
  if (error == SPNG_EOI) error = ReadToTheEnd(context);
  if (error != SPNG_EOI) return Error{fmt::format("{}: damaged PNG ({})", what, spng_strerror(error))};
  return image;
}

/// The last byte of each of `count` four-byte pixels: their alpha. Four pixels at a time, read as two words.
void TakeAlpha(const uint8_t* rgba, uint8_t* alpha, size_t count) {
  static_assert(std::endian::native == std::endian::little, "a pixel's alpha is bits 24 to 31 of its four bytes");
  size_t i = 0;
  for (; i + 4 <= count; i += 4) {
    uint64_t first = 0, second = 0;
    std::memcpy(&first, rgba + 4 * i, sizeof first);
    std::memcpy(&second, rgba + 4 * i + 8, sizeof second);
    const auto four = static_cast<uint32_t>((first >> 24 & 0xFF) | (first >> 48 & 0xFF00) | (second >> 8 & 0xFF0000) |
                                            (second >> 32 & 0xFF000000));
    std::memcpy(alpha + i, &four, sizeof four);
  }
  for (; i < count; ++i) alpha[i] = rgba[4 * i + 3];
}

/// The alpha of RGBA32 pixels.
Image AlphaOf(const Image& image) {
  Image alpha{.width = image.width, .height = image.height, .format = PixelFormat::Alpha8};
  alpha.pixels.resize(static_cast<size_t>(image.width) * image.height);
  TakeAlpha(image.pixels.data(), alpha.pixels.data(), alpha.pixels.size());
  return alpha;
}

Result<Image> DecodePngAlpha(std::span<const uint8_t> bytes, const std::string& what, const RowsDecoded& onRows) {
  spng_ihdr header{};
  Result<SpngContext> opened = OpenPng(bytes, what, header);
  if (!opened) return opened.error();
  spng_ctx* context = opened->get();
  // An interlaced file fills each row over several passes, so it needs all of them at hand.
  if (header.interlace_method != SPNG_INTERLACE_NONE) {
    Result<Image> image = DecodePng(bytes, what);
    if (!image) return image.error();
    return AlphaOf(*image);
  }
  Image alpha{.width = static_cast<int>(header.width),
              .height = static_cast<int>(header.height),
              .format = PixelFormat::Alpha8};
  alpha.pixels.resize(static_cast<size_t>(alpha.width) * alpha.height);
  // One row at a time through a buffer that stays in the cache, rather than the whole image in four channels.
  std::vector<uint8_t> row(static_cast<size_t>(alpha.width) * 4);
  int error = spng_decode_image(context, nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE);
  while (error == 0) {
    spng_row_info info{};
    error = spng_get_row_info(context, &info);
    if (error != 0) break;
    error = spng_decode_row(context, row.data(), row.size());
    if (error != 0 && error != SPNG_EOI) break;
    TakeAlpha(row.data(), alpha.Row(alpha.height - 1 - static_cast<int>(info.row_num)),
              static_cast<size_t>(alpha.width));
    if (onRows) onRows(alpha, static_cast<int>(info.row_num) + 1);
  }
  if (error == SPNG_EOI) error = ReadToTheEnd(context);
  if (error != SPNG_EOI) {
    // The rows told of go with the image: whoever reads them hears first that none are left.
    if (onRows) onRows(alpha, 0);
    return Error{fmt::format("{}: damaged PNG ({})", what, spng_strerror(error))};
  }
  return alpha;
}

/// Reads a JPEG's header, refusing what no picture needs.
Result<ImageSize> ReadJpegHeader(void* handle, std::span<const uint8_t> bytes, const std::string& what) {
  int width = 0, height = 0, subsampling = 0, colorspace = 0;
  if (tjDecompressHeader3(handle, bytes.data(), static_cast<unsigned long>(bytes.size()), &width, &height, &subsampling,
                          &colorspace) != 0) {
    return Error{fmt::format("{}: bad JPEG header ({})", what, tjGetErrorStr2(handle))};
  }
  if (width <= 0 || height <= 0 || TooLarge(width, height)) {
    return Error{fmt::format("{}: {} x {} pixels is too large", what, width, height)};
  }
  return ImageSize{width, height};
}

Result<Image> DecodeJpeg(std::span<const uint8_t> bytes, const std::string& what) {
  TurboHandle handle(tjInitDecompress());
  if (!handle) return Error{fmt::format("{}: cannot start the JPEG decoder", what)};
  Result<ImageSize> size = ReadJpegHeader(handle.get(), bytes, what);
  if (!size) return size.error();
  const int width = size->width, height = size->height;
  Image image = Image::Blank(width, height, PixelFormat::RGBA32);
  // Progressive files with thousands of scans are a known way to burn time; real pictures have a handful.
  if (tjDecompress2(handle.get(), bytes.data(), static_cast<unsigned long>(bytes.size()), image.pixels.data(), width,
                    image.stride(), height, TJPF_RGBA, TJFLAG_BOTTOMUP | TJFLAG_LIMITSCANS) != 0) {
    return Error{fmt::format("{}: damaged JPEG ({})", what, tjGetErrorStr2(handle.get()))};
  }
  return image;
}

bool Consistent(const Image& image) {
  return !image.empty() && image.pixels.size() == static_cast<size_t>(image.stride()) * image.height;
}

}  // namespace

int BytesPerPixel(PixelFormat format) {
  switch (format) {
    case PixelFormat::RGBA32:
      return 4;
    case PixelFormat::RGB24:
      return 3;
    case PixelFormat::RGBA4444:
      return 2;
    case PixelFormat::Alpha8:
      return 1;
  }
  return 4;
}

Image Image::Blank(int width, int height, PixelFormat format) {
  Image image{.width = width, .height = height, .format = format};
  image.pixels.assign(static_cast<size_t>(image.stride()) * height, 0);
  return image;
}

Result<Image> DecodeImage(std::span<const uint8_t> bytes, const std::string& what) {
  if (StartsWith(bytes, kPngSignature)) return DecodePng(bytes, what);
  if (StartsWith(bytes, kJpegSignature)) return DecodeJpeg(bytes, what);
  return Error{fmt::format("{}: neither PNG nor JPEG ({} bytes)", what, bytes.size())};
}

Result<Image> DecodeAlpha(std::span<const uint8_t> bytes, const std::string& what, const RowsDecoded& onRows) {
  if (StartsWith(bytes, kPngSignature)) return DecodePngAlpha(bytes, what, onRows);
  Result<Image> image = DecodeImage(bytes, what);
  if (!image) return image.error();
  return AlphaOf(*image);
}

Result<ImageSize> ReadImageSize(std::span<const uint8_t> bytes, const std::string& what) {
  if (StartsWith(bytes, kPngSignature)) {
    spng_ihdr header{};
    if (Result<SpngContext> opened = OpenPng(bytes, what, header); !opened) return opened.error();
    return ImageSize{static_cast<int>(header.width), static_cast<int>(header.height)};
  }
  if (StartsWith(bytes, kJpegSignature)) {
    TurboHandle handle(tjInitDecompress());
    if (!handle) return Error{fmt::format("{}: cannot start the JPEG decoder", what)};
    return ReadJpegHeader(handle.get(), bytes, what);
  }
  return Error{fmt::format("{}: neither PNG nor JPEG ({} bytes)", what, bytes.size())};
}

Result<std::vector<uint8_t>> EncodePng(const Image& image, PngCompression compression) {
  uint8_t color_type = 0;
  switch (image.format) {
    case PixelFormat::RGBA32:
      color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA;
      break;
    case PixelFormat::RGB24:
      color_type = SPNG_COLOR_TYPE_TRUECOLOR;
      break;
    case PixelFormat::Alpha8:
      color_type = SPNG_COLOR_TYPE_GRAYSCALE;
      break;
    case PixelFormat::RGBA4444:
      return Error{"PNG: cannot encode RGBA4444 pixels"};
  }
  if (!Consistent(image)) return Error{fmt::format("PNG: {} x {} image without its pixels", image.width, image.height)};

  SpngContext context(spng_ctx_new(SPNG_CTX_ENCODER));
  if (!context) return Error{"PNG: out of memory"};
  spng_set_option(context.get(), SPNG_ENCODE_TO_BUFFER, 1);
  if (compression == PngCompression::Fast) {
    // A painting is wide runs of one colour: deflate finds them as repeats without any row filter, and trying all
    // five filters on every row is most of the default encode's time.
    spng_set_option(context.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);
    spng_set_option(context.get(), SPNG_IMG_COMPRESSION_LEVEL, kFastPngLevel);
  }
  spng_ihdr header{.width = static_cast<uint32_t>(image.width),
                   .height = static_cast<uint32_t>(image.height),
                   .bit_depth = 8,
                   .color_type = color_type};
  spng_set_ihdr(context.get(), &header);
  int error =
      spng_encode_image(context.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE);
  // The file starts with the top row, which is our last.
  for (int y = image.height - 1; y >= 0 && error == 0; --y) {
    error = spng_encode_row(context.get(), image.Row(y), static_cast<size_t>(image.stride()));
  }
  if (error != SPNG_EOI && error != 0) return Error{fmt::format("PNG: {}", spng_strerror(error))};
  size_t length = 0;
  void* buffer = spng_get_png_buffer(context.get(), &length, &error);
  if (!buffer) return Error{fmt::format("PNG: {}", spng_strerror(error))};
  std::vector<uint8_t> bytes(static_cast<uint8_t*>(buffer), static_cast<uint8_t*>(buffer) + length);
  std::free(buffer);
  return bytes;
}

Result<std::vector<uint8_t>> EncodeJpeg(const Image& image, int quality) {
  int pixel_format = TJPF_RGBA;
  int subsampling = TJSAMP_420;
  switch (image.format) {
    case PixelFormat::RGBA32:
      break;
    case PixelFormat::RGB24:
      pixel_format = TJPF_RGB;
      break;
    case PixelFormat::Alpha8:
      pixel_format = TJPF_GRAY;
      subsampling = TJSAMP_GRAY;
      break;
    case PixelFormat::RGBA4444:
      return Error{"JPEG: cannot encode RGBA4444 pixels"};
  }
  if (!Consistent(image))
    return Error{fmt::format("JPEG: {} x {} image without its pixels", image.width, image.height)};

  TurboHandle handle(tjInitCompress());
  if (!handle) return Error{"JPEG: cannot start the encoder"};
  unsigned char* buffer = nullptr;
  unsigned long length = 0;
  const int result =
      tjCompress2(handle.get(), image.pixels.data(), image.width, image.stride(), image.height, pixel_format, &buffer,
                  &length, subsampling, std::clamp(quality, 1, 100), TJFLAG_BOTTOMUP | TJFLAG_ACCURATEDCT);
  if (result != 0) {
    std::string reason = tjGetErrorStr2(handle.get());
    tjFree(buffer);
    return Error{fmt::format("JPEG: {}", reason)};
  }
  std::vector<uint8_t> bytes(buffer, buffer + length);
  tjFree(buffer);
  return bytes;
}

}  // namespace engine
