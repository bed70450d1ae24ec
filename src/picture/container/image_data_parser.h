#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "picture/container/image_data.h"
#include "picture/container/room_area_data.h"

namespace Tessary {

/// Reads and writes picture containers (".npic") and their region-area block. Stateless besides the switch below;
/// safe on any thread.
class ImageDataParser {
 public:
  static constexpr uint8_t kFlag_Compress = 1;
  static constexpr uint8_t kFlag_Encode = 2;

  /// The writer gzips the metadata when this is on.
  static inline bool kCompressJsonData = true;

  /// None, with the reason in the log, when the bytes are not a container.
  static std::optional<ImageData> ToImageData(std::span<const uint8_t> bytes);

  /// Never writes a region-area block; whoever needs one appends it.
  static std::vector<uint8_t> ToImageDataBytes(const ImageData& data);
  /// The same bytes with everything after the flags scrambled with `key`, which is stored after the flags.
  static std::vector<uint8_t> ToImageDataBytesAndEncode(const ImageData& data, uint8_t key);

  static std::vector<uint8_t> RoomAreaDataToBytes(const RoomAreaData& roomAreaData);
  /// None for empty or unreadable bytes; processing then flood-fills every region.
  static std::optional<RoomAreaData> RoomAreaDataFromBytes(std::span<const uint8_t> bytes);
};

}  // namespace Tessary
