#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/result.h"

namespace Game {

/// Gzip and zip of whole byte arrays, for the story-asset archive, picture containers and compressed server
/// configuration. Unpacking stops with an error past `kMostUnpackedBytes`, so a hostile archive cannot take all
/// memory. Entry names are UTF-8.
class ZipHelper {
 public:
  static constexpr size_t kMostUnpackedBytes = 256u << 20;

  /// A gzip member of the bytes. `level` (0 to 9) is a wish: the engine's gzip writer picks its own.
  static std::vector<uint8_t> GZipCompress(std::span<const uint8_t> bytes, int level);
  /// The unpacked bytes, or none when the bytes are empty or are not an intact gzip stream.
  static std::optional<std::vector<uint8_t>> GZipDecompress(std::span<const uint8_t> bytes);
  /// The same; `error` says why when the answer is none for bytes that were given, and is none otherwise.
  static std::optional<std::vector<uint8_t>> GZipDecompress(std::span<const uint8_t> bytes,
                                                            std::optional<std::string>& error);

  /// The content of the first entry with a name; none for empty bytes, a damaged archive or one with no named entry.
  static std::optional<std::vector<uint8_t>> ZipDecompress(std::span<const uint8_t> bytes);
  static std::optional<std::vector<uint8_t>> ZipDecompress(std::span<const uint8_t> bytes,
                                                           std::optional<std::string>& error);
  /// A zip archive of one entry named `entry_name`, dated now in local time, deflated at `level` (0 stores it).
  static engine::Result<std::vector<uint8_t>> ZipCompress(std::span<const uint8_t> bytes, std::string_view entry_name,
                                                          int level);
};

}  // namespace Game
