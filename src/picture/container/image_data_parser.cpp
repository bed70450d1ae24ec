/*
 * Turns a picture container into an `ImageData` and back. The container is a flags byte, a key
 * byte when scrambled, then blocks that follow one another with a four-byte length in front:
 * metadata, line image, icon, colour image, region areas. Reading goes through one `BlockReader`
 * whose position moves forward block by block, so the order of the calls is the file layout.
 * Faults inside travel as exceptions and end in `ToImageData` as a log line and an empty result.
 * The region-area block stays packed here and has its own pair of functions.
 */
#include "picture/container/image_data_parser.h"

#include <stdexcept>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/io/gzip.h"
#include "picture/container/container_json.h"

namespace Tessary {
namespace {

// A picture of a few thousand regions has well under a megabyte of metadata, and its region runs a few megabytes;
// a stream that inflates far past that is a damaged or hostile file, refused before it takes the memory.
constexpr size_t kMostMetadataBytes = 32u << 20;
constexpr size_t kMostRoomAreaBytes = 64u << 20;

// Carries a read failure out of the nested reader calls to the catch in `ToImageData`, which logs
// its text.
struct ReadFault : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Walks a container's bytes, restoring scrambled ones on the way.
class BlockReader {
 public:
  // A key of 0 means plain bytes, since XOR with 0 changes nothing. `position` must not exceed the
  // size, because the length checks subtract it from the size without a sign.
  BlockReader(std::span<const uint8_t> bytes, size_t position, uint8_t key)
      : bytes_(bytes), position_(position), key_(key) {}

  bool AtEnd() const { return position_ >= bytes_.size(); }

  // Lengths are little-endian: 2C 01 00 00 gives 44 + 256 = 300, and with key 5 the same length is
  // stored as 29 04 05 05. A set top bit comes out negative, which `Bytes` refuses and
  // `OptionalBlock` takes as missing.
  int32_t Length(const char* block) {
    if (bytes_.size() - position_ < 4) throw ReadFault(fmt::format("the {} length is cut short", block));
    uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes_[position_ + i] ^ key_) << (8 * i);
    position_ += 4;
    return static_cast<int32_t>(value);
  }

  std::vector<uint8_t> Bytes(int32_t length, const char* block) {
    if (length < 0) throw ReadFault(fmt::format("the {} length is negative ({})", block, length));
    // Comparing with what is left, instead of adding the length to the position, cannot overflow.
    if (static_cast<size_t>(length) > bytes_.size() - position_) {
      throw ReadFault(
          fmt::format("the {} block needs {} bytes, {} are left", block, length, bytes_.size() - position_));
    }
    std::vector<uint8_t> out(bytes_.begin() + position_, bytes_.begin() + position_ + length);
    if (key_ != 0) {
      for (uint8_t& byte : out) byte ^= key_;
    }
    position_ += length;
    return out;
  }

  std::vector<uint8_t> Block(const char* block) { return Bytes(Length(block), block); }

  /// A trailing block that may be missing altogether, or have a length below 1.
  std::optional<std::vector<uint8_t>> OptionalBlock(const char* block) {
    // A file may simply end here, but one to three stray bytes still fail in `Length`. A length
    // below 1 has been consumed by then, so the next optional block is read from the right place.
    if (AtEnd()) return std::nullopt;
    const int32_t length = Length(block);
    if (length < 1) return std::nullopt;
    return Bytes(length, block);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t position_;
  uint8_t key_;
};

// Mirror of `BlockReader::Length`: a size of 300 is written as 44, 1, 0, 0. An empty block still
// writes four zero bytes.
void AppendBlock(std::vector<uint8_t>& out, std::span<const uint8_t> block) {
  const auto length = static_cast<uint32_t>(block.size());
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(length >> (8 * i)));
  out.insert(out.end(), block.begin(), block.end());
}

std::vector<uint8_t> TextBytes(const std::string& text) { return {text.begin(), text.end()}; }

// Needs at least one byte, which `ToImageData` ensures. Flag bits other than the two known ones
// are ignored.
ImageData ReadContainer(std::span<const uint8_t> bytes) {
  const uint8_t flags = bytes[0] & (ImageDataParser::kFlag_Compress | ImageDataParser::kFlag_Encode);
  const bool scrambled = flags & ImageDataParser::kFlag_Encode;
  if (scrambled && bytes.size() < 2) throw ReadFault("the key byte is missing");
  BlockReader reader(bytes, scrambled ? 2 : 1, scrambled ? bytes[1] : 0);

  std::vector<uint8_t> meta = reader.Block("metadata");
  if (flags & ImageDataParser::kFlag_Compress) {
    // The reader has already removed the key, so unscrambling comes before inflating, the reverse
    // of the writer's order.
    engine::Result<std::vector<uint8_t>> inflated = engine::Gunzip(meta, kMostMetadataBytes);
    if (!inflated) throw ReadFault(inflated.message());
    meta = std::move(*inflated);
  }
  // Without metadata there are no regions, and so nothing to paint.
  if (meta.empty()) throw ReadFault("the metadata is empty");

  ImageData data;
  data.imageBytes = reader.Block("line image");
  data.imageIconBytes = reader.Block("icon");
  data.imageOriginalColorBytes = reader.OptionalBlock("colour image");
  data.roomAreaDataBytes = reader.OptionalBlock("region-area");

  // The view borrows `meta`, which has to stay alive and unchanged during the parse.
  engine::Result<ImageMetaData> record =
      ImageMetaDataFromJson(std::string_view(reinterpret_cast<const char*>(meta.data()), meta.size()));
  if (!record) throw ReadFault(record.message());
  data.metaData = std::move(*record);
  return data;
}

}  // namespace

std::optional<ImageData> ImageDataParser::ToImageData(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  try {
    return ReadContainer(bytes);
  } catch (const std::exception& fault) {
    engine::LogError("ImageDataParser : ToImageData(): failed! msg = {0}", fault.what());
    return std::nullopt;
  }
}

std::vector<uint8_t> ImageDataParser::ToImageDataBytes(const ImageData& data) {
  std::vector<uint8_t> meta = TextBytes(ToJsonText(data.metaData));
  // The switch is read once, so the flag byte and the form of the metadata agree even if it
  // changes during the call.
  const bool compress = kCompressJsonData;
  if (compress) meta = engine::Gzip(meta);

  std::vector<uint8_t> out;
  // The 32 spare bytes cover the flags, four lengths and a later key byte: 1 + 16 + 1 = 18.
  out.reserve(meta.size() + data.imageBytes.size() + data.imageIconBytes.size() + 32 +
              (data.imageOriginalColorBytes ? data.imageOriginalColorBytes->size() : 0));
  out.push_back(compress ? kFlag_Compress : 0);
  AppendBlock(out, meta);
  AppendBlock(out, data.imageBytes);
  AppendBlock(out, data.imageIconBytes);
  if (data.imageOriginalColorBytes && !data.imageOriginalColorBytes->empty()) {
    AppendBlock(out, *data.imageOriginalColorBytes);
  } else {
    // The zero length holds the place of the colour image. Without it, a region-area block
    // appended afterwards would be read as the colour image.
    AppendBlock(out, {});
  }
  return out;
}

std::vector<uint8_t> ImageDataParser::ToImageDataBytesAndEncode(const ImageData& data, uint8_t key) {
  std::vector<uint8_t> out = ToImageDataBytes(data);
  // Starts at 1 to leave the flags readable, and runs before the key is inserted, which would
  // otherwise be XORed with itself to 0. With key 5, a start of 1, 44 becomes 3, 5, 41. A
  // region-area block appended to this result must be scrambled with the same key, its length
  // included.
  for (size_t i = 1; i < out.size(); ++i) out[i] ^= key;
  out[0] |= kFlag_Encode;
  out.insert(out.begin() + 1, key);
  return out;
}

// Gzips regardless of `kCompressJsonData`, as the reading side always inflates. The result has no
// length in front; that belongs to the container.
std::vector<uint8_t> ImageDataParser::RoomAreaDataToBytes(const RoomAreaData& roomAreaData) {
  return engine::Gzip(TextBytes(ToJsonText(roomAreaData)));
}

std::optional<RoomAreaData> ImageDataParser::RoomAreaDataFromBytes(std::span<const uint8_t> bytes) {
  if (bytes.empty()) return std::nullopt;
  engine::Result<std::vector<uint8_t>> text = engine::Gunzip(bytes, kMostRoomAreaBytes);
  if (!text) {
    engine::LogError("ImageDataParser : RoomAreaDataFromBytes(): failed! msg = {0}", text.message());
    return std::nullopt;
  }
  engine::Result<RoomAreaData> record =
      RoomAreaDataFromJson(std::string_view(reinterpret_cast<const char*>(text->data()), text->size()));
  if (!record) {
    engine::LogError("ImageDataParser : RoomAreaDataFromBytes(): failed! msg = {0}", record.message());
    return std::nullopt;
  }
  return std::move(*record);
}

}  // namespace Tessary
