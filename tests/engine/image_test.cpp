/*
 * Checks the reading and writing of PNG and JPEG images, alpha-only decoding, header-only size
 * reading and the refusal of bad input. Images keep row 0 at the bottom while the files store the
 * top row first, so many tests use pictures whose rows can be told apart. Helpers call libspng
 * directly or take PNG chunks apart and rebuild them, so that a mistake shared by our encoder and
 * decoder cannot hide. Damage tests choose the changed byte by its place in the PNG layout and
 * mend checksums only where the damage should get past them.
 */
#include "engine/io/image.h"

#include <gtest/gtest.h>
#include <spng.h>
#include <turbojpeg.h>
#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

namespace engine {
namespace {

/// A picture whose bottom rows are red and whose other rows are blue.
Image RedBottom(int width, int height, PixelFormat format = PixelFormat::RGBA32, int red_rows = 1) {
  Image image = Image::Blank(width, height, format);
  const int size = BytesPerPixel(format);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = image.Row(y) + x * size;
      pixel[0] = y < red_rows ? 255 : 0;
      // Writes only the channels the format has: a one-byte format gets the first value alone.
      // Green is left as Blank made it.
      if (size > 2) pixel[2] = y < red_rows ? 0 : 255;
      if (size == 4) pixel[3] = 255;
    }
  }
  return image;
}

/// The first pixel of the file's first row, read without our codecs.
std::vector<uint8_t> FirstFilePixelOfPng(const std::vector<uint8_t>& png) {
  // A decoder of our own could undo a row order that our encoder got wrong, and the round trip
  // would still pass. Reading through the library shows the real order in the file.
  spng_ctx* context = spng_ctx_new(0);
  spng_set_png_buffer(context, png.data(), png.size());
  size_t size = 0;
  spng_decoded_image_size(context, SPNG_FMT_RGBA8, &size);
  std::vector<uint8_t> pixels(size);
  spng_decode_image(context, pixels.data(), size, SPNG_FMT_RGBA8, 0);
  spng_ctx_free(context);
  return {pixels.begin(), pixels.begin() + 4};
}

TEST(Image, PngRoundTripKeepsRowZeroAtTheBottomOfTheFile) {
  const Image image = RedBottom(3, 2);
  Result<std::vector<uint8_t>> png = EncodePng(image);
  ASSERT_TRUE(png.ok()) << png.message();
  EXPECT_EQ(FirstFilePixelOfPng(*png), (std::vector<uint8_t>{0, 0, 255, 255})) << "the file's top row is blue";

  Result<Image> back = DecodeImage(*png, "test.png");
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(back->width, 3);
  EXPECT_EQ(back->height, 2);
  EXPECT_EQ(back->pixels, image.pixels);
}

/// Flat regions of colour with soft edges between them and clear corners, as a saved painting has.
Image PaintedLike(int width, int height, PixelFormat format) {
  Image image = Image::Blank(width, height, format);
  const int size = BytesPerPixel(format);
  for (int y = 0; y < height; ++y) {
    for (int x = 0; x < width; ++x) {
      uint8_t* pixel = image.Row(y) + x * size;
      // Blocks of 7 x 5 pixels cycle through four flat colours; the first column and row of a
      // block form its soft edge.
      const int region = (x / 7 + y / 5) % 4;
      const bool edge = x % 7 == 0 || y % 5 == 0;
      for (int c = 0; c < std::min(size, 3); ++c) {
        // The cast wraps values above 255: region 3 in channel 2 gives 180 + 100 = 280, stored as
        // 24.
        pixel[c] = static_cast<uint8_t>(edge ? 40 + 3 * x + c : 60 * region + 50 * c);
      }
      // Clear pixels keep their colour, and the test compares all four bytes, so an encoder that
      // dropped the colour under zero alpha would fail.
      if (size == 4) pixel[3] = (x + y) % 11 == 0 ? 0 : (edge ? 128 : 255);
    }
  }
  return image;
}

TEST(Image, BothPngCompressionsDecodeToTheSamePixels) {
  for (PixelFormat format : {PixelFormat::RGBA32, PixelFormat::RGB24, PixelFormat::Alpha8}) {
    const Image image = PaintedLike(37, 23, format);
    for (PngCompression compression : {PngCompression::Smallest, PngCompression::Fast}) {
      const std::string what =
          fmt::format("format {} compression {}", static_cast<int>(format), static_cast<int>(compression));
      Result<std::vector<uint8_t>> png = EncodePng(image, compression);
      ASSERT_TRUE(png.ok()) << what << ": " << png.message();
      Result<Image> back = DecodeImage(*png, "painted.png");
      ASSERT_TRUE(back.ok()) << what << ": " << back.message();
      ASSERT_EQ(back->width * back->height, image.width * image.height) << what;
      const int size = BytesPerPixel(format);
      for (int i = 0; i < image.width * image.height; ++i) {
        const uint8_t* original = image.pixels.data() + i * size;
        // The decoder gives four bytes a pixel whatever was encoded, so the two sides step by
        // different sizes.
        const uint8_t* decoded = back->pixels.data() + i * 4;
        // A single channel is repeated as red, green and blue, and a format without alpha becomes
        // opaque. An Alpha8 value of 90 is expected back as 90, 90, 90, 255.
        const uint8_t expected[] = {original[0], original[size == 1 ? 0 : 1], original[size == 1 ? 0 : 2],
                                    size == 4 ? original[3] : uint8_t{255}};
        ASSERT_TRUE(std::equal(expected, expected + 4, decoded)) << what << ", pixel " << i;
      }
    }
  }
}

TEST(Image, ShippedPngsStaySmallerThanTheQuickEncode) {
  // Soft shading, where a row filter pays: the quick encode must not reach the shipped files, nor they it.
  Image shaded = Image::Blank(64, 64, PixelFormat::RGBA32);
  for (int y = 0; y < shaded.height; ++y) {
    for (int x = 0; x < shaded.width; ++x) {
      uint8_t* pixel = shaded.Row(y) + x * 4;
      // No channel wraps at this size, so the shading stays smooth: red peaks at 3 * 63 + 63 = 252
      // and blue at 63 * 63 / 16 = 248.
      pixel[0] = static_cast<uint8_t>(3 * x + y);
      pixel[1] = static_cast<uint8_t>(2 * y + x / 3);
      pixel[2] = static_cast<uint8_t>(x * y / 16);
      pixel[3] = 255;
    }
  }
  Result<std::vector<uint8_t>> smallest = EncodePng(shaded, PngCompression::Smallest);
  Result<std::vector<uint8_t>> fast = EncodePng(shaded, PngCompression::Fast);
  ASSERT_TRUE(smallest.ok() && fast.ok());
  // Asks for less than two thirds of the quick size without dividing: against 9,000 bytes, 5,999
  // passes and 6,000 does not.
  EXPECT_LT(smallest->size() * 3, fast->size() * 2) << smallest->size() << " bytes against " << fast->size();
}

TEST(Image, GreyAndRgbPngsDecodeToOpaqueRgba) {
  Image grey = Image::Blank(2, 2, PixelFormat::Alpha8);
  grey.pixels = {10, 20, 30, 40};
  Result<Image> back = DecodeImage(*EncodePng(grey));
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(back->format, PixelFormat::RGBA32);
  // Row 1 starts at the third value, 30, which comes back in all three colours with full alpha.
  EXPECT_EQ(std::vector<uint8_t>(back->Row(1), back->Row(1) + 4), (std::vector<uint8_t>{30, 30, 30, 255}));

  Result<Image> rgb = DecodeImage(*EncodePng(RedBottom(2, 2, PixelFormat::RGB24)));
  ASSERT_TRUE(rgb.ok()) << rgb.message();
  EXPECT_EQ(std::vector<uint8_t>(rgb->Row(0), rgb->Row(0) + 4), (std::vector<uint8_t>{255, 0, 0, 255}));
}

TEST(Image, JpegIsToldApartByItsBytesAndKeepsTheRowOrder) {
  const Image image = RedBottom(16, 16, PixelFormat::RGBA32, 8);
  Result<std::vector<uint8_t>> jpeg = EncodeJpeg(image, 95);
  ASSERT_TRUE(jpeg.ok()) << jpeg.message();
  // The name says PNG while the bytes are JPEG, so the choice of decoder cannot rest on the name.
  Result<Image> back = DecodeImage(*jpeg, "named.png");
  ASSERT_TRUE(back.ok()) << back.message();
  ASSERT_EQ(back->width, 16);
  // JPEG loses detail, so the checks use wide bounds and rows 1 and 14, well away from the colour
  // change between rows 7 and 8.
  const uint8_t* bottom = back->Row(1) + 8 * 4;
  const uint8_t* top = back->Row(14) + 8 * 4;
  EXPECT_GT(bottom[0], 150);
  EXPECT_LT(bottom[2], 100);
  EXPECT_LT(top[0], 100);
  EXPECT_GT(top[2], 150);
  EXPECT_EQ(top[3], 255);
}

/// An interlaced PNG of `image` (RGBA32, row 0 at the bottom), written without our codecs.
std::vector<uint8_t> InterlacedPng(const Image& image) {
  spng_ctx* context = spng_ctx_new(SPNG_CTX_ENCODER);
  spng_set_option(context, SPNG_ENCODE_TO_BUFFER, 1);
  spng_ihdr header{.width = static_cast<uint32_t>(image.width),
                   .height = static_cast<uint32_t>(image.height),
                   .bit_depth = 8,
                   .color_type = SPNG_COLOR_TYPE_TRUECOLOR_ALPHA,
                   .interlace_method = SPNG_INTERLACE_ADAM7};
  spng_set_ihdr(context, &header);
  std::vector<uint8_t> top_first;
  // The library wants the file's top row first, so the rows are appended from the highest y down
  // to 0.
  for (int y = image.height - 1; y >= 0; --y)
    top_first.insert(top_first.end(), image.Row(y), image.Row(y) + image.stride());
  spng_encode_image(context, top_first.data(), top_first.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE);
  size_t length = 0;
  int error = 0;
  // The library hands over ownership of this buffer, so it is copied and then released with free;
  // freeing the context would not release it.
  auto* buffer = static_cast<uint8_t*>(spng_get_png_buffer(context, &length, &error));
  std::vector<uint8_t> png(buffer, buffer + length);
  std::free(buffer);
  spng_ctx_free(context);
  return png;
}

TEST(Image, InterlacedPngPutsEveryPassPixelInItsRow) {
  // Adam7 works in tiles of 8 x 8. Sides of 11 and 9 leave partial tiles at the edges, where the
  // passes differ in length.
  Image image = Image::Blank(11, 9, PixelFormat::RGBA32);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7 + 3);
  const std::vector<uint8_t> png = InterlacedPng(image);
  ASSERT_FALSE(png.empty());
  Result<Image> back = DecodeImage(png, "interlaced.png");
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(back->pixels, image.pixels);
}

TEST(Image, TheAloneDecodedAlphaIsTheImagesInItsRowsForEveryKindOfFile) {
  Image image = Image::Blank(11, 9, PixelFormat::RGBA32);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7 + 3);
  std::vector<uint8_t> alpha;
  // Alpha is the fourth byte of a pixel, so the expected values start at index 3 and step by four.
  for (size_t i = 3; i < image.pixels.size(); i += 4) alpha.push_back(image.pixels[i]);
  for (const auto& [name, file] :
       {std::pair{"plain.png", *EncodePng(image)}, {"interlaced.png", InterlacedPng(image)}}) {
    Result<Image> back = DecodeAlpha(file, name);
    ASSERT_TRUE(back.ok()) << name << ": " << back.message();
    EXPECT_EQ(back->format, PixelFormat::Alpha8) << name;
    EXPECT_EQ(back->width, 11) << name;
    EXPECT_EQ(back->height, 9) << name;
    EXPECT_EQ(back->pixels, alpha) << name;
  }
  Result<Image> opaque = DecodeAlpha(*EncodeJpeg(image, 90), "photo.jpg");
  ASSERT_TRUE(opaque.ok()) << opaque.message();
  // JPEG has no alpha channel, so each pixel counts as opaque.
  EXPECT_EQ(opaque->pixels, std::vector<uint8_t>(11 * 9, 255));
  std::vector<uint8_t> cut = *EncodePng(image);
  cut.resize(cut.size() / 2);
  EXPECT_NE(DecodeAlpha(cut, "cut.png").message().find("cut.png: damaged PNG"), std::string::npos);
  EXPECT_FALSE(DecodeAlpha(std::vector<uint8_t>{1, 2, 3}, "junk").ok());
}

TEST(Image, ThePlainPngsAlphaRowsAreInPlaceWhenTheDecodeTellsOfThem) {
  Image image = Image::Blank(11, 9, PixelFormat::RGBA32);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 7 + 3);
  std::vector<int> told;
  const uint8_t* buffer = nullptr;
  Result<Image> back = DecodeAlpha(*EncodePng(image), "plain.png", [&](const Image& alpha, int rows) {
    told.push_back(rows);
    // Kept to compare with the result: the image returned must own the very buffer the callback
    // saw, not a copy of it.
    buffer = alpha.pixels.data();
    // The file's first rows are our top ones: those told of hold their bytes already.
    for (int y = alpha.height - rows; y < alpha.height; ++y) {
      // With 9 rows, a call that tells of 3 checks y from 6 to 8.
      for (int x = 0; x < alpha.width; ++x) ASSERT_EQ(alpha.Row(y)[x], image.Row(y)[4 * x + 3]) << rows;
    }
  });
  ASSERT_TRUE(back.ok()) << back.message();
  EXPECT_EQ(told, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  EXPECT_EQ(back->pixels.data(), buffer);
  // A file that needs all its passes at hand tells nothing, and a damaged one stops telling where it breaks.
  told.clear();
  EXPECT_TRUE(
      DecodeAlpha(InterlacedPng(image), "interlaced.png", [&](const Image&, int rows) { told.push_back(rows); }));
  EXPECT_TRUE(told.empty());
  std::vector<uint8_t> cut = *EncodePng(image);
  cut.resize(cut.size() / 2);
  // Its rows go with it, and it says so last, before they do.
  told.clear();
  EXPECT_FALSE(DecodeAlpha(cut, "cut.png", [&](const Image& alpha, int rows) {
    // A damaged file must never be reported as having all its rows.
    ASSERT_LT(rows, alpha.height);
    told.push_back(rows);
  }));
  ASSERT_FALSE(told.empty());
  EXPECT_EQ(told.back(), 0);
}

/// Pixels that hardly compress, so that a changed byte of the file changes pixels rather than breaking the stream.
Image Noise(int width, int height) {
  Image image = Image::Blank(width, height, PixelFormat::RGBA32);
  uint32_t state = 1;
  for (uint8_t& byte : image.pixels) {
    state = state * 1103515245u + 12345u;
    // The low bits of such a generator repeat after a short run, so the byte is taken from higher
    // up. The fixed start gives the same picture in every run.
    byte = static_cast<uint8_t>(state >> 16);
  }
  return image;
}

// PNG stores its numbers with the highest byte first, whatever the machine's own order.
uint32_t ReadBig(const std::vector<uint8_t>& bytes, size_t at) {
  return static_cast<uint32_t>(bytes[at]) << 24 | bytes[at + 1] << 16 | bytes[at + 2] << 8 | bytes[at + 3];
}

void PutBig(std::vector<uint8_t>& bytes, size_t at, uint32_t value) {
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (24 - 8 * i));
}

void AppendBig(std::vector<uint8_t>& bytes, uint32_t value) {
  bytes.resize(bytes.size() + 4);
  PutBig(bytes, bytes.size() - 4, value);
}

/// A PNG's compressed data cut into IDAT chunks of about equal size, each with its CRC.
struct SplitPng {
  std::vector<uint8_t> bytes;
  /// Where each IDAT chunk starts: its length, then its type, data and CRC.
  std::vector<size_t> chunks;

  // Skips the chunk's length and type, four bytes each.
  size_t DataOf(size_t chunk) const { return chunks[chunk] + 8; }
  size_t LengthOf(size_t chunk) const { return ReadBig(bytes, chunks[chunk]); }
};

// Walks the chunks, joins the data of all IDAT chunks and writes it out again in pieces. Chunks
// before the data are copied at once and those after it are held back, so the file keeps its
// order. The number of parts must not be zero, since it divides the size.
SplitPng InIdatChunks(const std::vector<uint8_t>& png, size_t parts) {
  std::vector<uint8_t> data, after;
  SplitPng split{.bytes = {png.begin(), png.begin() + 8}};
  // Twelve bytes are the least a chunk takes: length, type and CRC with no data between them.
  for (size_t at = 8; at + 12 <= png.size();) {
    const size_t length = ReadBig(png, at);
    const auto chunk = png.begin() + static_cast<ptrdiff_t>(at);
    if (std::equal(chunk + 4, chunk + 8, "IDAT")) {
      data.insert(data.end(), chunk + 8, chunk + 8 + static_cast<ptrdiff_t>(length));
    } else {
      // Until the first IDAT has been seen, a chunk belongs in front of the data; after that it
      // goes behind.
      std::vector<uint8_t>& into = data.empty() ? split.bytes : after;
      into.insert(into.end(), chunk, chunk + 12 + static_cast<ptrdiff_t>(length));
    }
    at += 12 + length;
  }
  // Rounded up so that nothing is left over: 100 bytes in 3 parts give 34, 34 and 32.
  const size_t each = (data.size() + parts - 1) / parts;
  for (size_t from = 0; from < data.size(); from += each) {
    const size_t length = std::min(each, data.size() - from);
    split.chunks.push_back(split.bytes.size());
    AppendBig(split.bytes, static_cast<uint32_t>(length));
    // Remembered because a chunk's CRC covers its type and data but not its length.
    const size_t type = split.bytes.size();
    split.bytes.insert(split.bytes.end(), {'I', 'D', 'A', 'T'});
    split.bytes.insert(split.bytes.end(), data.begin() + static_cast<ptrdiff_t>(from),
                       data.begin() + static_cast<ptrdiff_t>(from + length));
    AppendBig(split.bytes, static_cast<uint32_t>(crc32(0, split.bytes.data() + type, 4 + length)));
  }
  split.bytes.insert(split.bytes.end(), after.begin(), after.end());
  return split;
}

std::vector<uint8_t> AlphaBytes(const Image& image) {
  std::vector<uint8_t> alpha;
  for (size_t i = 3; i < image.pixels.size(); i += 4) alpha.push_back(image.pixels[i]);
  return alpha;
}

/// Whether a decode failed as a damaged PNG, naming its source first.
bool FailedAsDamaged(const Result<Image>& decoded, const std::string& name) {
  return !decoded.ok() && decoded.message().rfind(name + ": damaged PNG", 0) == 0;
}

TEST(Image, AWrongStreamChecksumUnderRightChunkChecksumsLeavesThePixelsAsTheyAre) {
  const Image image = Noise(40, 30);
  for (const auto& [name, file] :
       {std::pair{"plain.png", *EncodePng(image)}, {"interlaced.png", InterlacedPng(image)}}) {
    SplitPng split = InIdatChunks(file, 3);
    ASSERT_EQ(split.chunks.size(), 3u) << name;
    // The stream's checksum is the last four bytes of its last chunk, whose CRC is then made right again.
    const size_t last = 2, end = split.DataOf(last) + split.LengthOf(last);
    // The last data byte belongs to the zlib stream's own checksum, so the pixels themselves are
    // untouched. The CRC that starts at `end` is then computed anew; otherwise the chunk would be
    // refused for that instead.
    split.bytes[end - 1] ^= 0x5A;
    PutBig(split.bytes, end,
           static_cast<uint32_t>(crc32(0, split.bytes.data() + split.chunks[last] + 4, 4 + split.LengthOf(last))));

    Result<Image> back = DecodeImage(split.bytes, name);
    ASSERT_TRUE(back.ok()) << name << ": " << back.message();
    EXPECT_EQ(back->pixels, image.pixels) << name;
    Result<Image> alpha = DecodeAlpha(split.bytes, name);
    ASSERT_TRUE(alpha.ok()) << name << ": " << alpha.message();
    EXPECT_EQ(alpha->pixels, AlphaBytes(image)) << name;
  }
}

TEST(Image, ADamagedByteInAnyChunkOfTheCompressedDataOrACutInTheLastFailsAsDamaged) {
  const Image image = Noise(40, 30);
  struct Damage {
    const char* what;
    std::function<void(SplitPng&)> apply;
    // Tells whether rows must already have been reported when the damage is found, which is asked
    // of the plain file only.
    bool inLastChunk = true;
  };
  // Takes the place as a share of the chunk's length, as the compressed size is not known
  // beforehand. The CRC is left as it was and no longer fits.
  const auto flip = [](size_t chunk, double where) {
    return
        [=](SplitPng& png) { png.bytes[png.DataOf(chunk) + static_cast<size_t>(where * png.LengthOf(chunk))] ^= 0x10; };
  };
  // A share of 1 keeps all the data and drops the last chunk's CRC and everything after it.
  const auto cut = [](double where) {
    return [=](SplitPng& png) { png.bytes.resize(png.DataOf(2) + static_cast<size_t>(where * png.LengthOf(2))); };
  };
  const std::vector<Damage> damages = {
      {"the first chunk's middle", flip(0, 0.5), false},
      {"the middle chunk's start", flip(1, 0), false},
      {"the last chunk's start", flip(2, 0)},
      {"the last chunk's middle", flip(2, 0.5)},
      {"the stream's checksum, the last chunk's last byte",
       [](SplitPng& png) { png.bytes[png.DataOf(2) + png.LengthOf(2) - 1] ^= 0x10; }},
      {"a cut in the last chunk's middle", cut(0.5)},
      {"a cut before the last chunk's CRC", cut(1)},
  };
  for (const auto& [name, file] :
       {std::pair{"plain.png", *EncodePng(image)}, {"interlaced.png", InterlacedPng(image)}}) {
    for (const Damage& damage : damages) {
      // Built afresh for each damage, so that one does not add to another.
      SplitPng png = InIdatChunks(file, 3);
      ASSERT_EQ(png.chunks.size(), 3u) << name;
      damage.apply(png);
      EXPECT_TRUE(FailedAsDamaged(DecodeImage(png.bytes, name), name)) << name << ", " << damage.what;
      std::vector<int> told;
      EXPECT_TRUE(
          FailedAsDamaged(DecodeAlpha(png.bytes, name, [&](const Image&, int rows) { told.push_back(rows); }), name))
          << name << ", " << damage.what;
      // Damage in the last chunk is found after the rows before it were told of: they go with the image, and the
      // decode says so last.
      if (damage.inLastChunk && name == std::string("plain.png")) {
        ASSERT_GE(told.size(), 2u) << damage.what;
        EXPECT_EQ(told.back(), 0) << damage.what;
      } else if (!told.empty()) {
        // Early damage or an interlaced file may mean that no row was ever told of. If any was,
        // the last word must still take them back.
        EXPECT_EQ(told.back(), 0) << name << ", " << damage.what;
      }
    }
  }
}

/// A valid PNG whose header claims another size, with its checksum mended.
std::vector<uint8_t> ClaimingSize(std::vector<uint8_t> png, uint32_t width, uint32_t height) {
  // The header chunk follows the 8-byte signature: its length is at 8, its type at 12, the width
  // at 16 and the height at 20. Its CRC at 29 covers the 17 bytes of type and data from 12 on.
  PutBig(png, 16, width);
  PutBig(png, 20, height);
  PutBig(png, 29, static_cast<uint32_t>(crc32(0, png.data() + 12, 17)));
  return png;
}

TEST(Image, RefusesForeignDamagedAndOversizedInputNamingTheSource) {
  const std::vector<uint8_t> png = *EncodePng(RedBottom(4, 4));
  // The closing chunk takes 12 bytes, so a cut of 20 also removes the last eight of the chunk
  // before it.
  std::vector<uint8_t> truncated(png.begin(), png.begin() + png.size() - 20);
  std::vector<uint8_t> damaged = png;
  // The second chunk starts at byte 33, so byte 40 is the last letter of its type.
  damaged[40] ^= 0xFF;
  // The checksum fits, so only the claimed size is left to refuse it by, though the data holds
  // just 4 x 4 pixels.
  const std::vector<uint8_t> huge = ClaimingSize(png, 9000, 9000);
  const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};
  for (const std::vector<uint8_t>& bytes : {truncated, damaged, huge, text, std::vector<uint8_t>{}}) {
    Result<Image> image = DecodeImage(bytes, "pic_17.npic line image");
    ASSERT_FALSE(image.ok());
    EXPECT_EQ(image.message().rfind("pic_17.npic line image", 0), 0u) << image.message();
  }
  EXPECT_NE(DecodeImage(huge).message().find("9000 x 9000"), std::string::npos);
}

TEST(Image, TheSizeIsReadFromTheHeaderAloneAndRefusedAsTheDecodeRefusesIt) {
  const Image image = RedBottom(13, 7);
  const std::vector<uint8_t> png = *EncodePng(image);
  // A file cut after its header still gives the size: no pixel is read.
  const std::vector<uint8_t> header(png.begin(), png.begin() + 33);
  for (const auto& [name, file] : {std::pair{"line.png", png},
                                   {"cut.png", header},
                                   {"photo.jpg", *EncodeJpeg(image, 90)},
                                   {"interlaced.png", InterlacedPng(image)}}) {
    Result<ImageSize> size = ReadImageSize(file, name);
    ASSERT_TRUE(size.ok()) << name << ": " << size.message();
    EXPECT_EQ(size->width, 13) << name;
    EXPECT_EQ(size->height, 7) << name;
  }
  // The same claimed size that stops a full decode must stop this too, and the message must give
  // it.
  EXPECT_NE(ReadImageSize(ClaimingSize(png, 9000, 9000), "huge.png").message().find("9000 x 9000"), std::string::npos);
  EXPECT_EQ(ReadImageSize(std::vector<uint8_t>{'h', 'i'}, "junk").message().rfind("junk", 0), 0u);
}

TEST(Image, EncodersRefuseWhatTheyCannotWrite) {
  EXPECT_FALSE(EncodePng(Image::Blank(2, 2, PixelFormat::RGBA4444)).ok());
  EXPECT_FALSE(EncodePng(Image{}).ok());
  Image short_pixels = Image::Blank(4, 4, PixelFormat::RGBA32);
  // The size claims 4 x 4 x 4 = 64 bytes but only 10 are held. The encoder must compare the two,
  // or it would read past the end.
  short_pixels.pixels.resize(10);
  EXPECT_FALSE(EncodeJpeg(short_pixels, 80).ok());
}

}  // namespace
}  // namespace engine
