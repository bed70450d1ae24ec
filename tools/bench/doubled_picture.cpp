/*
 * Builds a larger test picture from an existing one by scaling the line image, the region metadata
 * and the pixel runs by the same factor, so that they still agree with each other. DoubledPicture
 * decodes and re-encodes the image, scales the metadata in a copy and lets the container writer
 * produce the bytes. The region areas are scaled separately and appended by hand at the end.
 */
#include "doubled_picture.h"

#include <algorithm>
#include <cstring>

#include "engine/io/image.h"
#include "picture/container/image_data.h"
#include "picture/container/image_data_parser.h"

namespace bench {
namespace {

engine::Image Doubled(const engine::Image& image) {
  engine::Image big = engine::Image::Blank(image.width * 2, image.height * 2, image.format);
  const int size = engine::BytesPerPixel(image.format);
  for (int y = 0; y < image.height; ++y) {
    const uint8_t* from = image.Row(y);
    uint8_t* to = big.Row(2 * y);
    for (int x = 0; x < image.width; ++x) {
      std::memcpy(to + (2 * x) * size, from + x * size, static_cast<size_t>(size));
      std::memcpy(to + (2 * x + 1) * size, from + x * size, static_cast<size_t>(size));
    }
    // The lower row of each pair is a copy of the finished upper one, over the full stride.
    std::memcpy(big.Row(2 * y + 1), to, static_cast<size_t>(big.stride()));
  }
  return big;
}

/// Each run of a row becomes a run twice as long on each of the two rows that replace that row. A run that wraps
/// onto the next row is cut at each row's end first.
Tessary::RoomAreaRawData Doubled(const Tessary::RoomAreaRawData& area, int width) {
  Tessary::RoomAreaRawData big{.roomID = area.roomID, .indexList = {}, .sizeList = {}};
  // An index without a size, or the reverse, is left out.
  const size_t runs = std::min(area.indexList.size(), area.sizeList.size());
  for (size_t r = 0; r < runs; ++r) {
    int start = area.indexList[r];
    for (int left = area.sizeList[r]; left > 0;) {
      const int x = start % width, y = start / width;
      const int length = std::min(left, width - x);
      for (int row = 0; row < 2; ++row) {
        // With width 10, a run of 4 from index 8 is cut into 2 pixels at x 8, y 0 and 2 at x 0, y
        // 1. The first gives runs of 4 at 16 and 36, the second at 40 and 60, in a grid 20 wide.
        big.indexList.push_back(2 * x + (2 * y + row) * 2 * width);
        big.sizeList.push_back(2 * length);
      }
      start += length;
      left -= length;
    }
  }
  return big;
}

}  // namespace

std::optional<std::vector<uint8_t>> DoubledPicture(const Tessary::ImageData& picture) {
  engine::Result<engine::Image> line = engine::DecodeImage(picture.imageBytes, "line image");
  if (!line) return std::nullopt;
  engine::Result<std::vector<uint8_t>> bigLine = engine::EncodePng(Doubled(*line));
  if (!bigLine) return std::nullopt;
  Tessary::ImageData big = picture;
  big.imageBytes = std::move(*bigLine);
  big.imageOriginalColorBytes.reset();
  for (Tessary::RoomData& room : big.metaData.roomDatas) {
    room.px *= 2;
    room.py *= 2;
    room.pr *= 2;
  }
  big.metaData.width *= 2;
  big.metaData.height *= 2;
  std::vector<uint8_t> bytes = Tessary::ImageDataParser::ToImageDataBytes(big);
  if (!picture.roomAreaDataBytes) return bytes;
  std::optional<Tessary::RoomAreaData> areas =
      Tessary::ImageDataParser::RoomAreaDataFromBytes(*picture.roomAreaDataBytes);
  if (!areas) return bytes;
  // The width is that of the original line image, because the stored indexes still count in the
  // old grid.
  for (Tessary::RoomAreaRawData& area : areas->datas) area = Doubled(area, line->width);
  // The writer ends with an empty colour image; the region-area block follows it.
  const std::vector<uint8_t> block = Tessary::ImageDataParser::RoomAreaDataToBytes(*areas);
  const auto length = static_cast<uint32_t>(block.size());
  // The block's length goes before it as four bytes, lowest first: 300 becomes 44, 1, 0, 0.
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(length >> (8 * i)));
  bytes.insert(bytes.end(), block.begin(), block.end());
  return bytes;
}

}  // namespace bench
