#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "picture/container/image_meta_data.h"

namespace Tessary {

/// One parsed picture container. The images stay encoded until processing decodes them.
struct ImageData {
  ImageMetaData metaData;
  std::vector<uint8_t> imageBytes;
  std::vector<uint8_t> imageIconBytes;
  std::optional<std::vector<uint8_t>> imageOriginalColorBytes;
  /// Still compressed; `ImageDataParser::RoomAreaDataFromBytes` decodes it when needed.
  std::optional<std::vector<uint8_t>> roomAreaDataBytes;
};

}  // namespace Tessary
