#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/core/result.h"

namespace engine {

enum class PixelFormat : uint8_t {
  RGBA32,    ///< Four bytes a pixel: red, green, blue, alpha.
  RGB24,     ///< Three bytes a pixel.
  RGBA4444,  ///< A 16-bit little-endian word a pixel, red in the top nibble, alpha in the bottom one.
  Alpha8,    ///< One byte a pixel, which shaders read as alpha.
};

int BytesPerPixel(PixelFormat format);

/// Pixels in memory. Row 0 is the BOTTOM row, as texture coordinates and read-backs count them: the codecs flip
/// rows on the way in and out, so nothing else ever does.
struct Image {
  int width = 0;
  int height = 0;
  PixelFormat format = PixelFormat::RGBA32;
  std::vector<uint8_t> pixels;

  bool empty() const { return width <= 0 || height <= 0; }
  int stride() const { return width * BytesPerPixel(format); }
  uint8_t* Row(int y) { return pixels.data() + static_cast<size_t>(y) * stride(); }
  const uint8_t* Row(int y) const { return pixels.data() + static_cast<size_t>(y) * stride(); }

  static Image Blank(int width, int height, PixelFormat format);
};

/// Decodes PNG or JPEG, told apart by their bytes and never by a file name, into RGBA32. `what` names the source in
/// the error, such as the file or the container that held the bytes. Refuses images over `kMostImagePixels`.
Result<Image> DecodeImage(std::span<const uint8_t> bytes, const std::string& what = "image");
/// Told while an image decodes how many of its rows, counted from the file's first (our top), are in place in the
/// image given: those rows keep their bytes, and the image its buffer, until the decode returns it. A decode that
/// fails midway tells of no rows before its image goes.
using RowsDecoded = std::function<void(const Image& image, int rows)>;
/// The same image's alpha alone, as Alpha8 (a JPEG's is opaque throughout). A PNG goes a row at a time, never
/// whole in four channels, and `onRows` hears of each row as it lands; an interlaced PNG or a JPEG tells it nothing.
Result<Image> DecodeAlpha(std::span<const uint8_t> bytes, const std::string& what = "image",
                          const RowsDecoded& onRows = {});

/// The size a PNG's or JPEG's header gives, read without decoding any pixel; an error for anything else, or for a
/// size over `kMostImagePixels`.
struct ImageSize {
  int width = 0;
  int height = 0;
};
Result<ImageSize> ReadImageSize(std::span<const uint8_t> bytes, const std::string& what = "image");

inline constexpr int64_t kMostImagePixels = 8192LL * 8192LL;

/// How hard a PNG encode works. `Smallest` tries every row filter on every row, for the files that ship. `Fast` is
/// for what the game writes for the player while they play (saved paintings): rows go unfiltered at zlib's quickest
/// level, which on flat painted colour takes about an eighth of the time for files of about the same size.
enum class PngCompression { Smallest, Fast };

/// Encodes RGBA32 or RGB24 pixels; Alpha8 becomes a grey PNG.
Result<std::vector<uint8_t>> EncodePng(const Image& image, PngCompression compression = PngCompression::Smallest);
/// `quality` runs from 1 to 100. Alpha is dropped.
Result<std::vector<uint8_t>> EncodeJpeg(const Image& image, int quality);

}  // namespace engine
